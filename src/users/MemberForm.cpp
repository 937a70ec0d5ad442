/*
 * Runs the add and edit member forms from one class, with a small table for their differences.
 * Each way of saving ends in one method that takes the save gate, trims and checks the fields, and
 * sends the add or the edit request. Success reloads the listing and closes the form, while a
 * refusal or an error keeps it open and sets the button again. The button depends on two separate
 * states, the gate and the pause after a tap, and one method redraws it from both. The role is
 * held as an id next to its visible name, and the chooser sets both together.
 */
#include "users/MemberForm.h"

#include "core/ui/theme/LookKinds.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/api/Constant.h"
#include "core/api/SaveRoad.h"
#include "core/app/Durations.h"
#include "core/keyboard/IntentMap.h"
#include "core/keyboard/NavigationStateManager.h"
#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/text/InputFormatters.h"
#include "core/text/LineEditFilter.h"
#include "core/text/Util.h"
#include "core/ui/dialogs/ShowInformation.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/ui/buttons/DropDownArrow.h"
#include "core/ui/fields/ErrorField.h"
#include "core/ui/pages/LoaderOverlay.h"
#include "core/ui/pages/SideDrawer.h"
#include "core/ui/pages/FormPage.h"
#include "users/MainUserManagementListingActivity.h"
#include "users/TransferUserDialogs.h"
#include "users/UserWidgets.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QVBoxLayout>

