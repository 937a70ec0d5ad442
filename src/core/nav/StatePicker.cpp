/*
 * Hands a content widget its opener, where it can take one, and then shows it as a dialog.
 */
#include "core/nav/StatePicker.h"

#include "core/ui/dialogs/SafeDialog.h"

#include <QWidget>

namespace core {

void openStatePicker(QWidget *context, QWidget *content, MasterDataCountryStateDialogInterface *opener)
{
    // Content of another type, such as a placeholder page, is still shown, just without a
    // listener.
    if (auto *source = dynamic_cast<MasterDataCountryStateDialogSource *>(content))
        source->setStateListener(opener);
    ui::showSafeDialog(context, content, false);
}

} // namespace core
