/*
 * Puts a test into a signed-in state by writing the session values straight into the preferences,
 * with no login request, and registers placeholder pages for the routes the screens leave by.
 */
#include "support/SignedIn.h"

#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/pages/PlaceholderPage.h"

namespace testsupport {

void storeSignedInSession(const QString &unitId)
{
    using core::AppPreferences;
    AppPreferences::setDeviceId(QStringLiteral("machine-7"));
    AppPreferences::setDeviceType();
    AppPreferences::setAppVersion(QStringLiteral("2.0.0"));
    AppPreferences::setUserId(QStringLiteral("77"));
    AppPreferences::setSessionToken(QStringLiteral("validated-token-1"));
    AppPreferences::setCompanyId(QStringLiteral("12"));
    AppPreferences::setUnitId(unitId);
}

std::unique_ptr<AppFixture> signedIn(const QString &unitId)
{
    auto fixture = std::make_unique<AppFixture>();
    // The order matters: the fixture lays the clean environment first, and the session is then
    // written into it.
    storeSignedInSession(unitId);
    return fixture;
}

void registerPlaceholderRoutes()
{
    core::Navigator::registerRoute(QStringLiteral("/dashboard"),
                                   [] { return new core::ui::PlaceholderPage(QStringLiteral("Dashboard")); });
    core::Navigator::registerRoute(QStringLiteral("/loginActivity"),
                                   [] { return new core::ui::PlaceholderPage(QStringLiteral("Login")); });
}

} // namespace testsupport
