/*
 * Turns Enter and Ctrl+Shift+S into save actions tied to a widget. Each binding sits in an
 * IntentMap that is a direct child object of its scope, and trigger climbs from the focused widget
 * through its parents to the nearest map that binds the intent. The bound flags are kept apart
 * from the actions, so an intent bound to an empty action still counts as bound.
 */
#include "core/keyboard/IntentMap.h"

#include "core/keyboard/BoundCallback.h"
#include "core/keyboard/HardwareKeyboard.h"
#include "core/keyboard/ShortcutTable.h"

#include <QWidget>

namespace core {

IntentMap::IntentMap(QWidget *scope)
    : QObject(scope)
{}

IntentMap *IntentMap::of(QWidget *scope)
{
    HardwareKeyboard::instance(); // intents are delivered by the key dispatcher
    if (auto *map = scope->findChild<IntentMap *>(QString(), Qt::FindDirectChildrenOnly))
        return map;
    return new IntentMap(scope);
}

void IntentMap::bind(Intent intent, std::function<void()> action)
{
    m_actions[int(intent)] = std::move(action);
    m_bound[int(intent)] = true;
}

bool IntentMap::binds(Intent intent) const
{
    return m_bound[int(intent)];
}

bool IntentMap::intentOf(const KeyEvent &event, Intent *intent)
{
    // The comparisons below are exact, so Ctrl+Enter gives no intent. The keypad's Enter has its
    // own code, Qt::Key_Enter, and matches nothing here.
    const Qt::KeyboardModifiers mods = event.modifiers & ~Qt::KeypadModifier;
    if (event.key == Qt::Key_Return && mods == Qt::NoModifier) {
        *intent = Intent::SaveIntent;
        return true;
    }
    if (event.key == Qt::Key_S && mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
        *intent = Intent::SaveAndCreateNewIntent;
        return true;
    }
    return false;
}

bool IntentMap::trigger(const KeyEvent &event)
{
    Intent intent;
    if (event.kind == KeyEvent::Up || !intentOf(event, &intent))
        return false;
    for (QWidget *p = event.focus; p; p = p->parentWidget()) {
        auto *map = p->findChild<IntentMap *>(QString(), Qt::FindDirectChildrenOnly);
        if (!map || !map->binds(intent))
            continue;
        // The innermost binding scope decides alone: when it is not in front, the search ends and
        // outer scopes are not asked.
        if (!BoundCallback::isInFront(p))
            return false;
        if (event.kind == KeyEvent::Repeat)
            return true; // a held-down key saves once
        if (const std::function<void()> &action = map->m_actions[int(intent)])
            startCallback(action, "Intent action failed");
        return true;
    }
    return false;
}

void bindIntent(QWidget *scope, Intent intent, std::function<void()> action)
{
    IntentMap::of(scope)->bind(intent, std::move(action));
}

bool bindIntents(QWidget *scope, std::string_view screen, const std::function<void()> &save)
{
    const IntentRow *row = ShortcutTable::intentRow(screen);
    if (!row) {
        qWarning("No intent row for %.*s", int(screen.size()), screen.data());
        return false;
    }
    // The empty function is bound on purpose: it stops Enter here, where an unbound intent would
    // go on to an outer scope.
    bindIntent(scope, Intent::SaveIntent, row->enterRuns.empty() ? std::function<void()>() : save);
    if (!row->saveAndCreateNewRuns.empty())
        bindIntent(scope, Intent::SaveAndCreateNewIntent, save);
    return true;
}

} // namespace core
