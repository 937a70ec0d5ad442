/*
 * Sets up the shared item name list as a picker and answers a tap. A chosen row goes out twice,
 * first to the opener's callback and then as the value the page closes with, both taken from one
 * PickedItem. A refused row leaves the page open for another choice.
 */
#include "items/AddItemsActivity.h"

#include "core/nav/Navigator.h"
#include "core/ui/dialogs/ChoiceAlert.h"

namespace items {

AddItemsActivity::AddItemsActivity(AddItemsInterface listener, const QString &callerTag, int rowIndex, QWidget *parent)
    : ItemNameListScreen({"AddItemsActivity", "addItemDailyCosting", QStringLiteral("Item Names"), QString(),
                          QStringLiteral("7"), true, true,
                          core::AlphanumericWithSpaceFormatter::Variant::LettersDigitsSpaces, true},
                         parent)
    , m_listener(std::move(listener))
    , m_callerTag(callerTag)
    , m_rowIndex(rowIndex)
{}

void AddItemsActivity::pick(const GetItemNamesListingArrData &row)
{
    // Any inBhidan other than "1" is refused, an empty one included; other caller tags skip this
    // test.
    if (m_callerTag == QLatin1String("dailyCosting") && row.inBhidan != QLatin1String("1")) {
        core::ui::ChoiceAlert::open(this, notInBhidanText(), {QStringLiteral("Cancel")}, 0, {});
        return;
    }
    const PickedItem item{row.itemName, row.itemId,   row.totalPick(), row.ends,
                          m_rowIndex,   row.serialNo, row.itemPrefix,  row.cut};
    // An opener without a callback still gets the item through the close value.
    if (m_listener)
        m_listener(item);
    core::Navigator::of(this)->close(this, item.toChoice());
}

} // namespace items
