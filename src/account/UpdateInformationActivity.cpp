/*
 * Asks for the user's first and last name and saves them before letting the user on to the
 * dashboard. The constructor builds a fixed header, a scrolling form and a fixed footer, and its
 * helper methods set the pointers that later code uses. Save checks the first name, sends the form
 * behind a gate and, once the service accepts, stores the returned names and replaces the screen
 * with a dashboard. Back is refused, so this page offers no other way out.
 */
#include "account/UpdateInformationActivity.h"

#include "account/AccountModels.h"
#include "account/AccountUi.h"
#include "core/ui/pages/PageFrame.h"
#include "core/ui/buttons/MainButton.h"
#include "core/ui/fields/ValueCells.h"
#include "account/FieldRules.h"
#include "account/FormField.h"
#include "account/ReplyHandling.h"
#include "core/api/Constant.h"
#include "core/keyboard/BackKeyHandler.h"
#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/text/Util.h"
#include "core/ui/pages/NoticePage.h"
#include "core/ui/pages/TopBar.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace account {

using core::AppPreferences;

UpdateInformationActivity::UpdateInformationActivity(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("UpdateInformationActivity"));
    core::ui::whitePage(this);

    auto *page = core::ui::pageColumn(this);
    page->addWidget(getAddTopBarLayout());

    auto *column = core::ui::scrollingColumn(page, this);
    column->setContentsMargins(16, 16, 16, 16);
    column->addWidget(getAddImageLayout(), 0, Qt::AlignHCenter);
    column->addWidget(getAddUpdateSubTextLayout(), 0, Qt::AlignHCenter);
    column->addSpacing(16);
    // This call creates m_firstName and m_firstNameField, so it has to come before the connection
    // and the focus call below.
    column->addWidget(getAddNameFieldLayout(), 0, Qt::AlignHCenter);
    column->addSpacing(12);
    column->addWidget(getAddLastFieldLayout(), 0, Qt::AlignHCenter);
    column->addStretch(1);

    // The footer is added to the page and not to the scrolling column, so Save stays in view
    // however short the window is.
    auto *footer = new QWidget(this);
    auto *footerRow = new QVBoxLayout(footer);
    footerRow->setContentsMargins(16, 12, 16, 16);
    footerRow->addWidget(getAddCreateButtonLayout(), 0, Qt::AlignHCenter);
    page->addWidget(footer);

    // A back request never leaves the screen.
    core::BackKeyHandler::setRefusesBack(this);

    // The shared loader of the window covers the screen while the flag is set.
    connect(m_firstName, &QLineEdit::textChanged, m_firstNameField, &FormField::clearErrorIfFilled);
    // Focus waits for the event loop, when the page has been built and can be placed by its
    // caller, and is dropped if the page is destroyed before that.
    QTimer::singleShot(0, this, [this] { m_firstName->setFocus(Qt::OtherFocusReason); });
}

QWidget *UpdateInformationActivity::getAddTopBarLayout()
{
    QWidget *header = ui::titleHeader(QStringLiteral("updateInfoHeader"), QStringLiteral("Update Information"),
                                      QStringLiteral("title"), this);
    core::ui::followWindowHeight(header, 0.10);
    return header;
}

QWidget *UpdateInformationActivity::getAddImageLayout()
{
    m_logo = ui::logo(120, nullptr);
    // The logo is kept because resizeEvent fits it to the page's height again and again.
    return m_logo;
}

QWidget *UpdateInformationActivity::getAddUpdateSubTextLayout()
{
    auto *heading = core::ui::boldLabel(QStringLiteral("Update your information"), nullptr);
    heading->setObjectName(QStringLiteral("updateInfoHeading"));
    // One line: a wrapped label centred in the column gets too little height under the logo.
    heading->setWordWrap(false);
    return heading;
}

