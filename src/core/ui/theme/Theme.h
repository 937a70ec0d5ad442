#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QFrame;
class QLabel;
class QWidget;

// The window's look in one place: its colours by role, the sizes of the kit's kinds and its type.
// The application's style sheet is built from it and dresses the kit's kinds by the properties
// they carry ("buttonKind", "barKind", "marked", "greyed", "fieldBox", "dialogKind", "ground");
// a screen picks kinds and sets no colour, size or style sheet of its own.

namespace core::ui {
enum class BarKind;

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
    ErrorTint,      // the pale ground of an error's note
    Chosen,         // the pale tint of a chosen row or tile of a list, and of a table's heading
    TotalsGlow,     // the light end of the shade of a form's totals panel
    TotalsDeep,     // its dark end
    DayGlow,        // the light end of the shade of a day's figures panel
    DayDeep,        // its dark end
    Quiet,          // a line of lesser weight on a light ground: a date, a "created by" line, a value beside its label
    CardBorder,     // the faint border of a list's card
    Positive,       // a figure that is well (a quantity sent, a tick), a yes, a thumb up
    Caution,        // a figure that asks for a look (a quantity received short), a warning sign
    SearchOnDark,   // the ground of a search field on a dark bar
    Divider,        // the thin line between the rows of a list, and under a dialog's title row
    MarkedRow,      // the tint of a list's marked row
    Screen,         // the black behind a video and under a player's controls
    Seek,           // the played part and the knob of a player's seek bar
    NoteGround,     // the dark grey of a snackbar and of a notice
    // The four-function calculator: its own dark page and its round keys in three tones.
    CalculatorPage,     // the near-black page behind the keys and the display
    CalculatorDigit,    // a digit's key: dark grey
    CalculatorFunction, // a function's key (clear, sign, percent): light grey
    CalculatorOperator, // an operator's key and the equals key: orange
    CalculatorPressed,  // any key while it is held down
    CalculatorOnLight,  // the sign on a function's light key: black
    DisabledOnFill,     // the text of a filled control that cannot be used now
    // Where a family's colour is text or a line on the page, and where a state's colour is a fill
    // under white text: one colour in the light scheme, two in the dark one.
    ActionInk,    // a form's action as text or a line on the page: a text button, a focused box
    BandInk,      // the band's colour as text or a line on the page: a tab, a figure
    ErrorFill,    // the ground of an error's banner, a swiped-open delete, the "out" toggle
    PositiveFill, // the ground of a tag or the "in" toggle that is well
    TealInk,      // the items' family colour as text or a line on the page
    // The dashboard's own: its home bar and chart card, the chart's two bars, the foot bar's
    // current tab, and the round tiles of its panels (at rest and pressed).
    HomeBand,     // the navy of the home tab's bar and of its chart's card
    ChartExpense, // the chart's bar of a month's expense
    ChartPick,    // the chart's bar of a month's pick
    CurrentTab,   // the icon and the dot of the foot bar's current tab
    HomeTile,     // a round tile of a home panel
    HomeTileDown, // the same tile while it is held down
    HomeTileInk,  // the icon on such a tile
    ListDivider,  // the line a paged list draws between its rows
    // A book's and a stock's two sides: the colour of a sum in or out, and the tint of its card.
    CashIn,
    CashOut,
    CashInTint,
    CashOutTint,
};

// The window's two schemes. The theme follows the system's (VORNA_COLOR_SCHEME, "light" or
// "dark", forces one) from installTheme() on.
enum class Scheme { Light, Dark };
Scheme scheme();

// The colour of `role` in the scheme in force, or in `scheme`.
QColor colour(Colour role);
QColor colour(Colour role, Scheme scheme);
// The colour of `role` at `alpha` (0 to 255): a painter's shade or scrim.
QColor withAlpha(Colour role, int alpha);

// Whether `c` is one of the colours a family of screens has for its own (Band, Action, Accent,
// Pink, Teal), and its name in the style sheet ("band", "action", ...); empty when it is not.
QString familyName(const QColor &c);

// Gives `w` (a bar, a button) the colour of the family `role` names (Band, Action, Teal, Pink), by
// its property "family", which the style sheet reads.
void setFamily(QWidget *w, Colour role);

