#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QPointer>

#include <functional>

class QVariantAnimation;
class QWidget;

namespace core::ui {

// Turns the pages of a screen that shows one page at a time as a swipe does. Over `area` (the
// part of the screen the pages fill), a horizontal drag pulls the page shown with the pointer.
// Let go while the pointer still moves faster than kFlingSpeed (a fling, measured over the last
// kSpeedWindowMs of the drag by the events' times) and the next page in the direction of the
// move comes, however short the drag; a slower release turns the page only past half the area's
// width; else the page slides back. A turn of the wheel with Shift held,
// or a sideways turn, turns one page. The screen keeps its pages: `turnTo(index)` makes page
// `index` the one shown (at once, as a tab does); the page that leaves then slides out over
// kSlideMs with an ease curve and uncovers it. A screen's tabs call slideTo() for the same slide.
// A press within the drawers' edge strip (core::ui::SideDrawer::kEdgeDragWidth) is left to them, and
// so are a press on a scroll bar or a slider, and a drag or a wheel turn over an area that can still
// scroll that way (a scroll area, a scroll bar, a slider, a core::ui::ScrollingText).
class PageSwipe : public QObject
{
    Q_OBJECT
public:
    PageSwipe(QWidget *area, int pageCount, std::function<int()> current, std::function<void(int)> turnTo);
    ~PageSwipe() override;

    static constexpr int kSlideMs = 300;
    // The speed, in pixels a second, above which a release flings the page on, as a platform's
    // flick threshold; and the stretch of the drag before the release that it is measured over.
    static constexpr int kFlingSpeed = 1000;
    static constexpr int kSpeedWindowMs = 100;

    // Turns to page `index` and slides the page that leaves out; nothing when it is shown.
    void slideTo(int index);
    // Whether the page is being pulled or slides.
    bool moving() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class Cover;
    bool press(QWidget *under, const QPoint &global, ulong timestamp);
    bool move(const QPoint &global, ulong timestamp);
    bool release(const QPoint &global, ulong timestamp);
    // The pointer's speed along the drag at its release (pixels a second, negative to the left).
    double releaseSpeed(int x, ulong timestamp) const;
    bool wheel(QWidget *under, const QPointF &global, const QPoint &angleDelta, Qt::KeyboardModifiers modifiers);
    bool over(QWidget *under) const;
    void startPull();
    void setOffset(int offset);
    // Slides the cover from its offset to `to`; at the end it goes.
    void slide(int to);
    void dropCover();

    QPointer<QWidget> m_area;
    int m_pageCount;
    std::function<int()> m_current;
    std::function<void(int)> m_turnTo;
    QPointer<Cover> m_cover;
    QVariantAnimation *m_slide = nullptr;
    QPointer<QWidget> m_pressed;
    QPoint m_start;
    QElapsedTimer m_since;
    // Where the pointer was along the drag, and when (the events' times, in milliseconds).
    struct Sample
    {
        ulong time;
        int x;
    };
    QList<Sample> m_samples;
    ulong m_pressTime = 0;
    QPoint m_pressGlobal;
    QPointer<QWidget> m_pressUnder;
    bool m_tracking = false;
    bool m_pulling = false;
    bool m_sending = false;
    int m_wheel = 0;
};

} // namespace core::ui
