#pragma once

#include "core/api/JsonReaders.h"
#include "core/api/ResponseEnvelope.h"

#include <QJsonObject>
#include <QList>

#include <initializer_list>
#include <utility>

namespace core {

// The rows of a reply's list ("arrData" or another), each read by `Row::fromMap` (a malformed
// row fails the reply).
template <class Row>
QList<Row> readRows(const QList<QJsonObject> &objects)
{
    QList<Row> rows;
    rows.reserve(objects.size());
    for (const QJsonObject &o : objects)
        rows.append(Row::fromMap(o));
    return rows;
}

// A reply that carries the envelope and nothing but its rows of `Row`.
template <class Row>
struct RowsResponse : ResponseEnvelope
{
    QList<Row> rows;

    void fromMap(const QJsonObject &o)
    {
        readEnvelope(o);
        rows = readRows<Row>(arrData);
    }
};

// Replies of the envelope alone (status and message), named as the console prints them.
template <const char *Name>
struct NamedEnvelope : ResponseEnvelope
{
    static constexpr const char *modelName = Name;
    void fromMap(const QJsonObject &o) { readEnvelope(o); }
};

// List replies: the envelope and its rows, named as the console prints them.
template <class Row, const char *Name>
struct NamedRowsResponse : RowsResponse<Row>
{
    static constexpr const char *modelName = Name;
};

// A row read key by key into its text members (json::readText: "" when absent or null).
template <class Row>
Row readTextRow(const QJsonObject &o, std::initializer_list<std::pair<const char *, QString Row::*>> keys)
{
    Row row;
    for (const auto &[key, member] : keys)
        row.*member = json::readText(o, QString::fromLatin1(key));
    return row;
}

} // namespace core
