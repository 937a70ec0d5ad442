#pragma once

#include <QColor>
#include <QIcon>

// The icons of the home tab, from the client's icon set (core::ui::icon).
namespace shell::HomeIcons {

enum class Kind { Menu, Funnel, Calendar, Cross, YarnStock, BeamStock, BeamLoad, Efficiency };

QIcon icon(Kind kind, const QColor &color);

} // namespace shell::HomeIcons
