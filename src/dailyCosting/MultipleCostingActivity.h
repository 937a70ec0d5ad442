#pragma once

#include "dailyCosting/CostingForm.h"

namespace dailyCosting {

// "Daily Costing": records one day's production (the create form).
class MultipleCostingActivity : public CostingForm
{
    Q_OBJECT
public:
    explicit MultipleCostingActivity(QWidget *parent = nullptr)
        : CostingForm(parent)
    {}
};

} // namespace dailyCosting
