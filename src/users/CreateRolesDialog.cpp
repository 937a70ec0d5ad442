/*
 * Asks for one role name and sends it as a new role, or as a rename when the role passed in has an
 * id. The button and Ctrl+S go through the screen's shortcut guard and Enter goes straight on, but
 * they meet in one method that checks and sends. That method takes the save gate first and frees
 * it itself when it refuses the name; otherwise the gate travels with the request. Typing only
 * rewords or clears the error, and a refused save is what sets it.
 */
#include "users/CreateRolesDialog.h"

#include "core/ui/buttons/ButtonKinds.h"
#include "core/api/SaveRoad.h"
#include "core/keyboard/IntentMap.h"
#include "core/keyboard/NavigationStateManager.h"
#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/nav/Navigator.h"
#include "core/text/InputFormatters.h"
#include "core/text/LineEditFilter.h"
#include "core/ui/fields/ErrorField.h"
#include "core/ui/pages/LoaderOverlay.h"
#include "core/ui/dialogs/DialogCard.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace users {

namespace {
const char *const kScreen = "CreateRolesDialog";
} // namespace

CreateRolesDialog::CreateRolesDialog(const GetAllRolesArrData &role, QWidget *parent)
    : QWidget(parent)
    , m_edit(!role.roleId.isEmpty())
    , m_roleId(role.roleId)
{
    setObjectName(QString::fromLatin1(kScreen));
    auto *column = new QVBoxLayout(this);
    QToolButton *close =
        core::ui::buildDialogCard(this, column, m_edit ? QStringLiteral("Edit Role") : QStringLiteral("Add Role"));
    close->setToolTip(QStringLiteral("Close"));
    m_name = new core::ui::ErrorField(QStringLiteral("roleName"), QStringLiteral("Role"), QStringLiteral("Enter role"),
                                      QString(), this);
    m_name->setText(role.roleName);
    core::LineEditFilter::install(
        m_name->edit(),
        core::AlphanumWithSpaceFormatter(core::AlphanumWithSpaceFormatter::Variant::TwentyFiveLettersDigitsSpaces));
    column->addWidget(m_name);
    QPushButton *save =
        core::ui::kindButton(core::ui::ButtonKind::Bar, m_edit ? QStringLiteral("Update") : QStringLiteral("Save"),
                             QStringLiteral("save"), this);
    column->addWidget(save);

    // A change of the text or of the cursor clears the marks once the text holds more than blanks.
    const auto clearMarks = [this] {
        // Blanks alone leave the mark standing, because callApi() trims the name and would refuse
        // it again.
        if (!m_name->text().trimmed().isEmpty())
            m_name->setError(false);
        updateMessage();
    };
    connect(m_name->edit(), &QLineEdit::textChanged, this, clearMarks);
    connect(m_name->edit(), &QLineEdit::cursorPositionChanged, this, clearMarks);
    // The stored name was set before the signals were connected, so the first message has to be
    // chosen here.
    updateMessage();

    connect(close, &QToolButton::clicked, this, [this] { core::Navigator::of(this)->close(this); });
    connect(save, &QPushButton::clicked, this, &CreateRolesDialog::saveRole);
    auto &keys = core::ScreenShortcutHandler::forScreen(kScreen);
    keys.attach(this);
    keys.bind("saveRole", this, [this] { saveRole(); });
    core::bindIntents(this, kScreen, [this] { callApi(); });
    core::ui::menuLoaderOver(this)->followSharedLoader();
    // Focus waits for the event loop, after the constructor is done. With the line edit as
    // context, the call is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, m_name->edit(), [e = m_name->edit()] { e->setFocus(); });
}

// Picks the wording by the untrimmed length: "a" gives "Enter role", "00" gives "Enter valid
// role". It does not touch the mark itself.
void CreateRolesDialog::updateMessage()
{
    m_name->setMessage(m_name->text().size() >= 2 ? QStringLiteral("Enter valid role") : QStringLiteral("Enter role"));
}

void CreateRolesDialog::saveRole()
{
    core::ScreenShortcutHandler::forScreen(kScreen).guard().runAtOnce(QStringLiteral("saveRole"),
                                                                      [this] { callApi(); });
}

void CreateRolesDialog::callApi()
{
    // One save at a time, until its reply: the button, Ctrl+S and Enter alike.
    if (!m_gate.tryEnter())
        return;
    const QString name = m_name->text().trimmed();
    static const QRegularExpression zeros(QStringLiteral("^0+$"));
    // A name of zeros only is refused like a blank one: "000" fails, "007" passes.
    if (name.isEmpty() || zeros.match(name).hasMatch()) {
        m_name->setError(true);
        // Nothing was sent, so no reply will free the gate; without this release every later save
        // would return at the top.
        m_gate.release();
        return;
    }
    const core::Session session = core::Session::fromPreferences();
    // The two requests differ by the role id: a rename carries the one kept from the listing, a
    // new role has none to send.
    if (m_edit)
        core::sendSave<UpdateRolesResponseModel>(this, UpdateRolesRequestModel{session, name, m_roleId}.getMapData(),
                                                 m_gate, core::SaveLook::shared(), core::closing(this));
    else
        core::sendSave<CreateRoleResponseModel>(this, CreateRoleRequestModel{session, name}.getMapData(), m_gate,
                                                core::SaveLook::shared(), core::closing(this));
}

} // namespace users
