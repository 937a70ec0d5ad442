/*
 * Runs the labour register on top of a shared picker frame, which draws the list, search field and
 * add button from the options set here. Taps, row menus and shortcuts lead to the form or to the
 * delete confirmation, and both are handed this screen so that they can call back into it. A saved
 * form and a successful delete end in the same reload, which keeps the search text in the field.
 * The constructor also switches off a global home-screen flag that the destructor restores, so the
 * two must stay paired.
 */
#include "labour/LabourManagementListActivity.h"

#include "core/ui/theme/BoldFont.h"
#include "core/ui/theme/Theme.h"
#include "core/text/Characters.h"
#include "core/api/Constant.h"
#include "core/api/Road.h"
#include "core/keyboard/NavigationStateManager.h"
#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/text/LineEditFilter.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/lists/PickerScreen.h"
#include "core/ui/fields/SearchField.h"
#include "core/ui/pages/SideDrawer.h"
#include "core/ui/pages/TopBar.h"
#include "core/ui/dialogs/ConfirmationDialog.h"
#include "core/ui/pages/RoundedFrame.h"
#include "labour/CreateLabourActivity.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

namespace labour {

namespace {
// Serves as the object name and as the key of the shortcut handler and of the add action; every
// use has to pass the same text to reach the same handler.
const char *const kScreen = "LabourManagementListActivity";
constexpr int kSearchLength = 50;
} // namespace

LabourManagementListActivity::LabourManagementListActivity(QWidget *parent)
    : QWidget(parent)
    , m_list(std::numeric_limits<int>::max())
{
    setObjectName(QString::fromLatin1(kScreen));
    // The home tab's shortcuts stay quiet while the list is open, and come back when it closes.
    core::NavigationStateManager &global = core::NavigationStateManager::instance();
    // Read before it is overwritten, or the destructor would have nothing but false to put back.
    m_globalWasHome = global.isOnHomeScreen();
    global.setOnHomeScreen(false);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    core::ui::PickerScreen::Options options = labourPickerOptions();
    options.title = QStringLiteral("Labour Management");
    options.roundAdd = true;
    options.areaBar = true;
    options.titleCentred = true;
    // A row: the badge, the name in at most two lines, and a menu of "Edit" and "Delete" by the
    // rights in place of the icons.
    options.rowContent = [this](int index, QWidget *parent) -> QWidget * {
        // The index is checked because reading past the end of the rows is invalid; such a row
        // gets an empty name.
        const QString name = index < rows().size() ? rows().at(index).fullName : QString();
        auto *content = new QWidget(parent);
        auto *line = new QHBoxLayout(content);
        line->setContentsMargins(0, 0, 0, 0);
        auto *badge = new core::ui::RoundBadge(core::firstCharacter(name), core::ui::Colour::Teal,
                                               core::ui::Colour::OnDark, 32, content);
        badge->setObjectName(QStringLiteral("badge_%1").arg(index));
        // The letter in bold, as the picker frame draws its own badges.
        core::ui::setBoldFont(badge);
        core::ui::addBadge(line, badge);
        auto *label = new QLabel(name, content);
        label->setObjectName(QStringLiteral("rowName_%1").arg(index));
        label->setWordWrap(true);
        // Two lines of text and 2 pixels to spare: a line spacing of 18 gives 38. Longer names
        // wrap but are cut at this height.
        label->setMaximumHeight(2 * label->fontMetrics().lineSpacing() + 2);
        line->addWidget(label, 1);
        // The rights are read while the row is built, so a row shows the menu entries valid at
        // that moment, and no menu button when neither right is held. It relies on m_frame, which
        // is assigned after the frame's constructor returns, so rows must not be built inside that
        // constructor.
        const core::Shown rights = m_frame->shown();
        if (rights.edit || rights.del) {
            auto *more = core::ui::iconToolButton(QStringLiteral("more_vert"), QStringLiteral("Options"),
                                                  QStringLiteral("menu_%1").arg(index), content);
            // Owned by the button, so it goes when the row does. Its actions carry the row's index
            // rather than the labour, which is why openEdit and askDelete check the range again.
            auto *menu = new QMenu(more);
            menu->setObjectName(QStringLiteral("rowMenu_%1").arg(index));
            if (rights.edit)
                menu->addAction(core::ui::icon(QStringLiteral("edit")), QStringLiteral("Edit"), this,
                                [this, index] { openEdit(index); });
            if (rights.del)
                menu->addAction(core::ui::icon(QStringLiteral("delete")), QStringLiteral("Delete"), this,
                                [this, index] { askDelete(index); });
            // Opens at the button's lower left corner. popup returns at once, whereas exec would
            // wait here for the choice.
            connect(more, &QToolButton::clicked, menu,
                    [more, menu] { menu->popup(more->mapToGlobal(QPoint(0, more->height()))); });
            line->addWidget(more);
        }
        return content;
    };
    // Viewing counts as granted until a reply denies it.
    options.rights.view = core::Gate::NotDenied;
    // The options, the row builder and the view right included, have to be complete by now, since
    // the frame is constructed from them.
    m_frame = new core::ui::PickerScreen(options, this);
    column->addWidget(m_frame);
    m_frame->setPermissionMessage(core::AppPreferences::getPermissionMsg());
    core::LineEditFilter::setMaxLength(m_frame->searchField()->edit(), kSearchLength);
    core::ui::addQuickActionsButton(this, m_frame->topBarRow(), QStringLiteral("LabourManagement"));

    connect(m_frame, &core::ui::PickerScreen::backTapped, this, [this] { core::Navigator::of(this)->close(this); });
    m_frame->setAdd(core::ui::PickerScreen::plainAddCaption(), [this] { addLabour(); });
    connect(m_frame, &core::ui::PickerScreen::rowTapped, this, &LabourManagementListActivity::openEdit);

    auto &keys = core::ScreenShortcutHandler::forScreen(kScreen);
    keys.attach(this);
    keys.bind("addLabour", this, [this] { addLabour(); });
    keys.bind("openSearch", this, [this] { openSearch(); });

    listLabours(this, m_frame, m_list);
}

// Restores the remembered value rather than plain true: if the flag was already false when the
// list opened, it stays false.
LabourManagementListActivity::~LabourManagementListActivity()
{
    core::NavigationStateManager::instance().setOnHomeScreen(m_globalWasHome);
}

// Reads the search field at the moment of the call, so every reload made through here follows the
// text on show.
void LabourManagementListActivity::callGetAllLaboursDataApi(bool showLoader)
{
    callGetAllLaboursDataApiFunction(this, m_frame, m_list, showLoader, m_frame->searchField()->text());
}

// Without the search right the shortcut ends here, before it reaches the guard.
void LabourManagementListActivity::openSearch()
{
    if (!m_frame->shown().search)
        return;
    core::ScreenShortcutHandler::forScreen(kScreen).guard().runAtOnce(QStringLiteral("search"),
                                                                      [this] { m_frame->toggleSearch(); });
}

void LabourManagementListActivity::addLabour()
{
    // The form starts blank except for the edit right, read when the action runs rather than when
    // the screen was built.
    m_frame->runAdd(kScreen, QStringLiteral("addLabour"), [this] {
        LabourFormValues values;
        values.editPermission = m_frame->rights().row.editPermission;
        core::Navigator::of(this)->push(new CreateLabourActivity(this, QStringLiteral("create"), values));
    });
}

// The dialog receives the labour's id, so the confirmation still means the same labour if the list
// changes while it is open. m_confirm is a guarded pointer and turns null once the dialog is
// destroyed.
void LabourManagementListActivity::askDelete(int index)
{
    if (index < 0 || index >= rows().size())
        return;
    auto *dialog = core::ui::DeleteLabourDialog(this, rows().at(index).labourId, index);
    m_confirm = dialog;
    core::ui::showSafeDialog(this, dialog, false);
}

// Opens the form without testing the edit right; the right travels with the row's values for the
// form to use.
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

// Called by the dialog once confirmed. The request goes out first because the id is a reference
// that may belong to the dialog being closed. The dialog closes without regard to the reply.
void LabourManagementListActivity::deleteRecord(const QString &labourId)
{
    callDeleteLabourApiFunction(labourId);
    if (m_confirm)
        m_confirm->closeConfirmed();
}

// After a success the whole register is fetched again instead of removing the row here. No failure
// handler is set, so a refused delete starts no reload from this method.
void LabourManagementListActivity::callDeleteLabourApiFunction(const QString &labourId)
{
    DeleteLabourRequestModel model{core::Session::fromPreferences(), labourId};
    core::Road<DeleteLabourResponseModel> road;
    road.onSuccess = [this](const DeleteLabourResponseModel &) { callGetAllLaboursDataApi(true); };
    core::send<DeleteLabourResponseModel>(this, core::Constant::usersEndpoint(), model.getMap(), road);
}

} // namespace labour
