#pragma once

#include "core/ui/theme/Theme.h"

#include <QColor>
#include <QFrame>

#include <optional>
#include <QLabel>
#include <QToolButton>

class QBoxLayout;

namespace core::ui {

// A colour a widget paints itself: a role of the theme, read as it paints so that it follows the
// scheme, or a colour of its own (a printed page's, a tint of no role).
class PaintColour
{
public:
    PaintColour(Colour role)
        : m_role(role)
    {}
    PaintColour(const QColor &fixed)
        : m_fixed(fixed)
    {}
    QColor get() const { return m_role ? colour(*m_role) : m_fixed; }

private:
    std::optional<Colour> m_role;
    QColor m_fixed;
};

// A frame that paints itself as a rounded card: its background, a one-pixel border and the
// corner radius. List rows are built from it instead of a style sheet of their own, which costs a
// parse and a polish of every widget inside each row. The border is inside the frame's contents
// margins, as a style sheet's border is.
class RoundedFrame : public QFrame
{
public:
    RoundedFrame(const PaintColour &background, const PaintColour &border, int radius, QWidget *parent = nullptr);
    void setLook(const PaintColour &background, const PaintColour &border, int radius);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PaintColour m_background;
    PaintColour m_border;
    int m_radius;
};

// An icon button on a filled rounded square `side` pixels wide, its icon in the middle.
class RoundedIconButton : public QToolButton
{
public:
    RoundedIconButton(const PaintColour &fill, int radius, int side, QWidget *parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PaintColour m_fill;
    int m_radius;
    int m_side;
};

// A round badge of `side` pixels filled with `fill`, its text (a letter) in the middle in `textColor`,
// both painted by the badge itself.
class RoundBadge : public QLabel
{
public:
    RoundBadge(const QString &text, const PaintColour &fill, const PaintColour &textColor, int side,
               QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PaintColour m_fill;
    PaintColour m_text;
};

// The room between a row's letter badge and the text beside it.
inline constexpr int kBadgeGap = 12;

// Adds `badge` to `line` with kBadgeGap after it, whatever spacing the line has.
void addBadge(QBoxLayout *line, QWidget *badge);

} // namespace core::ui
