#include "core/ui/dialogs/LogoutDialog.h"
#include "core/ui/dialogs/DialogCard.h"

#include "core/api/Constant.h"
#include "core/api/Road.h"
#include "core/keyboard/BackKeyHandler.h"
#include "core/keyboard/IntentMap.h"
#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/pages/LoaderOverlay.h"
#include "core/ui/pages/NoticePage.h"
#include "core/ui/buttons/SingleTap.h"
#include "core/ui/theme/WindowShare.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace core::ui {

namespace {
// The card's corners, which its foot buttons follow.
constexpr int kCardRadius = 25;
} // namespace

FormMap LogoutRequestModel::getMap() const
{
    return FormBuilder(QStringLiteral("mapData"))
        .add(QStringLiteral("option"), option)
        .required(QStringLiteral("userId"), userId)
        .required(QStringLiteral("deviceType"), deviceType)
        .required(QStringLiteral("deviceId"), deviceId)
        .required(QStringLiteral("sessionToken"), sessionToken)
        .required(QStringLiteral("company_id"), companyId)
        .add(QStringLiteral("pushKey"), pushKey)
        .required(QStringLiteral("unit_id"), unitId)
        .build();
}

LogoutDialog::LogoutDialog(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LogoutDialog"));
    setDialogKind(this, DialogKind::Alert);
    setFixedWidth(400);
    setFocusPolicy(Qt::StrongFocus);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 20, 0, 0);
    auto *title = ui::boldLabel(QStringLiteral("Logout"), this);
    title->setObjectName(QStringLiteral("title"));
    column->addWidget(title);
    auto *text =
        new QLabel(QStringLiteral("Are you sure you want to logout? You can log in any time you want again."), this);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    text->setContentsMargins(20, 8, 20, 16);
    column->addWidget(text);
    auto *logout =
        core::ui::kindButton(core::ui::ButtonKind::Bar, QStringLiteral("Logout"), QStringLiteral("logoutButton"), this);
    auto *cancel = core::ui::kindButton(core::ui::ButtonKind::Grey, QStringLiteral("Cancel"),
                                        QStringLiteral("cancelButton"), this);
    for (QPushButton *b : {logout, cancel}) {
        b->setFocusPolicy(Qt::NoFocus);
        followWindowSize(b, [b](const QSize &window) { b->setFixedHeight(std::max(36, int(window.height() * 0.06))); });
    }
    column->addLayout(core::ui::cardFootRow({logout, cancel}, kCardRadius));
    onSingleTap(logout, this, [this] { callLogoutApi(); });
    onSingleTap(cancel, this, [this] {
        if (auto *nav = Navigator::of(this))
            nav->close(this);
    });
    m_loader = ui::menuLoaderOver(this);
    bindIntent(this, Intent::SaveIntent, [this] { callLogoutApi(); });
}

void LogoutDialog::callLogoutApi()
{
    // One logout request at a time: a second Enter while it is under way does nothing.
    if (m_sending)
        return;
    // The back-key handler's hook goes with the first Logout, for the rest of the run. It only
    // answers whether Escape is taken and closes nothing, so Escape still goes back through the
    // global handler.
    BackKeyHandler::instance().dispose();
    LogoutRequestModel model;
    model.deviceId = AppPreferences::getDeviceId();
    model.deviceType = AppPreferences::getDeviceType();
    model.userId = AppPreferences::getUserId();
    model.sessionToken = AppPreferences::getSessionToken();
    model.companyId = AppPreferences::getCompanyId();
    model.unitId = AppPreferences::getUnitId();
    model.pushKey = AppPreferences::getFBPKey();

    Road<LogoutResponseModel> road;
    road.setLoading = [this](bool on) {
        m_sending = on;
        m_loader->setLoading(on);
    };
    // A refusal's message and the login page of an ended session are the road's own exits.
    road.onSuccess = [this](const LogoutResponseModel &) { sessionEnded(Navigator::of(this)); };
    // A failure leaves the dialog open; the user may press Logout again.
    road.onError = [](const FetchDataException &) {};
    // The dialog was closed (a tap outside, Escape) while the logout was out, and the service has
    // ended the session: the client follows, or it would stay signed in on a session that no
    // longer exists. Not once another session has been stored since.
    road.onLateSuccess = [token = model.sessionToken](const LogoutResponseModel &) {
        if (!token.isEmpty() && AppPreferences::getSessionToken() == token)
            sessionEnded(Navigator::instance());
    };
    send(this, Constant::getLogin(), model.getMap(), road);
}

void LogoutDialog::sessionEnded(Navigator *nav)
{
    BackKeyHandler::instance().dispose();
    QWidget *login = Navigator::buildRoute(QStringLiteral("/loginActivity"));
    if (nav && login)
        nav->pushAndRemoveUntil(login);
    else
        delete login;
    AppPreferences::clearJson();
    AppPreferences::clearAppPreference();
    AppPreferences::clearUnit();
    AppPreferences::clearPartyPDF();
    AppPreferences::clearPaymentModePDF();
    AppPreferences::clearEntryPDF();
    AppPreferences::clearDatePDF();
    AppPreferences::clearProfileComplete();
}

} // namespace core::ui
