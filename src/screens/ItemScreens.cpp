/*
 * Turns the pickers' modes into tag texts; a mode without a tag gives a null string. The daily
 * costing tag starts with a small d for items and a capital D for machines.
 */
#include "screens/ItemScreens.h"

namespace screens {

QString text(ItemPickerCaller caller)
{
    return caller == ItemPickerCaller::DailyCosting ? QStringLiteral("dailyCosting") : QString();
}

QString text(MachinePickerCaller caller)
{
    return caller == MachinePickerCaller::DailyCosting ? QStringLiteral("DailyCosting") : QString();
}

QString text(ItemListKind kind)
{
    return kind == ItemListKind::Yarn ? QStringLiteral("yarn") : QString();
}

} // namespace screens
