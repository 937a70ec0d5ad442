#pragma once

#include "dailyCosting/CostingForm.h"

namespace dailyCosting {

// "Edit Daily Costing": the saved rows of one date and item; a saved row can be deleted. The close
// cross closes with true, so the listing reloads.
class EditMultipleCostingActivity : public CostingForm
{
    Q_OBJECT
public:
    EditMultipleCostingActivity(const QString &dailyCostingDate, const QString &editPermission,
                                const QString &deletePermission, const QString &itemId, QWidget *parent = nullptr)
        : CostingForm(EditDay{dailyCostingDate, editPermission, deletePermission, itemId}, parent)
    {
    }
};

} // namespace dailyCosting
