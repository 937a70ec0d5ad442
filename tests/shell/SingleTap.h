#pragma once

#include "items/ScreenFixture.h"

#include <QPointer>
#include <QTimer>

// Taps a button of the shell that takes single taps only, and waits until the double-tap time has
// passed without a second tap, so that the tap has acted.
inline bool singleTap(QWidget *button)
{
    if (!button)
        return false;
    ScreenFixture::click(button);
    QPointer<QTimer> timer = button->findChild<QTimer *>();
    if (!timer)
        return false;
    // The tap may close the panel that holds the button, timer and all.
    return QTest::qWaitFor([timer] { return !timer || !timer->isActive(); });
}
