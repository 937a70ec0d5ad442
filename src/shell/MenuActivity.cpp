/*
 * Builds the drawer menu, fills it from the stored preferences and then updates it from the
 * service. State is kept in plain members, and refresh() writes it to the widgets, so the code
 * that changes a member calls refresh() afterwards. Rows and their separating lines are made once
 * for each menu entry and later only shown or hidden, by khata type and rights. Taps lead to a
 * pushed screen, a popup or a dialog, mostly by way of the Navigator found from this widget.
 * Deleting the account is sent in the navigator's name instead of the menu's, as its answer
 * matters beyond the drawer.
 */
#include "shell/MenuActivity.h"

#include "core/ui/theme/BoldFont.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/theme/LookKinds.h"
#include "core/api/Constant.h"
#include "core/api/Road.h"
#include "core/app/BuildSettings.h"
#include "core/nav/Navigator.h"
#include "core/nav/ScreenRegistry.h"
#include "core/platform/LaunchAddress.h"
#include "core/prefs/AppPreferences.h"
#include "core/text/Characters.h"
#include "core/ui/dialogs/ShowInformation.h"
#include "core/ui/dialogs/NoInternetDialog.h"
#include "core/ui/pages/SessionEnd.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/pages/LoaderController.h"
#include "core/ui/pages/LoaderOverlay.h"
#include "core/ui/dialogs/LogoutDialog.h"
#include "core/ui/theme/Pictures.h"
#include "core/ui/buttons/SingleTap.h"
#include "core/ui/pages/TopBar.h"
#include "shell/ShellConfirmations.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/lists/ScrollAreas.h"
#include "shell/ShareDialog.h"
#include "shell/ShellWidgets.h"
#include "screens/AccountScreens.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSizePolicy>
#include <QToolButton>
#include <QVBoxLayout>

namespace shell {

using core::AppPreferences;
using core::Navigator;

namespace {

// The menu's separating line, one pixel high and as wide as its layout allows.
QWidget *rule(QWidget *parent)
{
    auto *line = new QWidget(parent);
    line->setFixedHeight(1);
    core::ui::setGround(line, core::ui::Ground::Rule);
    return line;
}

// Shared base of the close icon and the menu rows; the object name is the handle by which the
// widget can be found.
QToolButton *flatButton(const QString &name, const QString &text, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

} // namespace

MenuActivity::MenuActivity(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MenuActivity"));
    setAutoFillBackground(true);
    // The order matters: getLocalData ends in refresh(), which writes to the labels and rows made
    // here, and the menu details request switches the loader as soon as it starts.
    buildLayout();
    m_loader = core::ui::menuLoaderOver(this);
    getLocalData();
    // The presenters are plain requests on the common road; both fetches start at once.
    callGetCompanyDetailsApiFunction();
    callMenuDetails();
}

// Reads what is known without the service. First name, last name and role are not among the stored
// values, so they stay blank until the menu details arrive; the stored picture address may be
// replaced by the same reply.
void MenuActivity::getLocalData()
{
    m_mobile = AppPreferences::getMobile();
    m_serverUrl = AppPreferences::getServerUrl();
    m_appVersion = AppPreferences::getAppVersion();
    m_profilePic = AppPreferences::getUserProfile();
    m_unitName = AppPreferences::getUnitName();
    m_khataName = AppPreferences::getKhataName();
    m_khataType = AppPreferences::getKhataId();
    refresh();
}

void MenuActivity::buildLayout()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = core::ui::plainScrollArea(this);
    scroll->setObjectName(QStringLiteral("menuScroll"));
    // The content cannot be scrolled sideways, so nothing in it may demand more width than the
    // drawer has.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scroll);
    auto *content = new QWidget(scroll);
    scroll->setWidget(content);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(16, 8, 16, 16);
    column->setSpacing(0);

    // Close row, a tenth of the window's height.
    auto *closeRow = new QWidget(content);
    closeRow->setObjectName(QStringLiteral("menuCloseRow"));
    auto *top = new QHBoxLayout(closeRow);
    top->setContentsMargins(0, 0, 0, 0);
    top->addStretch(1);
    auto *close = flatButton(QStringLiteral("menuClose"), QString(), closeRow);
    close->setIcon(core::ui::icon(QStringLiteral("close"), core::ui::colour(core::ui::Colour::Ink)));
    close->setToolTip(QStringLiteral("Close"));
    connect(close, &QToolButton::clicked, this, &QWidget::hide);
    top->addWidget(close);
    core::ui::followWindowHeight(closeRow, 0.10);
    column->addWidget(closeRow);

