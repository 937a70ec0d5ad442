/*
 * Builds a page that lists roles and turns its buttons into requests, dialogs and a further
 * screen. The shared frame draws the list and asks this class for each row's content by index; the
 * rows come from m_list, which the list request fills. Creating, editing, deleting and the super
 * admin refresh do not patch the rows: each ends in a fresh list request once it has succeeded. A
 * row's buttons know only their index, so the handlers check it against the list as it stands when
 * they run.
 */
#include "users/RolesMainActivity.h"

#include "core/ui/theme/Theme.h"
#include "core/ui/pages/RoundedFrame.h"
#include "core/ui/theme/LookKinds.h"
#include "core/api/Constant.h"
#include "core/api/Road.h"
#include "core/keyboard/NavigationStateManager.h"
#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/nav/Navigator.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/ui/fields/ElidedLabel.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/lists/PickerScreen.h"
#include "core/ui/pages/SideDrawer.h"
#include "core/ui/buttons/SingleTap.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "users/CreateRolesDialog.h"
#include "users/RolesPermissionScreen.h"
#include "users/UserWidgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <limits>

namespace users {

namespace {
// Used twice, for the frame and for the guard that addRole looks up; both must name the same
// screen.
const char *const kScreen = "RolesMainActivity";
}

RolesMainActivity::RolesMainActivity(QWidget *parent)
    : QWidget(parent)
    , m_list(std::numeric_limits<int>::max())
{
    core::ui::PickerScreen::Options options;
    options.title = QStringLiteral("Roles");
    options.roundAdd = true;
    options.showSearch = false;
    options.showAvatar = false;
    options.rights.view = core::Gate::Always;
    options.rights.noDataNeedsView = false;
    options.rights.add = core::Gate::Always;
    options.rights.addNeedsView = false;
    // The frame calls this back with an index, and the builder reads rows() at that moment, so the
    // index must belong to the current list.
    options.rowContent = [this](int index, QWidget *row) { return getAddDataEntryOperatorLayout(index, row); };
    // Everything below hangs on m_frame: the bar button, the heading, the signals and the first
    // request. It has to be set before them.
    m_frame = listingFrame(
        this, kScreen, options, "addRole", [this] { addRole(); }, true);

    // A white disc on the bar with the refresh icon in the family's colour.
    auto *superAdmin = new core::ui::RoundedIconButton(core::ui::Colour::Surface, 14, 28, this);
    superAdmin->setObjectName(QStringLiteral("superAdminRefresh"));
    core::ui::setIconButton(superAdmin, QStringLiteral("refresh"), core::ui::colour(core::ui::Colour::Teal),
                            QStringLiteral("Update the super admin's permissions"), 20);
    superAdmin->setCursor(Qt::PointingHandCursor);
    m_frame->topBarRow()->addWidget(superAdmin);
    core::ui::addQuickActionsButton(this, m_frame->topBarRow(), QStringLiteral("RolesMain"));

    auto *heading = new QWidget(this);
    auto *headingRow = new QHBoxLayout(heading);
    headingRow->setContentsMargins(22, 8, 22, 0);
    auto *rolesTitle = new QLabel(QStringLiteral("Roles"), heading);
    auto *actionsTitle = new QLabel(QStringLiteral("Actions"), heading);
    core::ui::setTextKind(rolesTitle, core::ui::TextKind::Strong);
    core::ui::setTextKind(actionsTitle, core::ui::TextKind::Strong);
    // The stretch gives "Roles" all the spare width and pushes "Actions" to the right, over the
    // rows' buttons, which are laid out the same way.
    headingRow->addWidget(rolesTitle, 1);
    headingRow->addWidget(actionsTitle);
    // Position 0 puts the heading above whatever the frame has already placed in its body.
    m_frame->body()->insertWidget(0, heading);

    connect(superAdmin, &QToolButton::clicked, this, &RolesMainActivity::callUpdateRolePermissions);
    // Both signals ask for the whole list again. The lambda takes no arguments, so showLoader
    // keeps its default of true.
    connect(m_frame, &core::ui::PickerScreen::refreshRequested, this, [this] { callGetAllRoleApiFunction(); });
    connect(m_frame, &core::ui::PickerScreen::scrolledToEnd, this, [this] { callGetAllRoleApiFunction(); });

    // Comes last, since the request goes through m_frame and uses m_list.
    callGetAllRoleApiFunction();
}

// Builds one row: the name, which takes the spare width, then the three action buttons. The index
// is not checked here, so the caller must pass one that is in rows(). It also ends each object
// name: index 2 gives "roleName_2", "permissions_2", "editRole_2" and "deleteRole_2".
QWidget *RolesMainActivity::getAddDataEntryOperatorLayout(int index, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto *name = new core::ui::ElidedLabel(rows().at(index).roleName, row);
    // The label may cut a long name short, so the tooltip carries the full text.
    name->setToolTip(name->fullText());
    name->setObjectName(QStringLiteral("roleName_%1").arg(index));
    line->addWidget(name, 1);
    // "Permissions" and "Delete" act on a single tap only; a double tap on them does nothing.
    const auto action = [&](const char *prefix, const QString &text, void (RolesMainActivity::*fn)(int),
                            bool singleTap) {
        auto *b = new QPushButton(text, row);
        b->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(prefix)).arg(index));
        core::ui::setButtonKind(b, core::ui::ButtonKind::Text);
        if (singleTap) {
            // Counted by the screen, not the row: a reply that builds the rows again while the
            // tap waits out the double-tap time does not lose it.
            std::function<void(int)> &taps = m_rowTaps[QLatin1String(prefix)];
            // Looking up the prefix creates an empty entry the first time, which is filled here
            // and then shared by all rows and later rebuilds. Ten rows still make two entries,
            // "permissions" and "deleteRole". The method bound first stays bound, so a prefix must
            // always go with the same method.
            if (!taps)
                taps = core::ui::singleTapsByIndex(this, [this, fn](int i) { (this->*fn)(i); });
            // The capture copies the function out of the map, so the button holds no reference
            // into m_rowTaps, whose entries can move when it grows.
            connect(b, &QPushButton::clicked, this, [taps, index] { taps(index); });
        } else {
            connect(b, &QPushButton::clicked, this, [this, fn, index] { (this->*fn)(index); });
        }
        line->addWidget(b);
    };
    action("permissions", QStringLiteral("Permissions"), &RolesMainActivity::openPermissions, true);
    action("editRole", QStringLiteral("Edit"), &RolesMainActivity::editRole, false);
    action("deleteRole", QStringLiteral("Delete"), &RolesMainActivity::confirmDelete, true);
    return row;
}

