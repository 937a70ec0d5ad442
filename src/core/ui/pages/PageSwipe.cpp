#include "core/ui/pages/PageSwipe.h"

#include "core/app/Durations.h"
#include "core/ui/fields/ScrollingText.h"
#include "core/ui/pages/SideDrawer.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QApplication>
#include <QEasingCurve>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QVariantAnimation>
#include <QWheelEvent>
#include <QWidget>

#include <utility>

namespace core::ui {

namespace {
// The ease curve of a page turn: cubic(0.25, 0.1, 0.25, 1.0).
QEasingCurve ease()
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.25, 0.1), QPointF(0.25, 1.0), QPointF(1.0, 1.0));
    return curve;
}
constexpr int kWheelStep = 120;

// Whether `slider` can still move along `orientation` the way `towardsMaximum` says.
bool canMove(const QAbstractSlider *slider, Qt::Orientation orientation, bool towardsMaximum)
{
    if (!slider || slider->orientation() != orientation || !slider->isEnabled() ||
        slider->minimum() == slider->maximum())
        return false;
    const bool up = towardsMaximum != slider->invertedAppearance();
    return up ? slider->value() < slider->maximum() : slider->value() > slider->minimum();
}

// What, from `under` up to `top`, can still scroll sideways: towards its right end
// (`towardsMaximum`) or its left end. A scroll bar, a slider or a line of scrolling text moves by
// itself; a scroll area by its horizontal bar (then `area` is set).
QWidget *sidewaysScroller(QWidget *under, const QWidget *top, bool towardsMaximum, bool *area = nullptr)
{
    for (QWidget *w = under; w; w = w->parentWidget()) {
        const auto *text = qobject_cast<ScrollingText *>(w);
        if (canMove(qobject_cast<QAbstractSlider *>(w), Qt::Horizontal, towardsMaximum) ||
            (text && text->canScroll(towardsMaximum))) {
            if (area)
                *area = false;
            return w;
        }
        if (auto *scroll = qobject_cast<QAbstractScrollArea *>(w); scroll &&
            scroll->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff &&
            canMove(scroll->horizontalScrollBar(), Qt::Horizontal, towardsMaximum)) {
            if (area)
                *area = true;
            return scroll->horizontalScrollBar();
        }
        if (w == top)
            break;
    }
    return nullptr;
}

// Whether the press lands on a slider or scroll bar that moves (its handle is dragged, its track
// pages), between `under` and `top`.
bool onSlider(QWidget *under, const QWidget *top)
{
    for (QWidget *w = under; w; w = w->parentWidget()) {
        if (auto *slider = qobject_cast<QAbstractSlider *>(w);
            slider && slider->isEnabled() && slider->minimum() < slider->maximum())
            return true;
        if (w == top)
            break;
    }
    return false;
}
} // namespace

// The page that leaves, drawn over the area at its offset. While it is pulled the side it
// uncovers is blank; once the next page stands beneath, that shows through.
class PageSwipe::Cover : public QWidget
{
public:
    Cover(QWidget *area, QPixmap page)
        : QWidget(area)
        , m_page(std::move(page))
    {
        setObjectName(QStringLiteral("pageSwipeCover"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(area->rect());
        show();
        raise();
    }
    int offset = 0;
    bool blank = true;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        if (blank)
            p.fillRect(rect(), palette().color(QPalette::Window));
        p.drawPixmap(QPoint(offset, 0), m_page);
    }

private:
    QPixmap m_page;
};

PageSwipe::PageSwipe(QWidget *area, int pageCount, std::function<int()> current, std::function<void(int)> turnTo)
    : QObject(area)
    , m_area(area)
    , m_pageCount(pageCount)
    , m_current(std::move(current))
    , m_turnTo(std::move(turnTo))
{
    setObjectName(QStringLiteral("pageSwipe"));
    m_slide = new QVariantAnimation(this);
    m_slide->setEasingCurve(ease());
    connect(m_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) { setOffset(v.toInt()); });
    connect(m_slide, &QVariantAnimation::finished, this, &PageSwipe::dropCover);
    qApp->installEventFilter(this);
}

PageSwipe::~PageSwipe()
{
    qApp->removeEventFilter(this);
}

bool PageSwipe::moving() const
{
    return m_pulling || m_slide->state() == QAbstractAnimation::Running;
}

