/*
 * Turns members of a JSON object into integers, text and lists. Text goes through textOf() and the
 * recursive textForm(), which accept a value of any kind, while readInt() and readList() throw
 * when the kind does not fit. readObjects() builds on readList() and adds a check of each item.
 */
#include "core/api/JsonReaders.h"

#include "core/text/NumberText.h"

#include <cmath>

namespace core::json {

namespace {

// The bound of 1e15 keeps the cast within qint64 and within the range where a double holds whole
// numbers exactly.
QString wholeOrShortest(double d)
{
    // The service writes ids and counts as numbers at times; they read as "12", not "12.0".
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15)
        return QString::number(qint64(d));
    return NumberText::toShortest(d);
}

// A list or an object as text, in the form the service's other clients print them:
// "[a, b]" and "{key: value, ...}", nested values the same way.
QString textForm(const QJsonValue &v)
{
    // A null inside a list or object is written as "null", unlike a null member itself, which
    // textOf() turns into empty text.
    switch (v.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        return wholeOrShortest(v.toDouble());
    case QJsonValue::String:
        return v.toString();
    case QJsonValue::Array: {
        QStringList parts;
        for (const QJsonValue &e : v.toArray())
            parts << textForm(e);
        return u'[' + parts.join(QStringLiteral(", ")) + u']';
    }
    case QJsonValue::Object: {
        QStringList parts;
        const QJsonObject o = v.toObject();
        // QJsonObject iterates in key order, so the members come out sorted and not as the service
        // sent them.
        for (auto it = o.begin(); it != o.end(); ++it)
            parts << it.key() + QStringLiteral(": ") + textForm(it.value());
        return u'{' + parts.join(QStringLiteral(", ")) + u'}';
    }
    }
    return QString();
}

} // namespace

int readInt(const QJsonObject &o, const QString &key)
{
    const QJsonValue v = o.value(key);
    if (v.isUndefined() || v.isNull())
        return 0;
    if (v.isDouble()) {
        const double d = v.toDouble();
        // 12.0 passes and 12.5 falls through to the throw, as does a number sent as text, such as
        // "12". The symmetric bound also turns away -2147483648.
        if (d == std::floor(d) && std::fabs(d) <= 2147483647.0)
            return int(d);
    }
    throw DecodeError(QStringLiteral("'%1' is not an integer").arg(key));
}

QString textOf(const QJsonValue &v)
{
    return v.isUndefined() || v.isNull() ? QString() : textForm(v).trimmed();
}

QString readText(const QJsonObject &o, const QString &key)
{
    return textOf(o.value(key));
}

QJsonArray readList(const QJsonObject &o, const QString &key)
{
    const QJsonValue v = o.value(key);
    if (v.isUndefined() || v.isNull())
        return {};
    if (!v.isArray())
        throw DecodeError(QStringLiteral("'%1' is not a list").arg(key));
    return v.toArray();
}

QList<QJsonObject> readObjects(const QJsonObject &o, const QString &key)
{
    QList<QJsonObject> out;
    const QJsonArray a = readList(o, key);
    for (const QJsonValue &item : a) {
        // One bad item fails the whole list; the objects already read are not returned.
        if (!item.isObject())
            throw DecodeError(QStringLiteral("an item of '%1' is not an object").arg(key));
        out.append(item.toObject());
    }
    return out;
}

} // namespace core::json
