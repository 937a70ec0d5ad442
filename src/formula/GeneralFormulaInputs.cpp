/*
 * Ties each input text to its key in a single table, from which the plain list of keys is derived.
 * Both lists are built on the first call and shared by later ones.
 */
#include "formula/GeneralFormulaInputs.h"

namespace formula {

const QList<GeneralFormulaInputs::Field> &GeneralFormulaInputs::fields()
{
    using I = GeneralFormulaInputs;
    // A new input needs a row here besides its member, or code that walks this table passes it by.
    static const QList<Field> order{
        {QStringLiteral("machine_rpm"), &I::machine_rpm},
        {QStringLiteral("running_rpm"), &I::running_rpm},
        {QStringLiteral("pick_on_machine"), &I::pick_on_machine},
        {QStringLiteral("efficiency"), &I::efficiency},
        {QStringLiteral("warp_wt_end"), &I::warp_wt_end},
        {QStringLiteral("warp_wt_denier"), &I::warp_wt_denier},
        {QStringLiteral("warp_wastage"), &I::warp_wastage},
        {QStringLiteral("weft_wt_denier"), &I::weft_wt_denier},
        {QStringLiteral("weft_wt_width"), &I::weft_wt_width},
        {QStringLiteral("weft_wastage"), &I::weft_wastage},
        {QStringLiteral("warp_yarn_rate"), &I::warp_yarn_rate},
        {QStringLiteral("weft_yarn_rate"), &I::weft_yarn_rate},
        {QStringLiteral("warping_charges"), &I::warping_charges},
        {QStringLiteral("pick_charges_in_percent"), &I::pick_charges_in_percent},
        {QStringLiteral("expected_profit"), &I::expected_profit},
    };
    return order;
}

const QStringList &GeneralFormulaInputs::keys()
{
    // Taken from fields() so that the two cannot drift apart: the keys run from machine_rpm to
    // expected_profit in the table's order.
    static const QStringList order = [] {
        QStringList k;
        for (const Field &f : fields())
            k.append(f.key);
        return k;
    }();
    return order;
}

} // namespace formula
