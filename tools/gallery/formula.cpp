// The gallery's costing formula screens. How to add a line: see tools/gallery/core.cpp.

#include "Gallery.h"

#include "formula/CreateFormulaActivity.h"
#include "formula/EditMultipleCostActivity.h"
#include "formula/MultipleFormulaActivity.h"
#include "formula/UpdateFormulaActivity.h"

#include <QJsonObject>

namespace {

using gallery::Stage;

const gallery::Area area("formula", {
    {"CreateFormulaActivity", [](Stage &s) { s.pushed(new formula::CreateFormulaActivity); }},
    {"UpdateFormulaActivity", [](Stage &s) {
        const formula::GetHomeArrData row = formula::GetHomeArrData::fromMap(QJsonObject{
            {"formulaId", "118"}, {"name", "Cotton 60"}, {"description", "plain weave"}, {"machine_rpm", "700"},
            {"running_rpm", "600"}, {"pick_on_machine", "48"}, {"efficiency", "80"}, {"warp_wt_end", "4000"},
            {"warp_wt_denier", "150"}, {"warp_wastage", "1.05"}, {"weft_pick", "60"}, {"weft_wt_denier", "100"},
            {"weft_wt_width", "50"}, {"weft_wastage", "1.1"}, {"warp_yarn_rate", "250"}, {"weft_yarn_rate", "300"},
            {"warping_charges", "20"}, {"pick_charges_in_percent", "0"}, {"expected_profit", "5"}});
        s.pushed(new formula::UpdateFormulaActivity(QStringLiteral("118"), {row}, 0, QStringLiteral("0")));
    }},
    {"MultipleFormulaActivity", [](Stage &s) { s.pushed(new formula::MultipleFormulaActivity); }},
    {"EditMultipleCostActivity", [](Stage &s) {
        s.pushed(new formula::EditMultipleCostActivity(QStringLiteral("41"), QStringLiteral("0")));
    }},
});

} // namespace
