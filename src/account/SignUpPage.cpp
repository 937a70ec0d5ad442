/*
 * Shows the sign-up form, checks it and posts it. The constructor builds the column from the
 * helper methods, which also fill the field pointers that the later connections and the sign-up
 * call rely on. The button and the Enter key both end in the same call, where a gate lets one
 * request out at a time. An accepted reply stores the user's details, though not the session
 * token, and opens the one-time-password screen with that token.
 */
#include "account/SignUpPage.h"

#include "account/AccountUi.h"
#include "core/ui/pages/PageFrame.h"
#include "core/ui/buttons/MainButton.h"
#include "core/ui/fields/ValueCells.h"
#include "account/FieldRules.h"
#include "account/FormField.h"
#include "account/LoginPage.h"
#include "account/ReplyHandling.h"
#include "account/TapLine.h"
#include "account/ValidOtpActivity.h"
#include "core/api/Constant.h"
#include "core/keyboard/HardwareKeyboard.h"
#include "core/app/BuildSettings.h"
#include "core/nav/Navigator.h"
#include "core/platform/LaunchAddress.h"
#include "core/prefs/AppPreferences.h"
#include "core/text/Util.h"
#include "core/platform/PushRegistration.h"
#include "core/ui/pages/LoaderOverlay.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace account {

using core::AppPreferences;

SignUpPage::SignUpPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SignUpPage"));
    core::ui::whitePage(this);

    auto *content = new QWidget;
    auto *scroll = core::ui::scrollArea(content, this);
    auto *outer = new QHBoxLayout(content);
    auto *centre = new QWidget(content);
    // The form stops growing at 600 pixels, so on a wide window the space left over goes to the
    // stretches on both sides and keeps it centred.
    centre->setMaximumWidth(600);
    outer->addStretch(1);
    // Against the two side stretches of 1, a factor of 100 gives the form nearly all the width
    // (100 of 102 shares) until its maximum is reached.
    outer->addWidget(centre, 100);
    outer->addStretch(1);
    auto *column = new QVBoxLayout(centre);
    column->setContentsMargins(16, 16, 16, 16);
    column->addWidget(ui::logo(120, nullptr), 0, Qt::AlignHCenter);
    column->addSpacing(12);
    // These helpers assign the line edits and their form fields, so they must run before the
    // connections further down, which would otherwise be made on null pointers.
    column->addWidget(getAddEmailLayout());
    column->addWidget(getAddFirstNameLayout());
    column->addWidget(getAddLastNameLayout());
    column->addSpacing(8);
    column->addWidget(getAddTermsAndPrivacyTextLayout());
    column->addSpacing(12);
    column->addWidget(getAddSignUpButtonLayout(), 0, Qt::AlignHCenter);
    column->addSpacing(12);
    column->addWidget(getAlreadyAccount(), 0, Qt::AlignHCenter);
    column->addStretch(1);
    core::ui::pageColumn(this)->addWidget(scroll);

    m_loader = core::ui::loaderOver(this);

    // A key-down of Enter anywhere on the screen signs up; a back request never closes it.
    core::HardwareKeyboard::setRawKeyListener(this, [this](const core::KeyEvent &event) {
        // Only the press counts. Reacting to the release as well would call the sign-up twice for
        // one stroke. Returning false leaves other keys to whoever else handles them.
        if (!event.isDown() || event.key != Qt::Key_Return)
            return false;
        callSignUpApi();
        return true;
    });
    // Escape pops the screen as it pops any route.

    core::platform::getPlayerId();
    // The error stays while the field is empty and goes with the first character typed. Clearing
    // the field in code also emits this signal, and the check then does nothing.
    connect(m_mobile, &QLineEdit::textChanged, this, [this] {
        if (!m_mobile->text().isEmpty())
            m_mobileField->clearError();
    });
    connect(m_firstName, &QLineEdit::textChanged, m_firstNameField, &FormField::clearErrorIfFilled);
    connect(m_lastName, &QLineEdit::textChanged, m_lastNameField, &FormField::clearErrorIfFilled);
    // Focus is set on the next turn of the event loop, after the constructor has returned and the
    // caller can place the page. With the page as context, the call is dropped if the page is
    // destroyed first.
    QTimer::singleShot(0, this, [this] { m_mobile->setFocus(Qt::OtherFocusReason); });
}

// Despite its name this builds the mobile number field. The message is set here but shown only
// when the check in callSignUpApi fails.
QWidget *SignUpPage::getAddEmailLayout()
{
    m_mobile = core::ui::textField(QStringLiteral("mobileField"), QStringLiteral("Enter your mobile number"));
    rules::mobile(m_mobile);
    m_mobileField = new FormField(QStringLiteral("Mobile"), m_mobile, QStringLiteral("mobile"));
    m_mobileField->setMessage(QStringLiteral("Please enter valid mobile"));
    return m_mobileField;
}

QWidget *SignUpPage::getAddFirstNameLayout()
{
    m_firstName = core::ui::textField(QStringLiteral("firstNameField"), QStringLiteral("Enter your first name"));
    rules::signUpName(m_firstName);
    m_firstNameField = new FormField(QStringLiteral("First Name"), m_firstName, QStringLiteral("firstName"));
    m_firstNameField->setMessage(QStringLiteral("Please enter first name"));
    return m_firstNameField;
}

