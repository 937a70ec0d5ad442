#include "labour/LabourManagementListActivity.h"

#include "core/api/Constant.h"
#include "core/api/Road.h"
#include "core/keyboard/NavigationStateManager.h"
#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/CommonWidget.h"
#include "core/ui/PickerScreen.h"
#include "core/ui/SearchField.h"
#include "core/ui/SideDrawer.h"
#include "dialogs/ConfirmationDialog.h"
#include "dialogs/ConfirmationDialogs.h"
#include "labour/CreateLabourActivity.h"

#include <QLineEdit>
#include <QVBoxLayout>

#include <limits>

namespace labour {

namespace {
const char *const kScreen = "LabourManagementListActivity";
constexpr int kSearchPause = 300;
constexpr int kSearchLength = 50;
} // namespace

LabourManagementListActivity::LabourManagementListActivity(QWidget *parent)
    : QWidget(parent)
    , m_list(std::numeric_limits<int>::max())
{
    setObjectName(QString::fromLatin1(kScreen));
    // The home tab's shortcuts stay quiet while the list is open, and come back when it closes.
    core::NavigationStateManager &global = core::NavigationStateManager::instance();
    m_globalWasHome = global.isOnHomeScreen();
    global.setOnHomeScreen(false);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    core::PickerScreen::Options options;
    options.title = QStringLiteral("Labour Management");
    options.searchDelayMs = kSearchPause;
    options.requests.enabled = true;
    // Viewing counts as granted until a reply denies it; search goes with the rows.
    options.rights.view = core::Gate::NotDenied;
    options.rights.searchNeedsView = true;
    m_frame = new core::PickerScreen(options, this);
    column->addWidget(m_frame);
    m_frame->setPermissionMessage(core::AppPreferences::getPermissionMsg());
    m_frame->searchField()->edit()->setMaxLength(kSearchLength);
    core::addQuickActionsButton(this, m_frame->topBarRow(), QStringLiteral("LabourManagement"));

    connect(m_frame, &core::PickerScreen::backTapped, this, [this] { core::Navigator::of(this)->close(this); });
    m_frame->setAdd(core::PickerScreen::plainAddCaption(), [this] { addLabour(); });
    connect(m_frame, &core::PickerScreen::rowTapped, this, &LabourManagementListActivity::openEdit);
    connect(m_frame, &core::PickerScreen::editTapped, this, &LabourManagementListActivity::openEdit);
    connect(m_frame, &core::PickerScreen::deleteTapped, this, [this](int index) {
        if (index < 0 || index >= rows().size())
            return;
        auto *dialog = dialogs::DeleteLabourDialog(this, rows().at(index).labourId, index);
        m_confirm = dialog;
        core::showSafeDialog(this, dialog, false);
    });
    // The settled search and the clear icon ask with their text; the refresh keeps the field's.
    connect(m_frame, &core::PickerScreen::listWanted, this, [this](bool showLoader, const QString &text) {
        if (showLoader)
            callGetAllLaboursDataApiFunction(this, m_frame, m_list, true, text);
        else
            callGetAllLaboursDataApi(false);
    });

    auto &keys = core::ScreenShortcutHandler::forScreen(kScreen);
    keys.attach(this);
    keys.bind("addLabour", this, [this] { addLabour(); });
    keys.bind("openSearch", this, [this] { openSearch(); });

    callGetAllLaboursDataApi(true);
}

LabourManagementListActivity::~LabourManagementListActivity()
{
    core::NavigationStateManager::instance().setOnHomeScreen(m_globalWasHome);
}

void LabourManagementListActivity::callGetAllLaboursDataApi(bool showLoader)
{
    callGetAllLaboursDataApiFunction(this, m_frame, m_list, showLoader, m_frame->searchField()->text());
}

void LabourManagementListActivity::openSearch()
{
    if (!m_frame->shown().search)
        return;
    core::ScreenShortcutHandler::forScreen(kScreen).guard().runAtOnce(QStringLiteral("search"), [this] {
        m_frame->searchField()->edit()->setFocus(Qt::ShortcutFocusReason);
    });
}

void LabourManagementListActivity::addLabour()
{
    m_frame->runAdd(kScreen, QStringLiteral("addLabour"), [this] {
        LabourFormValues values;
        values.editPermission = m_frame->rights().row.editPermission;
        core::Navigator::of(this)->push(new CreateLabourActivity(this, QStringLiteral("create"), values));
    });
}

void LabourManagementListActivity::openEdit(int index)
{
    if (index < 0 || index >= rows().size())
        return;
    const GetAllLaboursDataArrData &row = rows().at(index);
    const LabourFormValues values = LabourFormValues::of(row, m_frame->rights().row.editPermission);
    core::Navigator::of(this)->push(new CreateLabourActivity(this, QStringLiteral("edit"), values));
}

void LabourManagementListActivity::backToRefresh()
{
    callGetAllLaboursDataApi(true);
}

void LabourManagementListActivity::deleteRecord(const QString &labourId)
{
    callDeleteLabourApiFunction(labourId);
    if (m_confirm)
        m_confirm->closeConfirmed();
}

void LabourManagementListActivity::callDeleteLabourApiFunction(const QString &labourId)
{
    DeleteLabourRequestModel model{core::Session::fromPreferences(), labourId};
    core::Road<DeleteLabourResponseModel> road;
    road.onSuccess = [this](const DeleteLabourResponseModel &) { callGetAllLaboursDataApi(true); };
    core::send<DeleteLabourResponseModel>(this, core::Constant::getUser(), model.getMap(), road);
}

} // namespace labour
