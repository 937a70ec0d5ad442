#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace formula {

// The texts of a general-machine formula's number fields, as typed, named by their request keys.
// The weft pick is no field of its own: the form keeps one text for `pick_on_machine` and
// `weft_pick`, and the weft weight reads it.
struct GeneralFormulaInputs
{
    QString machine_rpm;
    QString running_rpm;
    QString pick_on_machine;
    QString efficiency;
    QString warp_wt_end;
    QString warp_wt_denier;
    QString warp_wastage;
    QString weft_wt_denier;
    QString weft_wt_width;
    QString weft_wastage;
    QString warp_yarn_rate;
    QString weft_yarn_rate;
    QString warping_charges;
    QString pick_charges_in_percent;
    QString expected_profit;

    // A field above by its request key.
    struct Field
    {
        QString key;
        QString GeneralFormulaInputs::*text;
    };
    // The fields above, in the order of the form.
    static const QList<Field> &fields();
    // Their keys, in the same order.
    static const QStringList &keys();
};

} // namespace formula
