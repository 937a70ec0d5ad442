#include "core/ui/fields/ScrollingText.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <utility>

namespace core::ui {

namespace {

// How far one notch of the wheel moves the text, in pixels per line of a scroll.
constexpr int kWheelLine = 20;

} // namespace

ScrollingText::ScrollingText(QWidget *parent)
    : ScrollingText(QString(), parent)
{}

ScrollingText::ScrollingText(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setTextInteractionFlags(Qt::NoTextInteraction);
}

int ScrollingText::textWidth() const
{
    // Rounded up: a width rounded down is a fraction short, and the last letter would be cut.
    return int(std::ceil(QFontMetricsF(font()).horizontalAdvance(text())));
}

QRect ScrollingText::textRect() const
{
    return contentsRect().adjusted(margin(), margin(), -margin(), -margin());
}

int ScrollingText::maxOffset() const
{
    return std::max(0, textWidth() - textRect().width());
}

int ScrollingText::offset() const
{
    if (m_offsetText != text())
        return 0;
    return std::clamp(m_offset, 0, maxOffset());
}

void ScrollingText::setOffset(int offset)
{
    const int before = this->offset();
    m_offsetText = text();
    m_offset = std::clamp(offset, 0, maxOffset());
    if (m_offset != before)
        update();
}

bool ScrollingText::canScroll(bool towardsEnd) const
{
    return towardsEnd ? offset() < maxOffset() : offset() > 0;
}

QSize ScrollingText::sizeHint() const
{
    const QMargins m = contentsMargins();
    return {textWidth() + m.left() + m.right() + 2 * margin(), QLabel::sizeHint().height()};
}

QSize ScrollingText::minimumSizeHint() const
{
    return {0, QLabel::minimumSizeHint().height()};
}

void ScrollingText::paintEvent(QPaintEvent *event)
{
    if (maxOffset() == 0) {
        QLabel::paintEvent(event);
        return;
    }
    // Too wide for its place: the line from its start, moved by the offset and cut at the place.
    QPainter p(this);
    drawFrame(&p);
    const QRect place = textRect();
    p.setClipRect(place);
    const QRect line(place.left() - offset(), place.top(), textWidth(), place.height());
    style()->drawItemText(&p, line, Qt::AlignLeft | (alignment() & Qt::AlignVertical_Mask), palette(), isEnabled(),
                          text(), foregroundRole());
}

void ScrollingText::mousePressEvent(QMouseEvent *event)
{
    // The press goes on to what holds the text, as a label's does; the moves that follow still
    // come here first, and a drag that scrolls the text keeps them.
    m_pressed = event->button() == Qt::LeftButton && maxOffset() > 0;
    m_dragging = false;
    m_pressAt = event->position().toPoint();
    m_pressOffset = offset();
    QLabel::mousePressEvent(event);
}

void ScrollingText::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (m_pressed && !m_dragging) {
        const QPoint moved = at - m_pressAt;
        const int slop = QApplication::startDragDistance();
        if (std::abs(moved.y()) > slop && std::abs(moved.y()) >= std::abs(moved.x())) {
            m_pressed = false; // up or down: not the text's
        } else if (std::abs(moved.x()) > slop) {
            // Pulled to the left, the text moves on towards its end. A text that cannot move that
            // way leaves the drag to what holds it.
            m_dragging = canScroll(moved.x() < 0);
            m_pressed = m_dragging;
            m_pressAt = at;
            m_pressOffset = offset();
        }
    }
    if (!m_dragging) {
        QLabel::mouseMoveEvent(event);
        return;
    }
    setOffset(m_pressOffset - (at.x() - m_pressAt.x()));
    event->accept();
}

void ScrollingText::mouseReleaseEvent(QMouseEvent *event)
{
    const bool dragged = std::exchange(m_dragging, false);
    m_pressed = false;
    if (!dragged) {
        QLabel::mouseReleaseEvent(event); // a tap: it goes on as a label's does
        return;
    }
    // The end of a drag is no tap on what holds the text.
    event->accept();
}

void ScrollingText::wheelEvent(QWheelEvent *event)
{
    const QPoint angle = event->angleDelta();
    const QPoint pixels = event->pixelDelta();
    const bool sideways = angle.x() != 0;
    const bool shifted = !sideways && (event->modifiers() & Qt::ShiftModifier);
    const int delta = sideways ? angle.x() : shifted ? angle.y() : 0;
    // Turned down or to the left, the text moves on towards its end.
    if (delta == 0 || !canScroll(delta < 0)) {
        event->ignore();
        return;
    }
    int step = sideways ? pixels.x() : pixels.y();
    if (step == 0)
        step = delta * QApplication::wheelScrollLines() * kWheelLine / 120;
    setOffset(offset() - step);
    event->accept();
}

} // namespace core::ui
