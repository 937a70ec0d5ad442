#pragma once

#include "account/AccountModels.h"
#include "core/api/SaveGate.h"
#include "core/ui/pages/LoaderOverlay.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace core::ui {
class OtpCodeField;
} // namespace core::ui

namespace account {

class FormField;

// The screen that finishes a login or a sign-up with the one-time password sent to the
// mobile number: the code is posted with the session token handed in, and a new code can be
// asked for as often as wanted. The login and sign-up screens differ in the option they send,
// in the rule of the code field, in what they store and where they lead (the subclasses).
class OtpScreen : public QWidget
{
    Q_OBJECT
public:
    // The validate step: the "Enter" button and Enter.
    void callValidateOtpApi();
    // The resend step: "Didn't get OTP? Resend OTP".
    void callResendOtpApi();

    const QString &userId() const { return m_userId; }
    const QString &sessionToken() const { return m_sessionToken; }
    bool isLoading() const { return !m_loader->isHidden(); }
    // The submit flag: the "Enter" button is active.
    bool canSubmit() const;

protected:
    struct Kind
    {
        const char *objectName;
        const char *option;
        bool digitsOnly;
    };
    OtpScreen(const Kind &kind, QString userId, QString sessionToken, QWidget *parent);

    // Status 1 of the validation: store the session and leave for the next screen.
    virtual void storeSession(const ValidateOTPResponseModel &reply) = 0;
    virtual void leave() = 0;

    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *getAddBackButtonLayout();
    QWidget *getAddImageLayout();
    QWidget *getAddTopBarLayout();
    QWidget *getAddOtpSubTextLayout();
    QWidget *getAddOtpFieldLayout();
    QWidget *getAddSubmitButtonLayout();
    QWidget *getAddDidntGetOTPLayout();

    Kind m_kind;
    QString m_userId;
    QString m_sessionToken;
    core::ui::OtpCodeField *m_code = nullptr;
    FormField *m_codeField = nullptr;
    QPushButton *m_enter = nullptr;
    QLabel *m_image = nullptr;
    core::ui::LoaderOverlay *m_loader = nullptr;
    core::SaveGate m_gate;
};

} // namespace account
