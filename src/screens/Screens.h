#pragma once

// The screen contracts every area opens screens by: for each screen the registry builds, a handle
// with its registered name and the type of its arguments (core::Screen). The composition root
// registers each factory through its handle, an opener builds through it, and the compiler checks
// the arguments on both sides:
//   core::ScreenRegistry::add(screens::FilterActivity, [](const screens::FilterArgs &a) -> QWidget * { ... });
//   core::ScreenRegistry::build(screens::FilterActivity, "Filter", screens::FilterArgs{.kind =
//   screens::FilterKind::Stock});
// The argument structs are here so that every opener can name them without linking the area of
// the screen; their modes are enums, and the text a service or a screen needs of a mode is
// written once, in its `text()`.
//
// This library links core only, and every area links it.

#include "core/nav/ScreenRegistry.h"

#include <QString>

#include <cstddef>

namespace screens {

// The text of `mode` in `texts`, which lists them in the enum's order from its second mode on:
// the first mode has none (a null text).
template <typename Mode, std::size_t N>
QString modeText(Mode mode, const char *const (&texts)[N])
{
    const auto i = std::size_t(mode);
    return i >= 1 && i <= N ? QString::fromLatin1(texts[i - 1]) : QString();
}

// Where a listing was opened from, as its tag reads ("" for the dashboard's tab).
enum class OpenedFrom { Tab, Home, Menu, QuickActions };
QString text(OpenedFrom from);

} // namespace screens
