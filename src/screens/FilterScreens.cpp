#include "screens/FilterScreens.h"

namespace screens {

QString text(FilterKind kind)
{
    switch (kind) {
    case FilterKind::Stock:
        return QStringLiteral("stock");
    case FilterKind::Beam:
        return QStringLiteral("beam");
    case FilterKind::Efficiency:
        return QStringLiteral("efficiency");
    case FilterKind::Books:
        break;
    }
    return QString();
}

} // namespace screens
