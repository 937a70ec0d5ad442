#pragma once

#include "core/api/Logger.h"
#include "core/platform/Platform.h"

#include <QUrl>

namespace core::platform {

// Opens `address` with the desktop's program for it (a web address only); an address it cannot
// open prints "Could not launch <address>" to the console.
inline void launchAddress(const QString &address)
{
    if (!desktop().openUrl(QUrl(address)))
        Log::print(QStringLiteral("Could not launch ") + address);
}

} // namespace core::platform
