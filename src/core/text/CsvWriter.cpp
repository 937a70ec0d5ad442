#include "core/text/CsvWriter.h"

#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace core {

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool plainNumber(QStringView text)
{
    // One line feed at the very end is allowed too, as the "$" of a pattern allows it.
    qsizetype n = text.size();
    if (n > 0 && text.at(n - 1) == u'\n')
        --n;
    qsizetype i = 0;
    if (i < n && (text.at(i) == u'+' || text.at(i) == u'-'))
        ++i;
    // The whole part: digits, in groups that single commas may part ("8,650", "1,00,000").
    qsizetype whole = 0;
    while (i < n && isDigit(text.at(i))) {
        ++i, ++whole;
        if (i + 1 < n && text.at(i) == u',' && isDigit(text.at(i + 1)))
            ++i;
    }
    qsizetype fraction = 0;
    bool point = false;
    if (i < n && text.at(i) == u'.') {
        point = true;
        ++i;
        while (i < n && isDigit(text.at(i)))
            ++i, ++fraction;
    }
    return i == n && (whole > 0 || (point && fraction > 0));
}

bool startsLikeFormula(QStringView text)
{
    if (text.isEmpty())
        return false;
    const QChar first = text.front();
    return first == u'=' || first == u'+' || first == u'-' || first == u'@' || first == u'\t' || first == u'\r';
}

// The characters that put a cell between quotes: all four lie below '-', so that a letter or a
// digit is told apart by one comparison.
bool quotesCell(char16_t u)
{
    constexpr quint64 quoting = (quint64(1) << ',') | (quint64(1) << '"') | (quint64(1) << '\r') | (quint64(1) << '\n');
    return u < u'-' && ((quoting >> u) & 1);
}

bool needsQuotes(QStringView text)
{
    for (const QChar c : text)
        if (quotesCell(c.unicode()))
            return true;
    return false;
}

// Where the text goes: a QString, or UTF-8 bytes written straight into a byte array (save), so
// that a whole report is neither copied nor converted twice. Before each cell and each row's end
// the writer asks for the room they can take at most (room), which the sink grows to when it
// lacks it: the cells are read once, as they are written.
struct TextOut
{
    QString &text;
    void room(qsizetype n)
    {
        if (text.capacity() - text.size() < n)
            text.reserve(std::max(2 * text.capacity(), text.size() + n));
    }
    void add(QStringView part) { text += part; }
    void add(QLatin1Char c) { text += c; }
    // Adds a cell that needs no quotes; false (nothing added) for one that does.
    bool addIfPlain(QStringView cell)
    {
        if (needsQuotes(cell))
            return false;
        text += cell;
        return true;
    }
};