// Reads the session anew on each call. The reply can change how many rows there are, so an index
// kept from before it must be checked again.
void RolesMainActivity::callGetAllRoleApiFunction(bool showLoader)
{
    GetAllRolesRequestModel model{core::Session::fromPreferences()};
    m_frame->requestList<GetAllRolesResponseModel>(this, m_list, model.getMapData(), QString(), showLoader,
                                                   &GetAllRolesArrData::roleName);
}

void RolesMainActivity::addRole()
{
    // The guard is held from here until the dialog reports its result, so that a second "addRole"
    // does not open another dialog meanwhile.
    core::ScreenShortcutHandler::forScreen(kScreen).guard().run(
        QStringLiteral("addRole"), [this](const core::GuardRelease &release) {
            core::ui::showSafeDialog(this, new CreateRolesDialog, false,
                                     [self = QPointer<RolesMainActivity>(this), release](const QVariant &value) {
                                         // Released first and without a condition, so a cancelled
                                         // dialog, or one that outlives this screen, gives the
                                         // guard back too. Only then is the screen checked and, on
                                         // true, the list reloaded.
                                         release.release();
                                         if (self && value.toBool())
                                             self->callGetAllRoleApiFunction();
                                     });
        });
}

void RolesMainActivity::editRole(int index)
{
    if (index < 0 || index >= rows().size())
        return;
    // A copy, because the list can be reloaded while the role is still in use.
    const GetAllRolesArrData role = rows().at(index);
    core::ui::showSafeDialog(this, new CreateRolesDialog(role), false,
                             core::guarded(this, [this](const QVariant &value) {
                                 if (value.toBool())
                                     callGetAllRoleApiFunction();
                             }));
}

// The tap arrives after the double-tap wait, and the list may have shrunk by then: index 4 of five
// roles is dropped if only three are left. Nothing is reloaded on return, since a row shows just
// the role's name, which the permission screen does not change.
void RolesMainActivity::openPermissions(int index)
{
    if (index < 0 || index >= rows().size())
        return;
    const GetAllRolesArrData role = rows().at(index);
    core::Navigator::of(this)->push(new RolesPermissionScreen(role.roleId, role.roleName));
}

void RolesMainActivity::confirmDelete(int index)
{
    if (index < 0 || index >= rows().size())
        return;
    auto *dialog = core::ui::DeleteLabourDialog(this, rows().at(index).roleId, index);
    // Kept so that deleteRecord can close the dialog; the pointer clears itself if the dialog is
    // destroyed first.
    m_confirm = dialog;
    core::ui::showSafeDialog(this, dialog, false);
}

// Reached through the dialog's interface once the user confirms. The request goes out first and
// the dialog closes without waiting for the answer; the row goes only when the reply reloads the
// list.
void RolesMainActivity::deleteRecord(const QString &roleId)
{
    callDeleteRoleApiFunction(roleId);
    if (m_confirm)
        m_confirm->closeConfirmed();
}

void RolesMainActivity::callDeleteRoleApiFunction(const QString &roleId)
{
    DeleteRoleRequestModel model{core::Session::fromPreferences(), roleId};
    core::Road<DeleteRoleResponseModel> road;
    // Only success is handled here, so after a failed delete the list is not requested again.
    road.onSuccess = [this](const DeleteRoleResponseModel &) { callGetAllRoleApiFunction(); };
    core::send<DeleteRoleResponseModel>(this, core::Constant::usersEndpoint(), model.getMapData(), road);
}

void RolesMainActivity::callUpdateRolePermissions()
{
    UpdateRolesPermissionsForSuperAdminRequestModel model{core::Session::fromPreferences()};
    core::Road<UpdateRolesPermissionsForSuperAdminResponseModel> road;
    road.onSuccess = [this](const UpdateRolesPermissionsForSuperAdminResponseModel &) { callGetAllRoleApiFunction(); };
    core::send<UpdateRolesPermissionsForSuperAdminResponseModel>(this, core::Constant::usersEndpoint(),
                                                                 model.getMapData(), road);
}

} // namespace users
