#pragma once

#include "core/keyboard/BoundCallback.h"

#include <array>
#include <functional>

class QObject;
class QWidget;

namespace core {

struct KeyEvent;

// The process-wide key handler of the application: Escape goes back one route; F1 opens the
// drawer; Ctrl+Y, Ctrl+B, Ctrl+L, Ctrl+E and Ctrl+F run the home tab's actions under the global
// guard. The home tab binds the callbacks with itself as context, so they act only while the home
// tab is shown in the front route.
class KeyboardShortcutHandler
{
public:
    enum Callback { onYarnStock, onBeamStock, onBeamLoad, onEfficiency, onFilter, onOpenDrawer, CallbackCount };

    static KeyboardShortcutHandler &instance();

    void init();
    void dispose();
    int registrations() const;

    void bind(Callback callback, QObject *context, std::function<void()> fn);
    void clearCallbacks();

    // Closes a snackbar message when one is showing; true when it closed one.
    void setSnackbarCloser(std::function<bool()> closer);

    // Escape's "go back" from `from`: closes a showing snackbar, or else the top route of the
    // navigator of `from` unless that is the only route or it refuses to be closed by the back
    // key; then marks the global guard on home. True when something was closed.
    bool goBack(QWidget *from);

    bool handleKeyPress(const KeyEvent &event);

private:
    KeyboardShortcutHandler() = default;
    std::array<BoundCallback, CallbackCount> m_callbacks;
    std::function<bool()> m_snackbarCloser;
};

} // namespace core
