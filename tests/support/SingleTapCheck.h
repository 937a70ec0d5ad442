#pragma once

#include <QWidget>
#include <functional>

namespace testsupport {

// Checks that `control` takes single taps only. A quick double tap, as the window system
// delivers it (a click, then a double-click press and its release), must leave `acted` at 0;
// one tap after the double-tap time must bring it to exactly 1 and leave it there.
//
//   testsupport::singleTapsOnly(f.find<QWidget>("back"), [&] { return depth - f.nav->depth(); });
//   if (QTest::currentTestFailed()) return;
//
// `acted` counts what a tap does (a route pushed or closed, a request sent, a flag flipped).
// The check fails the running test through QTest; it returns false when it did.
bool singleTapsOnly(QWidget *control, const std::function<int()> &acted);

// Waits past the double-tap time, and then until no tap anywhere in the window still waits it out
// (a loaded machine can run such a timer well after its time), so that the next tap counts alone.
void waitPastDoubleTap();

// An `acted` for a tap that turns something over (an error message shown or hidden): how often
// `widget` was shown or hidden from now on. A flag turned over twice counts 2, not 0.
std::function<int()> visibilityChanges(QWidget *widget);

} // namespace testsupport
