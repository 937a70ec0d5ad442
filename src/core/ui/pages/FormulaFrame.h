#pragma once

#include <QString>
#include <QWidget>

class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace core::ui::parts {

// The title bar: the title centred, a close button at the right that closes `screen` without a
// value (on a single tap only with `singleTapClose`), and an empty place of the same size at the left.
// It is 12 % of the window's height tall, taller only where its title needs it.
QWidget *titleBar(QWidget *screen, const QString &title, bool singleTapClose = false);

// The bar under the form with its one button, named "saveBar" and "save": 10 % of the window's
// height tall, taller only where its button needs it.
QWidget *saveBar(QWidget *parent, const QString &label, QPushButton **button);

// Whenever a field inside `scroll` takes the focus, the area scrolls it into view with `share`
// of the window's height free below it, or the field's own share (setFocusRoom).
void keepFocusInView(QScrollArea *scroll, double share);

// The share of the window's height that keepFocusInView leaves free below `field`.
void setFocusRoom(QWidget *field, double share);

// The frame of a formula screen: the title bar over a body of the scrolling form ("form") and,
// with a `saveLabel`, the save bar under it. Without one, `keepRoom` leaves the bar's room empty
// ("saveBarRoom"); otherwise the form takes it. The bars keep their shares of the window whatever
// the form holds. A field taking the focus is scrolled into view with a quarter of
// the window free below it (keepFocusInView).
struct ScreenFrame
{
    QWidget *body = nullptr; // the form and the save bar: what the loader covers
    QScrollArea *scroll = nullptr;
    QVBoxLayout *column = nullptr; // the form's sections go here
    QPushButton *save = nullptr;   // null without a save bar
};
ScreenFrame screenFrame(QWidget *screen, const QString &title, const QString &saveLabel, bool keepRoom,
                        bool singleTapClose = false);

} // namespace core::ui::parts
