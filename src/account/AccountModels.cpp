/*
 * Turns the account models into request forms and fills them from JSON replies, for signing in,
 * checking a one-time code, sending it again, signing up and updating the user's information. Each
 * getMapData hands core::form a model name, a string of field names and the key and value pairs,
 * and returns what asRead makes of the form. Each fromMap reads the reply's envelope first and
 * then copies its own keys into members as text. The models share no state here: the userId and
 * sessionToken that a login or sign-up reply yields are also fields of the later requests, and a
 * caller has to carry them over.
 */
#include "account/AccountModels.h"

namespace account {

using core::json::readText;

// The option goes in as an argument of its own, so the name string lists it while the pairs don't.
// Every other name in the string has a pair with the same key; a new field needs both entries,
// spelled alike.
core::FormMap LoginRequestModel::getMapData() const
{
    // A step of signing in: no entry of a list.
    return core::form("LoginRequestModel", option, {}, "deviceType deviceId appVersion mobile option? pushKey",
                      {{"deviceType", deviceType},
                       {"deviceId", deviceId},
                       {"appVersion", appVersion},
                       {"mobile", mobile},
                       {"pushKey", pushKey}})
        .asRead();
}

void LoginResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    userId = readText(o, QStringLiteral("userId"));
    sessionToken = readText(o, QStringLiteral("sessionToken"));
    profilePic = readText(o, QStringLiteral("profilePic"));
    loginSignup = readText(o, QStringLiteral("loginSignup"));
}

// Here option and otp stand without a question mark and pushKey with one, whereas the login form
// marks option and not pushKey. The marks belong to each request, so a name string can't be copied
// from one model to another.
core::FormMap ValidateOTPRequestModel::getMapData() const
{
    // A step of signing in or up: no entry of a list.
    return core::form("ValidateOTPRequestModel", option, {},
                      "option deviceType deviceId appVersion userId sessionToken pushKey? otp",
                      {{"deviceType", deviceType},
                       {"deviceId", deviceId},
                       {"appVersion", appVersion},
                       {"userId", userId},
                       {"sessionToken", sessionToken},
                       {"pushKey", pushKey},
                       {"otp", otp}})
        .asRead();
}

// This reply yields a sessionToken but no userId, so the userId in use remains the one from the
// earlier reply.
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
    // A key of its own beside profileComplete: JSON keys match exactly, so the two spellings fill
    // two separate members, and neither stands in for the other.
    profile_complete = readText(o, QStringLiteral("profile_complete"));
    unitId = readText(o, QStringLiteral("unit_id"));
    name = readText(o, QStringLiteral("name"));
    khataType = readText(o, QStringLiteral("khata_type"));
    khataTypeName = readText(o, QStringLiteral("khata_type_name"));
}

core::FormMap ResendOTPRequestModel::getMapData() const
{
    // A step of signing in or up: no entry of a list.
    return core::form("ResendOTPRequestModel", option, {}, "option? sessionToken deviceType deviceId userId appVersion",
                      {{"sessionToken", sessionToken},
                       {"deviceType", deviceType},
                       {"deviceId", deviceId},
                       {"userId", userId},
                       {"appVersion", appVersion}})
        .asRead();
}

// The keys mix two spellings, company_id beside userId, and differ from the member names:
// firstName is sent as first_name. The reply to this request is read under firstName, so the two
// sides can't share key constants.
core::FormMap UpdateInformationRequestModel::getMapData() const
{
    // A step of signing up: no entry of a list.
    return core::form("UpdateInformationRequestModel", option, {},
                      "option? deviceType deviceId? userId sessionToken appVersion company_id first_name last_name? "
                      "unit_id",
                      {{"deviceType", deviceType},
                       {"deviceId", deviceId},
                       {"userId", userId},
                       {"sessionToken", sessionToken},
                       {"appVersion", appVersion},
                       {"company_id", companyId},
                       {"first_name", firstName},
                       {"last_name", lastName},
                       {"unit_id", unitId}})
        .asRead();
}

void UpdateInformationResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    firstName = readText(o, QStringLiteral("firstName"));
    lastName = readText(o, QStringLiteral("lastName"));
}

// The one request here with no option: an empty value takes its place, and the name string leaves
// it out too.
core::FormMap SignUpRequestModel::getMapData() const
{
    // A step of signing up: no entry of a list.
    return core::form("SignUpRequestModel", {}, {},
                      "deviceType deviceId appVersion longitude? latitude? mobile firstName? lastName?",
                      {{"deviceType", deviceType},
                       {"deviceId", deviceId},
                       {"appVersion", appVersion},
                       {"longitude", longitude},
                       {"latitude", latitude},
                       {"mobile", mobile},
                       {"firstName", firstName},
                       {"lastName", lastName}})
        .asRead();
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
