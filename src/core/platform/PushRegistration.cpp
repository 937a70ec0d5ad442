/*
 * Gives the push service its app id, which comes before the player id is asked for, stores that id
 * and then prompts for permission.
 */
#include "core/platform/PushRegistration.h"

#include "core/api/Logger.h"
#include "core/app/BuildSettings.h"
#include "core/platform/Platform.h"
#include "core/prefs/AppPreferences.h"

#include <QString>

namespace core::platform {

void getPlayerId()
{
    auto &push = platform::pushService();
    push.setAppId(QString::fromUtf8(build::pushAppId));
    const std::optional<QString> id = push.playerId();
    Log::print(QStringLiteral("osUserID   ") + id.value_or(QStringLiteral("null")));
    // Without an id, or with an empty one, the key stored earlier stays.
    if (id && !id->isEmpty())
        AppPreferences::setPushKey(*id);
    push.promptForPermission();
}

} // namespace core::platform
