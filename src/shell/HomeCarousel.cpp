/*
 * Slides a wide strip of pages sideways behind a window one page wide. Arrow clicks, horizontal
 * wheel steps and drags all end in animateToPage, which changes the current index first and then
 * lets the animation feed offsets to setOffset, the one place that moves the strip. The current
 * index is what counts: new pages and resizes stop a running slide, lay the pages out again and
 * snap the strip to index times width.
 */
#include "shell/HomeCarousel.h"

#include "core/app/Durations.h"
#include "core/ui/buttons/ButtonKinds.h"

#include <QMouseEvent>
#include <QResizeEvent>
#include <QToolButton>
#include <QVariantAnimation>
#include <QWheelEvent>

#include <algorithm>

namespace shell {

namespace {
constexpr int kSlideMs = 500;
constexpr int kArrowSize = 32;
} // namespace

HomeCarousel::HomeCarousel(QWidget *parent)
    : QWidget(parent)
    , m_strip(new QWidget(this))
    , m_back(new QToolButton(this))
    , m_forward(new QToolButton(this))
    , m_slide(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("carousel"));
    m_back->setObjectName(QStringLiteral("carouselBack"));
    m_forward->setObjectName(QStringLiteral("carouselForward"));
    core::ui::setChevron(m_back, core::ui::Chevron::Back);
    m_back->setToolTip(QStringLiteral("Previous"));
    m_forward->setToolTip(QStringLiteral("Next"));
    core::ui::setChevron(m_forward, core::ui::Chevron::Forward);
    for (QToolButton *arrow : {m_back, m_forward}) {
        arrow->setAutoRaise(true);
        arrow->setFixedSize(kArrowSize, kArrowSize);
        arrow->setFocusPolicy(Qt::NoFocus);
    }
    connect(m_back, &QToolButton::clicked, this, &HomeCarousel::previousPage);
    connect(m_forward, &QToolButton::clicked, this, &HomeCarousel::nextPage);
    m_slide->setEasingCurve(easeIn());
    connect(m_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) { setOffset(v.toDouble()); });
    updateArrows();
}

QEasingCurve HomeCarousel::easeIn()
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    // The first control point (0.42, 0) makes the slide start slowly; the second lies on the end
    // point, so it does not slow down again at the end.
    curve.addCubicBezierSegment(QPointF(0.42, 0.0), QPointF(1.0, 1.0), QPointF(1.0, 1.0));
    return curve;
}

void HomeCarousel::setPages(const QList<QWidget *> &pages)
{
    // Pages missing from the new list are hidden, not deleted, and the QPointers let pages
    // destroyed meanwhile be skipped.
    for (const QPointer<QWidget> &p : std::as_const(m_pages))
        if (p && !pages.contains(p.data()))
            p->hide();
    m_pages.clear();
    for (QWidget *p : pages) {
        // Changing the parent hides a widget, so show() has to follow.
        p->setParent(m_strip);
        p->show();
        m_pages.append(p);
    }
    m_slide->stop();
    // With index 4 and three new pages this gives 2; with no pages the inner max keeps the upper
    // bound at 0.
    m_current = std::clamp(m_current, 0, std::max(0, int(m_pages.size()) - 1));
    layoutPages();
    setOffset(m_current * width());
    updateArrows();
}

void HomeCarousel::animateToPage(int index)
{
    // Requests past either end are dropped here, so nextPage and previousPage need no check of
    // their own.
    if (index < 0 || index >= m_pages.size() || index == m_current)
        return;
    m_current = index;
    updateArrows();
    m_slide->stop();
    m_slide->setDuration(core::Durations::ms(kSlideMs));
    // Starting from the strip's present offset lets a turn during a running slide go on without a
    // jump.
    m_slide->setStartValue(m_offset);
    m_slide->setEndValue(double(index * width()));
    if (m_slide->duration() <= 0)
        setOffset(index * width());
    else
        m_slide->start();
}

void HomeCarousel::layoutPages()
{
    const int w = width();
    const int h = height();
    m_strip->resize(std::max(1, int(m_pages.size())) * w, h);
    for (int i = 0; i < m_pages.size(); ++i)
        if (m_pages.at(i))
            m_pages.at(i)->setGeometry(i * w, 0, w, h);
    m_back->move(4, (h - kArrowSize) / 2);
    m_forward->move(w - kArrowSize - 4, (h - kArrowSize) / 2);
    m_back->raise();
    m_forward->raise();
}

void HomeCarousel::updateArrows()
{
    m_back->setVisible(m_current > 0);
    m_forward->setVisible(m_current < m_pages.size() - 1);
}

void HomeCarousel::setOffset(double offset)
{
    m_offset = offset;
    // At width 400, page 2 has offset 800 and the strip stands at x = -800.
    m_strip->move(-int(offset), 0);
}

void HomeCarousel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_slide->stop();
    layoutPages();
    setOffset(m_current * width());
}

void HomeCarousel::wheelEvent(QWheelEvent *event)
{
    const int dx = event->angleDelta().x();
    // A purely vertical wheel step is ignored so that it passes on to the parent, such as a
    // surrounding scroll area.
    if (dx == 0) {
        event->ignore();
        return;
    }
    if (dx < 0)
        nextPage();
    else
        previousPage();
    event->accept();
}

void HomeCarousel::mousePressEvent(QMouseEvent *event)
{
    m_pressX = event->position().toPoint().x();
    QWidget::mousePressEvent(event);
}

void HomeCarousel::mouseReleaseEvent(QMouseEvent *event)
{
    // A drag of a fifth of the width or more turns the page.
    if (m_pressX >= 0) {
        const int dx = event->position().toPoint().x() - m_pressX;
        if (dx <= -width() / 5)
            nextPage();
        else if (dx >= width() / 5)
            previousPage();
    }
    // -1 means no press is waiting, so a release without its own press turns no page.
    m_pressX = -1;
    QWidget::mouseReleaseEvent(event);
}

} // namespace shell
