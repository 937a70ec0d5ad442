#include "support/PointerDrag.h"

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>
#include <QtTest>

namespace testsupport {

namespace {
QWidget *under(QWidget *window, const QPoint &at)
{
    QWidget *w = window->childAt(at);
    return w ? w : window;
}
} // namespace

void dragInWindow(QWidget *window, const QPoint &from, const QPoint &by, int steps, int durationMs)
{
    QWidget *w = under(window, from);
    const auto local = [&](const QPoint &p) { return w->mapFrom(window, p); };
    steps = qMax(1, steps);
    QTest::mousePress(w, Qt::LeftButton, {}, local(from));
    // Each move's time follows the one before by its share of the duration (QTest stamps an
    // event with the time of the last one plus its delay, and waits for nothing).
    int done = 0;
    for (int i = 1; i <= steps; ++i) {
        const int at = durationMs * i / steps;
        QTest::mouseMove(w, local(from + by * i / steps), qMax(1, at - done));
        done = at;
    }
    QTest::mouseRelease(w, Qt::LeftButton, {}, local(from + by), 1);
}

void wheelInWindow(QWidget *window, const QPoint &at, const QPoint &angleDelta, Qt::KeyboardModifiers modifiers)
{
    QWidget *w = under(window, at);
    const QPoint local = w->mapFrom(window, at);
    QWheelEvent e(local, w->mapToGlobal(local), QPoint(), angleDelta, Qt::NoButton, modifiers, Qt::NoScrollPhase,
                  false);
    QApplication::sendEvent(w, &e);
}

} // namespace testsupport
