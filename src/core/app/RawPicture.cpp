#include "core/app/RawPicture.h"

#include <QResource>
#include <cstring>

#ifdef Q_OS_UNIX
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace core {

namespace {

struct Span
{
    const uchar *data;
    qint64 size;
};

// The last image over a picture's bytes is gone: the whole pages they fill are let go. They are
// the program's own read-only pages, read again from its file should the picture be drawn again.
void letGo(void *info)
{
    auto *span = static_cast<Span *>(info);
#ifdef Q_OS_UNIX
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
    const quintptr from = (quintptr(span->data) + page - 1) / page * page;
    const quintptr to = (quintptr(span->data) + quintptr(span->size)) / page * page;
    if (page > 0 && to > from)
        madvise(reinterpret_cast<void *>(from), to - from, MADV_DONTNEED);
#endif
    delete span;
}

} // namespace

QImage rawPicture(const QString &resource)
{
    const QResource file(resource);
    if (!file.isValid() || file.compressionAlgorithm() != QResource::NoCompression)
        return {};
    quint32 header[3];
    if (file.size() < qint64(sizeof header))
        return {};
    std::memcpy(header, file.data(), sizeof header);
    const int width = int(header[0]);
    const int height = int(header[1]);
    const auto format = QImage::Format(header[2]);
    if (width <= 0 || height <= 0 || format <= QImage::Format_Invalid || format >= QImage::NImageFormats)
        return {};
    const qint64 row = qint64(width) * QImage::toPixelFormat(format).bitsPerPixel() / 8;
    const uchar *pixels = file.data() + sizeof header;
    // QImage reads its rows in 32-bit words.
    if (row % 4 != 0 || file.size() != qint64(sizeof header) + row * height ||
        reinterpret_cast<quintptr>(pixels) % 4 != 0)
        return {};
    return QImage(pixels, width, height, qsizetype(row), format, letGo, new Span{pixels, row * height});
}

} // namespace core
