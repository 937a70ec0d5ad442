#pragma once

#include <QPixmap>

#include <functional>

class QEvent;
class QPainter;
class QWidget;

namespace core::ui {

// A widget's ground as the style sheet draws it (a field's rounded box, a cell's border), drawn by
// the style once for the widget's size and look and shown from that picture afterwards. A figure
// that changes at every key repaints its ground with it, and the style's rounded boxes cost that
// repaint more than the figure's text (FigureBox, FigureEdit).
class StyledGround
{
public:
    // Paints the ground at the widget's origin; `draw` draws it for the widget when there is no
    // picture of its size and look yet.
    void paint(QPainter &painter, const QWidget *widget, const std::function<void(QPainter &)> &draw);
    // The ground is drawn again at the next paint.
    void reset() { m_picture = QPixmap(); }
    // Whether `event` to the widget may change its ground: a look property, its style, palette,
    // font, enabled or focus state.
    static bool changesLook(const QEvent *event);

    // Draws the styled background of `widget` (its style sheet ground, which the style draws under
    // its paint, QWidget's WA_StyledBackground) from a picture from its second paint on; the style
    // draws it again once after each change of look. A widget's second call does nothing.
    static void takeOver(QWidget *widget);

private:
    QPixmap m_picture;
};

} // namespace core::ui
