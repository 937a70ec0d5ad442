#include "core/platform/DocumentFiles.h"

#include "core/platform/Platform.h"

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTextBoundaryFinder>
#include <QThreadPool>

#include <algorithm>
#include <vector>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>
#endif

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

// The earlier file of a name, held open while the new one takes its place: the rename then only
// takes its name away, and its blocks are freed when this last handle goes, on a thread of the
// pool once the save has returned, instead of within the rename (freeing a report's blocks took
// about as long as flushing the new file). Nothing is held where it cannot be opened for
// reading, nor on Windows, which does not replace a file that is open.
class EarlierFile
{
public:
#if defined(Q_OS_UNIX)
    // Not blocking, should the name be a pipe.
    explicit EarlierFile(const QString &path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK))
    {}
    ~EarlierFile()
    {
        if (m_fd < 0)
            return;
        const int fd = m_fd;
        QThreadPool::globalInstance()->start([fd] { ::close(fd); });
    }
#else
    explicit EarlierFile(const QString &) {}
#endif
    EarlierFile(const EarlierFile &) = delete;
    EarlierFile &operator=(const EarlierFile &) = delete;

#if defined(Q_OS_UNIX)
private:
    const int m_fd;
#endif
};

// Writes `pieces` one after another into the open `file`, in one gathering write where the system
// has one (a write a piece took about half as long again as one write of them all); `error` is set
// to the text the file's own write gives a failure.
bool writePieces(QSaveFile &file, const QByteArrayList &pieces, QString &error)
{
#if defined(Q_OS_UNIX)
    const int fd = file.handle();
    if (pieces.size() > 1 && fd >= 0) {
        std::vector<iovec> parts;
        parts.reserve(size_t(pieces.size()));
        for (const QByteArray &bytes : pieces)
            if (!bytes.isEmpty())
                parts.push_back({const_cast<char *>(bytes.constData()), size_t(bytes.size())});
        size_t at = 0;
        while (at < parts.size()) {
            const ssize_t n = ::writev(fd, parts.data() + at, int(std::min<size_t>(parts.size() - at, IOV_MAX)));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                error = qt_error_string(n < 0 ? errno : EIO);
                return false;
            }
            // Past the parts written whole, into the one written in part.
            size_t left = size_t(n);
            while (at < parts.size() && left >= parts[at].iov_len)
                left -= parts[at++].iov_len;
            if (left > 0) {
                parts[at].iov_base = static_cast<char *>(parts[at].iov_base) + left;
                parts[at].iov_len -= left;
            }
        }
        return true;
    }
#endif
    for (const QByteArray &bytes : pieces) {
        if (file.write(bytes) != bytes.size()) {
            error = file.errorString();
            return false;
        }
    }
    return true;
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
    QByteArrayList pieces;
    pieces.reserve(count);
    for (int k = 0; k < count; ++k)
        pieces.append(piece(k));
    if (!writePieces(file, pieces, result.error)) {
        file.cancelWriting();
        return result;
    }
    [[maybe_unused]] const EarlierFile earlier(result.path);
    if (!file.commit()) {
        result.error = file.errorString();
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace core::platform
