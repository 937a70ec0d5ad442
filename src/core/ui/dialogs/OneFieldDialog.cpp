/*
 * Builds a one-field form from its Options and guards the way to saving. The constructor lays out
 * the card, the field and the button, then leads the button, the screen's save key and the intents
 * to save(). There the gate is entered, the text trimmed and put to accepts(); a refused value
 * marks the field, an accepted one goes to the subclass's send() with the gate still held.
 */
#include "core/ui/dialogs/OneFieldDialog.h"

#include "core/keyboard/IntentMap.h"
#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/nav/Navigator.h"
#include "core/nav/PopupFrame.h"
#include "core/text/LineEditFilter.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/buttons/SingleTap.h"
#include "core/ui/dialogs/DialogCard.h"
#include "core/ui/fields/ErrorField.h"
#include "core/ui/pages/LoaderOverlay.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace core::ui {

bool OneFieldDialog::accepts(Check check, const QString &trimmed)
{
    // Matches zeros alone: "00" is refused by both stricter checks, while "0.0" passes them. "5."
    // passes NoZeros but not NoZerosNoPoint, and Filled takes even "0".
    static const QRegularExpression zeros(QStringLiteral("^0+$"));
    if (trimmed.isEmpty())
        return false;
    return check == Check::Filled ||
        (!zeros.match(trimmed).hasMatch() && (check == Check::NoZeros || !trimmed.endsWith(u'.')));
}

OneFieldDialog::OneFieldDialog(const Options &options, QWidget *parent)
    : QWidget(parent)
    , m_check(options.check)
{
    setObjectName(QString::fromLatin1(options.screen));
    // Either the dialog is itself the card, or it is the page and the card a child of it. The
    // field and the button belong to the card in both cases; the loader, the focus handling and
    // the keys belong to the dialog.
    QWidget *card = this;
    if (options.centredCard) {
        card = new QWidget(this);
        card->setObjectName(QStringLiteral("card"));
    }
    auto *column = new QVBoxLayout(card);
    QToolButton *close = buildDialogCard(card, column, options.title);
    if (!options.closeTip.isEmpty())
        close->setToolTip(options.closeTip);
    if (options.centredCard)
        centreOnPage(this, card, 0.40, 0.40);
    else if (options.windowShare > 0)
        core::PopupFrame::setWindowShare(this, options.windowShare, 0.40);

    m_field = new ErrorField(options.field, options.label, options.placeholder, options.error, card);
    // Set before textChanged is connected below, so the initial text does not run the error rule;
    // that starts with the first edit.
    m_field->setText(options.text);
    if (options.maxLength > 0)
        core::LineEditFilter::setMaxLength(m_field->edit(), options.maxLength);
    if (!options.filter.isEmpty())
        core::LineEditFilter::install(m_field->edit(), options.filter);
    column->addWidget(m_field);
    connect(m_field->edit(), &QLineEdit::textChanged, this, [this](const QString &t) {
        // Here the error follows the text both ways: "12." shows it, "12.5" takes it away. It also
        // clears the mark of a refused "0" once the text changes to one without a point at its
        // end.
        if (m_check == Check::NoZerosNoPoint)
            m_field->setError(!t.isEmpty() && t.endsWith(u'.'));
        else if (!t.trimmed().isEmpty()) // emptying the field does not bring the error back
            m_field->setError(false);
    });
    if (options.finishDropsFocus)
        connect(m_field->edit(), &QLineEdit::editingFinished, m_field->edit(), &QWidget::clearFocus);

    m_save = kindButton(ButtonKind::Bar, options.button.isEmpty() ? options.title : options.button,
                        QStringLiteral("save"), card);
    column->addWidget(m_save);
    if (options.ownLoader)
        m_loader = menuLoaderOver(this);

    // Copies the closing value, because `options` is only a reference and may be gone when the
    // cross is tapped.
    const auto closeDialog = [this, closed = options.closed] {
        if (core::Navigator *nav = core::Navigator::of(this))
            nav->close(this, closed);
    };
    if (options.singleTaps) {
        onSingleTap(close, this, closeDialog);
        onSingleTap(m_save, this, [this] { save(); });
        m_field->takeSingleTapsOnly();
    } else {
        connect(close, &QToolButton::clicked, this, closeDialog);
        connect(m_save, &QPushButton::clicked, this, &OneFieldDialog::save);
    }

    auto &keys = core::ScreenShortcutHandler::forScreen(options.screen);
    keys.attach(this);
    keys.bind(options.saveKey, this, [this] { save(); });
    core::bindIntents(this, options.screen, [this] { save(); });
    if (options.tapTakesFocus)
        tapTakesFocusAway(this);
    // Focus waits for the next turn of the event loop, after the subclass's constructor has
    // finished. The edit is the timer's context, so nothing runs if the dialog is deleted first.
    QTimer::singleShot(0, m_field->edit(), [e = m_field->edit()] { e->setFocus(); });
}

void OneFieldDialog::save()
{
    // The button, Enter and Ctrl+S: one save at a time, until its reply. Nothing once a save was
    // taken: a tap still waiting out the double-tap time may come before the dialog is gone.
    if (!m_gate.tryEnter())
        return;
    const QString value = m_field->text().trimmed();
    if (!accepts(m_check, value)) {
        m_field->setError(true);
        // Without this release, a refused value would block every later save, even after the user
        // corrects it.
        m_gate.release();
        return;
    }
    send(value);
}

} // namespace core::ui
