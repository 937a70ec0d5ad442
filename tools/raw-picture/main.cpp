// "vorna-raw-picture <picture> <out>": writes the picture's pixels as the image reader decodes them,
// after a header of three 32-bit words in the machine's order (width, height, QImage::Format),
// each row whole and without padding. core::rawPicture (core/app/RawPicture.h) reads it back
// without copying.
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fputs("usage: vorna-raw-picture <picture> <out>\n", stderr);
        return 2;
    }
    QImageReader reader(QFile::decodeName(argv[1]));
    const QImage image = reader.read();
    if (image.isNull()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(reader.errorString()));
        return 1;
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
