#pragma once

#include <QColor>
#include <QString>

class QHBoxLayout;
class QLabel;
class QToolButton;
class QVBoxLayout;
class QWidget;

// The small building blocks the daily costing screens share.
namespace dailyCosting::ui {

// A bordered cell with a centred text, `stretch` shares wide in its row.
QLabel *cell(const QString &text, const QString &objectName, QWidget *parent, bool bold = false);
// A panel of label and value lines on a gradient card; the value labels are named `names`.
// The two panels of figures, each on its own shaded ground: the form's totals and the day's.
enum class Figures { Totals, Day };
QWidget *figuresPanel(const QStringList &labels, const QStringList &names, const QString &objectName, Figures kind,
                      QWidget *parent);
} // namespace dailyCosting::ui
