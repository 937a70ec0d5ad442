#include "shell/HomeIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>

namespace shell::HomeIcons {

QIcon icon(Kind kind, const QColor &color, int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(color, std::max(1.5, size / 12.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    const double s = size;
    switch (kind) {
    case Kind::Menu:
        for (double y : {0.28, 0.5, 0.72})
            p.drawLine(QPointF(s * 0.18, s * y), QPointF(s * 0.82, s * y));
        break;
    case Kind::Funnel: {
        QPainterPath path;
        path.moveTo(s * 0.15, s * 0.2);
        path.lineTo(s * 0.85, s * 0.2);
        path.lineTo(s * 0.58, s * 0.52);
        path.lineTo(s * 0.58, s * 0.8);
        path.lineTo(s * 0.42, s * 0.72);
        path.lineTo(s * 0.42, s * 0.52);
        path.closeSubpath();
        p.drawPath(path);
        break;
    }
    case Kind::Calendar:
        p.drawRoundedRect(QRectF(s * 0.15, s * 0.22, s * 0.7, s * 0.62), 2, 2);
        p.drawLine(QPointF(s * 0.15, s * 0.4), QPointF(s * 0.85, s * 0.4));
        p.drawLine(QPointF(s * 0.33, s * 0.12), QPointF(s * 0.33, s * 0.28));
        p.drawLine(QPointF(s * 0.67, s * 0.12), QPointF(s * 0.67, s * 0.28));
        break;
    case Kind::Cross:
        p.drawLine(QPointF(s * 0.25, s * 0.25), QPointF(s * 0.75, s * 0.75));
        p.drawLine(QPointF(s * 0.75, s * 0.25), QPointF(s * 0.25, s * 0.75));
        break;
    case Kind::YarnStock: // a cone of yarn
        p.drawEllipse(QRectF(s * 0.3, s * 0.12, s * 0.4, s * 0.16));
        p.drawLine(QPointF(s * 0.3, s * 0.2), QPointF(s * 0.18, s * 0.82));
        p.drawLine(QPointF(s * 0.7, s * 0.2), QPointF(s * 0.82, s * 0.82));
        p.drawLine(QPointF(s * 0.18, s * 0.82), QPointF(s * 0.82, s * 0.82));
        for (double y : {0.42, 0.62})
            p.drawLine(QPointF(s * (0.26 - (y - 0.42) * 0.2), s * y), QPointF(s * (0.74 + (y - 0.42) * 0.2), s * y));
        break;
    case Kind::BeamStock: // a beam seen from the side
        p.drawEllipse(QRectF(s * 0.1, s * 0.25, s * 0.2, s * 0.5));
        p.drawEllipse(QRectF(s * 0.7, s * 0.25, s * 0.2, s * 0.5));
        p.drawLine(QPointF(s * 0.2, s * 0.35), QPointF(s * 0.8, s * 0.35));
        p.drawLine(QPointF(s * 0.2, s * 0.65), QPointF(s * 0.8, s * 0.65));
        break;
    case Kind::BeamLoad: // a beam over the loom's frame
        p.drawEllipse(QRectF(s * 0.2, s * 0.12, s * 0.6, s * 0.22));
        p.drawLine(QPointF(s * 0.15, s * 0.5), QPointF(s * 0.85, s * 0.5));
        p.drawLine(QPointF(s * 0.25, s * 0.5), QPointF(s * 0.25, s * 0.88));
        p.drawLine(QPointF(s * 0.75, s * 0.5), QPointF(s * 0.75, s * 0.88));
        break;
    case Kind::Efficiency: // a gauge
        p.drawArc(QRectF(s * 0.12, s * 0.2, s * 0.76, s * 0.76), 0, 180 * 16);
        p.drawLine(QPointF(s * 0.5, s * 0.58), QPointF(s * 0.72, s * 0.36));
        p.drawLine(QPointF(s * 0.12, s * 0.58), QPointF(s * 0.88, s * 0.58));
        break;
    }
    return QIcon(pm);
}

} // namespace shell::HomeIcons
