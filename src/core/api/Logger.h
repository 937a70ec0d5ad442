#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QLoggingCategory>
#include <QPair>
#include <QString>

// The one console writer of the client. Request maps and reply bodies go through it, and the
// values of secret keys (session tokens, one-time passwords, identity numbers) come out as "***".
namespace core::Log {

// Request maps and reply bodies print through the category "vorna.api": on in debug builds, off
// by default in release builds (QT_LOGGING_RULES="vorna.api.debug=true" turns it on). While it is
// off, nothing of a map or body is masked or formatted.
Q_DECLARE_LOGGING_CATEGORY(apiCategory)

void print(const QString &line);

bool isSecretKey(const QString &key);

// "<prefix>   {key: value, ...}" with secret values masked.
void formMap(const QString &prefix, const QList<QPair<QString, QString>> &fields);

// "<model name>     <body>"; a JSON body is masked at any depth, any other body by its
// "key":"value" and key=value pairs.
void replyBody(const char *modelName, const QByteArray &body);

// "<key>   <value>", masked when the key is secret (the preference setters print this way).
void keyValue(const QString &key, const QString &value);

QJsonValue masked(const QJsonValue &value);
QString maskedText(const QByteArray &body);

} // namespace core::Log
