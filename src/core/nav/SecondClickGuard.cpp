#include "core/nav/SecondClickGuard.h"

#include "core/nav/Navigator.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyleHints>

namespace core {

SecondClickGuard::SecondClickGuard(Navigator *navigator)
    : QObject(navigator)
    , m_navigator(navigator)
{
    qApp->installEventFilter(this);
}

bool SecondClickGuard::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseMove)
        return false;
    // Only what the user's pointer does (the window system's events, and a test's as it sends them).
    if (!event->spontaneous() || !watched->isWidgetType())
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    auto *widget = static_cast<QWidget *>(watched);
    const auto die = [mouse] {
        mouse->accept();
        return true;
    };

    if (m_dying != Qt::NoButton) {
        // A new press ends the click that dies; until then its moves and its release go too.
        if (type != QEvent::MouseButtonPress) {
            if (type == QEvent::MouseButtonRelease && mouse->button() == m_dying)
                m_dying = Qt::NoButton;
            return die();
        }
        m_dying = Qt::NoButton;
    }

    // Qt hands a press or a double click that a widget does not take on to its parents, as events
    // of its own that are not spontaneous; the navigator itself and what holds it lie outside every
    // route.
    if (widget == m_navigator || widget->isAncestorOf(m_navigator))
        return false;
    if (type == QEvent::MouseButtonPress) {
        m_pressAt = mouse->globalPosition().toPoint();
        m_pressRoute = m_navigator->isAncestorOf(widget) ? m_navigator->routeOf(widget) : nullptr;
        m_pressInRoute = m_pressRoute != nullptr;
        return false;
    }
    if (type != QEvent::MouseButtonDblClick)
        return false;
    if (!m_pressInRoute || !m_navigator->isAncestorOf(widget))
        return false;
    // The window makes a double click only of a second press close to the first.
    const int near = QGuiApplication::styleHints()->mouseDoubleClickDistance();
    if ((mouse->globalPosition().toPoint() - m_pressAt).manhattanLength() > near)
        return false;
    const bool closed = !m_pressRoute || !m_navigator->contains(m_pressRoute);
    m_pressInRoute = false;
    if (!closed)
        return false;
    m_dying = mouse->button();
    return die();
}

} // namespace core
