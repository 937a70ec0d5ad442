/*
 * Wraps a line edit in a captioned box and shows a failed check on it through an icon and a tag.
 * Two independent flags hold that state; showing, clearing and tapping change the flags and then
 * call refresh(), which alone turns them into what is visible. The tag's text comes from a
 * function that refresh() runs again, so it can follow what the user types.
 */
#include "account/FormField.h"

#include "core/ui/theme/BoldFont.h"
#include "core/ui/fields/ErrorTag.h"
#include "core/ui/theme/FieldLook.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/theme/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace account {

FormField::FormField(const QString &label, QLineEdit *edit, const QString &name, QWidget *parent)
    : QWidget(parent)
    , m_edit(edit)
{
    setObjectName(name + QStringLiteral("FormField"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    if (!label.isEmpty()) {
        auto *caption = new QLabel(label, this);
        caption->setObjectName(name + QStringLiteral("Label"));
        core::ui::setBoldFont(caption);
        column->addWidget(caption);
    }

    m_box = new QWidget(this);
    m_box->setObjectName(name + QStringLiteral("Box"));
    // A field that draws a box per character (the code field) is its own look and stands bare;
    // any other goes into the kit's field box.
    const bool cells = edit->property("cellBoxes").toBool();
    if (!cells)
        core::ui::setFieldBoxLook(m_box);
    auto *row = new QHBoxLayout(m_box);
    row->setContentsMargins(cells ? 0 : 6, cells ? 0 : 2, cells ? 0 : 6, cells ? 0 : 2);
    // The box becomes the edit's parent and so deletes it; the caller must not delete it
    // separately or pass null.
    edit->setParent(m_box);
    edit->setFrame(false);
    // A style sheet given to the edit before it came here is kept.
    if (edit->styleSheet().isEmpty())
        core::ui::setInnerFieldLook(edit);
    m_icon = new QToolButton(m_box);
    m_icon->setObjectName(name + QStringLiteral("ErrorIcon"));
    m_icon->setIcon(core::ui::icon(QStringLiteral("error"), core::ui::colour(core::ui::Colour::Error)));
    m_icon->setAutoRaise(true);
    m_icon->setFocusPolicy(Qt::NoFocus);
    m_icon->setCursor(Qt::PointingHandCursor);
    m_icon->setToolTip(QStringLiteral("Show the error"));
    if (cells) {
        // The boxes keep their place when the icon comes: its room at the right is kept, and
        // as much at the left, so that they stay in the middle.
        QSizePolicy keep = m_icon->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        m_icon->setSizePolicy(keep);
        // The spacer stands for the hidden icon and the gap beside it: an icon 24 wide with a
        // spacing of 6 gives 30 at both ends.
        row->addSpacing(m_icon->sizeHint().width() + row->spacing());
    }
    m_icon->hide();
    row->addWidget(edit, 1);
    row->addWidget(m_icon);
    column->addWidget(m_box);

    // The tag stands over the box's lower right, beside the icon: showing it moves nothing.
    m_tag = core::ui::errorTag(m_box, name + QStringLiteral("Error"), m_icon);

    connect(m_icon, &QToolButton::clicked, this, &FormField::iconTapped);
    // Typing clears neither flag; it only renews a tag that is up, whose text or visibility may
    // depend on what the field holds.
    connect(edit, &QLineEdit::textChanged, this, [this] {
        if (m_errorText)
            refresh();
    });
}

void FormField::setMessage(std::function<QString()> message)
{
    m_message = std::move(message);
    refresh();
}

void FormField::setMessage(const QString &message)
{
    setMessage([message] { return message; });
}

void FormField::setTagBelow()
{
    core::ui::setTagPlacement(m_tag, core::ui::TagPlacement::Below);
}

void FormField::setGreyed()
{
    core::ui::setReadOnlyFieldBoxLook(m_box);
}

void FormField::setBoxWidth(int width)
{
    m_box->setFixedWidth(width);
    setFixedWidth(width);
}

void FormField::takeSeveralLines()
{
    core::ui::setFieldBoxLook(m_box, false);
    m_box->setMinimumHeight(core::ui::metric::kFieldHeight);
    m_box->setMaximumHeight(QWIDGETSIZE_MAX);
}

void FormField::showError()
{
    m_errorIcon = true;
    m_errorText = true;
    refresh();
}

void FormField::clearError()
{
    // With both flags already down there is nothing to redraw.
    if (!m_errorIcon && !m_errorText)
        return;
    m_errorIcon = false;
    m_errorText = false;
    refresh();
}

void FormField::clearErrorIfFilled()
{
    if (!m_edit->text().trimmed().isEmpty())
        clearError();
}

void FormField::setTextOnlyWhenFilled(bool on)
{
    m_textOnlyWhenFilled = on;
    refresh();
}

void FormField::iconTapped()
{
    // After showError() both flags are set, so the first tap hides the tag and the second brings
    // it back. HideIcon leaves the text flag alone, so a tag that is up stays up without its icon.
    switch (m_iconTap) {
    case IconTap::ToggleText:
        m_errorText = !m_errorText;
        break;
    case IconTap::HideIcon:
        m_errorIcon = false;
        break;
    case IconTap::Nothing:
        return;
    }
    refresh();
}

void FormField::refresh()
{
    m_icon->setVisible(m_errorIcon);
    // Blanks count as text here, unlike in clearErrorIfFilled(), which trims first.
    const bool text = m_errorText && (!m_textOnlyWhenFilled || !m_edit->text().isEmpty());
    // The message function runs on every refresh, even while the tag is hidden, so what it
    // captures must live as long as the field. Calling an empty std::function would throw, hence
    // the test.
    core::ui::showErrorTag(m_tag, text, m_message ? m_message() : QString());
}

} // namespace account