namespace users {

// What sets the two forms apart.
struct MemberForm::Kind
{
    // Serves as object name and as the key for shortcuts, Enter and the guard, so these stay
    // separate for the two forms.
    const char *screen;
    const char *title;
    const char *button;
    int mobileLimit;        // the field's own limit; 0 for none (the filter still keeps 10 digits)
    bool ctrlS;             // Ctrl+S saves through the guard
    bool transferOnRefusal; // status 0 opens the member transfer instead of the message
    bool buttonPause;       // the Save button waits 2 s after a tap before it shows its text again
};

// Returns the table row for the mode. The table is static, so the reference stays valid after the
// call. The values follow the field order of Kind, with the add form first.
const MemberForm::Kind &MemberForm::kind() const
{
    static const Kind kinds[] = {
        {"CreateUserManagementActivity", "Add Member", "Save", 10, true, true, true},
        {"EditUserActivity", "Edit Member", "Update", 0, false, false, false},
    };
    return kinds[m_mode == Mode::Add ? 0 : 1];
}

// Builds the page from the row: an empty one for adding, the listed member for editing. Adding may
// always save; editing needs the flag "0". The position is read once here, so a save sends the one
// known when the form opened. Ids and texts are copied, and the form does not depend on the
// listing's row afterwards.
MemberForm::MemberForm(Mode mode, MainUserManagementListingActivity *owner, const GetUserListingArrData &row,
                       const QString &editFlag, QWidget *parent)
    : QWidget(parent)
    , m_mode(mode)
    , m_owner(owner)
    , m_memberId(row.teamMemberId)
    , m_roleId(row.roleId)
    , m_latitude(core::AppPreferences::getLatitude())
    , m_longitude(core::AppPreferences::getLongitude())
    , m_canSave(mode == Mode::Add || editFlag == QLatin1String("0"))
{
    const Kind &k = kind();
    setObjectName(QString::fromLatin1(k.screen));
    core::ui::setGround(this, core::ui::Ground::Surface);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    QBoxLayout *bar = users::topBar(this, page, QString::fromLatin1(k.title), [this] {
        if (QWidget *f = focusWidget())
            f->clearFocus();
        core::Navigator::of(this)->close(this);
    });
    core::ui::addQuickActionsButton(this, bar, QString());

    QVBoxLayout *column = core::ui::formBody(page, this, {24, 16, 24, 16}, 12);

    m_first = addField(QStringLiteral("firstName"), QStringLiteral("First Name"), QStringLiteral("Enter first name"));
    m_last = addField(QStringLiteral("lastName"), QStringLiteral("Last Name"), QStringLiteral("Enter last name"));
    m_mobile = addField(QStringLiteral("mobileNumber"), QStringLiteral("Mobile Number"),
                        QStringLiteral("Enter mobile number"));
    m_role = addField(QStringLiteral("role"), QStringLiteral("Role"), QStringLiteral("Select Role"));
    for (core::ui::ErrorField *f : {m_first, m_last, m_mobile, m_role})
        column->addWidget(f);

    core::LineEditFilter::install(m_first->edit(), core::AlphaSpaceFormatter());
    core::LineEditFilter::install(m_last->edit(), core::AlphaSpaceFormatter());
    core::LineEditFilter::install(
        m_mobile->edit(), core::MobileNumberFormatter(core::MobileNumberFormatter::Variant::TenDigitsNotAllZeros));
    // The add form stops at 10 characters; the edit form has 0 in the table, so no limit is set on
    // it.
    if (k.mobileLimit > 0)
        core::LineEditFilter::setMaxLength(m_mobile->edit(), k.mobileLimit);
    m_mobile->edit()->setInputMethodHints(Qt::ImhDigitsOnly);

    // A row's values come as stored, even where the filters would not let them be typed.
    m_first->setText(row.firstName);
    m_last->setText(row.lastName);
    m_mobile->setText(row.mobileNumber);
    m_role->setText(row.roleName);
    m_role->setMessage(QStringLiteral("Select role"));

    // The role box opens the chooser; it takes no typing.
    QLineEdit *roleEdit = m_role->edit();
    roleEdit->setReadOnly(true);
    // Tab passes over the role box as well, so the keyboard cannot land in a field that takes no
    // text.
    roleEdit->setFocusPolicy(Qt::NoFocus);
    roleEdit->setCursor(Qt::PointingHandCursor);
    roleEdit->setToolTip(QStringLiteral("Select Role"));
    core::ui::showDropDownArrow(roleEdit);
    // A read-only line edit has no click signal, so eventFilter() watches for the mouse release.
    roleEdit->installEventFilter(this);

    // The role is left out because its text changes only through backToSetPartyName(), which
    // clears the mark itself.
    for (core::ui::ErrorField *f : {m_first, m_last, m_mobile}) {
        connect(f->edit(), &QLineEdit::textChanged, this, [this, f](const QString &text) {
            if (!text.trimmed().isEmpty())
                f->setError(false);
            updateMessages();
        });
    }
    // The stored values were set before these connections existed, so the messages are worked out
    // once by hand.
    updateMessages();

    // Without the right to save, the button, spinner and timer stay null. updateButton() and
    // tapSave() return early in that case and must keep doing so before they touch them.
    if (m_canSave) {
        m_save = core::ui::kindButton(core::ui::ButtonKind::Bar, QString::fromLatin1(k.button), QStringLiteral("save"),
                                      column->parentWidget());
        m_spinner = new Spinner(m_save);
        m_spinner->hide();
        column->addWidget(m_save);
        connect(m_save, &QPushButton::clicked, this, &MemberForm::tapSave);
        m_reArm = new QTimer(this);
        m_reArm->setSingleShot(true);
        // The end of the pause brings the text back, but the button stays disabled while a request
        // still holds the gate.
        connect(m_reArm, &QTimer::timeout, this, [this] {
            m_buttonIdle = true;
            updateButton();
        });
    }
    column->addStretch(1);
    updateButton();

    // On the edit form Ctrl+S is not bound here; Enter and the button are its ways to save.
    if (k.ctrlS) {
        auto &keys = core::ScreenShortcutHandler::forScreen(k.screen);
        keys.attach(this);
        keys.bind("saveMember", this, [this] { saveMember(); });
    }
    // Enter saves where the form may save; elsewhere it is taken and does nothing.
    core::bindIntents(this, k.screen, [this] {
        if (m_canSave)
            callApi();
    });
    core::ui::loaderOver(this)->followSharedLoader();
    QTimer::singleShot(0, m_first->edit(), [e = m_first->edit()] { e->setFocus(); });
}

core::ui::ErrorField *MemberForm::addField(const QString &name, const QString &label, const QString &hint)
{
    return new core::ui::ErrorField(name, label, hint, QString(), this);
}

// Opens the role chooser on a mouse release over the role box, with this form as the opener that
// receives the choice. The event is consumed, so the line edit does not handle it too. Other
// events go on as usual.
bool MemberForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_role->edit() && event->type() == QEvent::MouseButtonRelease) {
        core::ui::showSafeDialog(this, new ChooseRoleDialog(this), false);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Keeps the id, which is what gets checked and sent; the name is only for display. Both must
// change together, or the form would show one role and save another.
void MemberForm::backToSetPartyName(const QString &roleName, const QString &roleId)
{
    m_roleId = roleId;
    m_role->setText(roleName);
    m_role->setError(false);
}

// Chooses the wording for each field from its untrimmed text, without marking anything. A first
// name of two blanks reads "Enter valid first name". For the mobile number, "98765" is too short
// and "0000000000" is all zeros, so both read "Enter valid mobile number", while "9876543210"
// leaves the message empty.
void MemberForm::updateMessages()
{
    const auto named = [](const QString &text, const QString &empty, const QString &invalid) {
        return text.isEmpty() ? empty : invalid;
    };
    m_first->setMessage(
        named(m_first->text(), QStringLiteral("Enter first name"), QStringLiteral("Enter valid first name")));
    m_last->setMessage(
        named(m_last->text(), QStringLiteral("Enter last name"), QStringLiteral("Enter valid last name")));
    const QString mobile = m_mobile->text();
    static const QRegularExpression zeros(QStringLiteral("^0+$"));
    QString text;
    if (mobile.isEmpty())
        text = QStringLiteral("Enter mobile number");
    else if (mobile.size() < 10 || zeros.match(mobile).hasMatch())
        text = QStringLiteral("Enter valid mobile number");
    m_mobile->setMessage(text);
}

// Redraws the button from the pause and the gate, so call it after either changes. If the reply
// comes during the pause, the spinner stays until the timer fires; if the pause ends first, the
// text returns but the button waits for the reply. On the edit form there is no pause, and only
// the gate disables it.
void MemberForm::updateButton()
{
    if (!m_save)
        return;
    const bool usable = m_buttonIdle && !m_gate.busy();
    m_save->setEnabled(usable);
    m_save->setText(m_buttonIdle ? QString::fromLatin1(kind().button) : QString());
    // Centred at each call, because the button has no final size yet when the constructor first
    // comes through here.
    m_spinner->move((m_save->width() - m_spinner->width()) / 2, (m_save->height() - m_spinner->height()) / 2);
    m_spinner->setVisible(!m_buttonIdle);
}

// Ignores a tap during the pause or while a save is under way. The add form then pauses and saves
// through the guard; the edit form sends directly.
void MemberForm::tapSave()
{
    if (!m_canSave || !m_buttonIdle || m_gate.busy())
        return;
    if (kind().buttonPause) {
        // Set before saving, so that the redraws inside callApi() already show the pause. The
        // pause runs its full time even when the fields are refused.
        m_buttonIdle = false;
        m_reArm->start(core::Durations::ms(kButtonPauseMs));
        saveMember();
    } else {
        callApi();
    }
    updateButton();
}

void MemberForm::saveMember()
{
    core::ScreenShortcutHandler::forScreen(kind().screen).guard().runAtOnce(QStringLiteral("saveMember"), [this] {
        callApi();
    });
}

// Expects trimmed values, so a name of blanks counts as missing. The role is judged by its id, not
// by the text in the box.
bool MemberForm::validate(const QString &first, const QString &last, const QString &mobile)
{
    // Every check runs, whatever the others found.
    const bool firstOk = !first.isEmpty();
    const bool lastOk = !last.isEmpty();
    const bool mobileOk = core::Util::isMobileValid(mobile);
    const bool roleOk = !m_roleId.isEmpty();
    m_first->setError(!firstOk);
    m_last->setError(!lastOk);
    m_mobile->setError(!mobileOk);
    m_role->setError(!roleOk);
    // The wording is refreshed with the marks, so that each marked field names its present
    // problem.
    updateMessages();
    return firstOk && lastOk && mobileOk && roleOk;
}

void MemberForm::callApi()
{
    // The right is tested first: the gate must not be taken on a path that returns without
    // releasing it.
    if (!m_canSave || !m_gate.tryEnter())
        return;
    const QString first = m_first->text().trimmed();
    const QString last = m_last->text().trimmed();
    const QString mobile = m_mobile->text().trimmed();
    const core::Session session = core::Session::fromPreferences();
    if (!validate(first, last, mobile)) {
        // No request will go out to free the gate, so it is freed here, and the button is redrawn
        // after that.
        m_gate.release();
        updateButton();
        return;
    }
    // The values go by position, mobile number first and names after the coordinates. They are all
    // strings, so the compiler would not notice two that were swapped.
    const MemberFields member{mobile, m_latitude, m_longitude, first, last, m_roleId};
    if (m_mode == Mode::Add)
        sendAdd(session, member);
    else
        sendEdit(session, member);
    updateButton(); // a request that did not go out has released the gate already
}

// Puts the redraw off to the next turn of the event loop. Run inside the reply handler, it could
// still find the gate busy and leave the button disabled. If the form is destroyed first, the call
// is dropped.
void MemberForm::afterReply()
{
    QTimer::singleShot(0, this, &MemberForm::updateButton);
}

// Starts the reload before the form closes. The listing is held by a guarded pointer, so if it is
// already gone the form simply closes.
void MemberForm::closeSaved()
{
    if (m_owner)
        m_owner->backToListing();
    core::Navigator::of(this)->close(this);
}

// Sends the new member. The road is made with the gate and the success step, then gets its own
// handlers for refusal, other statuses and errors, each of which has to redraw the button because
// the form stays open.
void MemberForm::sendAdd(const core::Session &session, const MemberFields &member)
{
    AddUserRequestModel model{session, member};
    auto road = core::saveRoad<AddUserResponseModel>(m_gate, core::SaveLook::shared(), [this] { closeSaved(); });
    road.onRefused = [this](const AddUserResponseModel &m) {
        afterReply();
        // The person is known to the service elsewhere: offer the transfer, with the form as typed.
        showTransferUserDialog(this, m.message, m_mobile->text().trimmed(), m_first->text().trimmed(),
                               m_last->text().trimmed(), m_roleId, [self = QPointer<MemberForm>(this)] {
                                   // Transferred: the form and the members listing close too.
                                   if (!self)
                                       return;
                                   // The owner and the navigator are fetched before the form
                                   // closes, since the form may no longer exist afterwards to ask
                                   // for them.
                                   QPointer<MainUserManagementListingActivity> owner = self->m_owner;
                                   core::Navigator *nav = core::Navigator::of(self);
                                   nav->close(self, true);
                                   if (owner)
                                       nav->close(owner, true);
                               });
    };
    // The form itself only frees its button here; the typed values stay for another try.
    road.onOtherStatus = [this](const AddUserResponseModel &) { afterReply(); };
    road.onError = [this](const core::FetchDataException &) {
        afterReply();
        core::ui::gotoErrorScreen(this);
    };
    core::send<AddUserResponseModel>(this, core::Constant::usersEndpoint(), model.getMapData(), road);
}

// Works like sendAdd(), but adds the id of the member being changed, and a refusal shows the
// service's message instead of offering a transfer.
void MemberForm::sendEdit(const core::Session &session, const MemberFields &member)
{
    EditUserRequestModel model{session, member, m_memberId};
    auto road = core::saveRoad<EditUserResponseModel>(m_gate, core::SaveLook::shared(), [this] { closeSaved(); });
    road.onRefused = [this](const EditUserResponseModel &m) {
        afterReply();
        core::ui::showInformationDialog(this, m.message);
    };
    road.onOtherStatus = [this](const EditUserResponseModel &) { afterReply(); };
    road.onError = [this](const core::FetchDataException &) {
        afterReply();
        core::ui::gotoErrorScreen(this);
    };
    core::send<EditUserResponseModel>(this, core::Constant::usersEndpoint(), model.getMapData(), road);
}

// The empty row leaves the fields blank and no role chosen, so a role must be picked before the
// first save. The edit flag plays no part in add mode.
CreateUserManagementActivity::CreateUserManagementActivity(MainUserManagementListingActivity *owner, QWidget *parent)
    : MemberForm(Mode::Add, owner, {}, QString(), parent)
{}

EditUserActivity::EditUserActivity(MainUserManagementListingActivity *owner, const GetUserListingArrData &row,
                                   const QString &editFlag, QWidget *parent)
    : MemberForm(Mode::Edit, owner, row, editFlag, parent)
{}

} // namespace users
