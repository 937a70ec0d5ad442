#include "core/text/CsvWriter.h"

#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
#include <cstring>
#include <utility>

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

// = + - @, a tab or a CR: all but '@' lie below 64, one bit each.
bool formulaStart(char16_t u)
{
    constexpr quint64 starts =
        (quint64(1) << '=') | (quint64(1) << '+') | (quint64(1) << '-') | (quint64(1) << '\t') | (quint64(1) << '\r');
    return u < 64 ? ((starts >> u) & 1) != 0 : u == u'@';
}

bool startsLikeFormula(QStringView text)
{
    return !text.isEmpty() && formulaStart(text.front().unicode());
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
    // Copies a cell that is all ASCII, starts like no formula and needs no quotes (most cells
    // of a report) as its bytes, into the room asked for it; false, `at` where it was, for any
    // other cell. Its characters are checked while they are copied, a block at a time where
    // there are four or more: a last block that would run past the cell is taken again ending
    // at the cell's end, where it writes the same bytes to the same places.
    bool addPlainAscii(QStringView cell)
    {
        const char16_t *const units = cell.utf16();
        const qsizetype n = cell.size();
        if (n == 0)
            return true;
        if (formulaStart(units[0]))
            return false;
#if defined(__SSE2__)
        if (n >= 8) {
            for (qsizetype i = 0; i < n - 8; i += 8)
                if (!plainBlock<8>(units + i, at + i))
                    return false;
            if (!plainBlock<8>(units + n - 8, at + n - 8))
                return false;
            at += n;
            return true;
        }
        if (n >= 4) {
            if (!plainBlock<4>(units, at) || !plainBlock<4>(units + n - 4, at + n - 4))
                return false;
            at += n;
            return true;
        }
#endif
        for (qsizetype i = 0; i < n; ++i) {
            if (units[i] >= 0x80 || quotesCell(units[i]))
                return false;
            at[i] = char(units[i]);
        }
        at += n;
        return true;
    }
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
    // Writes the `Block` characters at `units` as as many bytes to `to` when all of them are
    // ASCII and none quotes the cell; false (what was written is to be written over) otherwise.
    template <int Block>
    static bool plainBlock(const char16_t *units, char *to)
    {
        const __m128i chars = Block == 8 ? _mm_loadu_si128(reinterpret_cast<const __m128i *>(units))
                                         : _mm_loadl_epi64(reinterpret_cast<const __m128i *>(units));
        constexpr int all = Block == 8 ? 0xffff : 0x00ff;
        const __m128i ascii = _mm_cmpeq_epi16(_mm_and_si128(chars, _mm_set1_epi16(short(0xff80))), _mm_setzero_si128());
        const __m128i quoting = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi16(chars, _mm_set1_epi16(',')), _mm_cmpeq_epi16(chars, _mm_set1_epi16('"'))),
            _mm_or_si128(_mm_cmpeq_epi16(chars, _mm_set1_epi16('\r')), _mm_cmpeq_epi16(chars, _mm_set1_epi16('\n'))));
        if ((_mm_movemask_epi8(_mm_andnot_si128(quoting, ascii)) & all) != all)
            return false;
        const __m128i bytes = _mm_packus_epi16(chars, chars);
        if constexpr (Block == 8) {
            _mm_storel_epi64(reinterpret_cast<__m128i *>(to), bytes);
        } else {
            const int four = _mm_cvtsi128_si32(bytes);
            std::memcpy(to, &four, sizeof four);
        }
        return true;
    }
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

// Rows `from` to `to` as UTF-8: the room a row can take at most asked for once, before it.
QByteArray utf8Rows(const QList<QStringList> &rows, qsizetype from, qsizetype to)
{
    // A UTF-16 unit takes at most three bytes of UTF-8.
    QByteArray bytes(firstGuess(rows, from, to, 3), Qt::Uninitialized);
    Utf8Out out{bytes};
    for (qsizetype i = from; i < to; ++i) {
        const QStringList &cells = rows.at(i);
        out.room(sizeBound(cells, 3));
        if (i > 0) {
            out.add(QLatin1Char('\r'));
            out.add(QLatin1Char('\n'));
        }
        for (qsizetype c = 0; c < cells.size(); ++c) {
            if (c > 0)
                out.add(QLatin1Char(','));
            const QStringView cell = cells.at(c);
            if (!out.addPlainAscii(cell))
                appendCell(out, cell);
        }
    }
    return out.take();
}

// A long report's UTF-8 in pieces of consecutive rows, each but the first made on a thread of
// the application's pool from the start, the first on the calling thread when it is taken (a
// piece no pool thread is free for too): a report of 10,000 rows took longer to encode than to
// write and flush to the disk, and the file is opened meanwhile. Taken one after another, in
// order; the pieces still in the making when it goes are waited for.
constexpr qsizetype kRowsPerPiece = 1250;
constexpr int kMostPieces = 8;

class Utf8Pieces
{
public:
    explicit Utf8Pieces(const QList<QStringList> &rows)
        : m_rows(rows)
    {
        QThreadPool *pool = QThreadPool::globalInstance();
        m_count = int(std::clamp<qsizetype>(
            std::min<qsizetype>(rows.size() / kRowsPerPiece, std::min(kMostPieces, pool->maxThreadCount() + 1)), 1,
            kMostPieces));
        for (int k = 1; k < m_count; ++k)
            m_pooled[k] = pool->tryStart([this, k] {
                m_made[k] = utf8Rows(m_rows, from(k), from(k + 1));
                m_done[k].release();
            });
    }
    ~Utf8Pieces()
    {
        for (int k = 1; k < m_count; ++k)
            if (m_pooled[k])
                m_done[k].acquire();
    }
    Utf8Pieces(const Utf8Pieces &) = delete;
    Utf8Pieces &operator=(const Utf8Pieces &) = delete;

    int count() const { return m_count; }
    QByteArray take(int k)
    {
        if (!m_pooled[k])
            return utf8Rows(m_rows, from(k), from(k + 1));
        m_done[k].acquire();
        m_pooled[k] = false;
        return std::move(m_made[k]);
    }

private:
    qsizetype from(int k) const { return m_rows.size() * k / m_count; }

    const QList<QStringList> &m_rows;
    int m_count = 1;
    bool m_pooled[kMostPieces] = {};
    QByteArray m_made[kMostPieces]; // each set by its own pool thread
    QSemaphore m_done[kMostPieces];
};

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
    Utf8Pieces pieces(rows);
    QByteArray bytes = pieces.take(0);
    for (int k = 1; k < pieces.count(); ++k)
        bytes += pieces.take(k);
    return bytes;
}

platform::DocumentWrite CsvWriter::save(const QString &fileName, const QList<QStringList> &rows)
{
    Utf8Pieces pieces(rows);
    return platform::writeDocument(fileName, pieces.count(), [&](int k) { return pieces.take(k); });
}

} // namespace core
