// The gallery's warping costing screens: the listing, the add form filled in, the add form with
// its marks after an empty send, and the edit form of a saved costing. How to add a line: see
// tools/gallery/core.cpp.

#include "Gallery.h"

#include "warpingCosting/AddCostingActivity.h"
#include "warpingCosting/CostingListingActivity.h"

#include "core/ui/ErrorField.h"

#include <QJsonObject>
#include <QPushButton>

namespace {

using gallery::Stage;

warpingCosting::AddCostingActivity *filledForm()
{
    auto *form = new warpingCosting::AddCostingActivity(QString(), {}, 0, QString());
    const QStringList values{"3000", "1000", "75", "0.5", "100", "10", "200", "300"};
    const QStringList keys{"tar", "meter", "denier", "jobCharge", "tempaBhadu", "splitMajuri", "motherYarnRate", "saleRate"};
    for (int i = 0; i < keys.size(); ++i)
        form->field(keys.at(i))->setText(values.at(i));
    form->addItemsList(QStringLiteral("Georgette 60"), QStringLiteral("70"));
    return form;
}

const gallery::Area area("warpingCosting", {
    {"CostingListingActivity", [](Stage &s) { s.pushed(new warpingCosting::CostingListingActivity(QStringLiteral("Quick"))); }},
    {"AddCostingActivity", [](Stage &s) { s.pushed(filledForm()); }},
    {"AddCostingActivity marks", [](Stage &s) {
        auto *form = new warpingCosting::AddCostingActivity(QString(), {}, 0, QString());
        s.pushed(form);
        form->send();
    }},
    {"AddCostingActivity edit", [](Stage &s) {
        const auto row = warpingCosting::GetWarpingCostingListingArrData::fromMap(
            gallery::sampleRow(QStringLiteral("users/getWarpingCostingListing.json"), 2));
        s.pushed(new warpingCosting::AddCostingActivity(QStringLiteral("Edit"), {row}, 0, row.costingId));
    }},
});

} // namespace
