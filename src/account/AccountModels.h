#pragma once

#include "core/api/FormMap.h"
#include "core/api/ResponseEnvelope.h"

#include <QJsonObject>
#include <QString>

// The request and reply models of the account operations: login, the one-time password
// (validation and resend), the first update of the user's information and the sign-up form.
namespace account {

// option "login" to the login endpoint.
struct LoginRequestModel
{
    QString deviceType;
    QString deviceId;
    QString appVersion;
    QString mobile;
    QString option = QStringLiteral("login");
    QString pushKey;

    core::FormMap getMapData() const;
};

struct LoginResponseModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = "LoginResponseModel";
    QString userId;
    QString sessionToken;
    QString profilePic;
    QString loginSignup;

    void fromMap(const QJsonObject &o);
};

// option "validateOTP" (login) or "validateOTPSignUp" (sign-up) to the login endpoint.
struct ValidateOTPRequestModel
{
    QString option;
    QString deviceType;
    QString deviceId;
    QString appVersion;
    QString userId;
    QString sessionToken;
    QString pushKey;
    QString otp;

    core::FormMap getMapData() const;
};

struct ValidateOTPResponseModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = "ValidateOTPResponseModel";
    QString mobile;
    QString firstName;
    QString lastName;
    QString userType;
    QString profilePic;
    QString profileComplete;
    QString companyId;
    QString sessionToken;
    QString serverUrl;
    QString companyLogo;
    QString longitude;
    QString latitude;
    QString profile_complete;
    QString unitId;
    QString name;
    QString khataType;
    QString khataTypeName;

    void fromMap(const QJsonObject &o);
};

// option "resendOTP" to the login endpoint.
struct ResendOTPRequestModel
{
    QString option = QStringLiteral("resendOTP");
    QString sessionToken;
    QString deviceType;
    QString deviceId;
    QString userId;
    QString appVersion;

    core::FormMap getMapData() const;
};

struct ResendOTPResponseModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = "ResendOTPResponseModel";
    void fromMap(const QJsonObject &o) { readEnvelope(o); }
};

// option "updateUserLoginData" to the users endpoint.
struct UpdateInformationRequestModel
{
    QString option = QStringLiteral("updateUserLoginData");
    QString deviceType;
    // This operation always sends "123" as the device identifier.
    QString deviceId = QStringLiteral("123");
    QString userId;
    QString sessionToken;
    QString appVersion;
    QString companyId;
    QString firstName;
    QString lastName;
    QString unitId;

    core::FormMap getMapData() const;
};

struct UpdateInformationResponseModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = "UpdateInformationResponseModel";
    QString firstName;
    QString lastName;

    void fromMap(const QJsonObject &o);
};

// The sign-up form to the mobilesignup endpoint: no option and no session fields.
struct SignUpRequestModel
{
    QString deviceType;
    QString deviceId;
    QString appVersion;
    QString longitude;
    QString latitude;
    QString mobile;
    QString firstName;
    QString lastName;

    core::FormMap getMapData() const;
};

struct SignUpResponseModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = "SignUpResponseModel";
    QString userId;
    QString sessionToken;
    QString profileComplete;
    QString mobile;
    QString firstName;
    QString lastName;

    void fromMap(const QJsonObject &o);
};

} // namespace account
