#include "support/TestEnv.h"

#include "core/app/Durations.h"
#include "core/prefs/AppPreferences.h"
#include "core/prefs/SecretStore.h"
#include "core/ui/LoaderController.h"

namespace testsupport {

TestEnv::TestEnv(double durationScale)
{
    core::AppPreferences::open(prefsFile());
    core::SecretStore::set(core::SecretStore::createMemoryStore());
    core::Durations::setScale(durationScale);
    auto connectivity = std::make_unique<FakeConnectivity>();
    m_connectivity = connectivity.get();
    core::platform::setConnectivity(std::move(connectivity));
    core::platform::setDeviceInfo(std::make_unique<FakeDeviceInfo>());
    core::LoaderController::instance().setLoading(false);
}

TestEnv::~TestEnv()
{
    core::Durations::setScale(1.0);
    core::LoaderController::instance().setLoading(false);
}

QString TestEnv::prefsFile() const
{
    return m_dir.filePath(QStringLiteral("prefs.ini"));
}

} // namespace testsupport
