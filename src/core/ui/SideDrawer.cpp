/*
 * Covers a screen with a half-dark layer and slides a panel in from its left or right edge. open()
 * fetches the panel from the factory if there is one, starts the slide and takes over the screen's
 * focus; close() runs the slide back, and finishClosing() then hides the drawer and drops a
 * factory-made panel. m_open changes at the start of either move, so it tells where the slide is
 * heading. The functions at the end attach a drawer whose panel comes from one program-wide
 * factory, which must be set before they are called.
 */
#include "core/ui/SideDrawer.h"

#include "core/app/Durations.h"
#include "core/keyboard/HardwareKeyboard.h"
#include "core/ui/Icons.h"

#include <QApplication>
#include <QBoxLayout>
#include <QToolButton>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>

namespace core {

namespace {
QuickActionsFactory &quickActionsFactory()
{
    // Built at the first call, so that it does not depend on the order in which statics are
    // initialised.
    static QuickActionsFactory factory;
    return factory;
}
} // namespace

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
        // The opening slide finishes here as well, and must leave the drawer shown.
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
}

// Without a factory the same panel is kept from one opening to the next.
void SideDrawer::setPanel(QWidget *panel, int widthPercent)
{
    m_factory = nullptr;
    m_widthPercent = widthPercent;
    adopt(panel);
}

// Nothing is built until open(). If the drawer is open now, its present panel stays until it
// closes.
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

// The drawer becomes the panel's parent and deletes it when another takes its place. A null panel
// just leaves the drawer empty.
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
        // Removed before hide(), or the drawer would take its own hiding of the panel for a wish
        // to close.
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
    if (m_factory)
        adopt(m_factory());
    // A factory may return null; the drawer then stays closed and opened() is not sent.
    if (!m_panel)
        return;
    m_open = true;
    relayout();
    show();
    raise();
    m_panel->show();
    m_slide->stop();
    m_slide->setDuration(Durations::ms(250));
    m_slide->setStartValue(panelRect(false));
    m_slide->setEndValue(panelRect(true));
    m_slide->start();
    if (QWidget *screen = parentWidget()) {
        // While the drawer is open, focus given to the screen lands here. The test keeps the
        // drawer from storing itself as the proxy to restore.
        if (screen->focusProxy() != this) {
            m_previousProxy = screen->focusProxy();
            screen->setFocusProxy(this);
        }
    }
    setFocus(Qt::PopupFocusReason);
    Q_EMIT opened();
}

// closed() is sent as the slide begins, or after finishClosing() when the panel is already hidden
// and there is nothing to slide.
void SideDrawer::close()
{
    if (!m_open)
        return;
    m_open = false;
    if (QWidget *screen = parentWidget(); screen && screen->focusProxy() == this)
        screen->setFocusProxy(m_previousProxy);
    if (m_panel && m_panel->isVisible()) {
        m_slide->stop();
        m_slide->setDuration(Durations::ms(200));
        // Starts from where the panel is now, so closing in the middle of the opening slide does
        // not jump.
        m_slide->setStartValue(m_panel->geometry());
        m_slide->setEndValue(panelRect(false));
        m_slide->start();
    } else {
        finishClosing();
    }
    Q_EMIT closed();
}

void SideDrawer::finishClosing()
{
    QWidget *focus = QApplication::focusWidget();
    // Read before hide(), which moves the focus away from the drawer.
    const bool hadFocus = focus && (focus == this || isAncestorOf(focus));
    hide();
    if (m_factory)
        discardPanel();
    // close() has already put the old focus proxy back, so this focus does not return to the
    // drawer. Focus that was elsewhere is left alone.
    if (hadFocus)
        if (QWidget *screen = parentWidget())
            screen->setFocus(Qt::OtherFocusReason);
}

// On a 400 by 800 screen with 90 percent of the width, the panel is 360 wide: an end panel moves
// from x 400 to 40, a start panel from -360 to 0. Measured by the height it would be 720, and is
// cut to 400.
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
    // A running slide sets the geometry itself, so the panel is only placed here when it rests.
    if (m_panel && m_slide->state() != QAbstractAnimation::Running)
        m_panel->setGeometry(panelRect(m_open));
}

bool SideDrawer::eventFilter(QObject *watched, QEvent *event)
{
    // The drawer is in no layout and has to follow the screen's size by itself.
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
    // Accepted in either case, so that the screen underneath does not react to the press.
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

void SideDrawer::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0, 128));
}

void setQuickActionsFactory(QuickActionsFactory factory)
{
    quickActionsFactory() = std::move(factory);
}

// The drawer keeps its own copy of the factory, so one set later does not reach drawers already
// made. The screen owns the drawer; without a factory the result is null.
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

// No button is added when there is no drawer for it to open, so the bar stays as it was and the
// caller gets null.
SideDrawer *addQuickActionsButton(QWidget *screen, QBoxLayout *bar, const QString &callerTag)
{
    SideDrawer *drawer = addQuickActions(screen, callerTag);
    if (!drawer)
        return nullptr;
    auto *open = new QToolButton(screen);
    open->setObjectName(QStringLiteral("quickActionsButton"));
    core::setIconButton(open, QStringLiteral("menu"), Qt::white, QStringLiteral("Quick actions"));
    open->setAutoRaise(true);
    QObject::connect(open, &QToolButton::clicked, drawer, &SideDrawer::open);
    bar->addWidget(open);
    return drawer;
}

} // namespace core
