#pragma once

#include <QString>
#include <type_traits>

namespace core {

// A screen the registry builds, by its registered name, with the type of the one struct it takes
// (void: none). The handles themselves are declared in the screen contracts (src/screens):
//   inline constexpr core::Screen<ThingPickerArgs> ThingPicker{"ThingPicker"};
template <typename Args = void>
struct Screen
{
    const char *name;
    QString className() const { return QString::fromLatin1(name); }
};

} // namespace core
