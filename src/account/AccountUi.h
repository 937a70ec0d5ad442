#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// Building blocks shared by the account screens.
namespace account::ui {

// A white page that takes the focus when it is tapped outside its fields.
void whitePage(QWidget *page);
// The dark main button of a form, `width` pixels wide; it never takes the focus itself.
QPushButton *mainButton(const QString &text, const QString &name, int width, QWidget *parent);
// The client's logo in a square of `side` pixels.
QLabel *logo(int side, QWidget *parent);
void setPicture(QLabel *label, const QString &resource, int side);

} // namespace account::ui
