#pragma once

#include <QColor>
#include <QString>

class QPushButton;
class QWidget;

namespace core::ui {

// How far a button floating at a page's foot stands in from the page's right and bottom edges.
inline constexpr int kFootMargin = 16;

// The least room a list keeps under its last row for the round add button floating over it:
// the button with a margin above and below.
inline constexpr int kFootRoom = 56 + 2 * kFootMargin;

// Floats `widget` over its parent at the lower right, `margin` in from the right and bottom
// edges, above the children the parent has so far (the list it stands over). It keeps that
// place as the parent resizes and as its own size changes; one whose size is not fixed takes
// its size hint (a pill whose text changes). The list under it ends with room for it
// (PagedListView::setBottomShare), so that it covers none of the last row's controls. With
// `area`, a part of the parent (a body over a bar), at the lower right of that part instead.
// Floating a widget again takes the place of its earlier float.
void floatAtFoot(QWidget *widget, int margin = kFootMargin, QWidget *area = nullptr);

// Floats `widget` over its parent just above `below`, a button floating at a foot inside that
// parent (a choice over its add toggle), their right edges in line and kButtonGap apart; it
// follows `below` as that one moves or changes its size.
void floatAbove(QWidget *widget, QWidget *below);

// The round add button ("addButton") of a listing screen, floating at the foot of `page`: the
// white icon `icon` with its tool tip, on the kit's blue or on `fill`.
QPushButton *roundAddButton(QWidget *page, const QString &icon, const QString &toolTip, const QColor &fill = {});

} // namespace core::ui
