#pragma once

#include <QImage>
#include <QString>

namespace core {

// A picture compiled in as its pixels (the build's vorna-raw-picture writes them from a PNG): the
// image over the resource's own bytes, with no decoding and no copy; once the last copy of that
// image is gone, the pages of those bytes leave the resident memory. Null when `resource` is
// missing, compressed or not such a picture.
QImage rawPicture(const QString &resource);

} // namespace core
