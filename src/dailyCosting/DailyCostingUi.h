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
QWidget *figuresPanel(const QStringList &labels, const QStringList &names, const QString &objectName,
                      const QString &from, const QString &to, QWidget *parent);
} // namespace dailyCosting::ui
