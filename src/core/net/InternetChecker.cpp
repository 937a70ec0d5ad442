/*
 * Passes the online question on to the platform's connectivity object.
 */
#include "core/net/InternetChecker.h"

#include "core/platform/Platform.h"

namespace core {

bool InternetChecker::checkInternet()
{
    return platform::connectivity().isOnline();
}

} // namespace core
