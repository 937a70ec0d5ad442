#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

// The window's look in one place: its colours by role, the sizes of the kit's kinds and its type.
// The application's style sheet is built from it and dresses the kit's kinds by the properties
// they carry ("buttonKind", "barKind", "marked", "greyed", "fieldBox", "dialogKind", "ground");
// a screen picks kinds and sets no colour, size or style sheet of its own.

namespace core {
enum class BarKind;
}

namespace core::ui {

enum class ButtonKind;

// The colours of the window by what they are for.
enum class Colour {
    Ink,            // text on a light ground
    OnDark,         // text and icons on a bar or a filled button
    Hint,           // the hint of an empty field on a light ground
    HintOnDark,     // the hint and icon of a search field on a dark bar
    Icon,           // a grey icon on a light ground (a search glass, a clear cross)
    Error,          // an error's text and a marked field's border
    Disabled,       // the text of a control that cannot be used now
    DisabledGround, // the ground of a filled control that cannot be used now
    Unmarked,       // the label of a tab that is not the current one
    Page,           // the ground of a page
    Surface,        // the ground of a card, a field and a dialog
    DialogGround,   // the pale ground of the small add and edit dialogs
    ReadOnlyGround, // a field box that shows a value the user cannot change
    QuietGround,    // the ground of the quieter button of a pair
    ChipGround,     // a suggestion chip
    Border,         // a field's and a card's thin border
    TileBorder,     // a choice tile's border
    Action,         // the dark colour of a form's actions and of a pushed screen's bar
    Band,           // the band at the top of a list or form screen, and its tabs
    Accent,         // the pill at a list's foot
    Pink,           // the family of payments and formulas
    Teal,           // the family of items
    Gain,           // a growth, a sum received: green
    ErrorGround,    // the pale ground of a delete button standing in a row
};
QColor colour(Colour role);

// Whether `c` is one of the colours a family of screens has for its own (Band, Action, Accent,
// Pink, Teal), and its name in the style sheet ("band", "action", ...); empty when it is not.
QString familyName(const QColor &c);

// Gives `w` (a bar, a button) the colour of the family `role` names (Band, Action, Teal, Pink), by
// its property "family", which the style sheet reads.
void setFamily(QWidget *w, Colour role);

// The sizes of the kinds, in pixels.
namespace metric {
inline constexpr int kFieldHeight = 40;     // every one-line field and box of a form
inline constexpr int kActionHeight = 44;    // a bar, outlined or grey button (one row, one height)
inline constexpr int kPillHeight = 36;      // the pill at a list's foot: its round ends
inline constexpr int kRoundAddSize = 56;    // the round add button
inline constexpr int kTabHeight = 36;       // a tab of a strip or over a page view
inline constexpr int kChipHeight = 32;      // a suggestion chip
inline constexpr int kCornerRadius = 10;    // a button's corners
inline constexpr int kFieldRadius = 8;      // a field box's corners
inline constexpr int kCardRadius = 12;      // a card's and a dialog's corners
inline constexpr int kBandTitle = 20;       // the title of a band, a family band or a curved band
inline constexpr int kPushedTitle = 18;     // the title of a pushed screen's bar
inline constexpr int kDialogTitle = 16;     // the title of a dialog's header
inline constexpr int kBackArrow = 24;       // the back arrow of any bar
inline constexpr int kBarHeight = 56;       // a top bar
inline constexpr int kSearchHeight = 40;    // a search field, on a light or a dark ground
inline constexpr int kListCardHeight = 72;  // a card of a list
inline constexpr int kListCardMargin = 8;   // the room around a list's card
inline constexpr int kFloatMargin = 16;     // the room between a floating button and the list's edges
// The room under a list's last row: as tall as its floating buttons stacked, and their margins.
inline constexpr int roomUnderList(int floatingButtons)
{
    return floatingButtons * (kRoundAddSize + kFloatMargin) + kFloatMargin;
}
} // namespace metric

// The height the theme gives a button of `kind` (0: its content decides, a text button's).
int buttonHeight(ButtonKind kind);

// The pixel size of the title of a bar of `kind`.
int titleSize(BarKind kind);

// The window's type at `pixels`, regular or bold.
QFont font(int pixels, bool bold = false);

// The application's one style sheet, built from the roles and metrics above.
QString applicationStyleSheet();

// Dresses the application with the theme: its style sheet. The application, the gallery and the
// test fixtures call it as they set up; calling it again does nothing.
void installTheme();

} // namespace core::ui
