#pragma once

#include "core/ui/theme/Theme.h" // setGround, the grounds of a screen's own panels

// The kinds a screen sets on its own parts (text, cells); the theme's roles, metrics and grounds are Theme.h's.

class QPushButton;
class QWidget;

namespace core::ui {

// The kinds of text a screen shows besides a field's and a bar's own. A label names its kind in
// its property "textKind" ("heading", "strong", "secondary", "placeholder", "error", "figure",
// "gain", "loss", "sum", "title", "onDark", "accented", "tag", "errorHeading"), which the theme's style sheet reads: a
// screen picks a kind and sets no font size, weight or colour of its own.
enum class TextKind {
    Plain,        // the window's text, as a label without a kind has it (to take a kind away)
    Heading,      // a dialog's or a section's heading: bold, the size of a dialog's title
    Strong,       // a field's caption, a name in a row, a table's head: bold
    Secondary,    // a second line under a name, a caption beside a value: grey
    Placeholder,  // a box's text standing for a value not chosen yet: the hint's grey
    Error,        // an error or a warning: the error colour
    Figure,       // a total that stands out: larger, bold, in the band's colour
    Gain,         // a growth or a sum received: larger, bold, green
    Loss,         // a fall: larger, bold, in the error colour
    Sum,          // a sum in a summary tile: larger, bold
    Title,        // the name a screen is about, over its list: a band title's size, bold
    OnDark,       // text on a dark button or bar of the screen's own: white
    Accented,     // a figure beside others that the eye should find: the band's colour
    Tag,          // a short state on a small green tag ("Paid"): white on green, rounded
    ErrorHeading, // the heading of a warning: a heading in the error colour
};
void setTextKind(QWidget *label, TextKind kind);

// A text's or a line's colour by its role and nothing else (property "tone", which the style
// sheet reads, so that it follows the scheme): a label, a frame's line, a field's text or a
// button's. Ink, the quiet grey of a lesser line (Quiet), the hint's grey (Hint), the grey of a
// caption (Unmarked), the error colour (Error), a figure that is well (Positive), one that asks
// for a look (Caution), a family's colour on the page (ActionInk, BandInk, TealInk), the divider's
// grey of a thin line (Divider), a choice tile's border grey (TileBorder) and white on a dark
// ground (OnDark), and the colour of a sum in or out of a book or a stock (CashIn, CashOut).
enum class Tone {
    Ink,
    Quiet,
    Hint,
    Unmarked,
    Error,
    Positive,
    Caution,
    ActionInk,
    BandInk,
    TealInk,
    Divider,
    TileBorder,
    OnDark,
    CashIn,
    CashOut
};
void setTone(QWidget *w, Tone tone);

// A row of a menu standing as a tool button (property "menuRow"): its icon and text at the
// left on the menu's ground, no frame, regular text.
void setMenuRowLook(QWidget *row);

// A cell of a table built of widgets (a label, a line edit, a button that opens a picker, a box
// holding a check), by its property "cellKind": a square thin border, so that the cells of a line
// meet as a grid, and dark text (Ruled); the same in bold, a heading line's (Heading); a button
// cell with an icon inside it at its ends, its text clear of the icon (IconRoom); a heading cell in
// white on the band's teal (BandHeading). Also a table widget of figures itself: a thin border,
// grid lines and a bold shaded head (Table), and a row of a plain list ruled off from the next
// under a thin line (RuledRow). A cell that shows a saved value the user cannot change there (a
// label or a read-only field) is ReadOnly: the ruled cell's border and the ink of a value, never
// the grey of a control that cannot be used now nor of a placeholder; it takes no taps.
enum class CellKind { Ruled, Heading, IconRoom, BandHeading, Table, RuledRow, ReadOnly };
void setCellKind(QWidget *w, CellKind kind = CellKind::Ruled);

// A choice of a picker standing as a button, by its property "pickCell": a month of a month
// grid, with no ground and regular text (Month), or a round chip of a row of years on a white
// ground (Year). The chosen one is marked (setMarked): a month on a pale tint, a year white on the
// band's colour, either in bold.
enum class PickCell { Month, Year };
void setPickCell(QPushButton *cell, PickCell kind);

// A screen's own block drawn on a ground of its own, by its property "panel": a shaded block of
// heading lines with rounded corners (Shaded), or the four-function calculator's dark page, under
// its expression and display (Calculator). The widget draws its styled ground.
enum class Panel { Shaded, Calculator };
void setPanel(QWidget *w, Panel kind);

// A round key of the calculator, by its property "calculatorKey", in the tone of what it does: a
// digit's dark grey (Digit), a function's light grey (Function: clear, sign, percent) or an
// operator's orange (Operator, the equals key too). Its sign is a label over it.
enum class CalculatorKey { Digit, Function, Operator };
void setCalculatorKey(QPushButton *key, CalculatorKey kind);

} // namespace core::ui
