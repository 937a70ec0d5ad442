/*
 * Shows the team members as cards and starts adding, editing and deleting them. One request method
 * fills the list, and the first load, a refresh, a finished form and a delete all come back to it,
 * so the rows follow what the service returns. Cards know their member by row index, which holds
 * only until the list changes; deleting therefore switches to the member id as soon as the
 * confirmation is built. The rights held by the frame decide whether the add button and the delete
 * icons appear.
 */
#include "users/MainUserManagementListingActivity.h"

#include "core/ui/theme/Theme.h"
#include "core/ui/theme/LookKinds.h"
#include "core/api/Constant.h"
#include "core/api/Road.h"
#include "core/keyboard/NavigationStateManager.h"
#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/ui/fields/ElidedLabel.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/lists/PickerScreen.h"
#include "core/ui/pages/RoundedFrame.h"
#include "core/ui/pages/SideDrawer.h"
#include "users/MemberForm.h"
#include "users/UserWidgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

namespace users {

namespace {
// The frame and the guard in addMember() are both looked up by this name, so they have to share
// it.
const char *const kScreen = "MainUserManagementListingActivity";
}

MainUserManagementListingActivity::MainUserManagementListingActivity(QWidget *parent)
    : QWidget(parent)
    , m_list(std::numeric_limits<int>::max())
{
    core::ui::PickerScreen::Options options;
    options.title = QStringLiteral("Add Member");
    options.titleCentred = true;
    options.roundAdd = true;
    options.showSearch = false;
    options.editIcons = false;   // a tap on the card opens the edit form
    options.deleteIcons = false; // the card carries its own, at its bottom-right corner
    options.rights.addNeedsView = false;
    // The frame calls back with an index into rows(), so this must be set before the options are
    // passed on.
    options.rowContent = [this](int index, QWidget *row) { return getAddListItemsLayout(index, row); };
    m_frame = listingFrame(this, kScreen, options, "addMember", [this] { addMember(); });
    m_frame->setPermissionMessage(core::AppPreferences::getPermissionMsg());
    core::ui::addQuickActionsButton(this, m_frame->topBarRow(), QStringLiteral("UserManagement"));

    // A refresh asked for on the frame loads without the loader; the opening load below shows it.
    connect(m_frame, &core::ui::PickerScreen::refreshRequested, this, [this] { callGetUserListingApi(false); });
    connect(m_frame, &core::ui::PickerScreen::rowTapped, this, &MainUserManagementListingActivity::openEdit);

    callGetUserListingApi(true);
}

// Builds the content of one row. The index must be valid for rows(), as it is not checked here,
// and the row reference is used only while the card is being built.
QWidget *MainUserManagementListingActivity::getAddListItemsLayout(int index, QWidget *parent)
{
    const GetUserListingArrData &row = rows().at(index);
    // The three lines, and the round delete icon (by the delete right) at the bottom right. A tap
    // elsewhere on the card reaches the row.
    auto *card = new QWidget(parent);
    auto *line = new QHBoxLayout(card);
    line->setContentsMargins(0, 0, 0, 0);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(2);
    line->addLayout(lines, 1);
    // Without the delete right the card has no icon, and with it no way to askDelete().
    if (m_frame->shown().del) {
        auto *bin = new core::ui::RoundedIconButton(core::ui::Colour::ErrorTint, 16, 32, card);
        bin->setObjectName(QStringLiteral("delete_%1").arg(index));
        core::ui::setIconButton(bin, QStringLiteral("delete"), core::ui::colour(core::ui::Colour::Error),
                                QStringLiteral("Delete"), 20);
        bin->setCursor(Qt::PointingHandCursor);
        // The index is fixed when the card is built, so askDelete() checks it against the rows of
        // the moment.
        connect(bin, &QToolButton::clicked, this, [this, index] { askDelete(index); });
        line->addWidget(bin, 0, Qt::AlignBottom);
    }
    auto *name = new core::ui::ElidedLabel(QStringLiteral("Name : ") + row.fullName(), card);
    name->setToolTip(name->fullText());
    name->setObjectName(QStringLiteral("name_%1").arg(index));
    core::ui::setTextKind(name, core::ui::TextKind::Strong);
    auto *mobile = new QLabel(QStringLiteral("Mobile : ") + row.mobileNumber, card);
    mobile->setObjectName(QStringLiteral("mobile_%1").arg(index));
    auto *role = new QLabel(QStringLiteral("Role : ") + row.roleName, card);
    role->setObjectName(QStringLiteral("role_%1").arg(index));
    lines->addWidget(name);
    lines->addWidget(mobile);
    lines->addWidget(role);
    return card;
}

// Turns the row index into a member id while the two still match. The dialog gets both, but
// deleteRecord() goes by the id, so a list that reloads behind the dialog cannot shift the delete
// to another member.
void MainUserManagementListingActivity::askDelete(int index)
{
    if (index < 0 || index >= rows().size())
        return;
    auto *dialog = users::DeleteUserDialog(this, rows().at(index).teamMemberId, index);
    m_confirm = dialog;
    core::ui::showSafeDialog(this, dialog, false);
}

void MainUserManagementListingActivity::callGetUserListingApi(bool showLoader)
{
    GetUserListingRequestModel model{core::Session::fromPreferences()};
    // Each reply replaces the list; a reply to an older request is dropped.
    m_frame->requestList<GetUserListingResponseModel>(this, m_list, model.getMapData(), QString(), showLoader,
                                                      &GetUserListingArrData::firstName);
}

void MainUserManagementListingActivity::backToListing()
{
    callGetUserListingApi(true);
}

void MainUserManagementListingActivity::addMember()
{
    // The shortcut can arrive while the add button is not shown, so the right is tested here too.
    if (!m_frame->addShown())
        return;
    core::ScreenShortcutHandler::forScreen(kScreen).guard().pushAndWait(
        QStringLiteral("addMember"), this, [this] { return new CreateUserManagementActivity(this); },
        [this](const QVariant &value) {
            // The transfer path of the form closes it with true and lands here. An ordinary save
            // closes without passing a value and reloads through backToListing() instead.
            if (value.toBool())
                callGetUserListingApi(true);
        });
}

// Opens the form even without the edit right; the form then offers no save button. It copies the
// values it needs from the row, so a later reload of the list does not disturb it.
void MainUserManagementListingActivity::openEdit(int index)
{
    if (index < 0 || index >= rows().size())
        return;
    const GetUserListingArrData &row = rows().at(index);
    core::Navigator::of(this)->push(new EditUserActivity(this, row, m_frame->rights().row.editPermission));
}

// Sends the delete, then closes the confirmation if it still exists. The index is ignored because
// the list may have changed since the question was asked.
void MainUserManagementListingActivity::deleteRecord(int, const QString &memberId)
{
    callDeleteUserApiFunction(memberId);
    if (m_confirm)
        m_confirm->closeConfirmed();
}

void MainUserManagementListingActivity::callDeleteUserApiFunction(const QString &memberId)
{
    DeleteUserRequestModel model{core::Session::fromPreferences(), memberId};
    core::Road<DeleteUserResponseModel> road;
    road.setLoading = [](bool) {}; // a delete shows no loader
    // The id is captured by value, since the reply comes after this method has returned. The row
    // stays in the list until that reply reports success.
    road.onSuccess = [this, memberId](const DeleteUserResponseModel &) {
        // The member asked about leaves, wherever the list has moved it by now.
        m_frame->dropRows(m_list, &GetUserListingArrData::firstName,
                          [&memberId](const GetUserListingArrData &row) { return row.teamMemberId == memberId; });
        // The row is already gone from the screen; this brings the list back in line with the
        // service.
        callGetUserListingApi(true);
    };
    core::send<DeleteUserResponseModel>(this, core::Constant::usersEndpoint(), model.getMapData(), road);
}

} // namespace users
