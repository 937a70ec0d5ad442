#pragma once

#include <QLabel>

namespace core::ui {

// One line of plain text, kept whole: where it is wider than its place, a sideways drag or a turn
// of the wheel (a sideways turn, or one with Shift held) scrolls it within the place, between its
// start and its end; no scroll bar is drawn. Where it fits, it stands where its alignment puts it
// and nothing scrolls. A tap, and any press while the text fits, goes on to what holds the text,
// as on a plain label. A new text shows from its start.
//
// It asks for no width of its own (a layout may make it as narrow as it needs to) and prefers the
// width of its whole text.
class ScrollingText : public QLabel
{
    Q_OBJECT
public:
    explicit ScrollingText(QWidget *parent = nullptr);
    explicit ScrollingText(const QString &text, QWidget *parent = nullptr);

    // How far the text is scrolled from its start, in pixels; 0 where it fits.
    int offset() const;
    // The most the text can scroll: how much wider it is than its place.
    int maxOffset() const;
    void setOffset(int offset);
    // Whether the text can still move on towards its end (`towardsEnd`) or back to its start.
    bool canScroll(bool towardsEnd) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    int textWidth() const;
    QRect textRect() const;

    int m_offset = 0;
    // The text the offset was set for: another text starts again from its start.
    QString m_offsetText;
    // A press on a text that overflows, where the drag started, and the offset then.
    bool m_pressed = false;
    bool m_dragging = false;
    QPoint m_pressAt;
    int m_pressOffset = 0;
};

} // namespace core::ui
