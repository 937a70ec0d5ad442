/*
 * Runs a list of items or yarns: a picker frame shows the rows, and its signals lead to picking,
 * editing and deleting. Every fetch goes through one request method, which fills m_list and keeps
 * two texts from the reply beside the rows. One of those texts is handed on to the item form when
 * it opens. A save in that form comes back through a callback that fetches the list again without
 * a search text.
 */
#include "items/ItemNameListScreen.h"

#include "core/nav/BoundCallback.h"
#include "core/nav/Navigator.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "items/AddItemDialog.h"
#include "core/ui/lists/ListScreen.h"

#include <limits>

namespace items {

namespace {
constexpr int kSearchPause = 300;
}

ItemNameListScreen::ItemNameListScreen(const Config &config, QWidget *parent)
    : QWidget(parent)
    , m_config(config)
    , m_list(std::numeric_limits<int>::max())
{
    core::ui::PickerScreen::Options options;
    options.title = config.title;
    options.searchDelayMs = kSearchPause;
    options.requests = {true, QString(), true, core::ui::PickerScreen::Options::ClearFocus::Stays, QString()};
    options.tapEndsSearch = config.focusOutOnTap;
    options.noDataOneLine = config.noDataOneLine;
    options.singleTapBackAndClear = true;
    // The value for the back arrow is either true or an invalid QVariant, never false, so a
    // receiver can tell the two apart with isValid().
    m_frame = core::ui::listScreen::build(this,
                                          {config.screen, config.addMethod, options,
                                           core::AlphanumericWithSpaceFormatter(config.searchFilter),
                                           config.backClosesWithTrue ? QVariant(true) : QVariant()},
                                          [this] { addItem(); });
    connect(m_frame, &core::ui::PickerScreen::listWanted, this,
            &ItemNameListScreen::callGetItemNamesListingApiFunction);
    // pick is pure virtual, so the derived screen decides what a tap does. It is called from the
    // lambda at tap time; a direct call in this constructor would come before the derived part
    // exists.
    connect(m_frame, &core::ui::PickerScreen::rowTapped, this, [this](int i) {
        core::ui::listScreen::withRow(rows(), i, [this](const GetItemNamesListingArrData &row) { pick(row); });
    });
    // An edit passes the fixed module id "7" whatever the config holds; addModuleId counts for
    // adding alone.
    connect(m_frame, &core::ui::PickerScreen::editTapped, this, [this](int i) {
        core::ui::listScreen::withRow(
            rows(), i, [this](const GetItemNamesListingArrData &row) { openForm(QStringLiteral("7"), row.itemId); });
    });
    connect(m_frame, &core::ui::PickerScreen::deleteTapped, this, &ItemNameListScreen::deleteRow);

    // Must stay last: the request goes through m_frame, which is set above, and the connections
    // should stand before a first reply.
    callGetItemNamesListingApiFunction(true, QString());
}

void ItemNameListScreen::backToItemNameList()
{
    callGetItemNamesListingApiFunction(true, QString());
}

void ItemNameListScreen::callGetItemNamesListingApiFunction(bool showLoader, const QString &searchText)
{
    GetItemNamesListingRequestModel model;
    model.session = ItemSession::fromPreferences();
    model.searchText = searchText;
    // Just the exact kind "yarn" asks for "2"; the empty kind, or one spelt differently, falls
    // back to "1".
    model.itemBelongsTo = m_config.kind == QLatin1String("yarn") ? QStringLiteral("2") : QStringLiteral("1");
    m_frame->requestList<GetItemNamesListingResponseModel>(this, m_list, model.getMapData(), searchText, showLoader,
                                                           &GetItemNamesListingArrData::itemName,
                                                           [this](const GetItemNamesListingResponseModel &m) {
                                                               // Until a reply has come through here,
                                                               // m_perPickExpense is empty, and a form opened
                                                               // before then gets the empty text.
                                                               m_perPickExpense = m.perPickExpenseTillNow;
                                                               m_notInBhidan = m.strItemNotAvailableInBhidan;
                                                           });
}

void ItemNameListScreen::addItem()
{
    // Ctrl+I obeys the rights of the Add button.
    m_frame->runAdd(m_config.screen, QString::fromLatin1(m_config.addMethod),
                    [this] { openForm(m_config.addModuleId, QString()); });
}

// `itemId` "" adds an item; a row's id edits it.
void ItemNameListScreen::openForm(const QString &moduleId, const QString &itemId)
{
    auto *form = new AddItemDialog(core::boundTo<>(this, std::function<void()>([this] { backToItemNameList(); })),
                                   {itemKindFromText(m_config.kind), moduleId, itemId, m_perPickExpense});
    // The form itself tells which kind it is, so it has to be built before the way to show it is
    // chosen: a yarn card as a dialog over the list, another form as a page of the navigator.
    if (form->isYarnCard())
        core::ui::showSafeDialog(this, form, false);
    else
        core::Navigator::of(this)->push(form);
}

void ItemNameListScreen::deleteRow(int index)
{
    // The two member pointers belong together: the id read from the tapped row is the one written
    // into the delete request.
    core::ui::listScreen::confirmDelete<DeleteItemNameRequestModel, DeleteItemNameResponseModel>(
        this, rows(), index, &GetItemNamesListingArrData::itemId, &DeleteItemNameRequestModel::itemId,
        [this](const QString &itemId) {
            // The deleted item leaves the list at once; the whole list then comes again.
            m_frame->dropRows(m_list, &GetItemNamesListingArrData::itemName,
                              [&itemId](const GetItemNamesListingArrData &row) { return row.itemId == itemId; });
            // Passes false for the loader, as the dropped row already shows the outcome.
            callGetItemNamesListingApiFunction(false, QString());
        });
}

} // namespace items
