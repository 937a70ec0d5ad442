#include "core/keyboard/BackKeyHandler.h"

#include "core/keyboard/HardwareKeyboard.h"
#include "core/nav/Navigator.h"

#include <QWidget>

namespace core {

namespace {
constexpr char kRefusesBack[] = "vornaRefusesBack";
}

BackKeyHandler &BackKeyHandler::instance()
{
    static BackKeyHandler handler;
    return handler;
}

void BackKeyHandler::init()
{
    // The handler closes nothing, so it never takes a key from the dispatcher: were it
    // registered before the global handler (as it is when the client starts again in the same
    // process, since the end of a run disposes the global handler only), its true for Escape
    // would keep Escape from the handler that goes back. handleKeyPress still gives its answer.
    HardwareKeyboard::instance().addHandler(this, [](const KeyEvent &) { return false; });
}

void BackKeyHandler::dispose()
{
    // Every hook of the handler: a client started again in the same process has added another.
    if (HardwareKeyboard *keyboard = HardwareKeyboard::existing())
        while (keyboard->registrations(this) > 0)
            keyboard->removeHandler(this);
}

int BackKeyHandler::registrations() const
{
    const HardwareKeyboard *keyboard = HardwareKeyboard::existing();
    return keyboard ? keyboard->registrations(this) : 0;
}

void BackKeyHandler::setDialogOpen(bool open)
{
    if (open)
        ++m_openDialogs;
    else if (m_openDialogs > 0)
        --m_openDialogs;
}

bool BackKeyHandler::handleKeyPress(const KeyEvent &event)
{
    return event.isDown() && event.key == Qt::Key_Escape && !isDialogOpen();
}

void BackKeyHandler::setRefusesBack(QWidget *route, bool refuses)
{
    route->setProperty(kRefusesBack, refuses);
}

bool BackKeyHandler::refusesBack(const QWidget *route)
{
    if (!route)
        return false;
    if (route->property(kRefusesBack).toBool())
        return true;
    const auto inner = route->findChildren<QWidget *>();
    for (const QWidget *w : inner)
        if (w->property(kRefusesBack).toBool())
            return true;
    return false;
}

bool BackKeyHandler::popRoute(Navigator *nav)
{
    if (!nav || nav->depth() < 2 || refusesBack(nav->top()))
        return false;
    return nav->pop();
}

} // namespace core
