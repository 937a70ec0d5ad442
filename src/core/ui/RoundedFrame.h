#pragma once

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QToolButton>

class QBoxLayout;

namespace core::ui {

// A frame that paints itself as a rounded card: its background, a one-pixel border and the
// corner radius. List rows are built from it instead of a style sheet of their own, which costs a
// parse and a polish of every widget inside each row. The border is inside the frame's contents
// margins, as a style sheet's border is.
class RoundedFrame : public QFrame
{
public:
    RoundedFrame(const QColor &background, const QColor &border, int radius, QWidget *parent = nullptr);
    void setLook(const QColor &background, const QColor &border, int radius);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_background;
    QColor m_border;
    int m_radius;
};

// An icon button on a filled rounded square `side` pixels wide, its icon in the middle.
class RoundedIconButton : public QToolButton
{
public:
    RoundedIconButton(const QColor &fill, int radius, int side, QWidget *parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fill;
    int m_radius;
    int m_side;
};

// Gives `widget` and the labels inside it that have no colour of their own the text colour
// `color`, through the palette: no style sheet to parse and polish.
void setTextColor(QWidget *widget, const QColor &color);

// A round badge of `side` pixels filled with `fill`, its text (a letter) in the middle in `textColor`.
class RoundBadge : public QLabel
{
public:
    RoundBadge(const QString &text, const QColor &fill, const QColor &textColor, int side, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fill;
};

// The room between a row's letter badge and the text beside it.
inline constexpr int kBadgeGap = 12;

// Adds `badge` to `line` with kBadgeGap after it, whatever spacing the line has.
void addBadge(QBoxLayout *line, QWidget *badge);

} // namespace core::ui
