/*
 * Builds the login form and runs the first of the two login steps. Enter and the button both end
 * in callLoginApi, which checks the number, enters the gate, posts the request and, on acceptance,
 * stores what the login reply knows and pushes the OTP screen with that reply. The gate is the
 * state that keeps a second request from starting, while the loader only shows that one is under
 * way.
 */
#include "account/LoginPage.h"

#include "account/AccountUi.h"
#include "core/ui/pages/PageFrame.h"
#include "core/ui/buttons/MainButton.h"
#include "core/ui/fields/ValueCells.h"
#include "account/FieldRules.h"
#include "account/FormField.h"
#include "account/LoginOtpActivity.h"
#include "account/ReplyHandling.h"
#include "account/SignUpPage.h"
#include "account/TapLine.h"
#include "core/api/Constant.h"
#include "core/keyboard/IntentMap.h"
#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/text/Util.h"
#include "core/platform/PushRegistration.h"
#include "core/ui/pages/LoaderOverlay.h"

#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace account {

using core::AppPreferences;

LoginPage::LoginPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LoginPage"));
    core::ui::whitePage(this);

    auto *content = new QWidget;
    auto *scroll = core::ui::scrollArea(content, this);
    scroll->setObjectName(QStringLiteral("loginScroll"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(16, 0, 16, 16);

    // Holds the logo alone; resizeEvent sets its height, so the form below starts at a share of
    // the page's height.
    m_upper = new QWidget(content);
    auto *upperColumn = new QVBoxLayout(m_upper);
    m_logo = ui::logo(120, m_upper);
    upperColumn->addWidget(m_logo, 0, Qt::AlignCenter);
    column->addWidget(m_upper);

    // This call creates m_mobile and m_mobileField, so it must come before the connection and the
    // focus timer at the end of the constructor, which use both.
    column->addWidget(getAddMobileLayout(), 0, Qt::AlignHCenter);
    column->addSpacing(24);
    column->addWidget(getAddLoginButtonLayout(), 0, Qt::AlignHCenter);
    column->addSpacing(16);
    column->addWidget(getAlreadyAccount(), 0, Qt::AlignHCenter);
    column->addStretch(1);
    core::ui::pageColumn(this)->addWidget(scroll);

    m_loader = core::ui::loaderOver(this);

    // Enter saves (without moving the focus first). Escape pops the screen as it pops any route
    // (a login screen pushed from sign-up goes back there).
    core::bindIntents(this, "LoginPage", [this] { callLoginApi(); });

    core::platform::getPlayerId();
    connect(m_mobile, &QLineEdit::textChanged, m_mobileField, &FormField::clearErrorIfFilled);
    // The zero timer runs once control is back in the event loop, when the caller has had the
    // chance to put the page in its place; the focus is then asked for on a page that can take it.
    QTimer::singleShot(0, this, [this] { m_mobile->setFocus(Qt::OtherFocusReason); });
}

QWidget *LoginPage::getAddMobileLayout()
{
    m_mobile = core::ui::textField(QStringLiteral("mobileField"), QStringLiteral("Enter your mobile number"));
    rules::mobile(m_mobile);
    m_mobileField = new FormField(QStringLiteral("Mobile"), m_mobile, QStringLiteral("mobile"));
    m_mobileField->setMessage(QStringLiteral("Please enter your mobile number"));
    m_mobileField->setBoxWidth(370);
    // The box is narrow: over it, the message would cover the hint.
    m_mobileField->setTagBelow();
    return m_mobileField;
}

QWidget *LoginPage::getAddLoginButtonLayout()
{
    // The focus leaves the mobile field first.
    return core::ui::submitButton(QStringLiteral("Login"), QStringLiteral("loginButton"), 370, this,
                                  [this] { callLoginApi(); });
}

QWidget *LoginPage::getAlreadyAccount()
{
    auto *line =
        new TapLine(QStringLiteral("Don't have an account? "), QStringLiteral("Sign up"), QStringLiteral("signUpLink"));
    connect(line, &TapLine::tapped, this, [this] {
        if (auto *nav = core::Navigator::of(this))
            nav->push(new SignUpPage);
    });
    return line;
}

void LoginPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // 40 % of the page's height, but at least 160: a height of 800 gives 320, while 300 would give
    // 120 and is raised to 160.
    m_upper->setFixedHeight(std::max(160, int(height() * 0.4)));
    ui::fitLogo(m_logo, height());
}

void LoginPage::callLoginApi()
{
    // One login request at a time: Enter or a tap while one is under way does nothing.
    if (m_gate.busy())
        return;
    // Spaces around the number are dropped before both the check and the request, so the service
    // gets the same text that was checked.
    const QString mobile = m_mobile->text().trimmed();
    LoginRequestModel model;
    model.deviceId = AppPreferences::getDeviceId();
    model.deviceType = AppPreferences::getDeviceType();
    model.appVersion = AppPreferences::getAppVersion();
    model.pushKey = AppPreferences::getPushKey();
    model.mobile = mobile;
    // The check stands before the gate is entered: a rejected number returns with the gate still
    // free, so the user can correct it and try again at once.
    if (!core::Util::isMobileValid(mobile)) {
        m_mobileField->showError();
        return;
    }
    // Entered only after the check has passed; the busy() test above turns away further calls from
    // here on. The road is given the same gate below.
    m_gate.tryEnter();

    core::Road<LoginResponseModel> road;
    road.gate = &m_gate;
    road.setLoading = [this](bool on) { m_loader->setLoading(on); };
    StepEnd<LoginResponseModel> end;
    end.ended = [this](const LoginResponseModel *) { m_loader->setLoading(false); };
    end.accepted = [this](const LoginResponseModel &reply) {
        // The user id and loginSignup are stored here because the validation step leaves both
        // untouched.
        AppPreferences::setUserId(reply.userId);
        // No session is stored before its one-time password has been validated: the OTP screen
        // holds this token, and the validation stores the session.
        AppPreferences::setSessionToken(QString());
        AppPreferences::setUserProfile(reply.profilePic);
        AppPreferences::setLoginSignUp(reply.loginSignup);
        if (auto *nav = core::Navigator::of(this))
            nav->push(new LoginOtpActivity(reply));
        // The number has already gone into the request, so the field can be emptied; a user who
        // comes back from the OTP screen finds it blank.
        m_mobile->clear();
    };
    end.failure = QStringLiteral("onLoginPresenterError   ");
    sendStep(this, core::Constant::getLogin(), model.getMapData(), road, end);
}

} // namespace account
