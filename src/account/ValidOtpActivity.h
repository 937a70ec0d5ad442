#pragma once

#include "account/OtpScreen.h"

namespace account {

// Finishes a sign-up: validates the code (option "validateOTPSignUp"), stores the session the
// service returns and leads to the first unit set-up as the only route. Only digits enter its
// code field.
class ValidOtpActivity : public OtpScreen
{
    Q_OBJECT
public:
    ValidOtpActivity(const QString &userId, const QString &sessionToken, QWidget *parent = nullptr);

protected:
    void storeSession(const ValidateOTPResponseModel &reply) override;
    void leave() override;
};

} // namespace account
