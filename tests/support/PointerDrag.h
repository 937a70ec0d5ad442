#pragma once

#include <QPoint>

class QWidget;

namespace testsupport {

// A press at `from` (in `window`), a move by `by` in `steps` steps over `durationMs` and the
// release, sent as the window system sends them: all to the widget under the press, which holds
// the pointer until the release. The events carry their times (nothing waits for them); the
// default is a hand's unhurried drag, slower than a fling.
inline constexpr int kDragMs = 1000;
void dragInWindow(QWidget *window, const QPoint &from, const QPoint &by, int steps = 4, int durationMs = kDragMs);

// A turn of the mouse wheel at `at` (in `window`) with `modifiers`, to the widget under it.
void wheelInWindow(QWidget *window, const QPoint &at, const QPoint &angleDelta, Qt::KeyboardModifiers modifiers);

} // namespace testsupport
