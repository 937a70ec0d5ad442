#pragma once

#include "core/api/FormMap.h"
#include "items/ItemFormState.h"
#include "items/ItemModels.h"

#include <QStringList>

// The session the model tests send with.
inline items::ItemSession sampleSession()
{
    items::ItemSession s;
    s.deviceType = QStringLiteral("4");
    s.deviceId = QStringLiteral("dev-1");
    s.userId = QStringLiteral("42");
    s.sessionToken = QStringLiteral("tok");
    s.appVersion = QStringLiteral("1.0.0");
    s.companyId = QStringLiteral("5");
    s.unitId = QStringLiteral("9");
    return s;
}

// A form as "key=value" texts, in the order sent.
inline QStringList pairs(const core::FormMap &map)
{
    QStringList out;
    for (const auto &f : map.fields())
        out << f.first + u'=' + f.second;
    return out;
}

// The quality most item tests start from: ends 4000 of a yarn of denier 75 at rate 250,
// shortage 1.05, warping charges 5, one weft row (pick 60, denier 150, width 50, rate 180)
// and a per-pick expense of 0.12.
inline items::ItemFormState sampleQuality()
{
    items::ItemFormState s;
    s.ends = QStringLiteral("4000");
    s.setWarpYarn(QStringLiteral("Polyester 75"), QStringLiteral("11"), QStringLiteral("250"), QStringLiteral("75"));
    s.setShortage(QStringLiteral("1.05"), QStringLiteral("3"));
    s.warpingCharges = QStringLiteral("5");
    s.perPickExpense = QStringLiteral("0.12");
    s.addMoreFunction();
    s.weftRows[0].pick = QStringLiteral("60");
    s.weftRows[0].width = QStringLiteral("50");
    s.setWeftYarn(0, QStringLiteral("Viscose 150"), QStringLiteral("21"), QStringLiteral("180"), QStringLiteral("150"));
    return s;
}
