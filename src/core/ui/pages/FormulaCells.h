#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace core::ui::parts {

// A labelled read-only figure box named `key`; `*box` receives the box.
QWidget *figureCell(const QString &key, const QString &label, QLineEdit **box);

// Writes a figure box's text in the window's ink rather than the figures' grey.
void setFigureInk(QLineEdit *box);

// Shows `text` in a figure box from its start.
void showFigure(QLineEdit *box, const QString &text);

// The column of a form cell: the label `text`, and under it what the caller adds.
QVBoxLayout *labelledColumn(QWidget *cell, const QString &text);

// Two cells side by side sharing the row; one cell takes it whole, or half with `halfWidth`.
QWidget *row(QWidget *left, QWidget *right = nullptr, bool halfWidth = false);
QWidget *heading(const QString &text);
QWidget *divider();

// A bold centred table cell with a thin border.
QLabel *tableCell(const QString &text, QWidget *parent, bool bold = false);

} // namespace core::ui::parts
