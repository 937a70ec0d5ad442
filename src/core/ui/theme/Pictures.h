#pragma once

#include <QImage>
#include <QPixmap>
#include <QUrl>

#include <functional>

class QObject;

namespace core::ui {

// Fetches the picture at `address` and hands it to `done` on the UI thread: a null image when the
// address is not http(s), the download fails or the bytes are no picture. A fetch still on its way
// when `context` goes is aborted, and nothing runs.
void fetchPicture(const QUrl &address, QObject *context, std::function<void(const QImage &)> done);

// The picture cropped to fill a circle `side` pixels across.
QPixmap roundPicture(const QImage &image, int side);

// A person's outline on a grey disc: what a profile picture shows until the real one has come.
QPixmap personPlaceholder(int side);

} // namespace core::ui
