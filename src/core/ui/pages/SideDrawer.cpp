#include "core/ui/pages/SideDrawer.h"

#include "core/app/Durations.h"
#include "core/keyboard/HardwareKeyboard.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/buttons/SingleTap.h"
#include "core/ui/theme/Theme.h"

#include <QApplication>
#include <QBoxLayout>
#include <QToolButton>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPropertyAnimation>

#include <utility>

namespace core::ui {

namespace {
QuickActionsFactory &quickActionsFactory()
{
    static QuickActionsFactory factory;
    return factory;
}

// Slides the panel that `slide` moves from where it stands to `to`, in `ms` milliseconds.
void slidePanel(QPropertyAnimation *slide, const QWidget *panel, const QRect &to, int ms)
{
    slide->stop();
    slide->setDuration(Durations::ms(ms));
    slide->setStartValue(panel->geometry());
    slide->setEndValue(to);
    slide->start();
}
} // namespace

// Watches the pointer for drags that start at a drawer's edge: one filter for every drawer, so
// that of two screens with drawers one inside the other only the inner one takes the drag.
class EdgeDrags : public QObject
{
public:
    static EdgeDrags &instance()
    {
        static auto *drags = new EdgeDrags;
        return *drags;
    }
    void add(SideDrawer *drawer)
    {
        if (m_drawers.isEmpty())
            qApp->installEventFilter(this);
        m_drawers.append(drawer);
    }
    void remove(SideDrawer *drawer)
    {
        m_drawers.removeAll(drawer);
        if (m_active == drawer)
            m_active = nullptr;
        if (m_drawers.isEmpty())
            qApp->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            return press(watched, static_cast<QMouseEvent *>(event));
        case QEvent::MouseMove:
            return move(static_cast<QMouseEvent *>(event));
        case QEvent::MouseButtonRelease:
            return release(static_cast<QMouseEvent *>(event));
        default:
            return false;
        }
    }

private:
    bool press(QObject *watched, QMouseEvent *e)
    {
        // A press goes on to the parents of the widget under it: it is seen once, at the first,
        // whose widget is the one under the pointer.
        if (m_sending || !watched->isWidgetType())
            return false;
        auto *under = static_cast<QWidget *>(watched);
        const QPoint global = e->globalPosition().toPoint();
        if (e->timestamp() == m_lastTimestamp && global == m_lastGlobal && m_lastUnder &&
            under->isAncestorOf(m_lastUnder))
            return false;
        m_lastTimestamp = e->timestamp();
        m_lastGlobal = global;
        m_lastUnder = under;
        m_active = nullptr;
        m_dragging = false;
        if (e->button() != Qt::LeftButton)
            return false;
        for (SideDrawer *d : std::as_const(m_drawers)) {
            if (!d->takesEdgePress(under, global))
                continue;
            // The pointer is on this drawer's screen: the innermost such screen takes it.
            if (!m_active || m_active->parentWidget()->isAncestorOf(d->parentWidget()))
                m_active = d;
        }
        if (m_active) {
            m_pressed = under;
            m_start = global;
        }
        return false;
    }
    int inward(const QPoint &global) const
    {
        const int dx = global.x() - m_start.x();
        return m_active->m_side == SideDrawer::Side::Start ? dx : -dx;
    }
    bool move(QMouseEvent *e)
    {
        if (m_sending || !m_active || !(e->buttons() & Qt::LeftButton))
            return false;
        const QPoint global = e->globalPosition().toPoint();
        if (!m_dragging) {
            const int along = inward(global);
            const int across = qAbs(global.y() - m_start.y());
            const int slop = QApplication::startDragDistance();
            if (across > slop && across >= qAbs(along)) {
                m_active = nullptr; // a vertical drag: the list's, not the drawer's
                return false;
            }
            if (along <= slop)
                return false;
            m_dragging = true;
            // The control under the press lets go without a click.
            if (QWidget *pressed = m_pressed) {
                QMouseEvent away(QEvent::MouseButtonRelease, QPointF(-100000, -100000), QPointF(-100000, -100000),
                                 Qt::LeftButton, Qt::NoButton, e->modifiers());
                m_sending = true;
                QApplication::sendEvent(pressed, &away);
                m_sending = false;
            }
        }
        m_active->dragTo(inward(global));
        return true;
    }
    bool release(QMouseEvent *e)
    {
        if (m_sending || !m_active)
            return false;
        QPointer<SideDrawer> drawer = m_active;
        const bool dragged = std::exchange(m_dragging, false);
        m_active = nullptr;
        if (!dragged)
            return false;
        if (drawer)
            drawer->endDrag();
        e->accept();
        return true;
    }

