#pragma once

// The rules that many screens follow, one column each, in one table that names every screen and
// dialog of the gallery (tools/gallery) that has a list, a search field, a one-line field, a side
// panel, a Save button, a title bar or an add button. Each row says what its screen is meant to
// do; tst_ScreenRules builds every shot and checks it against its row, and fails on such a shot
// that has no row.

#include <QString>

namespace screenrules {

// How the empty or no-data text of a list takes a long text.
enum class Text : char {
    Unsaid,  // the screen has no such text, or nothing is said of it
    OneLine, // on one line, cut with an ellipsis
    Wrapped, // wrapped whole
};

// What a tap on an empty part of the screen does to the focus of a field.
enum class Tap : char {
    Unsaid,
    TakesFocus, // the field gives the focus up
    KeepsFocus, // the field keeps it
};

// Where the focus is after a tap on the search field's clear icon, whether the field had it or not.
enum class Clear : char {
    Unsaid,
    Focuses,   // in the search field
    Unfocused, // out of it
    Stays,     // where it was
};

// Where a screen's title stands in its bar, by its drawn text.
enum class Align : char {
    Unsaid,
    Centred, // in the middle of the bar
    Left,    // at the left, after the bar's left icon
};

// The kind of a screen's title bar (core::ui::BarKind, the bar's property "barKind").
enum class Bar : char {
    Unsaid,
    None,   // no title bar
    Band,   // the blue band, square corners
    Family, // the band in the colour of a family of screens
    Pushed, // the dark bar of a pushed screen
    Curved, // a band with curved lower corners
};

// A screen's add button (the button's property "buttonKind").
enum class Add : char {
    Unsaid,
    None,  // none shown
    Pill,  // the "+ Add" pill
    Round, // the round add button
};

struct Rule
{
    const char *shot; // the gallery's shot
    // The title's text, exactly; "" not checked; "/.../" a pattern, for titles made from data.
    const char *title = "";
    Align align = Align::Unsaid; // where the title stands in its bar
    Bar bar = Bar::Unsaid;       // the title bar's kind
    int share = 0;               // a band's height in hundredths of the window's (0: not checked)
    Add add = Add::Unsaid;       // the add button's kind
    Text empty = Text::Unsaid;   // its list's empty text ("emptyText", "noDataText", or `emptyLabel`)
    const char *emptyLabel = ""; // another label that shows the empty text, by object name
    bool pull = false;           // its lists refresh on a pull (each list shown; else their pull is off)
    bool panel = false;          // it carries the quick-actions panel (an "endDrawer")
    const char *keeps = "";      // fields in which Enter keeps the focus ("search": the search field)
    const char *drops = "";      // fields from which Enter takes the focus away
    Tap tap = Tap::Unsaid;       // a press outside the fields (on a label, a read-only box, a header, an
                                 // empty part of the form or of a list, the bar, a card)
    Clear clear = Clear::Unsaid; // the focus after a tap on the search field's clear icon
    const char *greyed = "";     // Save buttons drawn greyed while their save is out (object names)
    const char *fill = "";       // "field=text;..." typed before Save is pressed
};

// The row of `shot`; null when it has none.
const Rule *ruleFor(const QString &shot);

} // namespace screenrules

namespace screenrules {

// Where a dialog's close cross stands in its header.
enum class Cross : char {
    Start, // before the title (at the card's left)
    End,   // at the header's end (the card's right)
    None,  // no cross
};

// A dialog whose cross stands elsewhere than its kind's (by the dialog's
// object name), with the reason.
struct DialogCross
{
    const char *dialog;
    Cross cross;
    const char *reason;
};

// The exception of the dialog named `objectName`; null when it follows its kind.
const DialogCross *dialogCrossFor(const QString &objectName);

} // namespace screenrules