struct Utf8Out
{
    QByteArray &bytes;
    char *at = bytes.data();
    char *end = at + bytes.size();
    void room(qsizetype n)
    {
        if (end - at >= n)
            return;
        const qsizetype used = at - bytes.constData();
        bytes.resize(std::max(2 * bytes.size(), used + n)); // the added bytes stay unset
        at = bytes.data() + used;
        end = bytes.data() + bytes.size();
    }
    // The bytes written, the room asked for and not taken cut off.
    QByteArray take()
    {
        bytes.truncate(at - bytes.constData());
        return std::move(bytes);
    }
    void add(QStringView part)
    {
        for (qsizetype i = 0; i < part.size(); ++i) {
            const char16_t u = part.at(i).unicode();
            if (u >= 0x80) {
                addEncoded(part.sliced(i));
                return;
            }
            *at++ = char(u);
        }
    }
    void add(QLatin1Char c) { *at++ = c.toLatin1(); }
    // Looks for the characters that need quotes while it copies.
    bool addIfPlain(QStringView cell)
    {
        char *const start = at;
        const char16_t *const units = cell.utf16();
        const qsizetype n = cell.size();
        qsizetype i = 0;
#if defined(__SSE2__)
        if (n >= 4) {
            // Eight characters at a time (four in a shorter cell) while they are ASCII and none of
            // them quotes the cell; the last block is taken again, ending at the cell's end, where
            // the cell's length is no multiple of the block: it writes the same bytes to the same
            // places.
            const qsizetype block = n >= 8 ? 8 : 4;
            for (;;) {
                const int taken = block == 8 ? addPlainBlock<8>(units + i) : addPlainBlock<4>(units + i);
                if (taken < 0) {
                    at = start;
                    return false;
                }
                if (taken == 0)
                    break; // a character of more than one byte: the rest one by one
                i += block;
                if (i == n)
                    return true;
                if (i > n - block) {
                    at -= block - (n - i);
                    i = n - block;
                }
            }
        }
#endif
        for (; i < n; ++i) {
            const char16_t u = units[i];
            if (quotesCell(u)) {
                at = start;
                return false;
            }
            if (u >= 0x80) {
                const QStringView rest = cell.sliced(i);
                if (needsQuotes(rest)) {
                    at = start;
                    return false;
                }
                addEncoded(rest);
                return true;
            }
            *at++ = char(u);
        }
        return true;
    }
#if defined(__SSE2__)
    // Copies the `Block` characters at `units` as as many bytes when all of them are ASCII and
    // none quotes the cell (Block); -1 when one of them quotes it, 0 (nothing written) when one
    // is not ASCII.
    template <int Block>
    int addPlainBlock(const char16_t *units)
    {
        const __m128i chars = Block == 8 ? _mm_loadu_si128(reinterpret_cast<const __m128i *>(units))
                                         : _mm_loadl_epi64(reinterpret_cast<const __m128i *>(units));
        constexpr int all = Block == 8 ? 0xffff : 0x00ff;
        const __m128i wide = _mm_and_si128(chars, _mm_set1_epi16(short(0xff80)));
        if ((_mm_movemask_epi8(_mm_cmpeq_epi16(wide, _mm_setzero_si128())) & all) != all)
            return 0;
        const __m128i quoting = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi16(chars, _mm_set1_epi16(',')), _mm_cmpeq_epi16(chars, _mm_set1_epi16('"'))),
            _mm_or_si128(_mm_cmpeq_epi16(chars, _mm_set1_epi16('\r')), _mm_cmpeq_epi16(chars, _mm_set1_epi16('\n'))));
        if (_mm_movemask_epi8(quoting) & all)
            return -1;
        const __m128i bytes = _mm_packus_epi16(chars, chars);
        if constexpr (Block == 8) {
            _mm_storel_epi64(reinterpret_cast<__m128i *>(at), bytes);
        } else {
            const int four = _mm_cvtsi128_si32(bytes);
            std::memcpy(at, &four, sizeof four);
        }
        at += Block;
        return Block;
    }
#endif
    // As QString::toUtf8 writes it (a lone surrogate becomes '?').
    void addEncoded(QStringView part)
    {
        const QByteArray bytes = part.toUtf8();
        std::memcpy(at, bytes.constData(), size_t(bytes.size()));
        at += bytes.size();
    }
};

// The cell as cell() writes it.
template <class Out>
void appendCell(Out &out, QStringView text)
{
    // A lone "-" (no value) runs nothing either.
    const bool guard = startsLikeFormula(text) && !plainNumber(text) && text != u"-";
    if (!guard && out.addIfPlain(text))
        return;
    if (!needsQuotes(text)) {
        out.add(QLatin1Char('\''));
        out.add(text);
        return;
    }
    out.add(QLatin1Char('"'));
    if (guard)
        out.add(QLatin1Char('\''));
    qsizetype from = 0;
    for (qsizetype quote = text.indexOf(u'"'); quote >= 0; quote = text.indexOf(u'"', from)) {
        out.add(text.sliced(from, quote + 1 - from));
        out.add(QLatin1Char('"'));
        from = quote + 1;
    }
    out.add(text.sliced(from));
    out.add(QLatin1Char('"'));
}

// What a cell takes at most, with `perUnit` for each UTF-16 unit (2 for text, where a quote is
// doubled; 3 for UTF-8): quoted, with a guard and the comma before it.
constexpr qsizetype cellBound(qsizetype units, qsizetype perUnit)
{
    return perUnit * units + 4;
}

template <class Out>
void appendRow(Out &out, const QStringList &cells, qsizetype perUnit)
{
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const QString &cell = cells.at(i);
        out.room(cellBound(cell.size(), perUnit));
        if (i > 0)
            out.add(QLatin1Char(','));
        appendCell(out, cell);
    }
}

// Rows `from` to `to` (not included) of a report: each but the report's first after a CR LF.
template <class Out>
void appendRows(Out &out, const QList<QStringList> &rows, qsizetype from, qsizetype to, qsizetype perUnit)
{
    for (qsizetype i = from; i < to; ++i) {
        if (i > 0) {
            out.room(2);
            out.add(QLatin1Char('\r'));
            out.add(QLatin1Char('\n'));
        }
        appendRow(out, rows.at(i), perUnit);
    }
}

