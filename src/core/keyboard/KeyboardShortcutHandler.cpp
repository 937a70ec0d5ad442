/*
 * Answers the application-wide keys: Escape, the global shortcuts of the home tab and F1. init
 * registers handleKeyPress with the key dispatcher, and dispose takes back one such registration,
 * so the two calls must be paired. Callbacks are held in an array indexed by the Callback enum,
 * and each is asked through current() at the moment of the key press whether it can act.
 */
#include "core/keyboard/KeyboardShortcutHandler.h"

#include "core/keyboard/BackKeyHandler.h"
#include "core/keyboard/HardwareKeyboard.h"
#include "core/keyboard/NavigationStateManager.h"
#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/keyboard/ShortcutTable.h"
#include "core/nav/Navigator.h"

namespace core {

KeyboardShortcutHandler &KeyboardShortcutHandler::instance()
{
    static KeyboardShortcutHandler handler;
    return handler;
}

void KeyboardShortcutHandler::init()
{
    HardwareKeyboard::instance().addHandler(this, [this](const KeyEvent &e) { return handleKeyPress(e); });
}

void KeyboardShortcutHandler::dispose()
{
    // Uses existing() because instance() would create a dispatcher, and asserts when the
    // application object is already gone.
    if (HardwareKeyboard *keyboard = HardwareKeyboard::existing())
        keyboard->removeHandler(this);
}

int KeyboardShortcutHandler::registrations() const
{
    const HardwareKeyboard *keyboard = HardwareKeyboard::existing();
    return keyboard ? keyboard->registrations(this) : 0;
}

void KeyboardShortcutHandler::bind(Callback callback, QObject *context, std::function<void()> fn)
{
    if (callback >= 0 && callback < CallbackCount)
        m_callbacks[callback].bind(context, std::move(fn));
}

void KeyboardShortcutHandler::clearCallbacks()
{
    for (BoundCallback &c : m_callbacks)
        c.clear();
}

void KeyboardShortcutHandler::setSnackbarCloser(std::function<bool()> closer)
{
    m_snackbarCloser = std::move(closer);
}

bool KeyboardShortcutHandler::goBack(QWidget *from)
{
    bool closed = false;
    if (m_snackbarCloser && m_snackbarCloser())
        closed = true;
    else if (Navigator *nav = from ? Navigator::of(from) : Navigator::instance())
        closed = BackKeyHandler::popRoute(nav);
    // Done even when nothing was closed. It sets only the home flag, so a guard with an action
    // under way stays refused until that action is released.
    NavigationStateManager::instance().setOnHomeScreen(true);
    return closed;
}

bool KeyboardShortcutHandler::handleKeyPress(const KeyEvent &event)
{
    if (!event.isDown())
        return false;

    // Escape is always taken, whatever goBack returns, so later handlers and the intent maps do
    // not see it.
    if (event.key == Qt::Key_Escape) {
        goBack(event.focus);
        return true;
    }

    const auto bindings = ShortcutTable::globalBindings();
    NavigationStateManager &guard = NavigationStateManager::instance();
    if (guard.isOnHomeScreen()) {
        // The index serves both lists: globalBindings must keep the order of the Callback enum,
        // since binding 0 runs callback 0 (onYarnStock) and so on.
        for (size_t i = 0; i < bindings.size(); ++i) {
            const ShortcutBinding &b = bindings[i];
            if (!ScreenShortcutHandler::keyMatches(b, event))
                continue;
            const std::function<void()> *fn = m_callbacks[i].current();
            if (!fn || !guard.isOpenFor(QString::fromUtf8(b.action.data(), qsizetype(b.action.size()))))
                continue;
            startCallback(*fn);
            return true;
        }
    }

    // F1 stands outside the guard test, so it works while the guard is refused. Without a current
    // callback the key passes on.
    if (event.key == Qt::Key_F1) {
        if (const std::function<void()> *fn = m_callbacks[onOpenDrawer].current()) {
            startCallback(*fn);
            return true;
        }
    }
    return false;
}

} // namespace core
