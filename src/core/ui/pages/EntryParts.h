#pragma once

#include "core/ui/theme/LookKinds.h"
#include "core/ui/buttons/TapCard.h"
#include <optional>

#include <QColor>
#include <QFrame>
#include <QIcon>
#include <QList>
#include <QMargins>
#include <QPair>
#include <QString>
#include <functional>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;

// The building blocks of the cash and stock entry screens: entry lists with their day headers and
// totals, entry cards and details, and the bars and buttons around them.
namespace core::ui::entry {

// A card of a book list that reports a tap anywhere on it but on its buttons, on `background`.
core::ui::TapCard *tapCard(const QString &name, core::ui::Colour ground);

// The circular mark with the first character of a name.
QLabel *letterMark(const QString &name, QWidget *parent);
// Three vertical dots: the row menu's icon.
QIcon moreIcon();
// A microphone in white: the speech button of the entry forms.
QIcon micIcon();
// The top bar of a book screen: the back arrow ("back"), the title ("title") and room at the right
// for the screen's buttons. Returns the bar's row.
QHBoxLayout *topBar(QVBoxLayout *column, QWidget *screen, const QString &title, QToolButton **back);
// A label with an object name and a style.
QLabel *label(const QString &text, const QString &name, QWidget *parent);
// How a label of a list row differs from the text around it: its colour (none: the same), its
// weight (a QFont::Weight, 0: the same), its size in pixels (0: the same) and the room around its
// text. Rows use it instead of a style sheet of their own, which costs a parse and a polish of the
// label in every row.
struct LabelLook
{
    std::optional<core::ui::Tone> tone = {};
    int weight = 0;
    int pixelSize = 0;
    QMargins padding = {};
};
QLabel *label(const QString &text, const QString &name, QWidget *parent, const LabelLook &look);
// Positions of `keys` gathered by key: keys greatest first (plain text order), positions in
// their order within a key. The day headers of the entry lists.
QList<QPair<QString, QList<int>>> groupByKey(const QStringList &keys);
// The net balance bar and the box of total in and total out over an entry list.
QWidget *totalsPanel(const QString &totalIn, const QString &totalOut, const QString &netBalance);
// A text between two short grey rules ("Showing 3 entries").
QWidget *countLine(const QString &text, const QString &name);
// A box of a caption at the left and, at the right, a name over the moment ("<key>Box",
// "<key>Label", "<key>Name", "<key>On").
QWidget *whoBox(const QString &caption, const QString &name, const QString &moment, const QString &key,
                QWidget *parent);
// The scrolling body of a screen, added to `column`: returns the column of the page inside it,
// `side` pixels from the left and right.
QVBoxLayout *scrollColumn(QVBoxLayout *column, QWidget *screen, int side);
// The three dots of an entry's details ("entryMenu") with the menu's "Delete Entry" ("deleteEntry"),
// which runs `onDelete` while `context` exists. It keeps its room when hidden.
QToolButton *entryMenuButton(QWidget *parent, QObject *context, std::function<void()> onDelete);
// The tinted card of an entry's details ("entryCard"): cash or stock in, or out.
QFrame *entryCardFrame(bool in, QWidget *parent);
// "Edit Entry" with its icon ("editEntry") and the bar "VIEW EDIT HISTORY" ("viewEditHistory").
QPushButton *editEntryButton(QWidget *parent);
QPushButton *historyButton(QWidget *parent);
// The right side of an entry card: the amount over "Balance:" and the balance, or the amount
// when the balance is empty ("amount_<n>", "balance_<n>").
QVBoxLayout *amountAndBalance(const QString &amount, const QString &balance, const QString &n, bool in, QWidget *card);
// A card of an entry list in its margins, as the list holds it.
QWidget *padded(QWidget *card);
// The white filter button of a list ("filterButton") with its red dot ("filterDot", hidden).
QToolButton *filterButton(QWidget *parent, QLabel **dot);
// A white box button of a form ("dateRow", "timeRow").
QPushButton *boxButton(const QString &name, QWidget *parent);
// One of two toggle buttons (cash in or out, stock in or out): filled in its side's colour while chosen.
void styleToggle(QPushButton *button, bool selected, bool in);

} // namespace core::ui::entry
