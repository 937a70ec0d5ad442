/*
 * Stores how `screen` is to be reloaded, then pushes the no-internet pop-up over it; the retry is
 * stored even when the screen has no Navigator to show the pop-up.
 */
#include "core/ui/dialogs/NoInternetDialog.h"

#include "core/nav/Navigator.h"
#include "core/net/GlobalRetryManager.h"
#include "core/net/NoInternetConformationDialog.h"

#include <QMetaObject>

#include <utility>

namespace core::ui {

void noInternetDialogNew(QWidget *screen, std::function<void()> refresh)
{
    // The retry runs only while its screen exists (GlobalRetryManager).
    if (!refresh) {
        // The lookup finds only a refresh() without parameters that the screen's meta-object
        // lists; a screen without one is merely repainted.
        refresh = [screen] {
            if (screen->metaObject()->indexOfMethod("refresh()") >= 0)
                QMetaObject::invokeMethod(screen, "refresh");
            else
                screen->update();
        };
    }
    GlobalRetryManager::instance().setLastFailedOperation(screen, std::move(refresh));
    if (Navigator *nav = Navigator::of(screen)) {
        auto *dialog = new NoInternetConformationDialog;
        Navigator::PopupOptions options;
        options.barrier = false;
        nav->pushPopup(dialog, options);
    }
}

} // namespace core::ui