    QList<SideDrawer *> m_drawers;
    QPointer<SideDrawer> m_active;
    QPointer<QWidget> m_pressed;
    // The press seen last, to know it again as it goes on to the parents (as a copy of its own).
    quint64 m_lastTimestamp = 0;
    QPoint m_lastGlobal;
    QPointer<QWidget> m_lastUnder;
    QPoint m_start;
    bool m_dragging = false;
    bool m_sending = false;
};

SideDrawer::SideDrawer(Side side, QWidget *screen)
    : QWidget(screen)
    , m_side(side)
{
    setObjectName(side == Side::Start ? QStringLiteral("drawer") : QStringLiteral("endDrawer"));
    setFocusPolicy(Qt::StrongFocus);
    hide();
    screen->installEventFilter(this);
    m_slide = new QPropertyAnimation(this);
    m_slide->setPropertyName("geometry");
    connect(m_slide, &QPropertyAnimation::finished, this, [this] {
        if (!m_open)
            finishClosing();
    });
    // Escape with the focus anywhere in the open drawer closes the drawer, before the global
    // handler would close the route beneath it.
    HardwareKeyboard::setRawKeyListener(this, [this](const KeyEvent &e) {
        if (!e.isDown() || e.key != Qt::Key_Escape || !m_open)
            return false;
        close();
        return true;
    });
    EdgeDrags::instance().add(this);
    watchPresses();
}

SideDrawer::~SideDrawer()
{
    EdgeDrags::instance().remove(this);
}

bool SideDrawer::takesEdgePress(QWidget *under, const QPoint &global) const
{
    QWidget *screen = parentWidget();
    if (m_open || !screen || !screen->isVisible() || !(m_factory || m_panel))
        return false;
    // Only where the screen itself is under the pointer: not a page or a dialog over it.
    if (!under || (under != screen && !screen->isAncestorOf(under)))
        return false;
    const QPoint at = screen->mapFromGlobal(global);
    if (!screen->rect().contains(at))
        return false;
    return m_side == Side::Start ? at.x() < kEdgeDragWidth : at.x() >= screen->width() - kEdgeDragWidth;
}

void SideDrawer::dragTo(int inward)
{
    if (!m_dragging) {
        if (m_factory)
            adopt(m_factory());
        if (!m_panel)
            return;
        m_dragging = true;
        m_slide->stop();
        relayout();
        show();
        raise();
        m_panel->show();
    }
    if (!m_panel)
        return;
    const QRect shown = panelRect(true);
    const int pulled = qBound(0, inward, shown.width());
    const int x = m_side == Side::Start ? shown.x() - shown.width() + pulled : width() - pulled;
    m_panel->setGeometry(QRect(x, 0, shown.width(), height()));
}

void SideDrawer::endDrag()
{
    if (!m_dragging)
        return;
    m_dragging = false;
    if (!m_panel) {
        finishClosing();
        return;
    }
    const QRect shown = panelRect(true);
    const int visible = m_side == Side::Start ? m_panel->geometry().right() + 1 : width() - m_panel->x();
    if (visible * 2 > shown.width()) {
        slideOpen();
        return;
    }
    slidePanel(m_slide, m_panel, panelRect(false), 200);
}

void SideDrawer::setPanel(QWidget *panel, int widthPercent)
{
    m_factory = nullptr;
    m_widthPercent = widthPercent;
    adopt(panel);
}

void SideDrawer::setPanelFactory(std::function<QWidget *()> factory, int widthPercent)
{
    m_factory = std::move(factory);
    m_widthPercent = widthPercent;
    if (!m_open)
        discardPanel();
}

void SideDrawer::setWidthBasis(Basis basis)
{
    m_basis = basis;
    relayout();
}

void SideDrawer::adopt(QWidget *panel)
{
    discardPanel();
    m_panel = panel;
    if (!panel)
        return;
    panel->setParent(this);
    panel->setAutoFillBackground(true);
    // A panel that hides itself asks for the drawer to close.
    panel->installEventFilter(this);
    m_slide->setTargetObject(panel);
    relayout();
}

void SideDrawer::discardPanel()
{
    m_slide->stop();
    m_slide->setTargetObject(nullptr);
    if (m_panel) {
        m_panel->removeEventFilter(this);
        m_panel->hide();
        m_panel->deleteLater();
    }
    m_panel = nullptr;
}

