/*
 * Runs a member transfer in two popups, one opened from the other. The first asks the service to
 * send a code and, on success, opens the second over itself; the second checks the typed code and
 * has the service make the move. Success then travels back through callbacks: the code dialog
 * closes, its callback closes the first dialog, and last of all the caller's own callback runs.
 * Cancelling either dialog calls nothing back. Each dialog has its own gate, which allows one
 * request at a time.
 */
#include "users/TransferUserDialogs.h"

#include "core/ui/theme/Theme.h"
#include "core/ui/dialogs/DialogCard.h"
#include "core/ui/theme/LookKinds.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/api/Constant.h"
#include "core/api/SaveRoad.h"
#include "core/app/Durations.h"
#include "core/keyboard/IntentMap.h"
#include "core/nav/Navigator.h"
#include "core/nav/PopupFrame.h"
#include "core/text/Util.h"
#include "core/ui/fields/ErrorTag.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/fields/OtpCodeField.h"
#include "users/UserModels.h"
#include "users/UserWidgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace users {

TransferUserDialog::TransferUserDialog(const QString &message, const TransferMember &member,
                                       std::function<void()> onTransferred, QWidget *parent)
    : QWidget(parent)
    , m_member(member)
    , m_onTransferred(std::move(onTransferred))
{
    setObjectName(QStringLiteral("TransferUserDialog"));
    core::ui::setDialogKind(this, core::ui::DialogKind::Alert);
    core::PopupFrame::setWindowShare(this, 0.46, 0); // 27 % margins on each side
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    auto *text = new QLabel(message, this);
    text->setObjectName(QStringLiteral("message"));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    column->addWidget(text);
    auto *buttons = new QHBoxLayout;
    m_transfer = core::ui::kindButton(core::ui::ButtonKind::Bar, QStringLiteral("Transfer User"),
                                      QStringLiteral("transferUser"), this);
    // A child of the button and in no layout, so updateButton has to place it by hand.
    m_spinner = new Spinner(m_transfer);
    m_spinner->hide();
    QPushButton *cancel =
        core::ui::kindButton(core::ui::ButtonKind::Bar, QStringLiteral("Cancel"), QStringLiteral("cancel"), this);
    buttons->addWidget(m_transfer);
    buttons->addWidget(cancel);
    column->addLayout(buttons);

    m_reArm = new QTimer(this);
    m_reArm->setSingleShot(true);
    // Ends the pause after a press. This only restores the button's look and its idle flag;
    // whether a request is still out is the gate's matter.
    connect(m_reArm, &QTimer::timeout, this, [this] {
        m_buttonIdle = true;
        updateButton();
    });
    connect(m_transfer, &QPushButton::clicked, this, &TransferUserDialog::handleTransfer);
    connect(cancel, &QPushButton::clicked, this, [this] { core::Navigator::of(this)->close(this, true); });
    // Goes through the same handler as the button, so the key meets the same pause and gate.
    core::bindIntent(this, core::Intent::SaveIntent, [this] { handleTransfer(); });
    setFocusPolicy(Qt::StrongFocus);
    // Posted, so that the dialog takes the focus after its creator has handed it to the navigator.
    QTimer::singleShot(0, this, [this] { setFocus(); });
    updateButton();
}

// A press counts only when the pause is over and no request is out. The two end independently:
// with a slow reply the button looks ready again but the gate still refuses, and with a quick one
// the gate is free while the pause runs on. The pause is tested first, so a press refused by it
// does not take the gate.
void TransferUserDialog::handleTransfer()
{
    if (!m_buttonIdle || !m_gate.tryEnter())
        return;
    m_buttonIdle = false;
    m_reArm->stop();
    updateButton();
    callTransferOTP();
    // The pause runs by the clock and not by the reply, so the button gets its text back even if
    // no answer has come.
    m_reArm->start(core::Durations::ms(kButtonPauseMs));
}

// Expects the caller to have entered m_gate already; the gate is passed on with the request, which
// frees it when it ends.
void TransferUserDialog::callTransferOTP()
{
    TransferOTPRequestModel model{core::Session::fromPreferences(), m_member.mobile};
    core::sendSave<TransferOTPResponseModel>(this, model.getMapData(), m_gate, core::SaveLook::shared(), [this] {
        // The member has moved: this dialog closes if it is still up, and the form that owns the
        // transfer hears it in any case, also when the answer comes after the dialogs closed.
        QPointer<TransferUserDialog> self(this);
        // The callback is copied into the lambda and the dialog is held by a guarded pointer, so
        // the owner can still be told after this dialog has been destroyed. Closing comes before
        // the callback, so the form hears of the transfer with this dialog gone.
        core::ui::showSafeDialog(this,
                                 new TransferUserOtpDialog(m_member,
                                                           [self, done = m_onTransferred] {
                                                               if (self)
                                                                   core::Navigator::of(self)->close(self, true);
                                                               if (done)
                                                                   done();
                                                           }),
                                 false);
    });
}

// Shows either the text or the spinner. The button is not disabled during the pause, so presses
// still arrive and handleTransfer drops them.
void TransferUserDialog::updateButton()
{
    m_transfer->setText(m_buttonIdle ? QStringLiteral("Transfer User") : QString());
    // Worked out on each call, as the button's size is not settled until it is laid out. A spinner
    // 20 wide in a button 200 wide goes to x = 90.
    m_spinner->move((m_transfer->width() - m_spinner->width()) / 2, (m_transfer->height() - m_spinner->height()) / 2);
    m_spinner->setVisible(!m_buttonIdle);
}

