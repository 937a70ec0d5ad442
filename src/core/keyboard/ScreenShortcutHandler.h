#pragma once

#include "core/keyboard/BoundCallback.h"
#include "core/keyboard/ShortcutTable.h"

#include <functional>
#include <string_view>
#include <vector>

class QObject;
class QWidget;

namespace core {

class NavigationStateManager;
struct KeyEvent;

// A screen's keyboard handler: one class for every screen, each instance configured by its row
// of the shortcut table and kept as a process-wide instance under the row's handler name.
//
// A screen installs it when it starts and binds its methods to the row's bindings:
//
//     auto &keys = core::ScreenShortcutHandler::forScreen("ThingListing");
//     keys.attach(this);                          // registers; the guard goes home; undone at the end
//     keys.bind("addThing", this, [this] { addThing(); });
//
// and the bound method passes through the guard, as the screen's button does:
//
//     void ThingListing::addThing() {
//         guard().pushAndWait("addThing", this, [] { return new ThingForm; },
//                             [this](const QVariant &v) { if (v.toBool()) reload(); });
//     }
class ScreenShortcutHandler
{
public:
    static ScreenShortcutHandler &instance(std::string_view handlerName);
    // The handler of the row that names `screen` (also as its second screen).
    static ScreenShortcutHandler &forScreen(std::string_view screen);

    const ShortcutHandlerRow &row() const { return *m_row; }
    NavigationStateManager &guard() const;

    // One registration more with the key dispatcher / one fewer.
    void init();
    void dispose();
    int registrations() const;

    // What a screen does when it starts: init, its guard on home; and when `screen` is destroyed,
    // dispose and the guard back home.
    void attach(QWidget *screen);

    // Binds the callback of binding `slot` (1 for the first) or of the binding that runs
    // `method`; it acts while `context` exists and is in front. False for an unknown binding.
    bool bind(int slot, QObject *context, std::function<void()> fn);
    bool bind(std::string_view method, QObject *context, std::function<void()> fn);
    bool isBound(int slot) const;

    // True when a binding fired: the first binding whose key, modifiers, callback and guard
    // all agree has its callback started.
    bool handleKeyPress(const KeyEvent &event);

    // True when `event` is a key-down of `binding`'s key with Control (and Shift for a Shift
    // binding) held and Alt not held. Meta plays no part.
    static bool keyMatches(const ShortcutBinding &binding, const KeyEvent &event);

    // Forgets every callback (tests).
    void clearCallbacks();

private:
    explicit ScreenShortcutHandler(const ShortcutHandlerRow *row);

    const ShortcutHandlerRow *m_row;
    std::vector<BoundCallback> m_callbacks;
};

} // namespace core
