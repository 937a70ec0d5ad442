#pragma once

#include "core/api/ResponseEnvelope.h"

#include <QJsonObject>
#include <QList>

namespace account {

// The rows of a reply's "arrData", each read by `Row::fromMap` (a malformed row fails the reply).
template <class Row>
QList<Row> readRows(const QList<QJsonObject> &arrData)
{
    QList<Row> rows;
    rows.reserve(arrData.size());
    for (const QJsonObject &o : arrData)
        rows.append(Row::fromMap(o));
    return rows;
}

// A reply that carries the envelope and nothing but its rows of `Row`.
template <class Row>
struct RowsResponse : core::ResponseEnvelope {
    QList<Row> rows;

    void fromMap(const QJsonObject &o)
    {
        readEnvelope(o);
        rows = readRows<Row>(arrData);
    }
};

} // namespace account
