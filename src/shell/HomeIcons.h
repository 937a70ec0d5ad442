#pragma once

#include <QColor>
#include <QIcon>

// The small line icons of the home tab, drawn in code.
namespace shell::HomeIcons {

enum class Kind { Menu, Funnel, Calendar, Cross, YarnStock, BeamStock, BeamLoad, Efficiency };

QIcon icon(Kind kind, const QColor &color, int size = 24);

} // namespace shell::HomeIcons