QWidget *SignUpPage::getAddLastNameLayout()
{
    m_lastName = core::ui::textField(QStringLiteral("lastNameField"), QStringLiteral("Enter your last name"));
    rules::signUpName(m_lastName);
    m_lastNameField = new FormField(QStringLiteral("Last Name"), m_lastName, QStringLiteral("lastName"));
    m_lastNameField->setMessage(QStringLiteral("Please enter last name"));
    return m_lastNameField;
}

QWidget *SignUpPage::getAddTermsAndPrivacyTextLayout()
{
    auto *consent = new QLabel;
    consent->setObjectName(QStringLiteral("consentLine"));
    consent->setTextFormat(Qt::RichText);
    consent->setWordWrap(true);
    consent->setText(QStringLiteral("By registering an account, you are consenting to abide by our&nbsp; "
                                    "<a href=\"terms\"><b>Terms of Conditions </b></a> &amp; "
                                    "<a href=\"privacy\"><b> Privacy Policy</b></a>"));
    // Links react to the mouse only, and the text can't be selected.
    consent->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    // With external links on, QLabel would open the targets itself and not emit linkActivated. The
    // targets here are only the keys "terms" and "privacy", which the handler maps to the
    // configured addresses.
    consent->setOpenExternalLinks(false);
    connect(consent, &QLabel::linkActivated, this, [this](const QString &link) {
        if (link == QLatin1String("terms"))
            core::platform::launchAddress(QString::fromUtf8(core::build::termsUrl));
        else if (link == QLatin1String("privacy"))
            core::platform::launchAddress(QString::fromUtf8(core::build::privacyUrl));
    });
    return consent;
}

QWidget *SignUpPage::getAddSignUpButtonLayout()
{
    return core::ui::submitButton(QStringLiteral("Sign up"), QStringLiteral("signUpButton"), 370, this,
                                  [this] { callSignUpApi(); });
}

QWidget *SignUpPage::getAlreadyAccount()
{
    auto *line =
        new TapLine(QStringLiteral("Already have an account? "), QStringLiteral("Login"), QStringLiteral("loginLink"));
    connect(line, &TapLine::tapped, this, [this] {
        // Without a navigator around this page the tap does nothing.
        if (auto *nav = core::Navigator::of(this))
            nav->push(new LoginPage);
    });
    return line;
}

void SignUpPage::callSignUpApi()
{
    // One sign-up at a time: Enter or a tap while one is under way does nothing.
    if (m_gate.busy())
        return;
    SignUpRequestModel model;
    // The trimmed texts are both checked and sent, so spaces around a name or number neither fail
    // the check nor reach the service.
    model.mobile = m_mobile->text().trimmed();
    model.firstName = m_firstName->text().trimmed();
    model.lastName = m_lastName->text().trimmed();
    model.deviceId = AppPreferences::getDeviceId();
    model.deviceType = AppPreferences::getDeviceType();
    model.appVersion = AppPreferences::getAppVersion();

    // All three fields are checked before giving up, so one attempt marks every wrong field. An
    // empty last name and a bad number, for example, are shown together if both checks refuse
    // them.
    bool valid = true;
    if (!core::Util::isMobileValid(model.mobile)) {
        m_mobileField->showError();
        valid = false;
    }
    if (!core::Util::isFullNameValid(model.firstName)) {
        m_firstNameField->showError();
        valid = false;
    }
    if (!core::Util::isLastNameValid(model.lastName)) {
        m_lastNameField->showError();
        valid = false;
    }
    if (!valid)
        return;
    // The gate is entered only once the form is valid, so a rejected form doesn't block the next
    // try. The result can be ignored because busy() was tested above and nothing in between enters
    // the gate.
    m_gate.tryEnter();

    core::Road<SignUpResponseModel> road;
    // The gate travels with the request, and this method never leaves it itself.
    road.gate = &m_gate;
    road.setLoading = [this](bool on) { m_loader->setLoading(on); };
    StepEnd<SignUpResponseModel> end;
    // The loader is hidden whatever the reply was, which is why the reply pointer goes unused.
    // isLoading() reads the loader's visibility and so turns false here.
    end.ended = [this](const SignUpResponseModel *) { m_loader->setLoading(false); };
    end.accepted = [this](const SignUpResponseModel &reply) {
        AppPreferences::setProfileComplete(reply.profileComplete);
        // No session is stored before its one-time password has been validated: the OTP screen
        // holds this token, and the validation stores the session.
        AppPreferences::setSessionToken(QString());
        // The service's own values are stored, not the texts typed into the form.
        AppPreferences::setUserId(reply.userId);
        AppPreferences::setMobile(reply.mobile);
        AppPreferences::setFirstName(reply.firstName);
        AppPreferences::setLastName(reply.lastName);
        AppPreferences::setIsShowTutorialForHome(true);
        AppPreferences::setIsShowTutorialForFormula(true);
        AppPreferences::setIsShowTutorialForForBooks(true);
        AppPreferences::setIsShowTutorialForForExpense(true);
        AppPreferences::setIsShowTutorialForForDailyCosting(true);
        if (auto *nav = core::Navigator::of(this))
            nav->push(new ValidOtpActivity(reply.userId, reply.sessionToken));
        // The fields are emptied even if no navigator was found, and only after acceptance, so a
        // failed sign-up keeps what the user typed.
        m_mobile->clear();
        m_firstName->clear();
        m_lastName->clear();
    };
    end.failure = QStringLiteral("errrr   ");
    sendStep(this, core::Constant::getSIGNUP(), model.getMapData(), road, end);
}

} // namespace account
