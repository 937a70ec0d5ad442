/*
 * Gives a listing's opener as its tag text; Tab yields a null string.
 */
#include "screens/Screens.h"

namespace screens {

QString text(OpenedFrom from)
{
    return modeText(from, {"Home", "Menu", "Quick"});
}

} // namespace screens
