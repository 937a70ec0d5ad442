#include "core/text/CsvWriter.h"

#include <QRegularExpression>

namespace core {

bool CsvWriter::isPlainNumber(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)$"));
    return number.match(text).hasMatch();
}

QString CsvWriter::cell(const QString &text)
{
    QString out = text;
    if (!out.isEmpty()) {
        const QChar first = out.front();
        const bool formula = first == u'=' || first == u'+' || first == u'-' || first == u'@' || first == u'\t'
                             || first == u'\r';
        if (formula && !isPlainNumber(out))
            out.prepend(u'\'');
    }
    if (out.contains(u',') || out.contains(u'"') || out.contains(u'\r') || out.contains(u'\n')) {
        out.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        out = u'"' + out + u'"';
    }
    return out;
}

QString CsvWriter::row(const QStringList &cells)
{
    QStringList out;
    out.reserve(cells.size());
    for (const QString &c : cells)
        out << cell(c);
    return out.join(u',');
}

QString CsvWriter::text(const QList<QStringList> &rows)
{
    QStringList out;
    out.reserve(rows.size());
    for (const QStringList &r : rows)
        out << row(r);
    return out.join(QStringLiteral("\r\n"));
}

platform::DocumentWrite CsvWriter::save(const QString &fileName, const QList<QStringList> &rows)
{
    return platform::writeDocument(fileName, text(rows).toUtf8());
}

} // namespace core
