/*
 * Runs the Ctrl+letter shortcuts of single screens as their rows in the shortcut table define
 * them. There is one handler per name, made on first use and kept in a static map. attach ties it
 * to a screen's lifetime: it registers with the key dispatcher at once, and undoes that and frees
 * the guard when the screen is destroyed. A key press is matched against the row's bindings in
 * order, and the first one with a current callback and, where the row asks for it, an open guard
 * takes the key.
 */
#include "core/keyboard/ScreenShortcutHandler.h"

#include "core/keyboard/HardwareKeyboard.h"
#include "core/keyboard/NavigationStateManager.h"

#include <QWidget>
#include <map>
#include <memory>
#include <string>

namespace core {

namespace {

// Stands in for a name the table does not list. It has no bindings, so bind warns and returns
// false, and keys pass by. It is static because handlers keep a pointer to their row.
const ShortcutHandlerRow &emptyRow()
{
    static const ShortcutHandlerRow row{{}, {}, "unknown", "unknown", GuardKind::Inert, {}, false, {}};
    return row;
}

std::map<std::string, std::unique_ptr<ScreenShortcutHandler>, std::less<>> &handlers()
{
    static std::map<std::string, std::unique_ptr<ScreenShortcutHandler>, std::less<>> map;
    return map;
}

} // namespace

// One callback per binding, at the same index; handleKeyPress relies on the two staying parallel.
ScreenShortcutHandler::ScreenShortcutHandler(const ShortcutHandlerRow *row)
    : m_row(row)
    , m_callbacks(row->bindings.size())
{}

ScreenShortcutHandler &ScreenShortcutHandler::instance(std::string_view handlerName)
{
    auto &map = handlers();
    auto it = map.find(handlerName);
    if (it == map.end()) {
        const ShortcutHandlerRow *row = ShortcutTable::rowForHandler(handlerName);
        if (!row) {
            qWarning("Keyboard handler %.*s is not in the shortcut table", int(handlerName.size()), handlerName.data());
            row = &emptyRow();
        }
        // Stored under the requested name even when the row is the empty one, so the warning comes
        // once per name.
        it = map.emplace(std::string(handlerName),
                         std::unique_ptr<ScreenShortcutHandler>(new ScreenShortcutHandler(row)))
                 .first;
    }
    return *it->second;
}

ScreenShortcutHandler &ScreenShortcutHandler::forScreen(std::string_view screen)
{
    if (const ShortcutHandlerRow *row = ShortcutTable::rowForScreen(screen))
        return instance(row->handler);
    qWarning("Screen %.*s has no row in the shortcut table", int(screen.size()), screen.data());
    return instance(emptyRow().handler);
}

NavigationStateManager &ScreenShortcutHandler::guard() const
{
    return NavigationStateManager::instance(m_row->guard);
}

void ScreenShortcutHandler::init()
{
    HardwareKeyboard::instance().addHandler(this, [this](const KeyEvent &e) { return handleKeyPress(e); });
}

void ScreenShortcutHandler::dispose()
{
    if (HardwareKeyboard *keyboard = HardwareKeyboard::existing())
        keyboard->removeHandler(this);
}

int ScreenShortcutHandler::registrations() const
{
    const HardwareKeyboard *keyboard = HardwareKeyboard::existing();
    return keyboard ? keyboard->registrations(this) : 0;
}

void ScreenShortcutHandler::attach(QWidget *screen)
{
    init();
    guard().setHomeScreenStatus();
    // The lambda holds a plain pointer to the handler, which stays valid because entries are not
    // removed from the map. Each attach adds one registration and each destroyed screen removes
    // one.
    QObject::connect(screen, &QObject::destroyed, [this] {
        dispose();
        guard().returnToHome();
    });
}

bool ScreenShortcutHandler::bind(int slot, QObject *context, std::function<void()> fn)
{
    // Slots count from 1: slot 1 is m_callbacks[0], and with three bindings slots 1 to 3 are
    // accepted.
    if (slot < 1 || slot > int(m_callbacks.size())) {
        qWarning("%.*s has no binding %d", int(m_row->handler.size()), m_row->handler.data(), slot);
        return false;
    }
    m_callbacks[slot - 1].bind(context, std::move(fn));
    return true;
}

bool ScreenShortcutHandler::bind(std::string_view method, QObject *context, std::function<void()> fn)
{
    for (size_t i = 0; i < m_row->bindings.size(); ++i)
        if (m_row->bindings[i].method == method)
            return bind(int(i) + 1, context, std::move(fn));
    qWarning("%.*s binds no %.*s", int(m_row->handler.size()), m_row->handler.data(), int(method.size()),
             method.data());
    return false;
}

bool ScreenShortcutHandler::isBound(int slot) const
{
    return slot >= 1 && slot <= int(m_callbacks.size()) && m_callbacks[slot - 1].isSet();
}

bool ScreenShortcutHandler::keyMatches(const ShortcutBinding &binding, const KeyEvent &event)
{
    // binding.key must be a capital letter: 'F' - 'A' is 5, which gives Qt::Key_F. A binding
    // without shift also matches when Shift is held, so where a row has both forms of a letter,
    // the earlier one is tried first.
    return event.isDown() && event.key == Qt::Key_A + (binding.key - 'A') && event.control() && !event.alt() &&
        (!binding.shift || event.shift());
}

bool ScreenShortcutHandler::handleKeyPress(const KeyEvent &event)
{
    if (!event.isDown())
        return false;
    for (size_t i = 0; i < m_row->bindings.size(); ++i) {
        const ShortcutBinding &b = m_row->bindings[i];
        if (!keyMatches(b, event))
            continue;
        const std::function<void()> *fn = m_callbacks[i].current();
        if (!fn)
            continue;
        // This only tests the guard and does not start it. A refused binding does not end the
        // search, so a later one for the same key may still act.
        if (m_row->guardTest && !guard().isOpenFor(QString::fromUtf8(b.action.data(), qsizetype(b.action.size()))))
            continue;
        startCallback(*fn);
        return true;
    }
    return false;
}

void ScreenShortcutHandler::clearCallbacks()
{
    for (BoundCallback &c : m_callbacks)
        c.clear();
}

} // namespace core
