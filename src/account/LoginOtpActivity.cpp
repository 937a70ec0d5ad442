/*
 * Gives the shared one-time-password screen its login form. The login reply's user id and token go
 * to the base class, and the two overrides fill the preferences from the validation reply and then
 * replace the route stack. The login reply's loginSignup is kept here because the next screen
 * depends on it.
 */
#include "account/LoginOtpActivity.h"

#include "account/UpdateInformationActivity.h"
#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"

namespace account {

using core::AppPreferences;

LoginOtpActivity::LoginOtpActivity(const LoginResponseModel &login, QWidget *parent)
    : OtpScreen(Kind{"LoginOtpActivity", "validateOTP", false}, login.userId, login.sessionToken, parent)
    , m_loginSignup(login.loginSignup)
{}

void LoginOtpActivity::storeSession(const ValidateOTPResponseModel &reply)
{
    // "userId" and "loginSignup" keep what the login step stored.
    AppPreferences::setServerUrl(reply.serverUrl);
    // Replaces the empty token that LoginPage stored when it accepted the number.
    AppPreferences::setSessionToken(reply.sessionToken);
    AppPreferences::setCompanyId(reply.companyId);
    AppPreferences::setFirstName(reply.firstName);
    AppPreferences::setLastName(reply.lastName);
    AppPreferences::setUserProfile(reply.profilePic);
    AppPreferences::setUserType(reply.userType);
    AppPreferences::setMobile(reply.mobile);
    AppPreferences::setLatitude(reply.latitude);
    AppPreferences::setLongitude(reply.longitude);
    AppPreferences::setProfileComplete(reply.profile_complete);
    AppPreferences::setUnitId(reply.unitId);
    AppPreferences::setUnitName(reply.name);
    AppPreferences::setKhataId(reply.khataType);
    AppPreferences::setKhataName(reply.khataTypeName);
}

void LoginOtpActivity::leave()
{
    core::Navigator *nav = core::Navigator::of(this);
    if (!nav)
        return;
    // Only the exact text "1" leads to the update screen; an empty or different value builds the
    // dashboard by its route name. Without a widget nothing is pushed and this screen stays.
    QWidget *next = m_loginSignup == QLatin1String("1") ? new UpdateInformationActivity
                                                        : core::Navigator::buildRoute(QStringLiteral("/dashboard"));
    if (next)
        nav->pushAndRemoveUntil(next);
}

} // namespace account
