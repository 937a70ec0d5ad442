/*
 * A labelled text box that limits what can be entered and counts it below. The limit is kept by an
 * edit filter chosen once, when the cell is made, while the count follows the editor's change
 * signal. Typing and fill() both reach onChanged(), so owners hear changed() for either.
 */
#include "core/ui/fields/DescriptionCell.h"

#include "core/text/InputFormatter.h"
#include "core/text/InputFormatters.h"
#include "core/text/PlainTextEditFilter.h"
#include "core/ui/pages/FormulaCells.h"
#include "core/ui/theme/FieldLook.h"
#include "core/ui/theme/SizeConfig.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace core::ui::parts {

// ---- description

DescriptionCell::DescriptionCell(bool oneLine, QWidget *parent)
    : QWidget(parent)
    , m_oneLine(oneLine)
{
    auto *column = labelledColumn(this, QStringLiteral("Description"));
    m_edit = new QPlainTextEdit(this);
    m_edit->setObjectName(QStringLiteral("description"));
    m_edit->setPlaceholderText(QStringLiteral("Enter description"));
    m_edit->setTabChangesFocus(true);
    core::ui::setFieldBoxLook(m_edit, false);
    // At least 80 pixels, or 15% of the screen height: a height of 1000 gives 150, while 400 would
    // give 60 and so gets 80.
    m_edit->setMinimumHeight(qMax(80, int(core::ui::SizeConfig::screenHeight * 0.15)));
    // One line of at most 5000 characters, or only the length; an edit past it is refused whole.
    if (m_oneLine)
        core::PlainTextEditFilter::install(m_edit, {core::CustomTextFormatter()});
    else
        core::PlainTextEditFilter::install(
            m_edit, {core::InputFormatter::accepting([](const QString &t) { return t.size() <= limit; })});
    connect(m_edit, &QPlainTextEdit::textChanged, this, [this] { onChanged(); });
    column->addWidget(m_edit);
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("description_counter"));
    m_count->setAlignment(Qt::AlignRight);
    column->addWidget(m_count);
    // No change signal has come yet, so the first count is written by hand.
    m_count->setText(QStringLiteral("0 / %1").arg(limit));
}

QString DescriptionCell::text() const
{
    return m_edit->toPlainText();
}

void DescriptionCell::fill(const QString &text)
{
    m_edit->setPlainText(text);
}

void DescriptionCell::onChanged()
{
    // size() counts UTF-16 units, as the length rule above does, so an emoji outside the basic
    // plane counts as two.
    m_count->setText(QStringLiteral("%1 / %2").arg(m_edit->toPlainText().size()).arg(limit));
    Q_EMIT changed();
}

} // namespace core::ui::parts
