/*
 * Taps a control twice quickly and then once, comparing the caller's count after each. The checks
 * sit in a void helper, since QtTest's macros return from the function they fail in, and the
 * public wrapper turns the outcome into a bool. Waits rest on the timers named singleTapTimer
 * under the top-level widgets.
 */
#include "SingleTapCheck.h"

#include "core/app/Durations.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace testsupport {

namespace {

// Whether a tap waits out its double-tap time (core::ui::singleTaps' timers).
bool tapWaiting()
{
    for (const QWidget *top : QApplication::topLevelWidgets())
        for (const QTimer *timer : top->findChildren<QTimer *>(QStringLiteral("singleTapTimer")))
            if (timer->isActive())
                return true;
    return false;
}

void check(QWidget *control, const std::function<int()> &acted)
{
    QVERIFY2(control, "no such control");
    QVERIFY2(control->isVisibleTo(control->window()), qPrintable(control->objectName() + " is not shown"));
    QVERIFY2(control->isEnabled(), qPrintable(control->objectName() + " is not enabled"));
    const QPoint centre = control->rect().center();
    QTest::mouseClick(control, Qt::LeftButton, {}, centre);
    QTest::mouseDClick(control, Qt::LeftButton, {}, centre);
    QTest::mouseRelease(control, Qt::LeftButton, {}, centre);
    waitPastDoubleTap();
    QCOMPARE(acted(), 0);
    QTest::mouseClick(control, Qt::LeftButton, {}, centre);
    QTRY_COMPARE(acted(), 1);
    // The count has reached 1 by now; waiting once more catches a second action that arrives late.
    waitPastDoubleTap();
    QCOMPARE(acted(), 1);
}

// Counts the show and hide events of the widget it watches.
class VisibilityCounter : public QObject
{
public:
    using QObject::QObject;
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // These two events follow the widget's own show and hide, so hiding an ancestor adds
        // nothing to the count.
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
            ++count;
        return false;
    }
};

} // namespace

void waitPastDoubleTap()
{
    // The fixed 20 ms keeps a margin when the scaled interval shrinks to a few milliseconds.
    QTest::qWait(3 * core::Durations::ms(QApplication::doubleClickInterval()) + 20);
    QTRY_VERIFY2(!tapWaiting(), "a tap still waits out its double-tap time");
    // qWait sleeps after its last round of events: one more round runs what came due.
    QCoreApplication::processEvents();
}

std::function<int()> visibilityChanges(QWidget *widget)
{
    if (!widget)
        return [] { return -1; };
    auto *counter = new VisibilityCounter(widget);
    widget->installEventFilter(counter);
    // The counter is a child of the widget and dies with it; the QPointer then makes the count -1.
    return [c = QPointer<VisibilityCounter>(counter)] { return c ? c->count : -1; };
}

bool singleTapsOnly(QWidget *control, const std::function<int()> &acted)
{
    check(control, acted);
    return !QTest::currentTestFailed();
}

} // namespace testsupport
