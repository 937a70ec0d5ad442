#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringList>

namespace core {

// Appends `text` as a JSON string (quoted and escaped).
void appendJsonString(QString &out, const QString &text);

// One JSON object of text members, written compactly in the order they are added (the service
// reads some objects in the order they are sent, and QJsonObject sorts its keys).
class JsonRow
{
public:
    JsonRow &add(QLatin1String key, const QString &value);
    // A member whose value is already written JSON (a number, another object).
    JsonRow &addRaw(QLatin1String key, const QString &json);
    QString text() const { return m_text.isEmpty() ? QStringLiteral("{}") : m_text + u'}'; }

private:
    QString m_text;
};

// A JSON list of already written values: "[a,b,...]".
QString jsonList(const QStringList &items);

} // namespace core
