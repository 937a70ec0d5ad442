#pragma once

#include "core/api/SaveGate.h"

#include <QWidget>
#include <functional>

class QPushButton;
class QTimer;
class QToolButton;

namespace core::ui {
class OtpCodeField;
} // namespace core::ui

namespace users {

class Spinner;

// The member who is to move into this company and unit, as typed in the add form.
struct TransferMember
{
    QString mobile;
    QString firstName;
    QString lastName;
    QString roleId;
};

// The first step of a member transfer: the service's message and "Transfer User", which asks
// the service for a one-time password for the mobile number and then opens the OTP dialog.
// "Cancel" leaves the add form as typed.
class TransferUserDialog : public QWidget
{
    Q_OBJECT
public:
    // `onTransferred` runs after a completed transfer, once both dialogs have closed.
    TransferUserDialog(const QString &message, const TransferMember &member, std::function<void()> onTransferred,
                       QWidget *parent = nullptr);

    void handleTransfer();

private:
    void callTransferOTP();
    void updateButton();

    TransferMember m_member;
    std::function<void()> m_onTransferred;
    QPushButton *m_transfer;
    Spinner *m_spinner;
    QTimer *m_reArm;
    bool m_buttonIdle = true;
    // Held from a press until the reply, the failure or the offline answer.
    core::SaveGate m_gate;
};

// The second step: the four-digit code, "Validate OTP" and "Cancel" (back to the first step).
class TransferUserOtpDialog : public QWidget
{
    Q_OBJECT
public:
    TransferUserOtpDialog(const TransferMember &member, std::function<void()> onValidated, QWidget *parent = nullptr);

    void callValidateAndTransferOTP();

private:
    void setError(bool icon, bool text);

    TransferMember m_member;
    std::function<void()> m_onValidated;
    core::ui::OtpCodeField *m_code;
    QToolButton *m_errorIcon;
    QWidget *m_errorTag;
    bool m_errorText = false;
    // One validation at a time, until its reply.
    core::SaveGate m_gate;
};

// Opens the transfer dialog over `context` (the add form) with the add reply's message; it does
// not wait for it.
void showTransferUserDialog(QWidget *context, const QString &message, const QString &mobile, const QString &firstName,
                            const QString &lastName, const QString &roleId, std::function<void()> onTransferred);

} // namespace users
