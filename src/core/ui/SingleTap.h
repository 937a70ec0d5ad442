#pragma once

#include <functional>

class QAbstractButton;
class QObject;
class QWidget;

namespace core {

// Makes `button` take single taps only: `action` runs once the double-tap time has passed without
// a second tap; a double (or quicker) tap does nothing. The action runs with `context` as its
// context, so it does not run once `context` is gone; a tap that waits when the button goes (a
// row built again) still acts.
void onSingleTap(QAbstractButton *button, QObject *context, std::function<void()> action);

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

// Makes a widget that is no button (a box, a read-only field) answer a tap: a mouse release on it
// runs `action` and is taken. The widget shows the pointing hand; the filter is its child, named
// "tapFilter".
void onTap(QWidget *widget, std::function<void()> action);

// Lets every label inside `card` pass a tap on it to the card: a label that shows rich text or
// lets its text be selected takes the mouse, so a tap on it would not reach the card.
void labelsPassTaps(QWidget *card);

// A single tap on an empty part of `page` (one that no control takes) moves the keyboard focus off
// whatever inside `page` holds it; a double tap there does nothing. The cursor stays the page's.
void tapTakesFocusAway(QWidget *page);

} // namespace core
