/*
 * Maps each filter kind to its text; Books yields a null string.
 */
#include "screens/FilterScreens.h"

namespace screens {

QString text(FilterKind kind)
{
    return modeText(kind, {"stock", "beam", "efficiency"});
}

} // namespace screens
