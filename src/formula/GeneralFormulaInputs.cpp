#include "formula/GeneralFormulaInputs.h"

namespace formula {

const QStringList &GeneralFormulaInputs::keys()
{
    static const QStringList order{
        QStringLiteral("machine_rpm"),     QStringLiteral("running_rpm"),
        QStringLiteral("pick_on_machine"), QStringLiteral("efficiency"),
        QStringLiteral("warp_wt_end"),     QStringLiteral("warp_wt_denier"),
        QStringLiteral("warp_wastage"),    QStringLiteral("weft_wt_denier"),
        QStringLiteral("weft_wt_width"),   QStringLiteral("weft_wastage"),
        QStringLiteral("warp_yarn_rate"),  QStringLiteral("weft_yarn_rate"),
        QStringLiteral("warping_charges"), QStringLiteral("pick_charges_in_percent"),
        QStringLiteral("expected_profit"),
    };
    return order;
}

} // namespace formula
