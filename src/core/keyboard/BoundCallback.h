#pragma once

#include <QPointer>
#include <functional>
#include <vector>

class QObject;

namespace core {

// One callback slot of a keyboard handler. Each binding lives as long as the object it was
// bound with (its context); a later binding takes over from an earlier one, and when the later
// context is gone or covered, the earlier one that is still in front answers again. So a key
// never acts on a screen that has ended, nor on one that another route covers.
class BoundCallback
{
public:
    void bind(QObject *context, std::function<void()> fn);
    void clear();

    // The callback that answers now: the most recent binding whose context exists and is in
    // front. Null when there is none.
    const std::function<void()> *current() const;
    bool isSet() const { return current() != nullptr; }

    // True when `context` may act on keys: a widget must be visible and lie in the front route
    // of its navigator (or in no route at all); other objects always may.
    static bool isInFront(const QObject *context);

private:
    struct Binding
    {
        QPointer<QObject> context;
        std::function<void()> fn;
    };
    std::vector<Binding> m_bindings;
};

// Starts a bound callback; a failure inside it is logged (as `failure`, with its reason) and goes
// no further.
void startCallback(std::function<void()> fn, const char *failure = "Shortcut action failed");

} // namespace core
