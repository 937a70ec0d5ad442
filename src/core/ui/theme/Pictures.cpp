/*
 * Fetches pictures over HTTP and draws the round ones that rows and profiles show. A fetch decodes
 * the answer's bytes into a QImage, which roundPicture can then crop to a disc; personPlaceholder
 * gives a disc of the same size to show meanwhile. The fetch reports each failure as a null image,
 * so callers check for that before drawing.
 */
#include "core/ui/theme/Pictures.h"

#include "core/app/Durations.h"
#include "core/net/Http.h"
#include "core/platform/Platform.h"
#include "core/ui/theme/SharedPictures.h"
#include "core/ui/theme/Theme.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace core::ui {

void fetchPicture(const QUrl &address, QObject *context, std::function<void(const QImage &)> done)
{
    // Without a context nothing is fetched and `done` is not called.
    if (!context)
        return;
    QPointer<QObject> ctx(context);
    if (!platform::isWebAddress(address)) {
        // Queued, so that even a refused address is answered after fetchPicture has returned, not
        // from inside the call.
        QMetaObject::invokeMethod(
            context,
            [ctx, done] {
                if (ctx && done)
                    done(QImage());
            },
            Qt::QueuedConnection);
        return;
    }
    HttpRequest request;
    request.url = address;
    request.timeoutMs = Durations::requestTimeoutMs();
    // The context's end aborts the fetch.
    http::send(request, context, [ctx, done](const HttpAnswer &answer) {
        if (!ctx || !done)
            return;
        QImage image;
        if (answer.error.isEmpty() && answer.status == 200)
            image.loadFromData(answer.body);
        done(image);
    });
}

QPixmap roundPicture(const QImage &image, int side)
{
    QPixmap out(side, side);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath circle;
    circle.addEllipse(0, 0, side, side);
    p.setClipPath(circle);
    // The shorter side fills the circle and the longer one overflows evenly: a 200 x 100 image at
    // side 50 becomes 100 x 50 and is drawn from x = -25.
    const QImage filled = image.scaled(side, side, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    p.drawImage(QPoint((side - filled.width()) / 2, (side - filled.height()) / 2), filled);
    return out;
}

static QPixmap drawPersonPlaceholder(int side)
{
    QPixmap out(side, side);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(core::ui::colour(core::ui::Colour::QuietGround));
    p.drawEllipse(0, 0, side, side);
    QPainterPath circle;
    circle.addEllipse(0, 0, side, side);
    p.setClipPath(circle);
    p.setBrush(core::ui::colour(core::ui::Colour::Disabled));
    p.drawEllipse(QRectF(side * 0.32, side * 0.18, side * 0.36, side * 0.36));
    // The shoulders reach below the disc (at side 100, from 60 to 120), and the clip cuts them to
    // its edge.
    p.drawEllipse(QRectF(side * 0.14, side * 0.60, side * 0.72, side * 0.60));
    return out;
}

// One per size, shared by every row that waits for its picture.
QPixmap personPlaceholder(int side)
{
    return sharedPixmap(QStringLiteral("placeholder:person:%1").arg(side),
                        [side] { return drawPersonPlaceholder(side); });
}

} // namespace core::ui
