#include "core/app/MyHomePage.h"
#include "core/ui/theme/Theme.h"

#include "core/api/Logger.h"
#include "core/app/Durations.h"
#include "core/app/RawPicture.h"
#include "core/nav/Navigator.h"
#include "core/net/InternetChecker.h"
#include "core/platform/Platform.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/theme/SizeConfig.h"

#include <QImageReader>
#include <QPainter>
#include <QTimer>

namespace core {

MyHomePage::MyHomePage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MyHomePage"));
    checkFirstRun();
    startTimer();
    getDeviceID();
    AppPreferences::setDeviceType();
    getAppVersion();
    checkIfAppWasTerminated();
}

MyHomePage::~MyHomePage()
{
    AppPreferences::setText(QStringLiteral("fromLogin"), QStringLiteral("login"));
}

void MyHomePage::checkFirstRun()
{
    if (AppPreferences::readFlag(QStringLiteral("is_first_run"), true)) {
        AppPreferences::clearAuthData();
        AppPreferences::writeFlag(QStringLiteral("is_first_run"), false);
    }
}

bool MyHomePage::verifyTokenValidity(const QString &token)
{
    if (!InternetChecker::checkInternet())
        return false;
    return token.size() > 10;
}

MyHomePage::Route MyHomePage::decideRoute()
{
    if (AppPreferences::readFlag(QStringLiteral("FORCE_LOGIN"))) {
        AppPreferences::writeFlag(QStringLiteral("FORCE_LOGIN"), false);
        return Route::Login;
    }
    const QString token = AppPreferences::getSessionToken();
    const QString profileComplete = AppPreferences::getProfileComplete();
    const QString loginSignup = AppPreferences::getLoginSignUp();
    if (!token.isEmpty() && !verifyTokenValidity(token)) {
        AppPreferences::clearAuthData();
        return Route::Login;
    }
    if (token.isEmpty())
        return Route::Login;
    if (loginSignup == QLatin1String("1"))
        return Route::UpdateInfo;
    if (profileComplete == QLatin1String("2"))
        return Route::Unit;
    if (profileComplete == QLatin1String("3"))
        return Route::Dashboard;
    return Route::Login;
}

void MyHomePage::startTimer()
{
    // The route is decided when the splash time is up, so that the stored session (and the
    // credential store that holds it) is read after the first frame.
    QTimer::singleShot(Durations::ms(Durations::splashDelay), this, [this] { navigate(decideRoute()); });
}

void MyHomePage::getDeviceID()
{
    AppPreferences::setDeviceId(platform::deviceInfo().machineId());
}

void MyHomePage::getAppVersion()
{
    AppPreferences::setAppVersion(platform::deviceInfo().appVersion());
}

void MyHomePage::checkIfAppWasTerminated()
{
    if (AppPreferences::readFlag(QStringLiteral("appWasTerminated"))) {
        update();
        AppPreferences::remove(QStringLiteral("appWasTerminated"));
    }
}

void MyHomePage::navigate(Route route)
{
    if (m_routed)
        return;
    m_routed = true;
    // The splash screen's first frame may still be to come: the next screen is dressed whole.
    ui::installTheme();
    Navigator *nav = Navigator::of(this);
    if (!nav)
        return;
    switch (route) {
    case Route::Login:
        AppPreferences::writeFlag(QStringLiteral("appWasTerminated"), true);
        nav->replaceNamed(QStringLiteral("/loginActivity"));
        break;
    case Route::UpdateInfo:
        nav->replaceNamed(QStringLiteral("/updateInfo"));
        break;
    case Route::Unit:
        nav->replaceNamed(QStringLiteral("/unit"));
        break;
    case Route::Dashboard:
        nav->replaceNamed(QStringLiteral("/dashboard"));
        break;
    }
}

void MyHomePage::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), core::ui::colour(core::ui::Colour::Surface));
    ui::SizeConfig::init(this);
    const QSize box(int(width() * 0.25), int(height() * 0.25));
    if (box.isEmpty())
        return;
    if (m_logoBox != box) {
        m_logoBox = box;
        // A picture of our own, of known format: no image format plugin is asked (every one
        // would be loaded to probe it) before the first frame. The logo is square; a box up to
        // 256 pixels each way (the window's first size) is covered by its 256-pixel copy, which
        // reads in half the time of the full one.
        // That copy is compiled in as its pixels, decoded at build time (RawPicture.h): decoding
        // the PNG took about a fifth of the instructions until the first frame. So is the copy
        // scaled to the box of an 800 x 600 window, as it would be scaled here: the scaling took
        // more than a tenth.
        const bool small = qMax(box.width(), box.height()) <= 256;
        QImage logo;
        if (small) {
            const int side = qMax(box.width(), box.height());
            if (side != 256)
                logo = rawPicture(QStringLiteral(":/splash/vorna_logo_%1.pixels").arg(side));
            if (logo.isNull())
                logo = rawPicture(QStringLiteral(":/splash/vorna_logo_256.pixels"));
        } else {
            QImageReader reader(QStringLiteral(":/images/vorna_logo.png"), "png");
            reader.setAutoDetectImageFormat(false);
            // Read whole, then scaled to the size that covers the box: the reader's own scaling
            // works row by row and takes about twice as long as reading and scaling the picture.
            logo = reader.read();
        }
        const QSize cover = logo.size().scaled(box, Qt::KeepAspectRatioByExpanding);
        if (!logo.isNull() && cover != logo.size())
            logo = logo.scaled(cover, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_logo = QPixmap::fromImage(logo);
    }
    if (m_logo.isNull())
        return;
    // Covering the box, cropping what does not fit.
    const QRect target(QPoint((width() - box.width()) / 2, (height() - box.height()) / 2), box);
    const QRect source((m_logo.width() - box.width()) / 2, (m_logo.height() - box.height()) / 2, box.width(),
                       box.height());
    p.drawPixmap(target, m_logo, source);
}

} // namespace core
