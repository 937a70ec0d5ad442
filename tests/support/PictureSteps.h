#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace testsupport {

// The pixels of `part` in a picture of its whole window.
inline QImage pixelsOf(const QImage &window, const QWidget *part)
{
    const QPoint at = part->mapTo(part->window(), QPoint(0, 0));
    return window.copy(QRect(at, part->size())).convertToFormat(QImage::Format_ARGB32);
}

// The first pixel where two pictures of one size differ, as "x,y by step", or empty. Within
// `corner` pixels of a corner, where a rounded border's antialiased pixels lie, they may differ by
// two steps of a channel: a box drawn onto its picture and the picture onto the page round the
// blend of the border over the fill differently from the same box drawn onto the page.
inline QString firstDifference(const QImage &a, const QImage &b, int corner)
{
    if (a.size() != b.size())
        return QStringLiteral("sizes");
    const auto inCorner = [&](int x, int y) {
        return (x < corner || x >= a.width() - corner) && (y < corner || y >= a.height() - corner);
    };
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int step = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                       std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            if (step > (inCorner(x, y) ? 2 : 0))
                return QStringLiteral("%1,%2 by %3").arg(x).arg(y).arg(step);
        }
    return {};
}

} // namespace testsupport