TransferUserOtpDialog::TransferUserOtpDialog(const TransferMember &member, std::function<void()> onValidated,
                                             QWidget *parent)
    : QWidget(parent)
    , m_member(member)
    , m_onValidated(std::move(onValidated))
{
    setObjectName(QStringLiteral("TransferUserOtpDialog"));
    core::ui::setDialogKind(this, core::ui::DialogKind::Alert);
    core::PopupFrame::setWindowShare(this, 0.43, 0.33);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    auto *codeRow = new QHBoxLayout;
    m_code = new core::ui::OtpCodeField(4, this);
    m_code->setObjectName(QStringLiteral("otpField"));
    m_code->setDigitsOnly(true);
    codeRow->addStretch(1);
    codeRow->addWidget(m_code);
    m_errorIcon = new QToolButton(this);
    m_errorIcon->setObjectName(QStringLiteral("otpErrorIcon"));
    m_errorIcon->setAutoRaise(true);
    core::ui::setIconButton(m_errorIcon, QStringLiteral("error"), core::ui::colour(core::ui::Colour::Error),
                            QStringLiteral("Show or hide the error"), 20);
    m_errorIcon->hide();
    codeRow->addWidget(m_errorIcon);
    codeRow->addStretch(1);
    column->addLayout(codeRow);
    m_errorTag = core::ui::errorTag(m_code, QStringLiteral("otpError"));
    column->addStretch(1);
    auto *buttons = new QHBoxLayout;
    QPushButton *validate = core::ui::kindButton(core::ui::ButtonKind::Bar, QStringLiteral("Validate OTP"),
                                                 QStringLiteral("validateOtp"), this);
    QPushButton *cancel =
        core::ui::kindButton(core::ui::ButtonKind::Bar, QStringLiteral("Cancel"), QStringLiteral("cancel"), this);
    buttons->addWidget(validate);
    buttons->addWidget(cancel);
    column->addLayout(buttons);

    // Typing hides the icon and the message, but emptying the field leaves them, since blank text
    // does not count as a new attempt.
    connect(m_code, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!text.trimmed().isEmpty())
            setError(false, false);
    });
    // The icon stays and only the message flips, so the user can fold the text away and still see
    // that the code was refused.
    connect(m_errorIcon, &QToolButton::clicked, this, [this] { setError(true, !m_errorText); });
    connect(validate, &QPushButton::clicked, this, [this] {
        m_code->clearFocus();
        callValidateAndTransferOTP();
    });
    // Closes this dialog only; the first one stays open beneath it, and another code can be
    // requested there.
    connect(cancel, &QPushButton::clicked, this, [this] { core::Navigator::of(this)->close(this, true); });
    core::bindIntent(this, core::Intent::SaveIntent, [this] { callValidateAndTransferOTP(); });
    // The field is the timer's context, so the call is dropped if the field is destroyed before it
    // runs.
    QTimer::singleShot(0, m_code, [c = m_code] { c->setFocus(); });
}

// Keeps m_errorText in step with what is shown, because the icon's click reads it to decide which
// way to flip.
void TransferUserOtpDialog::setError(bool icon, bool text)
{
    m_errorText = text;
    m_errorIcon->setVisible(icon);
    core::ui::showErrorTag(m_errorTag, text, QStringLiteral("Enter valid OTP"));
}

void TransferUserOtpDialog::callValidateAndTransferOTP()
{
    const QString otp = m_code->text().trimmed();
    static const QRegularExpression zeros(QStringLiteral("^0+$"));
    // A code of zeros alone is refused here even if its form is valid: "0000" matches the pattern,
    // "0070" does not. Empty text does not match it either and is left to isOTPValid. A refused
    // code never takes the gate, so the user can try again at once.
    if (!core::Util::isOTPValid(otp) || zeros.match(otp).hasMatch()) {
        setError(true, true);
        return;
    }
    // A second press or Enter while a validation is out is dropped without a message.
    if (!m_gate.tryEnter())
        return;
    ValidateAndTransferOTPRequestModel model{
        core::Session::fromPreferences(), m_member.mobile, otp, m_member.firstName, m_member.lastName, m_member.roleId};
    auto road = core::saveRoad<ValidateAndTransferOTPResponseModel>(m_gate, core::SaveLook::shared(), [this] {
        // Copied before closing, because closing can destroy this dialog and its members with it.
        // This dialog closes first and the callback then closes the one beneath, so they go from
        // the top down.
        const auto done = m_onValidated;
        core::closeSaved(this, {}, QVariant());
        if (done)
            done();
    });
    // Closed (Escape) while the validation was out, and the service has moved the member: the
    // transfer is complete all the same.
    road.onLateSuccess = [done = m_onValidated](const ValidateAndTransferOTPResponseModel &) {
        // Works on a copy of the callback and does not touch the dialog, which may no longer exist
        // when this runs.
        if (done)
            done();
    };
    core::send<ValidateAndTransferOTPResponseModel>(this, core::Constant::usersEndpoint(), model.getMapData(), road);
}

// Returns as soon as the popup is opened; the outcome comes only through onTransferred, which does
// not run if the user cancels.
void showTransferUserDialog(QWidget *context, const QString &message, const QString &mobile, const QString &firstName,
                            const QString &lastName, const QString &roleId, std::function<void()> onTransferred)
{
    core::Navigator *nav = core::Navigator::of(context);
    // With no navigator for the context nothing opens, and onTransferred is never called.
    if (!nav)
        return;
    core::Navigator::PopupOptions options;
    options.barrierDismissible = false;
    // The braces fill TransferMember in the order of its fields. All four are strings, so a
    // swapped pair would still compile and send, say, the last name as the first.
    nav->pushPopup(new TransferUserDialog(message, {mobile, firstName, lastName, roleId}, std::move(onTransferred)),
                   options);
}

} // namespace users
