/*
 * Paints a two-state button from its checked, enabled and focus flags; QAbstractButton keeps the
 * state and handles clicks and keys. The size hint and the painting share the same constants, so a
 * change to one measure must suit both.
 */
#include "core/ui/buttons/Switch.h"
#include "core/ui/theme/Theme.h"

#include <QPainter>

namespace core::ui {

namespace {
constexpr int kTrackWidth = 36;
constexpr int kTrackHeight = 14;
constexpr int kKnob = 20;
// Room around the knob for the focus halo.
constexpr int kHalo = 4;

// The switch paints itself in the theme's colours, read as it paints: the band's when on, the
// border's grey track and a white knob when off.
QColor onColour()
{
    return core::ui::colour(core::ui::Colour::Band);
}
QColor offTrack()
{
    return core::ui::colour(core::ui::Colour::Border);
}
QColor offKnob()
{
    return core::ui::colour(core::ui::Colour::OnDark);
}
QColor disabledTrack()
{
    return core::ui::colour(core::ui::Colour::Divider);
}
} // namespace

Switch::Switch(QWidget *parent)
    : QAbstractButton(parent)
{
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    // The track has a constant width while the knob's on position follows the right edge, so a
    // stretched widget would pull the two apart.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize Switch::sizeHint() const
{
    // The knob overhangs the track by 3 at each end: 36 + 8 + 6 = 50 wide, 20 + 8 = 28 high.
    return {kTrackWidth + 2 * kHalo + (kKnob - kTrackHeight), kKnob + 2 * kHalo};
}

QSize Switch::minimumSizeHint() const
{
    return sizeHint();
}

void Switch::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool on = isChecked();
    const bool enabled = isEnabled();
    const QRectF area = QRectF(rect()).adjusted(kHalo, kHalo, -kHalo, -kHalo);
    const QRectF track(area.left() + (kKnob - kTrackHeight) / 2.0, area.center().y() - kTrackHeight / 2.0, kTrackWidth,
                       kTrackHeight);
    QColor trackColour = on ? onColour() : offTrack();
    if (on)
        trackColour.setAlphaF(0.5);
    // Comes after the alpha step, so a disabled track is never half transparent; only the knob's
    // side then tells on from off.
    if (!enabled)
        trackColour = disabledTrack();
    p.setPen(Qt::NoPen);
    p.setBrush(trackColour);
    p.drawRoundedRect(track, kTrackHeight / 2.0, kTrackHeight / 2.0);

    // At the hinted width of 50 the knob's centre lies at x = 14 when off and 36 when on.
    const QPointF centre(on ? area.right() - kKnob / 2.0 : area.left() + kKnob / 2.0, area.center().y());
    if (hasFocus() && enabled) {
        QColor halo = on ? onColour() : core::ui::colour(core::ui::Colour::Icon);
        halo.setAlphaF(0.2);
        p.setBrush(halo);
        p.drawEllipse(centre, kKnob / 2.0 + kHalo, kKnob / 2.0 + kHalo);
    }
    p.setBrush(!enabled ? offTrack() : on ? onColour() : offKnob());
    p.setPen(on && enabled ? Qt::NoPen : QPen(core::ui::withAlpha(core::ui::Colour::Ink, 40), 1));
    // The half pixel keeps the outer edge of the 1-wide outline within the knob's 20.
    p.drawEllipse(centre, kKnob / 2.0 - 0.5, kKnob / 2.0 - 0.5);
}

} // namespace core::ui
