#include "core/text/CsvWriter.h"

#include <cstring>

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

// Where the text goes: a QString, or UTF-8 bytes written straight into a buffer of the size the
// text can take at most (save), so that a whole report is neither copied nor converted twice.
struct TextOut
{
    QString &text;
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
    char *at;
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
        for (qsizetype i = 0; i < cell.size(); ++i) {
            const char16_t u = cell.at(i).unicode();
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

template <class Out>
void appendRow(Out &out, const QStringList &cells)
{
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i > 0)
            out.add(QLatin1Char(','));
        appendCell(out, cells.at(i));
    }
}

template <class Out>
void appendRows(Out &out, const QList<QStringList> &rows)
{
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (i > 0) {
            out.add(QLatin1Char('\r'));
            out.add(QLatin1Char('\n'));
        }
        appendRow(out, rows.at(i));
    }
}

// What a row takes at most, with `perUnit` for each UTF-16 unit of its cells (2 for text, where
// a quote is doubled; 3 for UTF-8): every cell quoted and with a guard, then a comma or CR LF.
qsizetype sizeBound(const QStringList &cells, qsizetype perUnit)
{
    qsizetype n = 2;
    for (const QString &c : cells)
        n += perUnit * c.size() + 4;
    return n;
}

qsizetype sizeBound(const QList<QStringList> &rows, qsizetype perUnit)
{
    qsizetype n = 0;
    for (const QStringList &r : rows)
        n += sizeBound(r, perUnit);
    return n;
}

// The text that `fill` adds, in a string made once for `bound` characters.
template <class Fill>
QString asText(qsizetype bound, Fill fill)
{
    QString text;
    text.reserve(bound);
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
    return asText(2 * text.size() + 4, [&](TextOut &out) { appendCell(out, text); });
}

QString CsvWriter::row(const QStringList &cells)
{
    return asText(sizeBound(cells, 2), [&](TextOut &out) { appendRow(out, cells); });
}

QString CsvWriter::text(const QList<QStringList> &rows)
{
    return asText(sizeBound(rows, 2), [&](TextOut &out) { appendRows(out, rows); });
}

QByteArray CsvWriter::utf8(const QList<QStringList> &rows)
{
    // A UTF-16 unit takes at most three bytes of UTF-8.
    QByteArray bytes(sizeBound(rows, 3), Qt::Uninitialized);
    Utf8Out sink{bytes.data()};
    appendRows(sink, rows);
    bytes.truncate(sink.at - bytes.constData());
    return bytes;
}

platform::DocumentWrite CsvWriter::save(const QString &fileName, const QList<QStringList> &rows)
{
    return platform::writeDocument(fileName, utf8(rows));
}

} // namespace core
