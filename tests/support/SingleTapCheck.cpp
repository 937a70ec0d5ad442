#include "SingleTapCheck.h"

#include "core/app/Durations.h"

#include <QApplication>
#include <QTest>
#include <memory>

namespace testsupport {

namespace {

// Waits past the double-tap time, then lets a timer that fell due in the last sleep run.
void waitPastDoubleTap()
{
    QTest::qWait(3 * core::Durations::ms(QApplication::doubleClickInterval()) + 20);
    QCoreApplication::processEvents();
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
    waitPastDoubleTap();
    QCOMPARE(acted(), 1);
}

} // namespace

std::function<int()> visibilityChanges(QWidget *widget)
{
    class Counter : public QObject
    {
    public:
        Counter(QObject *parent, std::shared_ptr<int> count)
            : QObject(parent)
            , m_count(std::move(count))
        {
        }

    protected:
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
                ++*m_count;
            return false;
        }

    private:
        std::shared_ptr<int> m_count;
    };
    auto count = std::make_shared<int>(0);
    widget->installEventFilter(new Counter(widget, count));
    return [count] { return *count; };
}

bool singleTapsOnly(QWidget *control, const std::function<int()> &acted)
{
    check(control, acted);
    return !QTest::currentTestFailed();
}

} // namespace testsupport
