#pragma once

#include "items/ItemCallbacks.h"
#include "items/ItemNameListScreen.h"

namespace items {

// The item picker "Item Names": hands the tapped item to its opener and closes. With the caller
// tag "dailyCosting" an item that is not in bhidan is refused with the service's text.
class AddItemsActivity : public ItemNameListScreen
{
    Q_OBJECT
public:
    AddItemsActivity(AddItemsInterface listener, const QString &callerTag, int rowIndex, QWidget *parent = nullptr);

protected:
    void pick(const GetItemNamesListingArrData &row) override;

private:
    AddItemsInterface m_listener;
    QString m_callerTag;
    int m_rowIndex;
};

} // namespace items
