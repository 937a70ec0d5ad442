#include "account/ValidOtpActivity.h"

#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"

namespace account {

using core::AppPreferences;

ValidOtpActivity::ValidOtpActivity(const QString &userId, const QString &sessionToken, QWidget *parent)
    : OtpScreen(Kind{"ValidOtpActivity", "validateOTPSignUp", true}, userId, sessionToken, parent)
{}

void ValidOtpActivity::storeSession(const ValidateOTPResponseModel &reply)
{
    // The names, the mobile number and the user id stay as the sign-up stored them; the unit's
    // name and khata type come with the unit set-up.
    AppPreferences::setServerUrl(reply.serverUrl);
    AppPreferences::setSessionToken(reply.sessionToken);
    AppPreferences::setCompanyId(reply.companyId);
    AppPreferences::setUserProfile(reply.companyLogo);
    AppPreferences::setLatitude(reply.latitude);
    AppPreferences::setLongitude(reply.longitude);
    AppPreferences::setUserType(reply.userType);
    AppPreferences::setProfileComplete(reply.profile_complete);
    AppPreferences::setUnitId(reply.unitId);
}

void ValidOtpActivity::leave()
{
    core::Navigator *nav = core::Navigator::of(this);
    if (QWidget *unit = core::Navigator::buildRoute(QStringLiteral("/unit")); nav && unit)
        nav->pushAndRemoveUntil(unit);
}

} // namespace account