void SideDrawer::open()
{
    if (m_open)
        return;
    if (m_dragging) {
        m_dragging = false;
        slideOpen();
        return;
    }
    if (m_factory)
        adopt(m_factory());
    if (!m_panel)
        return;
    relayout();
    show();
    raise();
    m_panel->show();
    m_panel->setGeometry(panelRect(false));
    // Opened by a click: its second half, on a row the panel brings under the pointer, does nothing.
    ignoreTheOpeningClick(this);
    slideOpen();
}

void SideDrawer::slideOpen()
{
    m_open = true;
    slidePanel(m_slide, m_panel, panelRect(true), 250);
    if (QWidget *screen = parentWidget()) {
        if (screen->focusProxy() != this) {
            m_previousProxy = screen->focusProxy();
            screen->setFocusProxy(this);
        }
    }
    setFocus(Qt::PopupFocusReason);
    Q_EMIT opened();
}

void SideDrawer::close()
{
    if (!m_open)
        return;
    m_open = false;
    if (QWidget *screen = parentWidget(); screen && screen->focusProxy() == this)
        screen->setFocusProxy(m_previousProxy);
    if (m_panel && m_panel->isVisible())
        slidePanel(m_slide, m_panel, panelRect(false), 200);
    else
        finishClosing();
    Q_EMIT closed();
}

void SideDrawer::finishClosing()
{
    QWidget *focus = QApplication::focusWidget();
    const bool hadFocus = focus && (focus == this || isAncestorOf(focus));
    hide();
    if (m_factory)
        discardPanel();
    if (hadFocus)
        if (QWidget *screen = parentWidget())
            screen->setFocus(Qt::OtherFocusReason);
}

QRect SideDrawer::panelRect(bool shown) const
{
    const int base = m_basis == Basis::ScreenHeight ? height() : width();
    const int w = qMin(width(), base * m_widthPercent / 100);
    const int x = m_side == Side::Start ? (shown ? 0 : -w) : (shown ? width() - w : width());
    return QRect(x, 0, w, height());
}

void SideDrawer::relayout()
{
    if (auto *screen = parentWidget())
        setGeometry(screen->rect());
    if (m_panel && m_slide->state() != QAbstractAnimation::Running)
        m_panel->setGeometry(panelRect(m_open));
}

bool SideDrawer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        relayout();
    else if (watched == m_panel && event->type() == QEvent::Hide && m_open && m_panel->isHidden())
        close(); // the panel hid itself; a page covering the screen hides it too, and that is no close

    return QWidget::eventFilter(watched, event);
}

void SideDrawer::mousePressEvent(QMouseEvent *event)
{
    if (m_panel && !m_panel->geometry().contains(event->position().toPoint()))
        close();
    event->accept();
}

void SideDrawer::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool SideDrawer::focusNextPrevChild(bool next)
{
    if (!m_open || !m_panel)
        return QWidget::focusNextPrevChild(next);
    // Round the panel's chain of controls, from the one that has the focus (or the drawer).
    QWidget *from = QApplication::focusWidget();
    if (!from || (from != this && !isAncestorOf(from)))
        from = this;
    for (QWidget *w = from;;) {
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == from)
            break;
        if (m_panel->isAncestorOf(w) && w->isVisibleTo(m_panel) && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return true;
}

void SideDrawer::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), core::ui::withAlpha(core::ui::Colour::Screen, 128));
}

void setQuickActionsFactory(QuickActionsFactory factory)
{
    quickActionsFactory() = std::move(factory);
}

SideDrawer *addQuickActions(QWidget *screen, const QString &callerTag)
{
    const QuickActionsFactory factory = quickActionsFactory();
    if (!factory)
        return nullptr;
    // The panel is made at each opening, so that it reads the unit and the rights afresh.
    auto *drawer = new SideDrawer(SideDrawer::Side::End, screen);
    drawer->setPanelFactory([factory, callerTag] { return factory(callerTag); }, 90);
    return drawer;
}

SideDrawer *addQuickActionsButton(QWidget *screen, QBoxLayout *bar, const QString &callerTag)
{
    SideDrawer *drawer = addQuickActions(screen, callerTag);
    if (!drawer)
        return nullptr;
    auto *open = new QToolButton(screen);
    open->setObjectName(QStringLiteral("quickActionsButton"));
    core::ui::setIconButton(open, QStringLiteral("menu"), ui::colour(ui::Colour::OnDark),
                            QStringLiteral("Quick actions"));
    open->setAutoRaise(true);
    QObject::connect(open, &QToolButton::clicked, drawer, &SideDrawer::open);
    bar->addWidget(open);
    return drawer;
}

} // namespace core::ui
