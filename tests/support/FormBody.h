#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace testsupport {

// One part of a multipart/form-data body.
struct MultipartPart
{
    QString name;
    QString fileName; // the filename parameter as sent; empty when the part has none
    bool hasFileName = false;
    QByteArray contentType;
    QByteArray data;
};

// The fields of a posted HTML form, read the way a web server reads them.
struct FormBody
{
    QList<QPair<QString, QString>> fields; // in the order they were sent
    QList<MultipartPart> parts;            // multipart bodies only
    bool wellFormed = true;                // false: the body does not match its content type

    // application/x-www-form-urlencoded and multipart/form-data; any other type yields no fields.
    static FormBody parse(const QByteArray &contentType, const QByteArray &body);

    // '&'-separated pairs, '+' as a space, percent escapes as UTF-8.
    static QList<QPair<QString, QString>> parseUrlEncoded(const QByteArray &body);

    // The boundary parameter of a multipart content type (quotes removed), empty when absent.
    static QByteArray boundaryOf(const QByteArray &contentType);

    // The first value of a field, or a null string when it was not sent.
    static QString value(const QList<QPair<QString, QString>> &fields, const QString &key);
};

} // namespace testsupport
