#pragma once

#include <QIcon>
#include <QString>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace core::ui::entry {

// Three vertical dots: the row menu's icon.
QIcon moreIcon();

// A microphone in white: the speech button of the entry forms.
QIcon micIcon();

// The top bar of a book screen: the back arrow ("back"), the title ("title") and room at the right
// for the screen's buttons. Returns the bar's row.
QHBoxLayout *topBar(QVBoxLayout *column, QWidget *screen, const QString &title, QToolButton **back);

// The scrolling body of a screen, added to `column`: returns the column of the page inside it,
// `side` pixels from the left and right.
QVBoxLayout *scrollColumn(QVBoxLayout *column, QWidget *screen, int side);

// The white filter button of a list ("filterButton") with its red dot ("filterDot", hidden).
QToolButton *filterButton(QWidget *parent, QLabel **dot);

// A white box button of a form ("dateRow", "timeRow").
QPushButton *boxButton(const QString &name, QWidget *parent);

// One of two toggle buttons (cash in or out, stock in or out): filled in its side's colour while chosen.
void styleToggle(QPushButton *button, bool selected, bool in);

} // namespace core::ui::entry
