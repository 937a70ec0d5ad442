#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QLabel;

namespace core::ui {

// The client's icons and pictures, all from the resources.
//
// `name` is either an icon of the bundled set, by its file name in assets/icons/ without ".svg"
// ("arrow_back", "home_outlined"), or a picture name that screens ask for
// ("assets/images/back.png"), which the picture table (PictureTable.cpp) turns into an icon of
// the set or into a picture of the client's own (the logo, the illustrations).
//
// Icons of the set are drawn in `color` at any size (disabled: the same colour, faded); pictures
// of our own keep their colours. A name that is neither gives a null icon and a warning
// "Could not find icon ..." (the gallery test fails on it).
// Without a colour, an icon is drawn in the theme's ink.
QIcon icon(const QString &name, const QColor &color = {});
QPixmap iconPixmap(const QString &name, int side, const QColor &color = {});

// An icon-only button: the icon `name` in `color` at `side` pixels, no text, and `toolTip` as its
// tool tip and accessible name.
void setIconButton(QAbstractButton *button, const QString &name, const QColor &color, const QString &toolTip,
                   int side = 24);
// A label showing the icon `name` in `color` at `side` pixels.
void setIconLabel(QLabel *label, const QString &name, const QColor &color, int side = 24);

// True when `name` is an icon of the set or a picture name of the table.
bool hasIcon(const QString &name);

// The resource path `name` resolves to (":/icons/arrow_back.svg", ":/images/otp.png"); empty
// when unknown.
QString iconPath(const QString &name);

// Every picture name of the table, for the tests and the gallery.
QStringList pictureNames();

namespace pictures {

// One row of the picture table: a picture name and what stands for it, an icon of the set by
// name or a picture of our own by its resource path (":/images/...").
struct Row
{
    const char *picture;
    const char *icon;
};

// The table's rows (PictureTable.cpp).
const Row *rows(int *count);

} // namespace pictures

} // namespace core::ui
