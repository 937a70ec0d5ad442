#include "core/nav/StatePicker.h"

#include "core/nav/ScreenRegistry.h"
#include "core/ui/CommonWidget.h"

#include <QWidget>

namespace core {

void openStatePicker(QWidget *context, const QString &screen, MasterDataCountryStateDialogInterface *opener)
{
    QWidget *picker = ScreenRegistry::build(screen, QStringLiteral("State"));
    if (auto *source = dynamic_cast<MasterDataCountryStateDialogSource *>(picker))
        source->setStateListener(opener);
    showSafeDialog(context, picker, false);
}

} // namespace core
