#include "items/ShortageListingActivity.h"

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
#include "items/AddShortageDialog.h"
#include "items/ChoiceAlert.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <limits>

namespace items {

namespace {
const char *const kScreen = "ShortageListingActivity";
constexpr int kSearchPause = 300;
const QString kBlank = QStringLiteral(" ");
} // namespace

ShortageListingActivity::ShortageListingActivity(ShortageListingActivityInterface listener, const QString &screenType,
                                                 QWidget *parent)
    : QWidget(parent)
    , m_listener(std::move(listener))
    , m_screenType(screenType)
    , m_list(std::numeric_limits<int>::max())
{
    setObjectName(QString::fromLatin1(kScreen));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    core::PickerScreen::Options options;
    options.title = QStringLiteral("Shortage List");
    options.searchDelayMs = kSearchPause;
    options.showAvatar = false;
    options.requests = {true, kBlank, true, false, kBlank};
    options.tapEndsSearch = true;
    m_frame = new core::PickerScreen(options, this);
    column->addWidget(m_frame);
    m_frame->setPermissionMessage(core::AppPreferences::getPermissionMsg());
    core::LineEditFilter::install(m_frame->searchField()->edit(),
                                  core::AlphanumericWithSpaceFormatter(
                                      core::AlphanumericWithSpaceFormatter::Variant::LettersDigitsSpacesDots));
    connect(m_frame, &core::PickerScreen::listWanted, this, &ShortageListingActivity::callGetShortageApiFunction);
    connect(m_frame, &core::PickerScreen::backTapped, this, [this] { core::Navigator::of(this)->close(this); });
    connect(m_frame, &core::PickerScreen::rowTapped, this, &ShortageListingActivity::pick);
    connect(m_frame, &core::PickerScreen::editTapped, this, [this](int i) {
        if (i >= 0 && i < rows().size())
            openDialog(rows().at(i).shortageId, rows().at(i).name, QStringLiteral("Edit"));
    });
    connect(m_frame, &core::PickerScreen::deleteTapped, this, &ShortageListingActivity::deleteRow);
    connect(m_frame, &core::PickerScreen::addTapped, this, &ShortageListingActivity::addItem);

    auto &keys = core::ScreenShortcutHandler::forScreen(kScreen);
    keys.attach(this);
    keys.bind("addItem", this, [this] { addItem(); });

    callGetShortageApiFunction(true, searchText());
}

QString ShortageListingActivity::searchText() const
{
    return m_frame->searchField()->text();
}

void ShortageListingActivity::callGetShortageApiFunction(bool showLoader, const QString &text)
{
    GetShortageRequestModel model;
    model.session = ItemSession::fromPreferences();
    model.searchText = text;
    m_frame->requestList<GetShortageResponseModel>(this, m_list, model.getMapData(), text, showLoader,
                                                   &GetShortageArrData::name);
}

void ShortageListingActivity::pick(int index)
{
    if (m_screenType == QLatin1String("Menu") || index < 0 || index >= rows().size())
        return;
    const GetShortageArrData row = rows().at(index);
    if (m_listener)
        m_listener(row.name, row.shortageId);
    core::Navigator::of(this)->close(this);
}

void ShortageListingActivity::addItem()
{
    m_frame->runAdd(kScreen, QStringLiteral("addItem"), [this] { openDialog(QString(), QString(), QStringLiteral("create")); });
}

void ShortageListingActivity::openDialog(const QString &id, const QString &value, const QString &mode)
{
    auto *dialog = new AddShortageDialog(boundTo<>(this, std::function<void()>([this] { backToShortageList(); })), id,
                                         value, mode);
    core::showSafeDialog(this, dialog, false);
}

void ShortageListingActivity::backToShortageList()
{
    callGetShortageApiFunction(true, searchText());
}

void ShortageListingActivity::deleteRow(int index)
{
    if (index < 0 || index >= rows().size())
        return;
    const QString id = rows().at(index).shortageId;
    confirmDelete(this, [this, id] { callDeleteShortageApi(id); });
}

void ShortageListingActivity::callDeleteShortageApi(const QString &shortageId)
{
    DeleteShortageRequestModel model;
    model.session = ItemSession::fromPreferences();
    model.shortageId = shortageId;
    core::Road<DeleteShortageResponseModel> road;
    road.onSuccess = [this](const DeleteShortageResponseModel &) { callGetShortageApiFunction(true, searchText()); };
    core::send<DeleteShortageResponseModel>(this, core::Constant::getUser(), model.getMapData(), road);
}

} // namespace items
