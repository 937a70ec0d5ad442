#pragma once

#include "core/keyboard/ShortcutTable.h"
#include "core/nav/Navigator.h"

#include <QString>
#include <functional>
#include <memory>
#include <string_view>

class QWidget;

namespace core {

class NavigationStateManager;

// Frees a guard once its action is over. Copies share one release: the guard goes back to
// idle when release() is called or when the last copy is dropped, whichever comes first, so an
// action that fails or is abandoned cannot leave its guard busy. A release that comes after
// the guard was reset and started again for another action does nothing.
class GuardRelease
{
public:
    GuardRelease() = default;
    void release() const;

private:
    friend class NavigationStateManager;
    struct Ticket;
    std::shared_ptr<Ticket> m_ticket;
};

// A navigation guard: whether the screen that owns it may start a guarded action. Every guard
// is a process-wide instance kept by name: the global one of the home tab, and one per screen
// configured from the shortcut table.
//
//   Idle     on home, not navigating, action "home"   -> its shortcuts and buttons act
//   Running  not on home, navigating, the action      -> refused until returnToHome
//   Covered  not on home, not navigating, "home"      -> refused (the global guard)
class NavigationStateManager
{
public:
    // The global guard.
    static NavigationStateManager &instance();
    // The guard named `name` (made on first use, configured by its row of the shortcut table).
    static NavigationStateManager &instance(std::string_view name);

    const QString &name() const { return m_name; }
    GuardKind kind() const { return m_kind; }

    QString currentAction() const { return m_currentAction; }
    bool isNavigating() const { return m_isNavigating; }
    bool isOnHomeScreen() const { return m_isOnHomeScreen; }

    // Open for `action`: on home, not navigating, and not already at `action`.
    bool isOpenFor(const QString &action) const;
    bool isIdle() const { return isOpenFor(QString()); }

    // Marks the action under way. A guard of fixed name records its own name instead.
    void startNavigation(const QString &action = QString());
    // Back to idle; the only way out of a running action.
    void returnToHome();
    void setHomeScreenStatus() { setOnHomeScreen(true); }
    void setOnHomeScreen(bool onHome);

    // The guarded action protocol. When the guard is open for `action`, starts it, runs `work`
    // with the release that frees the guard, and answers true; otherwise does nothing and
    // answers false. `work` may keep the release to free the guard later (an awaited screen);
    // if it throws, the guard is freed and the exception goes on.
    bool run(const QString &action, const std::function<void(GuardRelease)> &work);
    // An action that frees the guard as soon as it has started (a save request, a tab switch,
    // a screen opened without waiting for it).
    bool runAtOnce(const QString &action, const std::function<void()> &work);
    // Opens the page that `build` makes on the navigator of `from` and keeps the guard busy until
    // it closes; then `onClosed` gets its value (only while `from` exists). A page that cannot be
    // built frees the guard at once.
    bool pushAndWait(const QString &action, QWidget *from, const std::function<QWidget *()> &build,
                     Navigator::PopHandler onClosed = {});

    // Back to the state at creation (tests).
    void reset();

private:
    NavigationStateManager(QString name, GuardKind kind, QString fixedName);
    friend struct GuardRelease::Ticket;

    QString m_name;
    GuardKind m_kind;
    QString m_fixedName;
    QString m_currentAction = QStringLiteral("home");
    bool m_isNavigating = false;
    bool m_isOnHomeScreen = true;
    quint64 m_generation = 0;
};

} // namespace core