QWidget *UpdateInformationActivity::getAddNameFieldLayout()
{
    m_firstName = core::ui::textField(QStringLiteral("firstNameField"), QStringLiteral("Enter your first name"));
    rules::capitalisedName(m_firstName);
    m_firstNameField = new FormField(QStringLiteral("First Name"), m_firstName, QStringLiteral("firstName"));
    // The message is a function because it depends on the text in the field. The raw text is
    // tested, not the trimmed one: a field holding two spaces isn't empty here and gives "Enter
    // valid first name", although the name that is checked is then empty.
    m_firstNameField->setMessage([this] {
        return m_firstName->text().isEmpty() ? QStringLiteral("Enter first name")
                                             : QStringLiteral("Enter valid first name");
    });
    m_firstNameField->setBoxWidth(370);
    return m_firstNameField;
}

QWidget *UpdateInformationActivity::getAddLastFieldLayout()
{
    m_lastName =
        core::ui::textField(QStringLiteral("lastNameField"), QStringLiteral("Enter your last name ( optional )"));
    rules::capitalisedName(m_lastName);
    // This field stays local and gets no message, since the last name is optional and nothing ever
    // marks it as wrong. Only its line edit is needed later, when the form is sent.
    auto *field = new FormField(QStringLiteral("Last Name"), m_lastName, QStringLiteral("lastName"));
    field->setBoxWidth(370);
    return field;
}

QWidget *UpdateInformationActivity::getAddCreateButtonLayout()
{
    auto *save = core::ui::mainButton(QStringLiteral("Save"), QStringLiteral("saveButton"), 370, nullptr);
    connect(save, &QPushButton::clicked, this, &UpdateInformationActivity::callUpdateInformationApi);
    return save;
}

void UpdateInformationActivity::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The height is read after the base class has handled the event, and is the page's whole
    // height, header and footer included.
    ui::fitLogo(m_logo, height());
}

void UpdateInformationActivity::callUpdateInformationApi()
{
    // One save at a time: a second tap while it is under way does nothing.
    if (m_gate.busy())
        return;
    UpdateInformationRequestModel model;
    // The names are trimmed before the check, so what is checked is also what is sent. The other
    // values come from the preferences at the moment of saving, not from when the page was opened.
    model.firstName = m_firstName->text().trimmed();
    model.lastName = m_lastName->text().trimmed();
    model.deviceType = AppPreferences::getDeviceType();
    model.appVersion = AppPreferences::getAppVersion();
    model.companyId = AppPreferences::getCompanyId();
    model.sessionToken = AppPreferences::getSessionToken();
    model.userId = AppPreferences::getUserId();
    model.unitId = AppPreferences::getUnitId();
    // Only the first name can stop the save. The last name goes out as typed apart from trimming,
    // even when it is empty.
    if (!core::Util::isFullNameValid(model.firstName)) {
        m_firstNameField->showError();
        return;
    }
    // Entering after the check means a rejected name leaves the gate open for the next tap.
    // Nothing between busy() and this line can enter it, so the result isn't needed.
    m_gate.tryEnter();

    core::Road<UpdateInformationResponseModel> road;
    // The gate is handed to the request, and this method doesn't leave it itself.
    road.gate = &m_gate;
    StepEnd<UpdateInformationResponseModel> end;
    end.accepted = [this](const UpdateInformationResponseModel &reply) {
        // The returned names are stored first, so a dashboard that reads them finds the new ones
        // and not those from before the save.
        AppPreferences::setFirstName(reply.firstName);
        AppPreferences::setLastName(reply.lastName);
        core::showDashboardAlone(this);
        // The dashboard has taken over every route by now, this page's included. This call is
        // static and uses no member, and code added after the switch should likewise not rely on
        // the page.
        AppPreferences::clearLoginSignUp();
    };
    end.failure = QStringLiteral("onUpdateInfoError   ");
    sendStep(this, core::Constant::usersEndpoint(), model.getMapData(), road, end);
}

} // namespace account
