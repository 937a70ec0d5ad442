#pragma once

#include <span>
#include <string_view>

namespace core {

// How a guard records the action under way.
enum class GuardKind {
    Caller, // startNavigation records the name the bound method gives
    Fixed,  // startNavigation records the guard's own fixed name
    Inert,  // a guard without fields: its operations do nothing and it is always open
};

// How a bound method uses its guard.
enum class ActionWay {
    Waits,     // the guard stays busy until the screen or dialog it opened has closed
    AtOnce,    // the guard is freed right after the action started
    Unguarded, // the binding does not ask the guard
};

// One key of a screen's handler. Every key needs Control; `shift` also needs Shift (a binding
// without Shift does not look at Shift).
struct ShortcutBinding
{
    char key; // 'A' to 'Z'
    bool shift;
    std::string_view method; // the screen method (or callback) the binding runs
    std::string_view action; // the name tested against the guard; empty for Unguarded
    ActionWay way;
    std::string_view records = {}; // what the method records when it is not `action`
};

// One handler instance with its guard. Handler and guard names are the instance names under
// which the registries keep them; classes that share a name on several screens carry the
// screen after a colon.
struct ShortcutHandlerRow
{
    std::string_view screen;
    std::string_view otherScreen; // a second screen sharing this handler and guard, or empty
    std::string_view handler;
    std::string_view guard;
    GuardKind guardKind;
    std::string_view guardRecords; // the fixed name of a Fixed guard
    bool guardTest;                // false: the bindings fire whatever the guard says
    std::span<const ShortcutBinding> bindings;
};

// A screen or dialog that maps Enter (and perhaps Ctrl+Shift+S) to its save routine.
struct IntentRow
{
    std::string_view screen;
    std::string_view enterRuns;            // empty: Enter is taken and does nothing
    std::string_view saveAndCreateNewRuns; // empty: Ctrl+Shift+S is not mapped
};

// Every key of the program: the screens' handlers, the Enter rows, the home tab's bindings and
// the screens wrapped in GlobalKeyboardListener. Core names no screen: the listing of the screens'
// rows is installed from above (src/shortcuts), and a screen finds its row by its registered name.
struct ShortcutListing
{
    std::span<const ShortcutHandlerRow> handlers;
    std::span<const IntentRow> intents;
    std::span<const ShortcutBinding> global;
    std::span<const std::string_view> listenerScreens;
};

struct ShortcutTable
{
    static constexpr std::string_view globalGuard = "NavigationStateManager";

    // The listing every lookup reads from now on; the rows must outlive the program (a table of
    // constants).
    static void install(const ShortcutListing &listing);

    static std::span<const ShortcutHandlerRow> handlerRows();
    static std::span<const IntentRow> intentRows();
    // Ctrl+Y, Ctrl+B, Ctrl+L, Ctrl+E, Ctrl+F of the home tab, tested against the global guard.
    static std::span<const ShortcutBinding> globalBindings();
    // Screens whose content is wrapped in GlobalKeyboardListener.
    static std::span<const std::string_view> keyboardListenerScreens();

    static const ShortcutHandlerRow *rowForScreen(std::string_view screen);
    static const ShortcutHandlerRow *rowForHandler(std::string_view handler);
    static const ShortcutHandlerRow *rowForGuard(std::string_view guard);
    static const IntentRow *intentRow(std::string_view screen);
};

} // namespace core
