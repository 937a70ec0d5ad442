#pragma once

#include <QMetaMethod>
#include <QObject>
#include <QPoint>

#include <functional>
#include <utility>

class QAbstractButton;
class QMouseEvent;
class QWidget;

namespace core::ui {

// Tells a tap from a drag: a press and release of the left button is a tap only when the pointer
// stayed within the platform's drag distance (QApplication::startDragDistance()) of the press and
// was let go over the widget; a longer move is a drag or a swipe, never a tap. The widget hands it
// its press, moves and release.
class TapTracker
{
public:
    void press(const QMouseEvent *event);
    void move(const QMouseEvent *event);
    // Whether the release ends a tap on `widget`; the press is over either way.
    bool release(const QMouseEvent *event, const QWidget *widget);
    // Hands the tracker whatever mouse event `event` is; true where it ends a tap on `widget`.
    bool track(const QEvent *event, const QWidget *widget);

private:
    QPoint m_start;
    bool m_pressed = false;
    bool m_moved = false;
};

// Notes that `signal` of `from` acts only by emitting `forwarded` of `to`: a control's tap passed
// on as a frame's signal, which the screen holding the frame answers. A check for controls
// without a handler follows the note: a tap that ends at a signal nobody listens to does nothing.
void notePassedOn(QObject *from, const QMetaMethod &signal, QObject *to, const QMetaMethod &forwarded);
// Where notePassedOn noted that `signal` of `from` goes; a null object where nothing was noted.
std::pair<QObject *, QMetaMethod> passedOnTo(const QObject *from, const QMetaMethod &signal);
// Connects `signal` of `from` to the signal `forwarded` of `to` and notes it (notePassedOn).
template <class A, class SA, class B, class SB>
QMetaObject::Connection passOn(A *from, SA signal, B *to, SB forwarded)
{
    notePassedOn(from, QMetaMethod::fromSignal(signal), to, QMetaMethod::fromSignal(forwarded));
    return QObject::connect(from, signal, to, forwarded);
}

// Makes `button` take single taps only: `action` runs once the double-tap time has passed without
// a second tap; a double (or quicker) tap does nothing. The action runs with `context` as its
// context, so it does not run once `context` is gone; a tap that waits when the button goes (a
// row built again) still acts. A tap that waits when its screen closes acts before it closes
// (runWaitingTaps), so a press the user made is never dropped.
void onSingleTap(QAbstractButton *button, QObject *context, std::function<void()> action);

// Makes every single tap inside `within` that still waits out the double-tap time act now, in the
// order the taps were made. The navigator runs it on a route it is asked to close, before it
// closes: a Save pressed and at once followed by Escape still saves.
void runWaitingTaps(QWidget *within);

// A click on `button` runs `action` with `context` as its context: on a single tap only where
// `singleOnly` is set (as onSingleTap), on every click otherwise.
void onClick(QAbstractButton *button, QObject *context, bool singleOnly, std::function<void()> action);

// The same for a control that is no button: the returned function counts a tap, and `action`
// runs once the double-tap time has passed after a single one (with `context` as its context).
// The waiting timer lives with `context` (or `owner` where there is none) until `owner` is gone
// and no tap waits; `owner` gone, further taps count for nothing.
std::function<void()> singleTaps(QObject *owner, QObject *context, std::function<void()> action);

// The same for the rows of a list, counted by `owner` (the list or its screen, not a row): the
// returned function counts a tap on row `index`, and `action` runs with that index once the
// double-tap time has passed after a single tap. Rows built again while a tap waits do not lose it.
std::function<void(int)> singleTapsByIndex(QObject *owner, std::function<void(int)> action);

// Makes a widget that is no button (a box, a read-only field) answer a tap: the release of a tap
// on it (TapTracker) runs `action` and is taken. The widget shows the pointing hand; the filter is its child, named
// "tapFilter".
void onTap(QWidget *widget, std::function<void()> action);

// Lets every label inside `card` pass a tap on it to the card: a label that shows rich text or
// lets its text be selected takes the mouse, so a tap on it would not reach the card.
void labelsPassTaps(QWidget *card);

// Makes the click that brought `surface` up (a drawer's panel, a dialog) act on nothing inside it:
// a press on `surface` that follows the last press made before it appeared within the double-tap
// time is that click's second half, and it, its release and its double click are taken. The
// first press after that time acts as usual, and the guard ends.
// The guard needs the time of that last press: watchPresses() starts noting it (the navigator and
// every drawer call it when they are made).
void ignoreTheOpeningClick(QWidget *surface);
void watchPresses();

// A single tap on an empty part of `page` (one that no control takes) moves the keyboard focus off
// whatever inside `page` holds it; a double tap there does nothing. The cursor stays the page's.
void tapTakesFocusAway(QWidget *page);

} // namespace core::ui
