#pragma once

#include <QString>

class QPushButton;
class QVBoxLayout;
class QWidget;

// The small pieces the sales and grey stock screens share.
namespace sales::ui {

// A white card with a thin border, its object name `name`.
QWidget *card(const QString &name, QWidget *parent = nullptr);
// The wide button of a form's bottom bar ("save"), added at the end of `column`.
QPushButton *saveButton(const QString &text, QWidget *parent, QVBoxLayout *column);
// A summary tile: a picture over a label over a value.
QWidget *tile(const QString &picture, const QString &caption, const QString &value, const QString &name,
              QWidget *parent);

} // namespace sales::ui
