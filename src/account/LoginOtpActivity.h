#pragma once

#include "account/AccountModels.h"
#include "account/OtpScreen.h"

namespace account {

// Finishes a login: validates the code (option "validateOTP"), stores the whole session and
// the current unit, and leads to the update-information screen when the login step said the
// user's information is incomplete ("1"), else to the dashboard, as the only route.
class LoginOtpActivity : public OtpScreen
{
    Q_OBJECT
public:
    // `login`: the login step's reply (its user, the token to validate and whether the user's
    // information is incomplete).
    explicit LoginOtpActivity(const LoginResponseModel &login, QWidget *parent = nullptr);

protected:
    void storeSession(const ValidateOTPResponseModel &reply) override;
    void leave() override;

private:
    QString m_loginSignup;
};

} // namespace account
