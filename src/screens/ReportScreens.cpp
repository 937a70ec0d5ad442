/*
 * Spells report modes as text through modeText(), so each list must follow its enum's order from
 * the second mode on.
 */
#include "screens/ReportScreens.h"

namespace screens {

QString text(ReportKind kind)
{
    return modeText(kind, {"stock", "beam", "beam_load", "efficiency", "grey", "payments"});
}

QString text(BeamLoadType type)
{
    return modeText(type, {"1", "2"});
}

QString text(PaymentsTab tab)
{
    return modeText(tab, {"1", "2"});
}

} // namespace screens
