#include "core/nav/Navigator.h"

#include "core/app/Durations.h"
#include "core/nav/PopupFrame.h"
#include "core/nav/SecondClickGuard.h"
#include "core/ui/buttons/SingleTap.h"

#include <QHash>
#include <QApplication>
#include <QLoggingCategory>
#include <QResizeEvent>

#include <algorithm>

namespace core {

namespace {

// Which route comes to the front; off unless QT_LOGGING_RULES="vorna.nav.debug=true".
Q_LOGGING_CATEGORY(lcNav, "vorna.nav", QtInfoMsg)

// Marks the frame and content of a route that has been closed.
const char *const kClosedRoute = "vornaClosedRoute";

QList<QPointer<Navigator>> &navigators()
{
    static QList<QPointer<Navigator>> list;
    return list;
}

QHash<QString, Navigator::Factory> &factories()
{
    static QHash<QString, Navigator::Factory> table;
    return table;
}

} // namespace

Navigator::Navigator(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("navigator"));
    navigators().append(this);
    // A dialog knows the click that opened it (ignoreTheOpeningClick), and the second click of a
    // double click whose first closed its route goes with that route.
    ui::watchPresses();
    new SecondClickGuard(this);
}

Navigator::~Navigator()
{
    navigators().removeAll(this);
    navigators().removeAll(nullptr);
    // Routes are children and go with the navigator; no handler runs during teardown.
    m_routes.clear();
}

Navigator *Navigator::instance()
{
    auto &list = navigators();
    for (auto it = list.crbegin(); it != list.crend(); ++it)
        if (*it)
            return *it;
    return nullptr;
}

Navigator *Navigator::of(const QWidget *w)
{
    for (const QWidget *p = w; p; p = p->parentWidget())
        if (auto *nav = qobject_cast<Navigator *>(const_cast<QWidget *>(p)))
            return nav;
    return instance();
}

void Navigator::registerRoute(const QString &name, Factory factory)
{
    factories().insert(name, std::move(factory));
}

QWidget *Navigator::buildRoute(const QString &name)
{
    const auto it = factories().constFind(name);
    return it == factories().cend() ? nullptr : (*it)();
}

void showDashboardAlone(const QWidget *w)
{
    Navigator *nav = Navigator::of(w);
    if (QWidget *dashboard = nav ? Navigator::buildRoute(QStringLiteral("/dashboard")) : nullptr)
        nav->pushAndRemoveUntil(dashboard);
}

void Navigator::push(QWidget *page, PopHandler onPopped)
{
    add(Route{page, page, std::move(onPopped), false}, false);
}

void Navigator::pushPopup(QWidget *content, const PopupOptions &options, PopHandler onPopped)
{
    auto *frame = new PopupFrame(content, options, this);
    connect(frame, &PopupFrame::barrierTapped, this, [this, frame] { close(frame); });
    add(Route{frame, content, std::move(onPopped), true}, options.animate);
}

void Navigator::replace(QWidget *page)
{
    const int old = depth() - 1;
    push(page);
    if (old >= 0)
        removeAt(old, QVariant());
}

bool Navigator::replaceNamed(const QString &name)
{
    QWidget *page = buildRoute(name);
    if (!page)
        return false;
    replace(page);
    return true;
}

void Navigator::pushAndRemoveUntil(QWidget *page, const std::function<bool(QWidget *)> &keep)
{
    push(page);
    for (int i = depth() - 2; i >= 0; --i) {
        if (keep && keep(m_routes[i].content))
            break;
        removeAt(i, QVariant());
    }
}

bool Navigator::pop(const QVariant &value)
{
    if (m_routes.isEmpty())
        return false;
    // A tap on the route that still waits out the double-tap time acts first. Where it closed
    // the route itself, that was the close; where it opened another, that one is now on top and
    // goes, as it would have had the tap acted at once.
    if (const QPointer<QWidget> closing = m_routes.last().frame) {
        ui::runWaitingTaps(closing);
        if (!closing || !routeShows(closing))
            return true;
    }
    removeAt(depth() - 1, value);
    return true;
}

bool Navigator::close(const QWidget *w, const QVariant &value)
{
    const int i = indexOf(w);
    if (i < 0)
        return false;
    if (const QPointer<QWidget> closing = m_routes[i].frame) {
        ui::runWaitingTaps(closing);
        if (!closing || !routeShows(closing))
            return true;
        removeAt(indexOf(closing), value);
        return true;
    }
    removeAt(i, value);
    return true;
}

