/*
 * Paints cards, icon buttons and letter badges directly with QPainter, and spaces a badge within a
 * row. Each paintEvent asks its PaintColour members for their colours anew, so a change of theme
 * needs a repaint but no new widget. None of them calls its base class's paintEvent, so whatever
 * should be seen must be drawn here.
 */
#include "core/ui/pages/RoundedFrame.h"

#include <QBoxLayout>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace core::ui {

RoundedFrame::RoundedFrame(const PaintColour &background, const PaintColour &border, int radius, QWidget *parent)
    : QFrame(parent)
    , m_background(background)
    , m_border(border)
    , m_radius(radius)
{
    // Keeps a layout's children off the one-pixel border.
    setContentsMargins(1, 1, 1, 1);
}

void RoundedFrame::setLook(const PaintColour &background, const PaintColour &border, int radius)
{
    m_background = background;
    m_border = border;
    m_radius = radius;
    update();
}

void RoundedFrame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(m_border.get(), 1));
    p.setBrush(m_background.get());
    // A pen is centred on its path, so the half-pixel inset keeps the border whole: at width 100
    // the path runs from 0.5 to 99.5 and the line covers 0 to 1 and 99 to 100.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), m_radius, m_radius);
}

RoundedIconButton::RoundedIconButton(const PaintColour &fill, int radius, int side, QWidget *parent)
    : QToolButton(parent)
    , m_fill(fill)
    , m_radius(radius)
    , m_side(side)
{
    // It draws its ground and its icon itself; nothing of the platform's look shows.
    setProperty("paintsItself", true);
}

QSize RoundedIconButton::sizeHint() const
{
    return {m_side, m_side};
}

void RoundedIconButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(m_fill.get());
    p.drawRoundedRect(QRectF(rect()), m_radius, m_radius);
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    // Moves the icon's rectangle from centre to centre: a 24 pixel icon in a 40 pixel button goes
    // from 11 to 19, which leaves 8 pixels on each side.
    icon().paint(&p, QRect(QPoint(), iconSize()).translated(rect().center() - QRect(QPoint(), iconSize()).center()),
                 Qt::AlignCenter, mode);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}

RoundBadge::RoundBadge(const QString &text, const PaintColour &fill, const PaintColour &textColor, int side,
                       QWidget *parent)
    : QLabel(text, parent)
    , m_fill(fill)
    , m_text(textColor)
{
    setAlignment(Qt::AlignCenter);
    setFixedSize(side, side);
}

void RoundBadge::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(m_fill.get());
        p.drawEllipse(QRectF(rect()));
        p.restore();
    }
    // The letter as a label draws it, in the badge's own colour.
    QPalette ink = palette();
    // Only this local copy of the palette changes, not the widget's own.
    ink.setColor(QPalette::WindowText, m_text.get());
    style()->drawItemText(&p, contentsRect(), int(alignment()), ink, isEnabled(), text(), QPalette::WindowText);
}

void addBadge(QBoxLayout *line, QWidget *badge)
{
    line->addWidget(badge);
    // Tops the line's spacing up to the gap: a spacing of 8 gets 4 more, a negative one counts as
    // 0 and gets 12, and from 12 up nothing is added.
    line->addSpacing(std::max(0, kBadgeGap - std::max(0, line->spacing())));
}

} // namespace core::ui
