/*
 * Decides, from the installation marker, whether the stored preferences are emptied, and limits
 * the system's text scale.
 */
#include "core/app/StartUp.h"

#include "core/api/Logger.h"
#include "core/prefs/AppPreferences.h"

namespace core {

void checkIfFreshInstall()
{
    if (AppPreferences::readFlag(QStringLiteral("INSTALLATION_MARKER")))
        return;
    Log::print(QStringLiteral("⚠️ FRESH INSTALLATION DETECTED! Clearing all data..."));
    AppPreferences::clearAll();
    for (const char *key : {"sessionToken", "userId", "profileComplete", "loginSignUp"})
        AppPreferences::remove(QString::fromLatin1(key));
    AppPreferences::clearAuthData();
    // Written after the clearing so that it cannot take them; decideRoute() later consumes
    // FORCE_LOGIN.
    AppPreferences::writeFlag(QStringLiteral("INSTALLATION_MARKER"), true);
    AppPreferences::writeFlag(QStringLiteral("FORCE_LOGIN"), true);
}

double effectiveTextScale(double systemScale)
{
    // 1.05 and 1.5 both give 1.1, while 0.9 stays 0.9.
    return systemScale > 1.0 ? 1.1 : systemScale;
}

} // namespace core
