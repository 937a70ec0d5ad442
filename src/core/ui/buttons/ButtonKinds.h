#pragma once

#include <QColor>
#include <QMargins>
#include <QString>

#include <QList>

class QAbstractButton;
class QHBoxLayout;
class QPushButton;
class QRadioButton;
class QWidget;

namespace core::ui {

// The kinds of button the screens draw; no screen shows a button in the platform's own look.
enum class ButtonKind {
    Bar,        // the filled dark bar of a form's main action, white bold text
    Pill,       // the rounded "+ Add" pill floating at a list's foot: a plus icon and its text
    RoundAdd,   // the round blue add button floating at a list's foot, an icon alone
    Outlined,   // the secondary action beside a bar: dark outline and text on white
    Text,       // a plain text action in the dark colour, no frame; grey while unmarked (see setMarked),
                // as the label of a tab that is not the current one
    Chip,       // a rounded suggestion chip that puts its text in a field: dark text on a light ground
    Tab,        // a choice of a strip of tabs: dark text in a box with slightly curved corners, which a
                // thin dark border marks
    PageTab,    // a tab of the row over a page view: dark fill and white text when marked, else white
                // with dark text
    Grey,       // the quieter action of a pair whose main action is a bar: dark text on a light grey
    ChoiceTile, // one of a few choices side by side (a radio button, see choiceTile): its round mark and
                // name in a white tile with rounded corners and a thin grey border; while chosen,
                // shaded, its border twice as thick in the family's colour and its mark a dot of it
};

// Dresses `button` as `kind` (colours, corners, pointing cursor) and names the kind in its
// property "buttonKind" ("bar", "pill", "roundAdd", "outlined", "text", "chip", "tab", "pageTab",
// "grey", "choiceTile"); its size stays the caller's, except the round add button, which is a 56 px
// circle. `fill`, when valid, is the colour of a round add button or a pill where a family of
// screens has its own, or the dark colour of a tab or of a chosen tile's shade and border.
void setButtonKind(QAbstractButton *button, ButtonKind kind, const QColor &fill = {});

// Marks a tab (ButtonKind::Tab, ButtonKind::PageTab, or a Text label standing as a tab) or takes its
// mark away: its property "marked",
// by which it is drawn.
void setMarked(QAbstractButton *tab, bool marked);

// A push button of `kind` with its text and object name.
QPushButton *kindButton(ButtonKind kind, const QString &text, const QString &name, QWidget *parent);

// Lays `buttons` side by side, of equal width and with no gap, along the bottom edge of a card
// whose corners are rounded by `radius`: each is square, but the first rounds the card's
// bottom-left corner and the last its bottom-right one. Call it once their kinds are set; the row
// goes into the card's layout with no margin at the sides and the bottom.
QHBoxLayout *cardFootRow(const QList<QAbstractButton *> &buttons, int radius);

// A radio button of ButtonKind::ChoiceTile with its text and object name. Dressed as a tile, it
// answers a tap anywhere on the tile (a bare radio button only on its mark and name); it goes into
// its row with a stretch, so that the tiles share the row. `fill`, when valid, is its family's colour.
QRadioButton *choiceTile(const QString &text, const QString &name, QWidget *parent, const QColor &fill = {});

// The way a chevron points: back or forward through pages, or a section that is closed (forward)
// or open (down).
enum class Chevron { Back, Forward, Down };

// Shows the theme's chevron icon on `button`, pointing `direction`, `side` pixels wide, in the
// theme's icon colour; the button's text, kind and tool tip stay. No arrow of the platform's style
// (QToolButton::setArrowType) stands on a screen: arrows, chevrons and plus signs are icons.
void setChevron(QAbstractButton *button, Chevron direction, int side = 24);

// The gap between buttons that stand side by side (a form's "Save" and "Save & Create New").
inline constexpr int kButtonGap = 12;

// A row for buttons side by side, with `margins` around it: they keep kButtonGap apart,
// whichever layout the row goes into (a row's own spacing would follow its parent's, often 0).
QHBoxLayout *buttonRow(const QMargins &margins);

} // namespace core::ui