// The sizes of the kinds, in pixels.
namespace metric {
inline constexpr int kFieldHeight = 40;   // every one-line field and box of a form
inline constexpr int kActionHeight = 44;  // a bar, outlined or grey button (one row, one height)
inline constexpr int kPillHeight = 36;    // the pill at a list's foot: its round ends
inline constexpr int kRoundAddSize = 56;  // the round add button
inline constexpr int kTabHeight = 36;     // a tab of a strip or over a page view
inline constexpr int kChipHeight = 32;    // a suggestion chip
inline constexpr int kCornerRadius = 10;  // a button's corners
inline constexpr int kFieldRadius = 8;    // a field box's corners
inline constexpr int kCardRadius = 12;    // a card's and a dialog's corners
inline constexpr int kBandTitle = 20;     // the title of a band, a family band or a curved band
inline constexpr int kPushedTitle = 18;   // the title of a pushed screen's bar
inline constexpr int kDialogTitle = 16;   // the title of a dialog's header
inline constexpr int kBackArrow = 24;     // the back arrow of any bar
inline constexpr int kBarHeight = 56;     // a top bar
inline constexpr int kSearchHeight = 40;  // a search field, on a light or a dark ground
inline constexpr int kListCardMargin = 8; // the room around a list's card
inline constexpr int kFloatMargin = 16;   // the room between a floating button and the list's edges
// The room under a list's last row: as tall as its floating buttons stacked, and their margins.
inline constexpr int roomUnderList(int floatingButtons)
{
    return floatingButtons * (kRoundAddSize + kFloatMargin) + kFloatMargin;
}
inline constexpr int kPlainDialogRadius = 8; // a panel of figures' corners (panelKind)
inline constexpr int kSearchMargin = 8;      // the room around a search field standing on a page
inline constexpr int kListRowHeight = 40;    // a one-line row of a picker's list
} // namespace metric

// The height the theme gives a button of `kind` (0: its content decides, a text button's).
int buttonHeight(ButtonKind kind);

// The pixel size of the title of a bar of `kind`.
int titleSize(BarKind kind);

// The window's type at `pixels`, regular or bold.
QFont font(int pixels, bool bold = false);

// The grounds a screen or a part of one takes, by its property "ground", which the style sheet
// reads: a white page or pane (Surface), the page's grey (Page), the pale tint of a chosen row or a
// table's heading (Chosen), the grey of a row the user reads but does not change (ReadOnly), the
// pale ground of a form (Dialog), an error notice in white on the error colour (Alert), the white
// bar of buttons at a form's or dialog's foot under a faint line (FootBar), a white card with a thin
// border and rounded corners (Card) or the same card chosen (ChosenCard), and a badge, a bold white
// label on the band's colour (Badge).
// Also the pale shade of the band over a table (BandShade), a pale panel with rounded corners that
// sets figures apart (Panel) and a thin line in the border's grey that parts two groups of rows
// (Rule). A white dialog is the kit's DialogKind::Sheet (DialogCard.h).
enum class Ground {
    Surface,
    Page,
    Chosen,
    ReadOnly,
    Dialog,
    Alert,
    FootBar,
    Card,
    ChosenCard,
    Badge,
    BandShade,
    Panel,
    Rule
};
void setGround(QWidget *w, Ground ground);

// A panel of figures in white on a shaded ground with rounded corners (property "panelKind").
enum class FiguresPanel { Totals, Day };
void setFiguresPanel(QWidget *panel, FiguresPanel kind);

// Shows the text of a button (a ruled cell, a text button) in the hint colour while it is a
// placeholder (property "placeholder").
void setPlaceholderShown(QWidget *w, bool placeholder);

// The family of the type compiled in (Roboto, regular and bold), the same on every machine; its
// faces are added to the application's fonts the first time it is asked for.
QString fontFamily();

// A thin line across its parent in the theme's divider colour (property "divider"), 1 px tall.
QFrame *divider(QWidget *parent);

// A box with a thin divider-coloured border and slightly rounded corners around a row of parts
// that is no field (a "Was this helpful?" row), property "outlined".
void setOutlined(QWidget *box);

// The square a picture is chosen in before one is: a dashed grey border with rounded corners
// around its icon (property "pictureSlot").
void setPictureSlot(QWidget *slot);

// Draws the rows of a plain item list (a list widget of names) as a picker's rows: one line each,
// kListRowHeight tall, parted by the divider (property "pickerRows").
void setPickerRows(QWidget *list);

// The application's one style sheet, built from the roles and metrics above.
QString applicationStyleSheet();

// Dresses the application with the theme: its palette and its style sheet, in the scheme the
// system asks for (or VORNA_COLOR_SCHEME), and dresses it again whenever the system's scheme
// changes; plain text for every label that does not ask for markup (PlainTextLabels.h). The
// application, the gallery and the test fixtures call it as they set up; calling it again
// dresses the window only when the scheme changed.
void installTheme();

// Dresses the window in `scheme` whatever the system asks for (the gallery, the tests); the
// system is followed again by installTheme() after followSystemScheme().
void setScheme(Scheme scheme);
void followSystemScheme();

// The parts of a video player over its picture (property "playerPart"): the black screen behind
// the picture (Screen), the veil under the controls (Veil), the shade that darkens toward the foot
// (Shade), the darker veil over a paused picture (Dim), white text on them (Text, SmallText for a
// time), the seek bar (Seek) and an icon button with no frame of its own (Icon).
enum class PlayerPart { Screen, Veil, Shade, Dim, Text, SmallText, Seek, Icon };
void setPlayerPart(QWidget *w, PlayerPart part);

} // namespace core::ui
