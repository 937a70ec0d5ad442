#include "items/OneValueDialog.h"

#include "core/keyboard/IntentMap.h"
#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/nav/Navigator.h"
#include "core/nav/PopupFrame.h"
#include "core/text/LineEditFilter.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/buttons/SingleTap.h"
#include "core/ui/dialogs/DialogCard.h"
#include "core/ui/fields/ErrorField.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace items {

OneValueDialog::OneValueDialog(core::ReloadListener listener, bool edit, const Card &card, QWidget *parent)
    : QWidget(parent)
    , m_listener(std::move(listener))
    , m_edit(edit)
    , m_pointMarks(card.pointMarks)
{
    setObjectName(QString::fromLatin1(card.screen));
    auto *column = new QVBoxLayout(this);
    QToolButton *close = core::ui::buildDialogCard(this, column, card.title);
    core::PopupFrame::setWindowShare(this, card.widthShare, 0.40);

    m_field = new core::ui::ErrorField(card.field, card.label, card.placeholder, card.error, this);
    m_field->setText(card.text);
    core::LineEditFilter::install(m_field->edit(), card.filter);
    column->addWidget(m_field);
    connect(m_field->edit(), &QLineEdit::textChanged, this, [this](const QString &t) {
        if (m_pointMarks) // while typing, the error pair shows exactly when the text ends with a point
            m_field->setError(!t.isEmpty() && t.endsWith(u'.'));
        else if (!t.trimmed().isEmpty())
            m_field->setError(false);
    });

    m_save = core::ui::kindButton(core::ui::ButtonKind::Bar, card.button.isEmpty() ? card.title : card.button,
                                  QStringLiteral("save"), this);
    column->addWidget(m_save);

    // The close icon, the save button and the error icon act on a single tap only.
    core::ui::onSingleTap(close, this, [this, closed = card.closed] {
        if (core::Navigator *nav = core::Navigator::of(this))
            nav->close(this, closed);
    });
    core::ui::onSingleTap(m_save, this, [this] { save(); });
    m_field->takeSingleTapsOnly();

    auto &keys = core::ScreenShortcutHandler::forScreen(card.screen);
    keys.attach(this);
    keys.bind(card.saveKey, this, [this] { save(); });
    core::bindIntents(this, card.screen, [this] { save(); });
    QTimer::singleShot(0, m_field->edit(), [e = m_field->edit()] { e->setFocus(); });
}

void OneValueDialog::save()
{
    // The button, Enter and Ctrl+S: one save at a time, until its reply. Nothing once a save was
    // taken: a tap still waiting out the double-tap time may come before the dialog is gone.
    if (!m_gate.tryEnter())
        return;
    static const QRegularExpression zeros(QStringLiteral("^0+$"));
    const QString value = m_field->text().trimmed();
    if (value.isEmpty() || zeros.match(value).hasMatch() || (m_pointMarks && value.endsWith(u'.'))) {
        m_field->setError(true);
        m_gate.release();
        return;
    }
    send(value);
}

} // namespace items
