#include "screens/Screens.h"

namespace screens {

QString text(OpenedFrom from)
{
    switch (from) {
    case OpenedFrom::Home:
        return QStringLiteral("Home");
    case OpenedFrom::Menu:
        return QStringLiteral("Menu");
    case OpenedFrom::QuickActions:
        return QStringLiteral("Quick");
    case OpenedFrom::Tab:
        break;
    }
    return QString();
}

} // namespace screens
