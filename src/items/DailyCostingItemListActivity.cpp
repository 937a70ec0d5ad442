/*
 * Sets up the shared item name list as the item master and returns the tapped row. The kind is
 * passed to the base list, which this class does not look at again. The opener gets the same name
 * and id twice, by callback and by close value.
 */
#include "items/DailyCostingItemListActivity.h"

#include "core/nav/Navigator.h"
#include "core/ui/pages/SideDrawer.h"
#include <QWidget>

namespace items {

DailyCostingItemListActivity::DailyCostingItemListActivity(DailyCostingItemListInterface listener, const QString &kind,
                                                           QWidget *parent)
    : ItemNameListScreen({"DailyCostingItemListActivity", "createItemList", QStringLiteral("Item Master"), kind,
                          QStringLiteral("19"), false, false,
                          core::AlphanumericWithSpaceFormatter::Variant::LettersDigitsWhiteSpace, true},
                         parent)
    , m_listener(std::move(listener))
{
    // The quick actions with no caller tag; no control of the list opens them.
    core::ui::addQuickActions(this, QString());
}

void DailyCostingItemListActivity::pick(const GetItemNamesListingArrData &row)
{
    // The callback runs before the close, while this page is still open; with no callback the
    // close value alone carries the choice.
    if (m_listener)
        m_listener(row.itemName, row.itemId);
    core::Navigator::of(this)->close(this, itemChoice(row.itemName, row.itemId));
}

} // namespace items
