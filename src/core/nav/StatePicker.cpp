#include "core/nav/StatePicker.h"

#include "core/nav/ScreenRegistry.h"
#include "core/ui/CommonWidget.h"

#include <QWidget>

namespace core {

void openStatePicker(QWidget *context, MasterDataCountryStateDialogInterface *opener)
{
    QWidget *picker = ScreenRegistry::build(QStringLiteral("MasterDataCountryStateDialog"), QStringLiteral("State"));
    if (auto *source = dynamic_cast<MasterDataCountryStateDialogSource *>(picker))
        source->setStateListener(opener);
    showSafeDialog(context, picker, false);
}

} // namespace core
