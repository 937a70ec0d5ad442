/*
 * Looks up the name of a home tab icon and asks the shared icon set for it in the given colour.
 */
#include "shell/HomeIcons.h"

#include "core/ui/theme/Icons.h"

#include <QColor>
#include <QIcon>
#include <QString>

namespace shell::HomeIcons {

QIcon icon(Kind kind, const QColor &color)
{
    // The enum value is the index, so Kind::Funnel (1) picks the second entry; a Kind added
    // without its entry here would mismatch or read past the end.
    static const char *const names[] = {
        "menu",                          // Menu
        "assets/images/filter_icon.png", // Funnel
        "assets/images/calendar.png",    // Calendar
        "assets/images/cross.png",       // Cross
        "assets/images/yarn_stock.png",  // YarnStock
        "assets/images/beam_stock.png",  // BeamStock
        "assets/images/beam_load.png",   // BeamLoad
        "assets/images/efficiency.png",  // Efficiency
    };
    return core::ui::icon(QString::fromLatin1(names[int(kind)]), color);
}

} // namespace shell::HomeIcons
