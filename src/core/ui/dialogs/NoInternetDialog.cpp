#include "core/ui/dialogs/NoInternetDialog.h"

#include "core/nav/Navigator.h"
#include "core/net/GlobalRetryManager.h"
#include "core/net/NoInternetConformationDialog.h"

#include <QMetaObject>
#include <QPointer>

#include <utility>

namespace core::ui {

void noInternetDialogNew(QWidget *screen, std::function<void()> refresh)
{
    if (!refresh) {
        QPointer<QWidget> s(screen);
        refresh = [s] {
            if (s && s->metaObject()->indexOfMethod("refresh()") >= 0)
                QMetaObject::invokeMethod(s, "refresh");
            else if (s)
                s->update();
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
