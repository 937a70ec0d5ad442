#pragma once

#include <QColor>
#include <QImage>
#include <QMap>
#include <QRect>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace testsupport {

// The relative luminance of `c`, as the contrast of text against its ground is worked out.
inline double luminance(const QColor &c)
{
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The contrast of two colours, from 1 (the same) to 21 (black on white).
inline double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// `w` as the window draws it: its own painting over what its parents draw under it.
inline QImage drawnPicture(QWidget *w)
{
    QWidget *window = w->window();
    return window->grab(QRect(w->mapTo(window, QPoint(0, 0)), w->size())).toImage();
}

// The colours of a text as it is drawn in `room` of `image`: the ground is the colour most of the
// room shows, the text the colour of its pixels that stand out from the ground the most (the full
// colour of a stroke, where the edges of the letters blend it with the ground), leaving out `skip`
// (a text cursor). No text: the room shows one colour.
struct DrawnText
{
    QColor ground;
    QColor text;
    bool found = false;
    double contrast() const { return testsupport::contrast(text, ground); }
};

inline DrawnText drawnText(const QImage &image, const QRect &room, const QRect &skip = QRect())
{
    DrawnText out;
    const QRect inside = room.intersected(image.rect());
    QMap<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (!skip.contains(x, y))
                ++counts[image.pixel(x, y) | 0xff000000u];
    if (counts.size() < 2)
        return out;
    QRgb ground = counts.firstKey();
    for (auto it = counts.begin(); it != counts.end(); ++it)
        if (it.value() > counts.value(ground))
            ground = it.key();
    out.ground = QColor(ground);
    double best = 1.0;
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        const double c = testsupport::contrast(QColor(it.key()), out.ground);
        if (c > best) {
            best = c;
            out.text = QColor(it.key());
        }
    }
    out.found = best > 1.0;
    return out;
}

// Whether a text drawn as `drawn` is greyed as a hint is, not drawn as a value: it stands out from
// its ground by no more than three quarters of what the window's text (`ink` on a light ground,
// `onDark` on a dark one) does there.
inline bool drawnGreyed(const DrawnText &drawn, const QColor &ink, const QColor &onDark)
{
    const QColor value = luminance(drawn.ground) > 0.4 ? ink : onDark;
    return drawn.contrast() <= 0.75 * contrast(value, drawn.ground);
}

} // namespace testsupport
