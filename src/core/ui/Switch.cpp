/*
 * Draws a checkable button as a sliding switch: a rounded track with a round knob at its left end
 * when off and its right end when on. QAbstractButton keeps the checked state and handles clicks
 * and keys, while paintEvent derives the whole picture from the checked, enabled and focus states.
 * The size hint and the painting share the same constants, so they have to change together.
 */
#include "core/ui/Switch.h"

#include <QPainter>

namespace core::ui {

namespace {
constexpr int kTrackWidth = 36;
constexpr int kTrackHeight = 14;
constexpr int kKnob = 20;
// Room around the knob for the focus halo.
constexpr int kHalo = 4;

const QColor kOn(0x3f, 0x51, 0xb5);
const QColor kOffTrack(0xbd, 0xbd, 0xbd);
const QColor kOffKnob(0xfa, 0xfa, 0xfa);
const QColor kDisabled(0xe0, 0xe0, 0xe0);
} // namespace

Switch::Switch(QWidget *parent)
    : QAbstractButton(parent)
{
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize Switch::sizeHint() const
{
    // The knob is 6 wider than the track is high, so it stands out 3 at each end: 36 + 8 + 6 = 50
    // wide, 20 + 8 = 28 high.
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
    const QRectF track(area.left() + (kKnob - kTrackHeight) / 2.0, area.center().y() - kTrackHeight / 2.0,
                       kTrackWidth, kTrackHeight);
    QColor trackColour = on ? kOn : kOffTrack;
    if (on)
        trackColour.setAlphaF(0.5);
    // Comes after the alpha step, so a disabled track is opaque and looks the same on or off; only
    // the knob's place tells them apart.
    if (!enabled)
        trackColour = kDisabled;
    p.setPen(Qt::NoPen);
    p.setBrush(trackColour);
    p.drawRoundedRect(track, kTrackHeight / 2.0, kTrackHeight / 2.0);

    // At the hinted width of 50 the centre lies at x = 14 when off and 36 when on, so a halo of
    // radius 14 just touches the widget's edge.
    const QPointF centre(on ? area.right() - kKnob / 2.0 : area.left() + kKnob / 2.0, area.center().y());
    if (hasFocus() && enabled) {
        QColor halo = on ? kOn : QColor(0x75, 0x75, 0x75);
        halo.setAlphaF(0.2);
        p.setBrush(halo);
        p.drawEllipse(centre, kKnob / 2.0 + kHalo, kKnob / 2.0 + kHalo);
    }
    p.setBrush(!enabled ? kOffTrack : on ? kOn : kOffKnob);
    p.setPen(on && enabled ? Qt::NoPen : QPen(QColor(0, 0, 0, 40), 1));
    // Half a pixel less in radius keeps the 1 pixel outline within the knob's 20 pixels.
    p.drawEllipse(centre, kKnob / 2.0 - 0.5, kKnob / 2.0 - 0.5);
}

} // namespace core::ui
