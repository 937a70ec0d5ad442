#pragma once

// The rules that many screens follow, one column each, in one table that names every screen and
// dialog of the gallery (tools/gallery) that has a list, a search field, a one-line field, a side
// panel or a Save button. Each row says what its screen is meant to do; tst_ScreenRules builds
// every shot and checks it against its row, and fails on such a shot that has no row.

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

struct Rule
{
    const char *shot;               // the gallery's shot
    Text empty = Text::Unsaid;      // its list's empty text ("emptyText", "noDataText", or `emptyLabel`)
    const char *emptyLabel = "";    // another label that shows the empty text, by object name
    bool pull = false;              // its lists refresh on a pull (each list shown; else their pull is off)
    bool panel = false;             // it carries the quick-actions panel (an "endDrawer")
    const char *keeps = "";         // fields in which Enter keeps the focus ("search": the search field)
    const char *drops = "";         // fields from which Enter takes the focus away
    Tap tap = Tap::Unsaid;          // a tap outside the fields
    const char *greyed = "";        // Save buttons drawn greyed while their save is out (object names)
    const char *fill = "";          // "field=text;..." typed before Save is pressed
};

// The row of `shot`; null when it has none.
const Rule *ruleFor(const QString &shot);

} // namespace screenrules
