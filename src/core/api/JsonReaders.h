#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <stdexcept>

// The strict readers every reply model is built on. A value of the wrong kind throws DecodeError,
// which the transport turns into its decode failure.
namespace core::json {

class DecodeError : public std::runtime_error
{
public:
    explicit DecodeError(const QString &what)
        : std::runtime_error(what.toStdString())
    {}
    QString text() const { return QString::fromStdString(what()); }
};

// Integer: missing or null -> 0; a whole JSON number -> its value; anything else fails.
int readInt(const QJsonObject &o, const QString &key);
// Text: missing or null -> empty; any other value -> its text form, trimmed. Numbers are written
// in their shortest form ("12", "12.5"), flags as "true" and "false", a list or an object as
// "[a, b]" and "{key: value}" (nested values the same way), so that a field of another shape
// still reads and the rest of the reply with it.
QString readText(const QJsonObject &o, const QString &key);
// List: missing or null -> empty; a JSON list -> its items; anything else fails.
QJsonArray readList(const QJsonObject &o, const QString &key);
// Objects of a list; an item that is not an object fails.
QList<QJsonObject> readObjects(const QJsonObject &o, const QString &key);

// The text form of a JSON value (the rule of readText without the key lookup).
QString textOf(const QJsonValue &v);

} // namespace core::json
