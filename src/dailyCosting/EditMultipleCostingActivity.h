#pragma once

#include "dailyCosting/CostingForm.h"

namespace dailyCosting {

// "Edit Daily Costing": the saved rows of one date and item; a saved row can be deleted. The close
// cross closes with true, so the listing reloads.
class EditMultipleCostingActivity : public CostingForm
{
    Q_OBJECT
public:
    explicit EditMultipleCostingActivity(const EditDailyCostingArgs &args, QWidget *parent = nullptr)
        : CostingForm(EditDay{args.dailyCostingDate, args.rights.row.editPermission, args.rights.row.deletePermission,
                              args.itemId},
                      parent)
    {}
};

} // namespace dailyCosting
