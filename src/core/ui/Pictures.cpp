/*
 * Loads pictures from the web without blocking and draws round pixmaps. fetchPicture() hands a
 * decoded image, or a null one on failure, to its callback; roundPicture() crops an image to a
 * circle, and personPlaceholder() paints a neutral figure of the same shape and size for use
 * without a picture.
 */
#include "core/ui/Pictures.h"

#include "core/api/APIService.h"
#include "core/app/Durations.h"
#include "core/platform/Platform.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include <memory>

namespace core {

// The callback runs at most once and never before this function returns. With a null context, or
// one destroyed in the meantime, it does not run at all.
void fetchPicture(const QUrl &address, QObject *context, std::function<void(const QImage &)> done)
{
    if (!context)
        return;
    QPointer<QObject> ctx(context);
    if (!platform::isWebAddress(address)) {
        // Queued, so that a refused address answers later, just as a real request does.
        QMetaObject::invokeMethod(context, [ctx, done] {
            if (ctx && done)
                done(QImage());
        }, Qt::QueuedConnection);
        return;
    }
    QNetworkRequest request(address);
    request.setTransferTimeout(Durations::ms(Durations::requestTimeout));
    // Redirects may not leave http(s).
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = APIService::network().get(request);
    // A widget still answers to a guarded pointer while it sends `destroyed`, and the abort
    // finishes the reply at once: the flag keeps `done` off the object being torn down.
    auto gone = std::make_shared<bool>(false);
    QObject::connect(context, &QObject::destroyed, reply, [reply, gone] {
        *gone = true;
        reply->abort();
    });
    // Bound to the reply and not to the context, so that the reply is deleted even when the
    // context has gone.
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, ctx, done, gone] {
        reply->deleteLater();
        if (*gone || !ctx || !done)
            return;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        QImage image;
        // A network error, another status or undecodable data leaves the image null.
        if (reply->error() == QNetworkReply::NoError && status == 200)
            image.loadFromData(reply->readAll());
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
    // Fills the square and cuts the overhang evenly: a 200 by 100 image with side 50 becomes 100
    // by 50 and is drawn from x -25. A null image leaves the result transparent.
    const QImage filled = image.scaled(side, side, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    p.drawImage(QPoint((side - filled.width()) / 2, (side - filled.height()) / 2), filled);
    return out;
}

QPixmap personPlaceholder(int side)
{
    QPixmap out(side, side);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd6, 0xdb, 0xe0));
    p.drawEllipse(0, 0, side, side);
    QPainterPath circle;
    circle.addEllipse(0, 0, side, side);
    // The clip is needed for the lower ellipse: with side 100 it runs from y 60 to 120, past the
    // disc's edge.
    p.setClipPath(circle);
    p.setBrush(QColor(0x9a, 0xa4, 0xae));
    p.drawEllipse(QRectF(side * 0.32, side * 0.18, side * 0.36, side * 0.36));
    p.drawEllipse(QRectF(side * 0.14, side * 0.60, side * 0.72, side * 0.60));
    return out;
}

} // namespace core
