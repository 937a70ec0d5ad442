/*
 * Keeps one guard per name, which lets a single navigation action run at a time. run is the core:
 * it tests the guard, marks it busy and hands the work a GuardRelease, while runAtOnce and
 * pushAndWait differ only in when that release is used. A generation counter, raised at each start
 * and each return, ties a release to the start it was made for. Guards stay in a static map and
 * are not removed from it, so a ticket can hold a plain pointer to its guard.
 */
#include "core/keyboard/NavigationStateManager.h"

#include <QPointer>
#include <QWidget>
#include <map>
#include <string>

namespace core {

namespace {

const QString &home()
{
    static const QString h = QStringLiteral("home");
    return h;
}

QString text(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

} // namespace

// The state shared by all copies of one GuardRelease. It must not be copied itself, because the
// destructor releases: a dropped copy would free the guard too early.
struct GuardRelease::Ticket
{
    Ticket(NavigationStateManager *g, quint64 gen)
        : guard(g)
        , generation(gen)
    {}
    Ticket(const Ticket &) = delete;
    Ticket &operator=(const Ticket &) = delete;

    NavigationStateManager *guard;
    quint64 generation;
    bool done = false;

    void release()
    {
        if (done)
            return;
        done = true;
        // Example: a start raises the generation from 0 to 1 and the ticket keeps 1. After reset
        // (2) and a new start (3), releasing the old ticket finds 3 instead of 1 and leaves the
        // new action alone.
        if (guard->m_generation == generation && guard->m_isNavigating)
            guard->returnToHome();
    }
    ~Ticket() { release(); }
};

void GuardRelease::release() const
{
    if (m_ticket)
        m_ticket->release();
}

NavigationStateManager::NavigationStateManager(QString name, GuardKind kind, QString fixedName)
    : m_name(std::move(name))
    , m_kind(kind)
    , m_fixedName(std::move(fixedName))
{}

NavigationStateManager &NavigationStateManager::instance()
{
    return instance(ShortcutTable::globalGuard);
}

NavigationStateManager &NavigationStateManager::instance(std::string_view name)
{
    static std::map<std::string, std::unique_ptr<NavigationStateManager>, std::less<>> guards;
    // std::less<> allows the lookup by string_view, so a std::string is built only when a guard is
    // made.
    auto it = guards.find(name);
    if (it == guards.end()) {
        GuardKind kind = GuardKind::Caller;
        QString fixedName;
        if (const ShortcutHandlerRow *row = ShortcutTable::rowForGuard(name)) {
            kind = row->guardKind;
            fixedName = text(row->guardRecords);
        } else if (name != ShortcutTable::globalGuard) {
            qWarning("Navigation guard %.*s is not in the shortcut table", int(name.size()), name.data());
        }
        auto *guard = new NavigationStateManager(text(name), kind, fixedName);
        it = guards.emplace(std::string(name), std::unique_ptr<NavigationStateManager>(guard)).first;
    }
    return *it->second;
}

bool NavigationStateManager::isOpenFor(const QString &action) const
{
    if (m_kind == GuardKind::Inert)
        return true;
    // The last test also refuses "home" on an idle guard, as that is its recorded action then.
    return m_isOnHomeScreen && !m_isNavigating && m_currentAction != action;
}

void NavigationStateManager::startNavigation(const QString &action)
{
    if (m_kind == GuardKind::Inert)
        return;
    ++m_generation;
    m_isNavigating = true;
    m_currentAction = m_kind == GuardKind::Fixed ? m_fixedName : action;
    m_isOnHomeScreen = false;
}

void NavigationStateManager::returnToHome()
{
    if (m_kind == GuardKind::Inert)
        return;
    ++m_generation;
    m_currentAction = home();
    m_isNavigating = false;
    m_isOnHomeScreen = true;
}

void NavigationStateManager::setOnHomeScreen(bool onHome)
{
    // Leaves the generation as it is, so a release still outstanding keeps its effect.
    if (m_kind != GuardKind::Inert)
        m_isOnHomeScreen = onHome;
}

bool NavigationStateManager::run(const QString &action, const std::function<void(GuardRelease)> &work)
{
    if (!isOpenFor(action))
        return false;
    // Must come before the ticket is made, since the ticket has to carry the generation that this
    // start produces.
    startNavigation(action);
    GuardRelease release;
    release.m_ticket = std::make_shared<GuardRelease::Ticket>(this, m_generation);
    if (work)
        work(std::move(release)); // a throw drops the last copy, which frees the guard
    return true;
}

bool NavigationStateManager::runAtOnce(const QString &action, const std::function<void()> &work)
{
    // Capturing by reference is fine here because run calls the lambda before it returns.
    return run(action, [&work](GuardRelease release) {
        if (work)
            work();
        release.release();
    });
}

bool NavigationStateManager::pushAndWait(const QString &action, QWidget *from, const std::function<QWidget *()> &build,
                                         Navigator::PopHandler onClosed)
{
    // The result tells whether the guard was open, not whether a page opened: a failed build also
    // gives true.
    return run(action, [&](GuardRelease release) {
        Navigator *nav = Navigator::of(from);
        QWidget *page = nav && build ? build() : nullptr;
        if (!page)
            return; // nothing opened: the release goes here and frees the guard
        nav->push(page, [release, ctx = QPointer<QWidget>(from), onClosed = std::move(onClosed)](const QVariant &v) {
            // Released before onClosed runs, so that onClosed can start another guarded action.
            release.release();
            if (ctx && onClosed)
                onClosed(v);
        });
    });
}

void NavigationStateManager::reset()
{
    // Raised rather than set to 0, so that no earlier ticket can match again. Unlike returnToHome,
    // this acts on inert guards too.
    ++m_generation;
    m_currentAction = home();
    m_isNavigating = false;
    m_isOnHomeScreen = true;
}

} // namespace core
