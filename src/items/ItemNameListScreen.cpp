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
#include "core/ui/LoaderController.h"
#include "core/ui/SearchField.h"
#include "items/AddItemDialog.h"
#include "items/ChoiceAlert.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>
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
    m_frame = new core::PickerScreen({config.title, kSearchPause, false, true}, this);
    column->addWidget(m_frame);
    m_frame->setPermissionMessage(core::AppPreferences::getPermissionMsg());

    core::SearchField *search = m_frame->searchField();
    core::LineEditFilter::install(search->edit(),
                                  core::AlphanumericWithSpaceFormatter(config.searchFilter));
    connect(search, &core::SearchField::searchSettled, this, [this, search](const QString &text) {
        search->setClearVisible(!text.isEmpty());
        callGetItemNamesListingApiFunction(true, text);
    });
    connect(search, &core::SearchField::clearTapped, this, [this, search] {
        search->setClearVisible(false);
        callGetItemNamesListingApiFunction(false, QString());
        search->clearText();
    });
    connect(m_frame, &core::PickerScreen::refreshRequested, this,
            [this] { callGetItemNamesListingApiFunction(false, QString()); });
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
    const auto request = m_list.reload(searchText);

    core::Road<GetItemNamesListingResponseModel> road;
    if (!showLoader)
        road.setLoading = [](bool on) {
            if (!on)
                core::LoaderController::instance().setLoading(false);
        };
    road.onSuccess = [this, request](const GetItemNamesListingResponseModel &m) {
        // A reply to an older search is dropped: the rows show the last search asked for.
        if (!m_list.apply(request, m.rows))
            return;
        m_perPickExpense = m.perPickExpenseTillNow;
        m_notInBhidan = m.strItemNotAvailableInBhidan;
        m_rights.apply(m.arrPermissions);
        m_frame->setNoDataMessage(m.message);
        m_frame->setRights(m_rights);
        QStringList names;
        for (const auto &row : m_list.rows())
            names.append(row.itemName);
        m_frame->setRows(names);
        m_frame->setReceived(true);
    };
    road.onRefused = [this, request](const GetItemNamesListingResponseModel &m) {
        if (!m_list.fail(request))
            return;
        m_frame->setReceived(true);
        core::CommonWidget::showInformationDialog(this, m.message);
    };
    road.onError = [this, request](const core::FetchDataException &) {
        if (m_list.fail(request))
            core::CommonWidget::gotoErrorScreen(this);
    };
    core::send<GetItemNamesListingResponseModel>(this, core::Constant::getUser(), model.getMapData(), road);
}

void ItemNameListScreen::addItem()
{
    // Ctrl+I obeys the rights of the Add button.
    if (!m_frame->addShown())
        return;
    core::ScreenShortcutHandler::forScreen(m_config.screen)
        .guard()
        .runAtOnce(QString::fromLatin1(m_config.addMethod),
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
    confirmDelete(this, [guard = QPointer<ItemNameListScreen>(this), itemId] {
        if (guard)
            guard->callDeleteItemNameApi(itemId);
    });
}

void ItemNameListScreen::callDeleteItemNameApi(const QString &itemId)
{
    DeleteItemNameRequestModel model;
    model.session = ItemSession::fromPreferences();
    model.itemId = itemId;
    core::Road<DeleteItemNameResponseModel> road;
    road.onSuccess = [this](const DeleteItemNameResponseModel &) { callGetItemNamesListingApiFunction(false, QString()); };
    core::send<DeleteItemNameResponseModel>(this, core::Constant::getUser(), model.getMapData(), road);
}

void ItemNameListScreen::mousePressEvent(QMouseEvent *event)
{
    if (m_config.focusOutOnTap)
        m_frame->searchField()->edit()->clearFocus();
    QWidget::mousePressEvent(event);
}

} // namespace items
