#pragma once

#include <QFont>
#include <QStringList>

// The window's type: the faces the screens are set in, compiled in from assets/fonts, so the
// window draws the same on every machine whatever fonts it has.

namespace core::ui {

// The faces by the names the screens give them. The window's own font is RobotoRegular; a screen
// that sets a text in another face asks for it here, never by a family of its own.
enum class Face {
    RobotoRegular,  // "Roboto_Regular_Font"
    RobotoMedium,   // "Roboto_Medium_Font"
    RobotoBold,     // "Roboto_Bold_Font"
    MontserratBold, // "Montserrat_Bold"
    InterRegular,   // "Inter_Regular", "Inter_Regular_Font"
    InterMedium,    // "Inter_Medium_Font"
    AvenirLight,    // "Avenir_Light": no package ships it; set in the nearest bundled face, Inter Regular
};

// `face` at `pixels`. Its family's files are added to the application's fonts the first time one
// of its faces is asked for.
QFont font(Face face, int pixels);

// The families `face` is drawn in: its own, then the bundled Devanagari face for the text in that
// script, which the Latin faces do not have.
QStringList families(Face face);

// Makes Roboto Regular (with its medium and bold faces, and the Devanagari face behind it) the
// application's font, at the size the platform gave it. installTheme calls it; calling it again
// does nothing.
void installApplicationFont();

} // namespace core::ui
