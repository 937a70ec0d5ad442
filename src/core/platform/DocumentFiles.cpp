#include "core/platform/DocumentFiles.h"

#include "core/platform/Platform.h"

#include <QDir>
#include <QSaveFile>
#include <QTextBoundaryFinder>

namespace core::platform {

namespace {

// Blanks and dots off both ends: Windows drops them from a name.
QString trimmedName(const QString &name)
{
    qsizetype begin = 0;
    qsizetype end = name.size();
    while (begin < end && (name[begin] == u' ' || name[begin] == u'.'))
        ++begin;
    while (end > begin && (name[end - 1] == u' ' || name[end - 1] == u'.'))
        --end;
    return name.mid(begin, end - begin);
}

// Where `name`'s extension starts (its dot), or its size when it has none: a dot followed by one
// to ten letters and digits.
qsizetype extensionStart(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot <= 0 || name.size() - dot - 1 > 10 || dot == name.size() - 1)
        return name.size();
    for (qsizetype i = dot + 1; i < name.size(); ++i)
        if (!name[i].isLetterOrNumber())
            return name.size();
    return dot;
}

// `stem` cut to the bounds, at the end of a whole character (grapheme) so that no surrogate pair,
// UTF-8 sequence or combining mark is split.
QString boundedStem(const QString &stem)
{
    if (stem.size() <= maxNameChars && stem.size() * 3 <= maxNameBytes)
        return stem;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, stem);
    qsizetype kept = 0;
    int chars = 0;
    int bytes = 0;
    qsizetype from = 0;
    for (qsizetype to = graphemes.toNextBoundary(); to > 0; to = graphemes.toNextBoundary()) {
        // The finder may stop between the halves of a surrogate pair.
        if (to < stem.size() && stem[to].isLowSurrogate())
            continue;
        const QStringView piece = QStringView(stem).mid(from, to - from);
        const int pieceChars = int(piece.toUcs4().size());
        const int pieceBytes = int(piece.toUtf8().size());
        if (chars + pieceChars > maxNameChars || bytes + pieceBytes > maxNameBytes)
            break;
        chars += pieceChars;
        bytes += pieceBytes;
        kept = from = to;
    }
    return stem.left(kept);
}

} // namespace

bool isDeviceName(const QString &name)
{
    // The part before the first dot, without the blanks Windows drops from it ("CON .txt" is the
    // device too); the superscript digits and 0 name devices as well.
    const qsizetype dot = name.indexOf(u'.');
    const QString stem = trimmedName(name.left(dot < 0 ? name.size() : dot));
    static const QLatin1String plain[] = {QLatin1String("CON"), QLatin1String("PRN"), QLatin1String("AUX"),
                                          QLatin1String("NUL")};
    for (const QLatin1String &device : plain)
        if (stem.compare(device, Qt::CaseInsensitive) == 0)
            return true;
    if (stem.size() != 4 ||
        !(stem.startsWith(QLatin1String("COM"), Qt::CaseInsensitive) ||
          stem.startsWith(QLatin1String("LPT"), Qt::CaseInsensitive)))
        return false;
    const char16_t n = stem[3].unicode();
    return (n >= u'0' && n <= u'9') || n == u'\u00b9' || n == u'\u00b2' || n == u'\u00b3';
}

QString cleanFileName(const QString &name)
{
    static const QString refused = QStringLiteral("<>:\"/\\|?*");
    QString out;
    out.reserve(name.size());
    for (const QChar c : name)
        out += (c.unicode() < 0x20 || c.unicode() == 0x7f || refused.contains(c)) ? QChar(u'_') : c;
    out = trimmedName(out);
    const qsizetype ext = extensionStart(out);
    const QString stem = out.left(ext);
    const QString bounded = boundedStem(stem);
    if (bounded.size() != stem.size())
        out = trimmedName(bounded) + out.mid(ext);
    return out.isEmpty() || out.startsWith(u'.') || isDeviceName(out) ? QStringLiteral("_") + out : out;
}

QString documentPath(const QString &fileName)
{
    const QString folder = desktop().documentsFolder();
    if (folder.isEmpty())
        return {};
    return folder + u'/' + cleanFileName(fileName);
}

DocumentWrite writeDocument(const QString &fileName, const QByteArray &bytes)
{
    return writeDocument(fileName, 1, [&](int) { return bytes; });
}

DocumentWrite writeDocument(const QString &fileName, int count, const std::function<QByteArray(int)> &piece)
{
    DocumentWrite result;
    result.path = documentPath(fileName);
    if (result.path.isEmpty()) {
        result.error = QStringLiteral("no documents folder");
        return result;
    }
    QDir().mkpath(desktop().documentsFolder());
    QSaveFile file(result.path);
    if (!file.open(QIODevice::WriteOnly)) {
        result.error = file.errorString();
        return result;
    }
    for (int k = 0; k < count; ++k) {
        const QByteArray bytes = piece(k);
        if (file.write(bytes) != bytes.size()) {
            result.error = file.errorString();
            file.cancelWriting();
            return result;
        }
    }
    if (!file.commit()) {
        result.error = file.errorString();
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace core::platform
