#include "core/ui/SideDrawer.h"

#include "core/app/Durations.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>

namespace core {

namespace {
QuickActionsFactory &quickActionsFactory()
{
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
}

void SideDrawer::setPanel(QWidget *panel, int widthPercent)
{
    if (m_panel)
        m_panel->deleteLater();
    m_panel = panel;
    m_widthPercent = widthPercent;
    panel->setParent(this);
    panel->setAutoFillBackground(true);
    // A panel that hides itself asks for the drawer to close.
    panel->installEventFilter(this);
    if (!m_slide) {
        m_slide = new QPropertyAnimation(this);
        m_slide->setPropertyName("geometry");
        connect(m_slide, &QPropertyAnimation::finished, this, [this] {
            if (!m_open)
                hide();
        });
    }
    m_slide->setTargetObject(panel);
    relayout();
}

void SideDrawer::open()
{
    if (m_open || !m_panel)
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
    setFocus(Qt::PopupFocusReason);
    Q_EMIT opened();
}

void SideDrawer::close()
{
    if (!m_open)
        return;
    m_open = false;
    if (m_panel) {
        m_slide->stop();
        m_slide->setDuration(Durations::ms(200));
        m_slide->setStartValue(m_panel->geometry());
        m_slide->setEndValue(panelRect(false));
        m_slide->start();
    } else {
        hide();
    }
    Q_EMIT closed();
}

QRect SideDrawer::panelRect(bool shown) const
{
    const int w = width() * m_widthPercent / 100;
    const int x = m_side == Side::Start ? (shown ? 0 : -w) : (shown ? width() - w : width());
    return QRect(x, 0, w, height());
}

void SideDrawer::relayout()
{
    if (auto *screen = parentWidget())
        setGeometry(screen->rect());
    if (m_panel && (!m_slide || m_slide->state() != QAbstractAnimation::Running))
        m_panel->setGeometry(panelRect(m_open));
}

bool SideDrawer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        relayout();
    else if (watched == m_panel && event->type() == QEvent::Hide && m_open)
        close();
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

void SideDrawer::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0, 128));
}

void setQuickActionsFactory(QuickActionsFactory factory)
{
    quickActionsFactory() = std::move(factory);
}

SideDrawer *addQuickActions(QWidget *screen, const QString &callerTag)
{
    const auto &factory = quickActionsFactory();
    if (!factory)
        return nullptr;
    QWidget *panel = factory(callerTag);
    if (!panel)
        return nullptr;
    auto *drawer = new SideDrawer(SideDrawer::Side::End, screen);
    drawer->setPanel(panel);
    return drawer;
}

} // namespace core
