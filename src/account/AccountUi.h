#pragma once

#include <QString>

class QFrame;
class QHBoxLayout;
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
// The top bar of a pushed screen: the back arrow "back", which closes `screen`, and the title
// "title" (centred, or after the arrow). Further buttons go at the end of the bar's row.
QFrame *topBar(const QString &title, QWidget *screen, bool centred);
QHBoxLayout *topBarRow(QFrame *bar);

} // namespace account::ui
