#include "core/api/Logger.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace core::Log {

namespace {
const QString kMask = QStringLiteral("***");
}

void print(const QString &line)
{
    qDebug().noquote() << line;
}

bool isSecretKey(const QString &key)
{
    static const QStringList keys{QStringLiteral("sessionToken"), QStringLiteral("tempSessionToken"),
                                  QStringLiteral("otp"), QStringLiteral("aadhar_car_no")};
    return keys.contains(key);
}

void formMap(const QString &prefix, const QList<QPair<QString, QString>> &fields)
{
    QStringList parts;
    for (const auto &f : fields)
        parts << f.first + QStringLiteral(": ") + (isSecretKey(f.first) ? kMask : f.second);
    print(prefix + QStringLiteral("   {") + parts.join(QStringLiteral(", ")) + u'}');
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
    // Not JSON (an error page, a cut-off body): mask what looks like a secret pair.
    static const QRegularExpression quoted(
        QStringLiteral(R"RX(("(?:sessionToken|tempSessionToken|otp|aadhar_car_no)"\s*:\s*)("(?:[^"\\]|\\.)*"|[^,}\s]+))RX"));
    static const QRegularExpression pair(
        QStringLiteral(R"RX(\b((?:sessionToken|tempSessionToken|otp|aadhar_car_no)=)[^&\s]*)RX"));
    QString text = QString::fromUtf8(body);
    text.replace(quoted, QStringLiteral("\\1\"***\""));
    text.replace(pair, QStringLiteral("\\1***"));
    return text;
}

void replyBody(const QString &modelName, const QByteArray &body)
{
    print(modelName + QStringLiteral("     ") + maskedText(body));
}

void keyValue(const QString &key, const QString &value)
{
    print(key + QStringLiteral("   ") + (isSecretKey(key) ? kMask : value));
}

} // namespace core::Log
