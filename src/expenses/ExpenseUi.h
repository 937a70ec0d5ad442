#pragma once

#include <QColor>
#include <QString>

class QHBoxLayout;
class QLabel;
class QToolButton;
class QVBoxLayout;
class QWidget;

// The small drawing helpers of the expenses screens.
namespace expenses::ui {

QLabel *cell(const QString &text, const QString &objectName, QWidget *parent, bool bold = false,
             Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
// The blue top bar with an optional left icon button and a centred title; returns its row.
QHBoxLayout *topBar(QVBoxLayout *column, QWidget *screen, const QString &title, QToolButton **left);
QToolButton *iconButton(const QString &name, const QString &toolTip, const QString &objectName, QWidget *parent,
                        const QColor &color = Qt::white);

} // namespace expenses::ui
