#include "account/AccountModels.h"

namespace account {

using core::FormBuilder;
using core::json::readText;

core::FormMap LoginRequestModel::getMapData() const
{
    return FormBuilder(QStringLiteral("LoginRequestModel"))
        .required(QStringLiteral("deviceType"), deviceType)
        .required(QStringLiteral("deviceId"), deviceId)
        .required(QStringLiteral("appVersion"), appVersion)
        .required(QStringLiteral("mobile"), mobile)
        .add(QStringLiteral("option"), option)
        .required(QStringLiteral("pushKey"), pushKey)
        .build();
}

void LoginResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    userId = readText(o, QStringLiteral("userId"));
    sessionToken = readText(o, QStringLiteral("sessionToken"));
    profilePic = readText(o, QStringLiteral("profilePic"));
    loginSignup = readText(o, QStringLiteral("loginSignup"));
}

core::FormMap ValidateOTPRequestModel::getMapData() const
{
    return FormBuilder(QStringLiteral("ValidateOTPRequestModel"))
        .required(QStringLiteral("option"), option)
        .required(QStringLiteral("deviceType"), deviceType)
        .required(QStringLiteral("deviceId"), deviceId)
        .required(QStringLiteral("appVersion"), appVersion)
        .required(QStringLiteral("userId"), userId)
        .required(QStringLiteral("sessionToken"), sessionToken)
        .add(QStringLiteral("pushKey"), pushKey)
        .required(QStringLiteral("otp"), otp)
        .build();
}

void ValidateOTPResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    mobile = readText(o, QStringLiteral("mobile"));
    firstName = readText(o, QStringLiteral("firstName"));
    lastName = readText(o, QStringLiteral("lastName"));
    userType = readText(o, QStringLiteral("userType"));
    profilePic = readText(o, QStringLiteral("profilePic"));
    profileComplete = readText(o, QStringLiteral("profileComplete"));
    companyId = readText(o, QStringLiteral("company_id"));
    sessionToken = readText(o, QStringLiteral("sessionToken"));
    serverUrl = readText(o, QStringLiteral("serverUrl"));
    companyLogo = readText(o, QStringLiteral("company_logo"));
    longitude = readText(o, QStringLiteral("longitude"));
    latitude = readText(o, QStringLiteral("latitude"));
    profile_complete = readText(o, QStringLiteral("profile_complete"));
    unitId = readText(o, QStringLiteral("unit_id"));
    name = readText(o, QStringLiteral("name"));
    khataType = readText(o, QStringLiteral("khata_type"));
    khataTypeName = readText(o, QStringLiteral("khata_type_name"));
}

core::FormMap ResendOTPRequestModel::getMapData() const
{
    return FormBuilder(QStringLiteral("ResendOTPRequestModel"))
        .add(QStringLiteral("option"), option)
        .required(QStringLiteral("sessionToken"), sessionToken)
        .required(QStringLiteral("deviceType"), deviceType)
        .required(QStringLiteral("deviceId"), deviceId)
        .required(QStringLiteral("userId"), userId)
        .required(QStringLiteral("appVersion"), appVersion)
        .build();
}

core::FormMap UpdateInformationRequestModel::getMapData() const
{
    return FormBuilder(QStringLiteral("UpdateInformationRequestModel"))
        .add(QStringLiteral("option"), option)
        .required(QStringLiteral("deviceType"), deviceType)
        .add(QStringLiteral("deviceId"), deviceId)
        .required(QStringLiteral("userId"), userId)
        .required(QStringLiteral("sessionToken"), sessionToken)
        .required(QStringLiteral("appVersion"), appVersion)
        .required(QStringLiteral("company_id"), companyId)
        .required(QStringLiteral("first_name"), firstName)
        .add(QStringLiteral("last_name"), lastName)
        .required(QStringLiteral("unit_id"), unitId)
        .build();
}

void UpdateInformationResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    firstName = readText(o, QStringLiteral("firstName"));
    lastName = readText(o, QStringLiteral("lastName"));
}

core::FormMap SignUpRequestModel::getMapData() const
{
    return FormBuilder(QStringLiteral("SignUpRequestModel"))
        .required(QStringLiteral("deviceType"), deviceType)
        .required(QStringLiteral("deviceId"), deviceId)
        .required(QStringLiteral("appVersion"), appVersion)
        .add(QStringLiteral("longitude"), longitude)
        .add(QStringLiteral("latitude"), latitude)
        .required(QStringLiteral("mobile"), mobile)
        .add(QStringLiteral("firstName"), firstName)
        .add(QStringLiteral("lastName"), lastName)
        .build();
}

void SignUpResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    userId = readText(o, QStringLiteral("userId"));
    sessionToken = readText(o, QStringLiteral("sessionToken"));
    profileComplete = readText(o, QStringLiteral("profileComplete"));
    mobile = readText(o, QStringLiteral("mobile"));
    firstName = readText(o, QStringLiteral("firstName"));
    lastName = readText(o, QStringLiteral("lastName"));
}

} // namespace account
