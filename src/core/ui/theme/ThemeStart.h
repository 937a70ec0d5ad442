#pragma once

// The theme in two steps, for the application's start (Theme.h's installTheme takes both at once).

namespace core::ui {

// The first step of installTheme alone: the scheme and its palette, and the following of the
// system's scheme. The splash screen's first frame needs no more (it draws no text and nothing the
// style sheet dresses); the application calls installTheme, the rest, once that frame is out and
// before it builds any other screen.
void installPalette();

} // namespace core::ui