    // Profile band, 12 % of the window's height: the picture and three lines.
    auto *profile = new QWidget(content);
    profile->setObjectName(QStringLiteral("profileBand"));
    auto *band = new QHBoxLayout(profile);
    band->setContentsMargins(0, 0, 0, 0);
    band->setSpacing(12);
    m_picture = new QLabel(profile);
    m_picture->setObjectName(QStringLiteral("profilePicture"));
    m_picture->setFixedSize(64, 64);
    m_picture->setPixmap(core::ui::personPlaceholder(64));
    band->addWidget(m_picture);
    auto *lines = new QVBoxLayout;
    // Makes one text line of the band; the lines stand in the order of the calls below.
    auto line = [&](const char *name, bool bold) {
        auto *l = new QLabel(profile);
        l->setObjectName(QString::fromLatin1(name));
        // These texts are data, so they are shown literally even if they contain something that
        // looks like markup.
        l->setTextFormat(Qt::PlainText);
        // The label's own text width is ignored, so a long name is cut off instead of widening the
        // drawer.
        l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        if (bold) {
            core::ui::setBoldFont(l);
        }
        lines->addWidget(l);
        return l;
    };
    m_name = line("nameText", true);
    m_role = line("roleText", false);
    m_mobileText = line("mobileText", false);
    band->addLayout(lines, 1);
    core::ui::followWindowHeight(profile, 0.12);
    column->addWidget(profile);
    column->addSpacing(8);

    // Every entry gets a row and a line, also those not allowed at the moment, because the rights
    // may change with a later reply. Both are stored under the entry's id, so that refresh() can
    // hide them together; a hidden row with a visible line would leave a stray stroke.
    for (const MenuEntry &entry : menuEntries()) {
        QToolButton *row = addEntry(entry, content);
        column->addWidget(row);
        QWidget *r = rule(content);
        m_rules.insert(entry.id, r);
        column->addWidget(r);
    }

    m_version = new QLabel(content);
    m_version->setObjectName(QStringLiteral("appVersionText"));
    m_version->setContentsMargins(8, 12, 8, 12);
    column->addWidget(m_version);
    column->addWidget(rule(content));
    column->addSpacing(16);

    auto *share = new QToolButton(content);
    share->setObjectName(QStringLiteral("shareApp"));
    share->setText(QStringLiteral("Share App"));
    share->setIcon(core::ui::icon(QStringLiteral("share"), core::ui::colour(core::ui::Colour::Ink)));
    share->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Puts the icon after the text: the button style sets the icon first, and this direction
    // mirrors it.
    share->setLayoutDirection(Qt::RightToLeft);
    core::ui::setButtonKind(share, core::ui::ButtonKind::Outlined);
    core::ui::onSingleTap(share, this, [this] { shareApp(); });
    column->addWidget(share, 0, Qt::AlignHCenter);
    column->addSpacing(12);