void PageSwipe::slideTo(int index)
{
    const int from = m_current();
    if (!m_area || index == from || index < 0 || index >= m_pageCount)
        return;
    m_slide->stop();
    dropCover();
    const bool shown = m_area->isVisible() && m_area->width() > 0;
    if (shown)
        m_cover = new Cover(m_area, m_area->grab());
    m_turnTo(index);
    if (!m_cover)
        return;
    m_cover->blank = false;
    m_cover->raise();
    slide(index > from ? -m_area->width() : m_area->width());
}

bool PageSwipe::eventFilter(QObject *watched, QEvent *event)
{
    if (m_sending || !watched->isWidgetType())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *e = static_cast<QMouseEvent *>(event);
        if (e->button() != Qt::LeftButton)
            return false;
        return press(static_cast<QWidget *>(watched), e->globalPosition().toPoint(), e->timestamp());
    }
    case QEvent::MouseMove: {
        auto *e = static_cast<QMouseEvent *>(event);
        if (!(e->buttons() & Qt::LeftButton))
            return false;
        return move(e->globalPosition().toPoint(), e->timestamp());
    }
    case QEvent::MouseButtonRelease: {
        auto *e = static_cast<QMouseEvent *>(event);
        return e->button() == Qt::LeftButton && release(e->globalPosition().toPoint(), e->timestamp());
    }
    case QEvent::Wheel: {
        auto *e = static_cast<QWheelEvent *>(event);
        return wheel(static_cast<QWidget *>(watched), e->globalPosition(), e->angleDelta(), e->modifiers());
    }
    case QEvent::Resize:
        if (watched == m_area && m_cover)
            m_cover->setGeometry(m_area->rect());
        return false;
    case QEvent::ChildAdded:
        // A page put into the area comes beneath the page that leaves.
        if (watched == m_area && m_cover)
            m_cover->raise();
        return false;
    default:
        return false;
    }
}

bool PageSwipe::over(QWidget *under) const
{
    return m_area && m_area->isVisible() && under && (under == m_area || m_area->isAncestorOf(under));
}

bool PageSwipe::press(QWidget *under, const QPoint &global, ulong timestamp)
{
    // A press goes on to the parents of the widget under it, each time as a copy: it is taken at
    // its first, the widget under the pointer.
    if (timestamp == m_pressTime && global == m_pressGlobal && m_pressUnder && under->isAncestorOf(m_pressUnder))
        return false;
    m_pressTime = timestamp;
    m_pressGlobal = global;
    m_pressUnder = under;
    m_tracking = false;
    if (m_pulling || !over(under) || m_slide->state() == QAbstractAnimation::Running)
        return false;
    const QPoint at = m_area->mapFromGlobal(global);
    if (at.x() < SideDrawer::kEdgeDragWidth || at.x() >= m_area->width() - SideDrawer::kEdgeDragWidth)
        return false;
    // A scroll bar or a slider takes its own drag.
    if (onSlider(under, m_area))
        return false;
    m_tracking = true;
    m_pressed = under;
    m_start = global;
    m_since.start();
    m_samples = {{timestamp, global.x()}};
    return false;
}

bool PageSwipe::move(const QPoint &global, ulong timestamp)
{
    if (!m_tracking || !m_area)
        return false;
    // A move goes on to the parents of the widget under it as a copy, as a press does.
    if (m_samples.isEmpty() || m_samples.last().time != timestamp || m_samples.last().x != global.x())
        m_samples.append({timestamp, global.x()});
    // Only the last stretch of the drag tells its speed.
    while (m_samples.size() > 2 && m_samples.at(1).time + kSpeedWindowMs <= timestamp)
        m_samples.removeFirst();
    const int dx = global.x() - m_start.x();
    if (!m_pulling) {
        const int dy = global.y() - m_start.y();
        const int slop = QApplication::startDragDistance();
        if (qAbs(dy) > slop && qAbs(dy) >= qAbs(dx)) {
            m_tracking = false; // the list's own drag
            return false;
        }
        if (qAbs(dx) <= slop)
            return false;
        // A strip under the press that can still scroll that way keeps the drag: content pulled
        // to the left moves on towards its right end.
        if (sidewaysScroller(m_pressed, m_area, dx < 0)) {
            m_tracking = false;
            return false;
        }
        startPull();
    }
    setOffset(dx);
    return true;
}

