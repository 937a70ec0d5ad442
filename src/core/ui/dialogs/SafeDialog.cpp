/*
 * Opens a pop-up through the Navigator and keeps the count of open dialogs and the back-key
 * handler's flag in step with it, both set before the push and taken back on closing.
 */
#include "core/ui/dialogs/SafeDialog.h"

#include "core/keyboard/BackKeyHandler.h"
#include "core/nav/Navigator.h"

#include <QVariant>

#include <utility>

namespace core::ui {

namespace {

int g_safeDialogs = 0;

} // namespace

void showSafeDialog(QWidget *context, QWidget *content, bool barrierDismissible, Navigator::PopHandler onClosed)
{
    Navigator *nav = Navigator::of(context);
    if (!nav) {
        // The function owns `content` from the call on: without a Navigator it is deleted and
        // onClosed never runs.
        delete content;
        return;
    }
    ++g_safeDialogs;
    BackKeyHandler::instance().setDialogOpen(true);
    Navigator::PopupOptions options;
    options.barrierDismissible = barrierDismissible;
    nav->pushPopup(content, options, [onClosed = std::move(onClosed)](const QVariant &v) {
        --g_safeDialogs;
        BackKeyHandler::instance().setDialogOpen(false);
        if (onClosed)
            onClosed(v);
    });
}

int safeDialogsOpen()
{
    return g_safeDialogs;
}

} // namespace core::ui