bool Navigator::routeShows(const QWidget *frame) const
{
    return std::any_of(m_routes.cbegin(), m_routes.cend(), [frame](const Route &r) { return r.frame == frame; });
}

QWidget *Navigator::top() const
{
    return m_routes.isEmpty() ? nullptr : m_routes.last().content.data();
}

QWidget *Navigator::routeAt(int index) const
{
    return index >= 0 && index < depth() ? m_routes[index].content.data() : nullptr;
}

QList<QWidget *> Navigator::routes() const
{
    QList<QWidget *> out;
    for (const Route &r : m_routes)
        out.append(r.content);
    return out;
}

bool Navigator::isPopup(const QWidget *content) const
{
    const int i = indexOf(content);
    return i >= 0 && m_routes[i].popup;
}

bool Navigator::contains(const QWidget *w) const
{
    return indexOf(w) >= 0;
}

QWidget *Navigator::routeOf(const QWidget *w) const
{
    const int i = indexOf(w);
    return i < 0 ? nullptr : m_routes[i].content.data();
}

int Navigator::indexOf(const QWidget *w) const
{
    for (const QWidget *p = w; p && p != this; p = p->parentWidget()) {
        for (int i = depth() - 1; i >= 0; --i)
            if (m_routes[i].frame == p || m_routes[i].content == p)
                return i;
    }
    return -1;
}

void Navigator::add(Route route, bool animate)
{
    route.frame->setParent(this);
    route.frame->setGeometry(rect());
    m_routes.append(route);
    route.frame->show();
    route.frame->raise();
    // The new route takes the focus before the page it covers is hidden: hiding the page that
    // holds the focus would hand it on as a Tab would, and a filled field that receives it so
    // shows its whole text selected.
    focusRoute(route.content);
    relayout();
    if (animate)
        if (auto *frame = qobject_cast<PopupFrame *>(route.frame.data()))
            frame->runEntrance(Durations::ms(Durations::dialogEntrance));
    qCDebug(lcNav) << "route shown:" << (route.content ? route.content->objectName() : QString());
    Q_EMIT routesChanged();
}

bool Navigator::inClosedRoute(const QWidget *w)
{
    for (const QWidget *p = w; p; p = p->parentWidget())
        if (p->property(kClosedRoute).toBool())
            return true;
    return false;
}

void Navigator::removeAt(int index, const QVariant &value)
{
    Route route = m_routes.takeAt(index);
    // Gone for everything that still holds it until it is deleted (a reply on its way).
    for (QWidget *w : {route.frame.data(), route.content.data()})
        if (w)
            w->setProperty(kClosedRoute, true);
    if (route.frame) {
        route.frame->hide();
        route.frame->deleteLater();
    }
    if (route.content && route.content != route.frame)
        route.content->deleteLater();
    relayout();
    if (QWidget *t = top()) {
        QWidget *focus = QApplication::focusWidget();
        if (!focus || (focus != t && !t->isAncestorOf(focus)))
            focusRoute(t);
    }
    Q_EMIT routesChanged();
    if (route.onPopped)
        route.onPopped(value);
}

void Navigator::focusRoute(QWidget *content)
{
    // The route in front takes the keyboard focus: its focus proxy, its first focusable child, or
    // the route itself.
    if (!content)
        return;
    QWidget *target = content->focusProxy() ? content->focusProxy() : content;
    if (!content->focusProxy() && content->focusPolicy() == Qt::NoFocus) {
        const auto children = content->findChildren<QWidget *>();
        for (QWidget *c : children) {
            if (c->focusPolicy() != Qt::NoFocus && c->isVisibleTo(content) && c->isEnabled()) {
                target = c;
                break;
            }
        }
    }
    target->setFocus(Qt::OtherFocusReason);
}

void Navigator::relayout()
{
    // Only the top page and the pop-ups above it are visible.
    bool covered = false;
    for (int i = depth() - 1; i >= 0; --i) {
        QWidget *frame = m_routes[i].frame;
        if (!frame)
            continue;
        frame->setGeometry(rect());
        frame->setVisible(!covered);
        if (!m_routes[i].popup)
            covered = true;
    }
}

void Navigator::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

} // namespace core
