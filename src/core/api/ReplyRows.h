#pragma once

#include "core/api/ResponseEnvelope.h"

#include <QJsonObject>
#include <QList>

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
struct RowsResponse : ResponseEnvelope {
    QList<Row> rows;

    void fromMap(const QJsonObject &o)
    {
        readEnvelope(o);
        rows = readRows<Row>(arrData);
    }
};

} // namespace core
