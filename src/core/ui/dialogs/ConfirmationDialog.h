#pragma once

#include "core/nav/Navigator.h"
#include "core/ui/dialogs/Confirmation.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QPushButton;

namespace core::ui {

// The one confirmation dialog: a card with a message and two buttons, configured by its row (the
// texts, the sizes, who closes it, where Enter is heard). Confirming ("Ok", "Yes", "Delete Account" or Enter) calls the
// opener's one operation; cancelling closes the dialog with no value and calls nothing.
//
// A confirmation acts once: while its operation is under way, further presses of the button and
// of Enter do nothing. For the dialogs that stay open after a confirmation, the opener calls
// operationEnded() when its request ends without closing the dialog (a refusal, an error, being
// offline), which lets the user confirm again.
//
// Dialogs that refuse the back key also ignore Escape and taps outside the card, whatever the
// opener asks for; the others close with no value on Escape.
class ConfirmationDialog : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool refusesBack READ refusesBack CONSTANT)
    Q_PROPERTY(bool underWay READ isUnderWay NOTIFY underWayChanged)
public:
    // `listener` is the object behind the callback (usually the opening screen): once it is gone,
    // confirming calls nothing. `onConfirm` runs the listener's operation. `openerMessage` is shown
    // where the row has no message of its own. The row outlives the dialog (a row of a table).
    ConfirmationDialog(const Confirmation &confirmation, QObject *listener, std::function<void()> onConfirm,
                       const QString &openerMessage = {}, QWidget *parent = nullptr);

    const Confirmation &row() const { return m_row; }
    QString message() const;

    // Whether a tap outside the card may close the dialog: what its openers pass to showSafeDialog.
    bool barrierDismissible() const { return m_row.dismissible && !m_row.refusesBack; }
    bool refusesBack() const { return m_row.refusesBack; }
    bool isUnderWay() const { return m_underWay; }

    // Opens the dialog over `context` through the safe-dialog routine, dismissible as its row says.
    void openOver(QWidget *context, core::Navigator::PopHandler onClosed = {});

    // The confirm button's action.
    void confirm();
    // The cancel button's action: closes with no value.
    void cancel();
    // Closes the dialog with `value`; does nothing once it is closed.
    void done(const QVariant &value = {});
    // Closes the dialog the way its opener does after a confirmation: with true, or with no value.
    void closeConfirmed();
    // The opener's operation has ended and the dialog is still open: it may be confirmed again.
    void operationEnded();

Q_SIGNALS:
    void underWayChanged(bool underWay);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void setUnderWay(bool on);
    void watchFrame();

    const Confirmation &m_row;
    const QString m_message;
    QPointer<QObject> m_listener;
    bool m_hasListener;
    std::function<void()> m_onConfirm;
    QPushButton *m_confirmButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QPointer<QWidget> m_frame;
    bool m_underWay = false;
    bool m_closed = false;
};

// The dialog of `row` calling `call(*listener)` once confirmed; when the listener is a QObject (a
// screen), only while it exists. `message` is shown where the row has none.
template <class Listener, class Call>
ConfirmationDialog *confirmationFor(const Confirmation &row, Listener *listener, Call call, const QString &message = {})
{
    return new ConfirmationDialog(
        row, dynamic_cast<QObject *>(listener),
        [listener, call] {
            if (listener)
                call(*listener);
        },
        message);
}

} // namespace core::ui
