#pragma once

#include <QString>

class QLabel;
class QWidget;

// The logo and header of the account screens.
namespace account::ui {

// The client's logo in a square of `side` pixels.
QLabel *logo(int side, QWidget *parent);
void setPicture(QLabel *label, const QString &resource, int side);
// The logo made a fifth of the page's height.
void fitLogo(QLabel *logo, int pageHeight);
// The dark header of a screen that cannot be left: only its bold title, `titleName`.
QWidget *titleHeader(const QString &name, const QString &title, const QString &titleName, QWidget *parent);
} // namespace account::ui