void PageSwipe::startPull()
{
    m_pulling = true;
    m_slide->stop();
    dropCover();
    // The control under the press lets go without a click.
    if (QWidget *pressed = m_pressed) {
        QMouseEvent away(QEvent::MouseButtonRelease, QPointF(-100000, -100000), QPointF(-100000, -100000),
                         Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        m_sending = true;
        QApplication::sendEvent(pressed, &away);
        m_sending = false;
    }
    m_cover = new Cover(m_area, m_area->grab());
}

void PageSwipe::setOffset(int offset)
{
    if (!m_cover)
        return;
    if (m_pulling) {
        // No page beyond the first and the last.
        const int index = m_current();
        if (index <= 0)
            offset = qMin(offset, 0);
        if (index >= m_pageCount - 1)
            offset = qMax(offset, 0);
    }
    m_cover->offset = offset;
    m_cover->update();
}

double PageSwipe::releaseSpeed(int x, ulong timestamp) const
{
    if (m_samples.isEmpty())
        return 0;
    // Events without times (all of one time) leave the drag's own clock.
    if (timestamp <= m_samples.first().time) {
        const qint64 ms = qMax<qint64>(1, m_since.elapsed());
        return (x - m_start.x()) * 1000.0 / double(ms);
    }
    // From where the pointer was kSpeedWindowMs before the release (or at the press, for a
    // shorter drag) to where it is let go.
    Sample from = m_samples.first();
    for (const Sample &s : m_samples) {
        if (s.time + kSpeedWindowMs > timestamp)
            break;
        from = s;
    }
    const double ms = double(timestamp - from.time);
    return ms > 0 ? (x - from.x) * 1000.0 / ms : 0;
}

bool PageSwipe::release(const QPoint &global, ulong timestamp)
{
    const bool pulled = std::exchange(m_pulling, false);
    m_tracking = false;
    if (!pulled)
        return false;
    if (!m_cover || !m_area)
        return true;
    const int offset = m_cover->offset;
    const int width = m_area->width();
    // A fling goes on the way it moves: a fling back towards the page shown keeps it.
    const double speed = releaseSpeed(global.x(), timestamp);
    const bool fling = qAbs(speed) > kFlingSpeed && qAbs(offset) > QApplication::startDragDistance();
    const bool turns = fling ? (speed < 0) == (offset < 0) : qAbs(offset) * 2 > width;
    if (offset != 0 && turns) {
        const int index = m_current() + (offset < 0 ? 1 : -1);
        m_cover->blank = false;
        m_turnTo(index);
        if (m_cover)
            m_cover->raise();
        slide(offset < 0 ? -width : width);
    } else {
        slide(0);
    }
    return true;
}

bool PageSwipe::wheel(QWidget *under, const QPointF &global, const QPoint &angleDelta, Qt::KeyboardModifiers modifiers)
{
    const bool sideways = angleDelta.x() != 0 && angleDelta.y() == 0;
    if (!(modifiers & Qt::ShiftModifier) && !sideways)
        return false;
    if (!over(under))
        return false;
    const int delta = angleDelta.x() != 0 ? angleDelta.x() : angleDelta.y();
    // Turned down or to the left, a strip moves towards its right end; while one under the
    // pointer can still move that way, the turn is its own.
    bool area = false;
    if (QWidget *bar = delta != 0 ? sidewaysScroller(under, m_area, delta < 0, &area) : nullptr) {
        if (sideways || !area)
            return false;
        // A scroll area reads a turn with Shift held as one up or down: it gets it as the
        // sideways turn it stands for.
        QWheelEvent turned(bar->mapFromGlobal(global), global, QPoint(), QPoint(delta, 0), Qt::NoButton,
                           modifiers & ~Qt::ShiftModifier, Qt::NoScrollPhase, false);
        m_sending = true;
        QApplication::sendEvent(bar, &turned);
        m_sending = false;
        return true;
    }
    if (moving())
        return true;
    m_wheel += delta;
    if (qAbs(m_wheel) < kWheelStep)
        return true;
    // Turned down (or to the left): the next page.
    const int step = m_wheel < 0 ? 1 : -1;
    m_wheel = 0;
    slideTo(m_current() + step);
    return true;
}

void PageSwipe::slide(int to)
{
    if (!m_cover)
        return;
    m_slide->stop();
    m_slide->setDuration(Durations::ms(kSlideMs));
    m_slide->setStartValue(m_cover->offset);
    m_slide->setEndValue(to);
    if (m_slide->duration() == 0 || m_cover->offset == to) {
        dropCover();
        return;
    }
    m_slide->start();
}

void PageSwipe::dropCover()
{
    if (m_cover) {
        m_cover->hide();
        m_cover->deleteLater();
    }
    m_cover = nullptr;
}

} // namespace core::ui
