/*
 * Keeps callbacks in binding order and picks the newest one whose context is alive and in front.
 * Covered bindings stay stored, so they answer again once their route is back on top.
 */
#include "core/keyboard/BoundCallback.h"

#include "core/nav/Navigator.h"

#include <QWidget>
#include <algorithm>
#include <exception>

namespace core {

void BoundCallback::bind(QObject *context, std::function<void()> fn)
{
    Q_ASSERT(context);
    // Removing the context's old entry makes a rebind the newest; an empty `fn` therefore just
    // unbinds.
    std::erase_if(m_bindings, [context](const Binding &b) { return !b.context || b.context == context; });
    if (fn)
        m_bindings.push_back({context, std::move(fn)});
}

void BoundCallback::clear()
{
    m_bindings.clear();
}

// The pointer leads into m_bindings, so a later bind() or clear() can leave it dangling; copy the
// function before running it.
const std::function<void()> *BoundCallback::current() const
{
    for (auto it = m_bindings.crbegin(); it != m_bindings.crend(); ++it)
        if (it->context && isInFront(it->context))
            return &it->fn;
    return nullptr;
}

bool BoundCallback::isInFront(const QObject *context)
{
    const auto *w = qobject_cast<const QWidget *>(context);
    if (!w)
        return context != nullptr;
    if (!w->isVisible())
        return false;
    const Navigator *nav = Navigator::of(w);
    if (!nav || !nav->contains(w))
        return true;
    return nav->routeOf(w) == nav->top();
}

void startCallback(std::function<void()> fn, const char *failure)
{
    // A copy: the callback may rebind its own slot. Its failure stays here; the key was taken.
    try {
        fn();
    } catch (const std::exception &e) {
        qWarning("%s: %s", failure, e.what());
    } catch (...) {
        qWarning("%s", failure);
    }
}

} // namespace core
