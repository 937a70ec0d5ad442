/*
 * Turns YarnStock into "1" and any other flag into an empty string.
 */
#include "screens/BookScreens.h"

namespace screens {

QString text(PartyFlag flag)
{
    return flag == PartyFlag::YarnStock ? QStringLiteral("1") : QString();
}

} // namespace screens
