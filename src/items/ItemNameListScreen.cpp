#include "items/ItemNameListScreen.h"

#include "core/api/Constant.h"
#include "core/api/Road.h"
#include "core/text/InputFormatters.h"
#include "core/text/LineEditFilter.h"
#include "core/keyboard/NavigationStateManager.h"
#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/CommonWidget.h"
#include "core/ui/SearchField.h"
#include "items/AddItemDialog.h"
#include "items/ChoiceAlert.h"

#include <QLineEdit>
#include <QVBoxLayout>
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
    setObjectName(QString::fromLatin1(config.screen));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    core::PickerScreen::Options options;
    options.title = config.title;
    options.searchDelayMs = kSearchPause;
    options.requests = {true, QString(), true, false, QString()};
    options.tapEndsSearch = config.focusOutOnTap;
    m_frame = new core::PickerScreen(options, this);
    column->addWidget(m_frame);
    m_frame->setPermissionMessage(core::AppPreferences::getPermissionMsg());
    core::LineEditFilter::install(m_frame->searchField()->edit(), core::AlphanumericWithSpaceFormatter(config.searchFilter));
    connect(m_frame, &core::PickerScreen::listWanted, this, &ItemNameListScreen::callGetItemNamesListingApiFunction);
    connect(m_frame, &core::PickerScreen::backTapped, this, [this] {
        core::Navigator::of(this)->close(this, m_config.backClosesWithTrue ? QVariant(true) : QVariant());
    });
    connect(m_frame, &core::PickerScreen::rowTapped, this, [this](int i) { pick(i); });
    connect(m_frame, &core::PickerScreen::editTapped, this, [this](int i) {
        if (i >= 0 && i < rows().size())
            openForm(QStringLiteral("7"), rows().at(i).itemId, QStringLiteral("Edit"));
    });
    connect(m_frame, &core::PickerScreen::deleteTapped, this, &ItemNameListScreen::deleteRow);
    connect(m_frame, &core::PickerScreen::addTapped, this, &ItemNameListScreen::addItem);

    auto &keys = core::ScreenShortcutHandler::forScreen(config.screen);
    keys.attach(this);
    keys.bind(config.addMethod, this, [this] { addItem(); });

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
    model.itemBelongsTo = m_config.kind == QLatin1String("yarn") ? QStringLiteral("2") : QStringLiteral("1");
    m_frame->requestList<GetItemNamesListingResponseModel>(
        this, m_list, model.getMapData(), searchText, showLoader, &GetItemNamesListingArrData::itemName,
        [this](const GetItemNamesListingResponseModel &m) {
            m_perPickExpense = m.perPickExpenseTillNow;
            m_notInBhidan = m.strItemNotAvailableInBhidan;
        });
}

void ItemNameListScreen::addItem()
{
    // Ctrl+I obeys the rights of the Add button.
    m_frame->runAdd(m_config.screen, QString::fromLatin1(m_config.addMethod),
                    [this] { openForm(m_config.addModuleId, QString(), QStringLiteral("create")); });
}

void ItemNameListScreen::openForm(const QString &moduleId, const QString &itemId, const QString &mode)
{
    auto *form = new AddItemDialog(boundTo<>(this, std::function<void()>([this] { backToItemNameList(); })), moduleId,
                                   itemId, mode, m_config.kind, m_perPickExpense);
    if (form->isYarnCard())
        core::showSafeDialog(this, form, false);
    else
        core::Navigator::of(this)->push(form);
}

void ItemNameListScreen::deleteRow(int index)
{
    if (index < 0 || index >= rows().size())
        return;
    const QString itemId = rows().at(index).itemId;
    confirmDelete(this, [this, itemId] { callDeleteItemNameApi(itemId); });
}

void ItemNameListScreen::callDeleteItemNameApi(const QString &itemId)
{
    DeleteItemNameRequestModel model;
    model.session = ItemSession::fromPreferences();
    model.itemId = itemId;
    core::Road<DeleteItemNameResponseModel> road;
    road.onSuccess = [this, itemId](const DeleteItemNameResponseModel &) {
        // The deleted item leaves the list at once; the whole list then comes again.
        m_frame->dropRows(m_list, &GetItemNamesListingArrData::itemName,
                          [&itemId](const GetItemNamesListingArrData &row) { return row.itemId == itemId; });
        callGetItemNamesListingApiFunction(false, QString());
    };
    core::send<DeleteItemNameResponseModel>(this, core::Constant::getUser(), model.getMapData(), road);
}

} // namespace items
