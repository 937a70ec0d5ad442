#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace core::ui {
class FigureBox;
}

// The small building blocks the daily costing screens share.
namespace dailyCosting::ui {

// A bordered cell with a centred text, as wide as its share of its row whatever its text, wrapped
// into as many lines as it needs, or into at most `maxLines`, the last cut with an ellipsis where
// more follows.
QLabel *cell(const QString &text, const QString &objectName, QWidget *parent, bool bold = false, int maxLines = 0);
// The same cell for a figure the form works out as the user types (a row's total pick): on one
// line, cut with an ellipsis where it does not fit; a new figure repaints the cell alone. The
// label is named `objectName`.
core::ui::FigureBox *figureCell(const QString &objectName, QWidget *parent, bool bold = false);
// A panel of label and value lines on a gradient card; the value labels are named `names`, each
// in a figure box (core::ui::FigureBox::holding).
// The two panels of figures, each on its own shaded ground: the form's totals and the day's.
enum class Figures { Totals, Day };
QWidget *figuresPanel(const QStringList &labels, const QStringList &names, const QString &objectName, Figures kind,
                      QWidget *parent);
} // namespace dailyCosting::ui
