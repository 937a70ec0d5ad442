#pragma once

#include "support/ScreenFixture.h"

#include <QPointer>
#include <QTimer>

// Taps a button of the shell that takes single taps only, and waits until the double-tap time has
// passed without a second tap, so that the tap has acted.
inline bool singleTap(QWidget *button)
{
    if (!button)
        return false;
    QWidget *window = button->window();
    ScreenFixture::click(button);
    // A single tap acts once its timer has run out; a control without one does not take single
    // taps only. The tap may close the panel that holds the button.
    QList<QPointer<QTimer>> waiting;
    for (QTimer *t : window->findChildren<QTimer *>(QStringLiteral("singleTapTimer")))
        if (t->isActive())
            waiting.append(t);
    if (waiting.isEmpty())
        return false;
    return QTest::qWaitFor([&waiting] {
        for (const QPointer<QTimer> &t : waiting)
            if (t && t->isActive())
                return false;
        return true;
    });
}