    auto *links = new QHBoxLayout;
    links->addStretch(1);
    auto *terms =
        core::ui::kindButton(core::ui::ButtonKind::Text, QStringLiteral("Terms"), QStringLiteral("termsLink"), content);
    core::ui::onSingleTap(terms, this,
                          [this] { core::platform::launchAddress(QString::fromUtf8(core::build::termsUrl)); });
    links->addWidget(terms);
    auto *bar = new QFrame(content);
    bar->setFrameShape(QFrame::VLine);
    bar->setFixedHeight(16);
    links->addWidget(bar);
    auto *privacy = core::ui::kindButton(core::ui::ButtonKind::Text, QStringLiteral("Privacy"),
                                         QStringLiteral("privacyLink"), content);
    core::ui::onSingleTap(privacy, this,
                          [this] { core::platform::launchAddress(QString::fromUtf8(core::build::privacyUrl)); });
    links->addWidget(privacy);
    links->addStretch(1);
    column->addLayout(links);
    // Takes up the spare height, so the entries stay at the top when the drawer is taller than its
    // content.
    column->addStretch(1);
}

QToolButton *MenuActivity::addEntry(const MenuEntry &entry, QWidget *parent)
{
    auto *row = flatButton(QStringLiteral("menu_") + entry.id, entry.label, parent);
    row->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    row->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    row->setMinimumHeight(40);
    // A row of the menu, not a button: its icon and text on the menu's ground, no frame.
    core::ui::setMenuRowLook(row);
    setAssetIcon(row, entry.icon, core::ui::colour(core::ui::Colour::Ink));
    // The entry is captured by value, as the tap comes long after this call and its reference have
    // ended.
    core::ui::onSingleTap(row, this, [this, entry] { tapEntry(entry); });
    m_rows.insert(entry.id, row);
    return row;
}

// Brings all widgets in line with the members. It can be called repeatedly, since it only sets
// texts and visibility, and loadPicture() returns at once for an unchanged address.
void MenuActivity::refresh()
{
    m_name->setText(m_firstName + QLatin1Char(' ') + m_lastName);
    // A role "Manager" shows as "(Manager)"; without a role the line is empty instead of showing a
    // bare pair of brackets.
    m_role->setText(m_roleName.isEmpty() ? QString() : QLatin1Char('(') + m_roleName + QLatin1Char(')'));
    m_mobileText->setText(m_mobile);
    m_version->setText(QStringLiteral("App Version: ") + m_appVersion);
    // The table of entries must contain the id "unit": the lookup gives a null pointer for an
    // unknown id, and the result is used unchecked.
    m_rows.value(QStringLiteral("unit"))->setText(core::buttonText(unitLabel(m_unitName, m_khataName)));
    for (const MenuEntry &entry : menuEntries()) {
        // Judged anew each time from the khata type and the current rights, so an entry can appear
        // once the menu details have brought its right.
        const bool shown = isShown(entry, m_khataType, m_rights);
        m_rows.value(entry.id)->setVisible(shown);
        m_rules.value(entry.id)->setVisible(shown);
    }
    m_picture->setProperty("profilePic", m_profilePic);
    loadPicture();
}

QStringList MenuActivity::shownEntries() const
{
    QStringList ids;
    // Asks for the row's own hidden flag, not whether it is on screen, so the list is right also
    // before the drawer is shown.
    for (const MenuEntry &entry : menuEntries())
        if (!m_rows.value(entry.id)->isHidden())
            ids << entry.id;
    return ids;
}

void MenuActivity::loadPicture()
{
    // One fetch per change of address. Since refresh() runs after each change of state, this check
    // keeps it from loading the same picture again; it also means that a failed address is not
    // tried again until another one has been set.
    if (m_profilePic == m_pictureShown)
        return;
    m_pictureShown = m_profilePic;
    // The old picture is removed before the fetch, so it does not stand beside the new details
    // while loading, nor after a failure.
    m_picture->setPixmap(core::ui::personPlaceholder(m_picture->width()));
    if (m_profilePic.isEmpty())
        return;
    const QString wanted = m_profilePic;
    // A picture that cannot be loaded leaves the placeholder.
    core::ui::fetchPicture(QUrl(m_profilePic), this, [this, wanted](const QImage &image) {
        // Answers may arrive out of order. If the address went from A to B while A was loading,
        // the late image of A is dropped because wanted no longer matches the member.
        if (!image.isNull() && wanted == m_profilePic)
            m_picture->setPixmap(core::ui::roundPicture(image, m_picture->width()));
    });
}

// Unit, account deletion and logout are handled in place; entries marked Open go on to the screen
// named by their target.
void MenuActivity::tapEntry(const MenuEntry &entry)
{
    switch (entry.action) {
    case MenuAction::Unit:
        showUnits();
        return;
    case MenuAction::DeleteAccount:
        showDeleteAccount();
        return;
    case MenuAction::Logout:
        core::ui::showSafeDialog(this, new core::ui::LogoutDialog, true);
        return;
    case MenuAction::Open:
        break;
    }
    // Pushed over the dashboard with the drawer left open beneath it.
    if (Navigator *nav = Navigator::of(this)) {
        // The screen may report a saved picture after this menu has been destroyed, so the
        // callback holds a guarded pointer and does nothing once the menu is gone.
        QPointer<MenuActivity> self(this);
        nav->push(buildScreen(entry.target, [self](const QString &path) {
            if (self)
                self->updateProfileImage(path);
        }));
    }
}

void MenuActivity::showUnits()
{
    // Only user type "2" may change the unit; for others the row stays visible but a tap has no
    // effect.
    if (AppPreferences::getUserType() != QLatin1String("2"))
        return;
    Navigator *nav = Navigator::of(this);
    if (!nav)
        return;
    Navigator::PopupOptions options;
    options.barrierDismissible = true;
    QPointer<Navigator> n(nav);
    nav->pushPopup(core::ScreenRegistry::build(screens::UnitsListingDialog, QStringLiteral("Units")), options,
                   [n](const QVariant &changed) {
                       // A new unit: a new dashboard is the only route.
                       if (n && changed.toBool())
                           core::showDashboardAlone(n);
                   });
}

void MenuActivity::showDeleteAccount()
{
    core::ui::ConfirmationDialog *dialog = shell::DeleteAccountDialog(this);
    // Kept so that deleteRecord() can release the dialog when the request fails. The pointer is
    // guarded and becomes null if the dialog is destroyed first.
    m_confirm = dialog;
    core::ui::showSafeDialog(this, dialog, true);
}

void MenuActivity::shareApp()
{
    core::ui::showSafeDialog(this, new ShareDialog(QString::fromUtf8(core::build::appUrl)), true);
}

void MenuActivity::updateProfileImage(const QString &path)
{
    // The two parts are joined as they are, so any slash between them must come from the server
    // address or from the path.
    m_profilePic = m_serverUrl + path;
    refresh();
}

void MenuActivity::callMenuDetails()
{
    const GetMenuDetailsRequestModel model = GetMenuDetailsRequestModel::fromPreferences();
    core::Road<GetMenuDetailsResponseModel> r;
    r.setLoading = [this](bool on) { m_loader->setLoading(on); };
    r.onSuccess = [this](const GetMenuDetailsResponseModel &reply) {
        AppPreferences::setJobRowCount(reply.jobFeederRowsDefault);
        // Each row overwrites the one before, so the last one counts; a reply without rows keeps
        // the present name, role and picture.
        for (const GetMenuDetailsArrData &row : reply.rows) {
            m_firstName = row.firstName;
            m_lastName = row.lastName;
            m_profilePic = row.profilePic;
            m_roleName = row.roleName;
        }
        // Both rights must be applied before refresh(), which passes them to the check of each
        // entry.
        m_rights.roles.apply(reply.rolesPermissions);
        m_rights.userMgmt.apply(reply.userMgmtPermissions);
        refresh();
    };
    core::send(this, core::Constant::usersEndpoint(), model.getMapData(), r);
}

void MenuActivity::callGetCompanyDetailsApiFunction()
{
    account::GetCompanyDetailsRequestModel model;
    model.session = core::Session::fromPreferences();
    core::Road<account::GetCompanyDetailsResponseModel> r;
    // Nothing of the company shows in the menu: the request goes without the window's loader,
    // which would cover the open drawer until the answer.
    r.setLoading = core::ui::withoutLoader();
    r.onSuccess = [](const account::GetCompanyDetailsResponseModel &reply) {
        // The state is written to the preferences for use elsewhere, and with several rows the
        // last one remains. No member changes, so no refresh() is needed.
        for (const account::GetCompanyDetailsArrData &row : reply.rows) {
            AppPreferences::setStateId(row.stateId);
            AppPreferences::setStateName(row.stateName);
        }
    };
    core::send(this, core::Constant::usersEndpoint(), model.getMapData(), r);
}

void MenuActivity::deleteRecord()
{
    DeleteAccountRequestModel model;
    model.session = core::Session::fromPreferences();
    // The version read when this menu was made takes the place of the one in the session.
    model.session.appVersion = m_appVersion;
    const core::FormMap form = model.getMap();

    // The answer is followed through even if the drawer has closed meanwhile: a deleted account
    // must end the session. The navigator outlives the menu.
    QPointer<Navigator> nav(Navigator::of(this));
    QPointer<core::ui::ConfirmationDialog> confirm(m_confirm);
    // Makes the confirmation usable again after an answer that did not delete the account. It
    // captures the guarded dialog by value, as the handlers run after this method has returned.
    auto confirmAgain = [confirm] {
        if (confirm)
            confirm->operationEnded();
    };
    core::Road<DeleteAccountResponseModel> r;
    // The window's loader would cover the drawer and the confirmation: the confirmation stays
    // under way until the answer instead, so that it can be pressed only once.
    r.setLoading = core::ui::withoutLoader();
    // The confirmation is not released here, because the login page follows and there is nothing
    // left to confirm.
    r.onSuccess = [nav](const DeleteAccountResponseModel &) {
        if (nav)
            core::ui::gotoLoginPage(nav);
    };
    // The service's refusal is shown with its own message, after the confirmation has been
    // released so that the user can try again.
    r.onRefused = [nav, confirmAgain](const DeleteAccountResponseModel &reply) {
        confirmAgain();
        if (nav)
            core::ui::showInformationDialog(nav, reply.message);
    };
    // Any other status releases the confirmation without a message of its own.
    r.onOtherStatus = [confirmAgain](const DeleteAccountResponseModel &) { confirmAgain(); };
    r.onError = [nav, confirmAgain](const core::FetchDataException &) {
        confirmAgain();
        if (nav)
            core::ui::gotoErrorScreen(nav);
    };
    r.onOffline = [this, confirmAgain] {
        confirmAgain();
        core::ui::noInternetDialogNew(this);
    };
    if (!nav)
        return;
    // The navigator is the sender, not this widget, so the request is not tied to the drawer
    // staying open.
    core::send<DeleteAccountResponseModel>(nav.data(), core::Constant::usersEndpoint(), form, r);
    // A form that reports itself not ok releases the confirmation right here, without waiting for
    // one of the handlers above.
    if (!form.ok())
        confirmAgain();
}

} // namespace shell
