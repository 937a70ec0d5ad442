// "vorna-raw-picture <picture> <out> [<side>]": writes the picture's pixels as the image reader
// decodes them (with a side, scaled to that many pixels each way as QImage::scaled smoothly scales
// them at run time), after a header of three 32-bit words in the machine's order (width, height, QImage::Format),
// each row whole and without padding. core::rawPicture (core/app/RawPicture.h) reads it back
// without copying.
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3 && argc != 4) {
        std::fputs("usage: vorna-raw-picture <picture> <out> [<side>]\n", stderr);
        return 2;
    }
    QImageReader reader(QFile::decodeName(argv[1]));
    QImage image = reader.read();
    if (image.isNull()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(reader.errorString()));
        return 1;
    }
    if (argc == 4) {
        const int side = QByteArray(argv[3]).toInt();
        if (side <= 0) {
            std::fprintf(stderr, "not a side: %s\n", argv[3]);
            return 2;
        }
        image = image.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    const quint32 header[3] = {quint32(image.width()), quint32(image.height()), quint32(image.format())};
    QSaveFile out(QFile::decodeName(argv[2]));
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "%s: %s\n", argv[2], qPrintable(out.errorString()));
        return 1;
    }
    out.write(reinterpret_cast<const char *>(header), sizeof header);
    const qsizetype row = qsizetype(image.width()) * image.depth() / 8;
    for (int y = 0; y < image.height(); ++y)
        out.write(reinterpret_cast<const char *>(image.constScanLine(y)), row);
    if (!out.commit()) {
        std::fprintf(stderr, "%s: %s\n", argv[2], qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}
