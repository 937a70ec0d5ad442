#pragma once

class QWidget;

namespace core::ui {

// The look of a chooser: a drop-down arrow at the right end of `box`, a read-only line edit or a
// button that opens a picker. The arrow takes no taps of its own (a tap on it is a tap on the
// box), and a line edit keeps its text clear of it. Named `box`'s name + "Arrow".
void showDropDownArrow(QWidget *box, bool shown = true);

} // namespace core::ui
