#pragma once

#include <QJsonObject>
#include <QString>

namespace formula {

// One row of the general formula listing (a row of the getFormulaData reply). Each value is
// the key's value as text, trimmed; the empty text when the key is absent or null.
struct GetHomeArrData
{
    QString name;
    QString description;
    QString machine_rpm;
    QString running_rpm;
    QString efficiency;
    QString warp_wt_end;
    QString warp_wt_denier;
    QString warp_wastage;
    QString weft_pick;
    QString weft_wt_denier;
    QString weft_wt_width;
    QString weft_wastage;
    QString warp_yarn_rate;
    QString weft_yarn_rate;
    QString warping_charges;
    QString pick_charges_in_percent;
    QString expected_profit;

    static GetHomeArrData fromMap(const QJsonObject &o);
};

} // namespace formula
