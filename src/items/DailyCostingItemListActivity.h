#pragma once

#include "items/ItemCallbacks.h"
#include "items/ItemNameListScreen.h"

namespace items {

// The item master list "Item Master": items, or yarns for the kind "yarn"; a tap hands the
// row's name and id to the opener and closes.
class DailyCostingItemListActivity : public ItemNameListScreen
{
    Q_OBJECT
public:
    DailyCostingItemListActivity(DailyCostingItemListInterface listener, const QString &kind,
                                 QWidget *parent = nullptr);

protected:
    void pick(const GetItemNamesListingArrData &row) override;

private:
    DailyCostingItemListInterface m_listener;
};

} // namespace items
