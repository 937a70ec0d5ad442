#pragma once

class QAbstractScrollArea;
class QScrollArea;
class QWidget;

namespace core::ui {

// A scroll area or a list's viewport is no input: neither it, its viewport nor its scroll bars
// take the focus. Qt gives a scroll area the strong focus, so a press on anything inside that
// takes none (a label, a read-only box, a header, an empty part) would hand the focus to the area
// and take it from the field being typed in; made no input, such a press leaves the focus where
// the screen's own rule puts it (core::ui::tapTakesFocusAway, a page that takes a click's focus).
// Returns `area`.
QAbstractScrollArea *takeNoFocus(QAbstractScrollArea *area);

// A frameless scroll area whose content follows its width, and that is no input (takeNoFocus).
QScrollArea *plainScrollArea(QWidget *parent);

} // namespace core::ui
