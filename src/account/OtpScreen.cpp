/*
 * Builds the one-time password page and runs its two requests: checking the typed code and asking
 * for a new one. Both go out through sendStep with the user id and session token given to the
 * constructor; the road drives the loader, and the StepEnd first tidies the screen and then deals
 * with an accepted reply. Only the check uses the gate. What is stored and where an accepted code
 * leads is left to the subclass, through storeSession and leave.
 */
#include "account/OtpScreen.h"

#include "account/AccountUi.h"
#include "core/ui/pages/PageFrame.h"
#include "core/ui/buttons/MainButton.h"
#include "account/FormField.h"
#include "account/ReplyHandling.h"
#include "account/TapLine.h"
#include "core/api/Constant.h"
#include "core/keyboard/IntentMap.h"
#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/text/Util.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/pages/LoaderOverlay.h"
#include "core/ui/fields/OtpCodeField.h"
#include "core/ui/pages/NoticePage.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/pages/TopBar.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace account {

using core::AppPreferences;

// The get…Layout calls also fill in the members m_image, m_code, m_codeField and m_enter, so they
// must come before the connections below and before the first resize, which uses m_image without a
// null check.
OtpScreen::OtpScreen(const Kind &kind, QString userId, QString sessionToken, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_userId(std::move(userId))
    , m_sessionToken(std::move(sessionToken))
{
    setObjectName(QString::fromLatin1(kind.objectName));
    core::ui::whitePage(this);

    auto *content = new QWidget;
    auto *scroll = core::ui::scrollArea(content, this);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(16, 8, 16, 16);
    column->addWidget(getAddBackButtonLayout(), 0, Qt::AlignLeft);
    // The spare height is shared one part here to two parts at the bottom, so the block sits above
    // the middle: of 300 spare pixels, 100 go above the picture and 200 below the resend line.
    column->addStretch(1);
    column->addWidget(getAddImageLayout(), 0, Qt::AlignHCenter);
    column->addWidget(getAddTopBarLayout(), 0, Qt::AlignHCenter);
    column->addWidget(getAddOtpSubTextLayout(), 0, Qt::AlignHCenter);
    column->addSpacing(16);
    column->addWidget(getAddOtpFieldLayout(), 0, Qt::AlignHCenter);
    column->addSpacing(20);
    column->addWidget(getAddSubmitButtonLayout(), 0, Qt::AlignHCenter);
    column->addSpacing(12);
    column->addWidget(getAddDidntGetOTPLayout(), 0, Qt::AlignHCenter);
    column->addStretch(2);
    core::ui::pageColumn(this)->addWidget(scroll);

    // Made after the scroll area, since a later sibling is stacked above an earlier one and the
    // loader has to cover the page.
    m_loader = core::ui::loaderOver(this);

    // Enter sends the code, also while the button is grey.
    core::bindIntents(this, kind.objectName, [this] { callValidateOtpApi(); });

    connect(m_code, &QLineEdit::textChanged, m_codeField, &FormField::clearErrorIfFilled);
    // Put off to the next turn of the event loop, when the constructors, the subclass's included,
    // have finished. With this as the context object, the call is dropped if the screen is gone by
    // then.
    QTimer::singleShot(0, this, [this] { m_code->setFocus(Qt::OtherFocusReason); });
}

QWidget *OtpScreen::getAddBackButtonLayout()
{
    auto *back = new QToolButton;
    core::ui::setUpBackArrow(back, core::ui::colour(core::ui::Colour::Ink));
    back->setObjectName(QStringLiteral("backButton"));
    back->setAutoRaise(true);
    // A click on the arrow leaves the focus in the code field.
    back->setFocusPolicy(Qt::NoFocus);
    connect(back, &QToolButton::clicked, this, [this] {
        // Without a navigator around the screen the tap does nothing.
        if (auto *nav = core::Navigator::of(this))
            nav->close(this);
    });
    return back;
}

QWidget *OtpScreen::getAddImageLayout()
{
    m_image = new QLabel;
    m_image->setObjectName(QStringLiteral("otpImage"));
    // 64 is only the starting size; resizeEvent replaces it once the page has a real height.
    ui::setPicture(m_image, QStringLiteral(":/images/otp.png"), 64);
    return m_image;
}

QWidget *OtpScreen::getAddTopBarLayout()
{
    auto *title = core::ui::boldLabel(QStringLiteral("OTP"), nullptr);
    title->setObjectName(QStringLiteral("title"));
    QFont f = title->font();
    f.setPointSizeF(f.pointSizeF() * 1.6);
    title->setFont(f);
    return title;
}

QWidget *OtpScreen::getAddOtpSubTextLayout()
{
    auto *lines = new QLabel(QStringLiteral("Enter the OTP code we just sent\nyou on your registered mobile number"));
    lines->setObjectName(QStringLiteral("otpSubText"));
    lines->setAlignment(Qt::AlignCenter);
    return lines;
}

QWidget *OtpScreen::getAddOtpFieldLayout()
{
    // The field is made for four characters; whether they must be digits comes from the subclass's
    // Kind.
    m_code = new core::ui::OtpCodeField(4);
    m_code->setObjectName(QStringLiteral("otpField"));
    m_code->setDigitsOnly(m_kind.digitsOnly);
    m_codeField = new FormField(QString(), m_code, QStringLiteral("otp"));
    m_codeField->setMessage(QStringLiteral("Please enter OTP"));
    m_codeField->setBoxWidth(380);
    return m_codeField;
}

QWidget *OtpScreen::getAddSubmitButtonLayout()
{
    m_enter = core::ui::submitButton(QStringLiteral("Enter"), QStringLiteral("enterButton"), 380, this,
                                     [this] { callValidateOtpApi(); });
    return m_enter;
}

QWidget *OtpScreen::getAddDidntGetOTPLayout()
{
    auto *line =
        new TapLine(QStringLiteral("Didn't get OTP? "), QStringLiteral("Resend OTP"), QStringLiteral("resendOtpLink"));
    connect(line, &TapLine::tapped, this, &OtpScreen::callResendOtpApi);
    return line;
}

void OtpScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The picture is set again at a tenth of the page's height, rounded down: a page 805 high
    // gives 80.
    ui::setPicture(m_image, QStringLiteral(":/images/otp.png"), int(height() * 0.1));
}

