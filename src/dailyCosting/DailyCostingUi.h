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
// The band at the top of a screen: a tool button at the left (none when `left` is empty), the
// title in the middle, and the row for controls at the right. Returns the row.
QHBoxLayout *topBar(QVBoxLayout *column, QWidget *screen, const QString &title, QToolButton **left = nullptr);
// A panel of label and value lines on a gradient card; the value labels are named `names`.
QWidget *figuresPanel(const QStringList &labels, const QStringList &names, const QString &objectName,
                      const QString &from, const QString &to, QWidget *parent);
// An icon-only tool button: the icon `name` (core::icon) in `color`, and its tool tip.
QToolButton *iconButton(const QString &name, const QString &toolTip, const QString &objectName, QWidget *parent,
                        const QColor &color = QColor(0x21, 0x21, 0x21));

} // namespace dailyCosting::ui
