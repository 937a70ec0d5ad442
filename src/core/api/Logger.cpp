#include "core/api/Logger.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace core::Log {

#ifdef QT_NO_DEBUG
Q_LOGGING_CATEGORY(apiCategory, "vorna.api", QtInfoMsg)
#else
Q_LOGGING_CATEGORY(apiCategory, "vorna.api", QtDebugMsg)
#endif

namespace {
const QString kMask = QStringLiteral("***");
// The keys whose values are never printed.
const QStringList kSecretKeys{QStringLiteral("sessionToken"), QStringLiteral("tempSessionToken"), QStringLiteral("otp"),
                              QStringLiteral("aadhar_car_no")};

// A secret key as it may stand in text that is not JSON: each letter literal or \u-escaped.
QString keyPattern(const QString &key)
{
    QString rx;
    for (const QChar c : key) {
        const QString hex = QString::number(c.unicode(), 16).rightJustified(4, u'0');
        QString escaped = QStringLiteral("\\\\u");
        for (const QChar h : hex)
            escaped += h.isLetter() ? QStringLiteral("[%1%2]").arg(h.toLower(), h.toUpper()) : QString(h);
        rx += QStringLiteral("(?:%1|%2)").arg(QRegularExpression::escape(QString(c)), escaped);
    }
    return rx;
}

// Masks every value of a secret key in text that is not JSON: "key":"value" and 'key': 'value'
// pairs, key=value, key: value and key => value text (a value runs to the end of its line or
// field, blanks included), PHP's print_r ("[key] => value"), XML elements ("<key>value</key>"),
// and a key and its value apart by tags, as in an HTML table or a hidden input.
QString maskedPlainText(const QString &text)
{
    static const QRegularExpression rx = [] {
        QStringList keys;
        for (const QString &k : kSecretKeys)
            keys << keyPattern(k);
        const QString tag = QStringLiteral(R"((?:\s*<[^>]*>)+\s*)");
        // Not the name in a closing tag ("</otp>"): what follows it is no value.
        const QString key = QStringLiteral(R"((?<![\w\\])(?<!</)["']?(?:%1)["'\]]?)").arg(keys.join(u'|'));
        const QString separator =
            QStringLiteral(R"((?:\s*(?:=>|[:=])|%1(?:=>|[:=]|value\s*=)?|\s+value\s*=|>)(?:%1)?\s*)").arg(tag);
        const QString value =
            QStringLiteral(R"("(?:[^"\\]|\\.)*"?|'(?:[^'\\]|\\.)*'?|[^\s<,;&}\]"']+(?:[ \t]+[^\s<,;&}\]"']+)*)");
        return QRegularExpression(QStringLiteral("(%1%2)(%3)").arg(key, separator, value));
    }();
    QString out;
    qsizetype from = 0;
    for (auto it = rx.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString v = m.captured(2);
        const QChar quote = v.startsWith(u'"') || v.startsWith(u'\'') ? v.front() : QChar();
        out += QStringView(text).mid(from, m.capturedStart(2) - from);
        out += quote.isNull() ? kMask : QString(quote + kMask + quote);
        from = m.capturedEnd(2);
    }
    out += QStringView(text).mid(from);
    return out;
}

} // namespace

void print(const QString &line)
{
    qDebug().noquote() << line;
}

bool isSecretKey(const QString &key)
{
    return kSecretKeys.contains(key);
}

void formMap(const QString &prefix, const QList<QPair<QString, QString>> &fields)
{
    if (!apiCategory().isDebugEnabled())
        return;
    QStringList parts;
    for (const auto &f : fields)
        parts << f.first + QStringLiteral(": ") + (isSecretKey(f.first) ? kMask : f.second);
    qCDebug(apiCategory).noquote() << QString(prefix + QStringLiteral("   {") + parts.join(QStringLiteral(", ")) +
                                              u'}');
}

QJsonValue masked(const QJsonValue &value)
{
    if (value.isObject()) {
        QJsonObject o = value.toObject();
        for (auto it = o.begin(); it != o.end(); ++it)
            it.value() = isSecretKey(it.key()) ? QJsonValue(kMask) : masked(it.value());
        return o;
    }
    if (value.isArray()) {
        QJsonArray a = value.toArray();
        for (auto it = a.begin(); it != a.end(); ++it)
            *it = masked(*it);
        return a;
    }
    // A text value may carry a secret of its own: a form, a print_r dump, an XML reply.
    if (value.isString())
        return maskedPlainText(value.toString());
    return value;
}

QString maskedText(const QByteArray &body)
{
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &err);
    if (err.error == QJsonParseError::NoError && (doc.isObject() || doc.isArray())) {
        const QJsonValue m = masked(doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array()));
        return QString::fromUtf8(m.isObject() ? QJsonDocument(m.toObject()).toJson(QJsonDocument::Compact)
                                              : QJsonDocument(m.toArray()).toJson(QJsonDocument::Compact));
    }
    return maskedPlainText(QString::fromUtf8(body));
}

void replyBody(const char *modelName, const QByteArray &body)
{
    qCDebug(apiCategory).noquote() << QString(QLatin1StringView(modelName) + QStringLiteral("     ") +
                                              maskedText(body));
}

void keyValue(const QString &key, const QString &value)
{
    print(key + QStringLiteral("   ") + (isSecretKey(key) ? kMask : value));
}

} // namespace core::Log
