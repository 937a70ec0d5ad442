/*
 * Sets up and tears down the client's global state for one test: preferences, secrets, durations,
 * platform doubles and the loader. The platform layer takes ownership of the doubles, while raw
 * pointers stay behind so that a test can steer them. The time factor stretches durations and the
 * request floor together.
 */
#include "support/TestEnv.h"

#include "core/app/Durations.h"
#include "core/app/Modules.h"
#include "core/prefs/AppPreferences.h"
#include "core/prefs/SecretStore.h"
#include "core/net/Http.h"
#include "core/ui/lists/AccessibleScrollArea.h"
#include "core/ui/pages/LoaderController.h"
#include "core/ui/theme/Theme.h"

#include <QCoreApplication>

namespace testsupport {

double timeFactor()
{
    bool given = false;
    const double factor = qEnvironmentVariable("VORNA_TEST_TIME_FACTOR").toDouble(&given);
    // An unset, unreadable or smaller value counts as 1: "0.5" gives 1, "3" gives 3.
    return given && factor > 1.0 ? factor : 1.0;
}

int timeLimit(int ms)
{
    return int(ms * timeFactor());
}

ShortRequestTimeout::ShortRequestTimeout()
{
    core::Durations::setRequestTimeoutFloor(0);
}

ShortRequestTimeout::~ShortRequestTimeout()
{
    // Puts back the floor TestEnv sets: 5000 ms at factor 1, 10000 ms at factor 2.
    core::Durations::setRequestTimeoutFloor(timeLimit(kRequestTimeoutFloor));
}

void endRequestsInFlight()
{
    core::http::abortAll();
    // Deferred deletes usually wait for the event loop; delivering them here frees those objects
    // before the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TestEnv::TestEnv(double durationScale)
{
    core::setModuleFolder(QStringLiteral(VORNA_MODULE_BUILD_DIR));
    auto scheme = std::make_unique<FakeColourScheme>();
    m_colourScheme = scheme.get();
    core::platform::setColourScheme(std::move(scheme));
    core::ui::followSystemScheme();
    core::ui::installAccessibleInterfaces();
    core::AppPreferences::open(prefsFile());
    core::SecretStore::set(core::SecretStore::createMemoryStore());
    // With the default 0.01 and a factor of 3 the scale is 0.03.
    core::Durations::setScale(durationScale * timeFactor());
    core::Durations::setRequestTimeoutFloor(timeLimit(kRequestTimeoutFloor));
    auto connectivity = std::make_unique<FakeConnectivity>();
    m_connectivity = connectivity.get();
    core::platform::setConnectivity(std::move(connectivity));
    core::platform::setDeviceInfo(std::make_unique<FakeDeviceInfo>());
    core::ui::LoaderController::instance().reset();
}

TestEnv::~TestEnv()
{
    endRequestsInFlight();
    core::Durations::setScale(1.0);
    core::Durations::setRequestTimeoutFloor(0);
    core::ui::LoaderController::instance().reset();
}

QString TestEnv::prefsFile() const
{
    return m_dir.filePath(QStringLiteral("prefs.ini"));
}

} // namespace testsupport
