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

void dragInWindow(QWidget *window, const QPoint &from, const QPoint &by, int steps)
{
    QWidget *w = under(window, from);
    const auto local = [&](const QPoint &p) { return w->mapFrom(window, p); };
    QTest::mousePress(w, Qt::LeftButton, {}, local(from));
    for (int i = 1; i <= steps; ++i)
        QTest::mouseMove(w, local(from + by * i / steps));
    QTest::mouseRelease(w, Qt::LeftButton, {}, local(from + by));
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