bool OtpScreen::canSubmit() const
{
    // The button's enabled state is itself the submit flag, so there is no second value to keep in
    // step with it.
    return m_enter->isEnabled();
}

void OtpScreen::callValidateOtpApi()
{
    // One validation at a time: Enter while one is under way does nothing.
    if (m_gate.busy())
        return;
    // Spaces around the code are dropped before both the check and the sending, so the service
    // gets exactly the text that was checked.
    const QString code = m_code->text().trimmed();
    ValidateOTPRequestModel model;
    model.option = QString::fromLatin1(m_kind.option);
    model.deviceId = AppPreferences::getDeviceId();
    model.deviceType = AppPreferences::getDeviceType();
    model.appVersion = AppPreferences::getAppVersion();
    model.pushKey = AppPreferences::getPushKey();
    model.userId = m_userId;
    model.sessionToken = m_sessionToken;
    model.otp = code;
    // An invalid code ends here, before the gate is taken and before the loader shows, so the user
    // can correct it and press Enter at once.
    if (!core::Util::isOTPValid(code)) {
        m_codeField->showError();
        return;
    }
    // The result can be ignored: the busy check at the top has already returned if the gate was
    // taken, and nothing in between takes it.
    m_gate.tryEnter();

    core::Road<ValidateOTPResponseModel> road;
    road.gate = &m_gate;
    // The button is grey exactly while the validation is under way.
    road.setLoading = [this](bool on) {
        m_loader->setLoading(on);
        m_enter->setEnabled(!on);
    };
    StepEnd<ValidateOTPResponseModel> end;
    // Runs before accepted and before notAccepted. A failure comes as null, which must be tested
    // before the status is read.
    end.ended = [this](const ValidateOTPResponseModel *reply) {
        m_loader->setLoading(false);
        // No dead button: the user may send the code again, unless the session has ended.
        if (!reply || reply->status != 2)
            m_enter->setEnabled(true);
    };
    end.accepted = [this](const ValidateOTPResponseModel &reply) {
        // The used code is wiped first and the session stored next; leaving comes last, so that
        // the following screen finds the session in place.
        m_code->clear();
        storeSession(reply);
        leave();
    };
    sendStep(this, core::Constant::getLogin(), model.getMapData(), road, end);
}

void OtpScreen::callResendOtpApi()
{
    // No gate is asked or taken here, so a resend is not held back by an earlier one. Unlike the
    // check, it takes no option from the Kind and leaves the model's own.
    ResendOTPRequestModel model;
    model.deviceId = AppPreferences::getDeviceId();
    model.deviceType = AppPreferences::getDeviceType();
    model.appVersion = AppPreferences::getAppVersion();
    model.userId = m_userId;
    model.sessionToken = m_sessionToken;

    core::Road<ResendOTPResponseModel> road;
    road.setLoading = [this](bool on) { m_loader->setLoading(on); };
    StepEnd<ResendOTPResponseModel> end;
    end.ended = [this](const ResendOTPResponseModel *reply) {
        m_loader->setLoading(false);
        if (!reply)
            m_enter->setEnabled(true);
    };
    // The old code is removed to make room for the new one; the user stays on this screen.
    end.accepted = [this](const ResendOTPResponseModel &) { m_code->clear(); };
    sendStep(this, core::Constant::getLogin(), model.getMapData(), road, end);
}

} // namespace account
