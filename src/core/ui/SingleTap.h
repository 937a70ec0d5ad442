#pragma once

#include <functional>

class QAbstractButton;
class QObject;

namespace core {

// Makes `button` take single taps only: `action` runs once the double-tap time has passed without
// a second tap; a double (or quicker) tap does nothing. The action runs with `context` as its
// context, so it does not run once `context` is gone. The waiting timer is a child of the button.
void onSingleTap(QAbstractButton *button, QObject *context, std::function<void()> action);

} // namespace core