// What a row takes at most: every cell quoted and with a guard, then a comma or CR LF.
qsizetype sizeBound(const QStringList &cells, qsizetype perUnit)
{
    qsizetype n = 2;
    for (const QString &c : cells)
        n += cellBound(c.size(), perUnit);
    return n;
}

// The room to start rows `from` to `to` with: as many rows as the first takes at most. The rows
// are not read through for it; a sink grows if they take more.
qsizetype firstGuess(const QList<QStringList> &rows, qsizetype from, qsizetype to, qsizetype perUnit)
{
    return from >= to ? 0 : (to - from) * sizeBound(rows.at(from), perUnit);
}

// Rows `from` to `to` as UTF-8.
QByteArray utf8Rows(const QList<QStringList> &rows, qsizetype from, qsizetype to)
{
    // A UTF-16 unit takes at most three bytes of UTF-8.
    QByteArray bytes(firstGuess(rows, from, to, 3), Qt::Uninitialized);
    Utf8Out sink{bytes};
    appendRows(sink, rows, from, to, 3);
    return sink.take();
}

// A long report's UTF-8 in pieces of consecutive rows, one after another, each written on a
// thread of the application's pool while the calling thread writes the first: a report of
// 10,000 rows took longer to encode than to write and flush to the disk. A piece the pool has no
// thread free for is written on the calling thread too.
constexpr qsizetype kRowsPerPiece = 2500;
constexpr int kMostPieces = 4;

QList<QByteArray> utf8Pieces(const QList<QStringList> &rows)
{
    QThreadPool *pool = QThreadPool::globalInstance();
    const int pieces = int(std::clamp<qsizetype>(
        std::min<qsizetype>(rows.size() / kRowsPerPiece, std::min(kMostPieces, pool->maxThreadCount() + 1)), 1,
        kMostPieces));
    if (pieces == 1)
        return {utf8Rows(rows, 0, rows.size())};
    const auto bound = [&](int piece) { return rows.size() * piece / pieces; };
    QList<QByteArray> out(pieces);
    QByteArray *const written = out.data(); // each thread sets its own piece
    QSemaphore done;
    std::vector<int> own;
    int started = 0;
    for (int k = 1; k < pieces; ++k) {
        if (pool->tryStart([written, &rows, &done, from = bound(k), to = bound(k + 1), k] {
                written[k] = utf8Rows(rows, from, to);
                done.release();
            }))
            ++started;
        else
            own.push_back(k);
    }
    written[0] = utf8Rows(rows, 0, bound(1));
    for (const int k : own)
        written[k] = utf8Rows(rows, bound(k), bound(k + 1));
    done.acquire(started);
    return out;
}

// The text that `fill` adds, in a string made for `room` characters.
template <class Fill>
QString asText(qsizetype room, Fill fill)
{
    QString text;
    text.reserve(room);
    TextOut out{text};
    fill(out);
    return text;
}

} // namespace

bool CsvWriter::isPlainNumber(const QString &text)
{
    return plainNumber(text);
}

QString CsvWriter::cell(const QString &text)
{
    return asText(cellBound(text.size(), 2), [&](TextOut &out) { appendCell(out, text); });
}

QString CsvWriter::row(const QStringList &cells)
{
    return asText(sizeBound(cells, 2), [&](TextOut &out) { appendRow(out, cells, 2); });
}

QString CsvWriter::text(const QList<QStringList> &rows)
{
    return asText(firstGuess(rows, 0, rows.size(), 2), [&](TextOut &out) { appendRows(out, rows, 0, rows.size(), 2); });
}

QByteArray CsvWriter::utf8(const QList<QStringList> &rows)
{
    const QList<QByteArray> pieces = utf8Pieces(rows);
    if (pieces.size() == 1)
        return pieces.first();
    qsizetype size = 0;
    for (const QByteArray &piece : pieces)
        size += piece.size();
    QByteArray bytes;
    bytes.reserve(size);
    for (const QByteArray &piece : pieces)
        bytes += piece;
    return bytes;
}

platform::DocumentWrite CsvWriter::save(const QString &fileName, const QList<QStringList> &rows)
{
    return platform::writeDocument(fileName, utf8Pieces(rows));
}

} // namespace core
