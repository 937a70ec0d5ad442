/*
 * Starts the whole app against a fake service and checks the window, the first screen chosen from
 * the stored preferences, the logout dialog and the return to the login page. Preferences and
 * replies have to be in place before start(), since the start reads the first and the dashboard
 * asks for the second. The logout tests reach their dialog through the real dashboard and its
 * drawer. A held reply lets one of them close the dialog before the logout is answered.
 */
#include "app/Routes.h"
#include "core/api/Constant.h"
#include "core/app/MainWindow.h"
#include "core/app/MyApp.h"
#include "core/keyboard/BackKeyHandler.h"
#include "core/nav/Navigator.h"
#include "core/net/Http.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/pages/SessionEnd.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/ui/pages/LoaderController.h"
#include "core/ui/dialogs/LogoutDialog.h"
#include "core/ui/dialogs/ShowInformation.h"
#include "core/ui/pages/SideDrawer.h"
#include "shell/DashboardActivity.h"
#include "support/FakeService.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QPointer>
#include <QToolButton>
#include <QWidget>
#include <QtTest>

using core::AppPreferences;

// MyApp is a local of each test, so it is gone before cleanup() takes the service and the
// environment away.
class tst_AppStart : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::TestEnv> env;
    std::unique_ptr<testsupport::FakeService> fake;

    static QString topName(core::MyApp &app)
    {
        QWidget *top = app.window()->navigator()->top();
        // Empty while there is no route, so the name can be polled during the start.
        return top ? top->objectName() : QString();
    }

    // Starts `app` signed in and opens the logout dialog from the menu; null if it did not open.
    static core::ui::LogoutDialog *openLogoutDialog(core::MyApp &app)
    {
        app.start();
        auto *nav = app.window()->navigator();
        // Reached only with a stored session that routes to the dashboard, so
        // storeSignedInSession() has to run before this; otherwise the result is null.
        if (!QTest::qWaitFor([&] { return topName(app) == QLatin1String("DashboardActivity"); }))
            return nullptr;
        auto *dash = qobject_cast<shell::DashboardActivity *>(nav->top());
        if (!dash)
            return nullptr;
        dash->openDrawer();
        // The logout entry sits in the drawer's panel, which is why the drawer is opened first.
        QTest::mouseClick(dash->drawer()->panel()->findChild<QToolButton *>("menu_logout"), Qt::LeftButton);
        (void)QTest::qWaitFor([&] { return qobject_cast<core::ui::LogoutDialog *>(nav->top()) != nullptr; });
        // The cast alone decides: if the wait ran out or another route is on top, the result is
        // null.
        return qobject_cast<core::ui::LogoutDialog *>(nav->top());
    }

    // A signed-in session at the dashboard, with the keys a logout clears.
    static void storeSignedInSession()
    {
        // Eleven characters long. splashRouting() shows that a token of ten leads to the login
        // page instead.
        AppPreferences::setSessionToken("token-of-11");
        AppPreferences::setUserId("7");
        // The exception among these values: both logout tests expect the company id to survive.
        AppPreferences::setCompanyId("c1");
        AppPreferences::setUnitId("u1");
        AppPreferences::setKhataId("6");
        AppPreferences::setProfileComplete("3");
        AppPreferences::setIsFilterShow(true);
        AppPreferences::setJsonParty("[1]");
    }

private Q_SLOTS:
    void initTestCase() { app::registerRoutes(); }
    void init()
    {
        env = std::make_unique<testsupport::TestEnv>();
        fake = std::make_unique<testsupport::FakeService>();
        // If the service does not start, QtTest skips the test function and reports the failure
        // here.
        QVERIFY(fake->start());
        // Set anew for each test, as each has a service of its own.
        core::Constant::setBaseUrlForTests(fake->baseUrl());
        AppPreferences::writeFlag("INSTALLATION_MARKER", true);
        AppPreferences::writeFlag("is_first_run", false);
    }
    void cleanup()
    {
        // Taken down in the reverse of the order in init(): the service first, then the
        // environment.
        fake.reset();
        env.reset();
    }

    void windowTitleAndSize()
    {
        core::MyApp app;
        app.start();
        QCOMPARE(app.window()->windowTitle(), QStringLiteral("Vorna"));
        QCOMPARE(app.window()->minimumSize(), QSize(600, 400));
        // QWIDGETSIZE_MAX is Qt's default maximum, so the window has a lower limit but no upper
        // one.
        QCOMPARE(app.window()->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        // Read directly after start(), while the first screen is still up; splashRouting() waits
        // for the screen that follows it.
        QCOMPARE(topName(app), QStringLiteral("MyHomePage"));
        QCOMPARE(AppPreferences::getDeviceType(), QStringLiteral("4"));
        QCOMPARE(AppPreferences::getDeviceId(), QStringLiteral("machine-test-id"));
    }

    void splashRouting_data()
    {
        QTest::addColumn<bool>("forceLogin");
        QTest::addColumn<QString>("token");
        QTest::addColumn<bool>("online");
        QTest::addColumn<QString>("loginSignup");
        QTest::addColumn<QString>("profileComplete");
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("sessionKept");
        const QString valid = QStringLiteral("token-of-11");
        // The flag outranks a valid token and a complete profile, which together would lead to the
        // dashboard.
        QTest::newRow("force login keeps the session") << true << valid << true << "0"
                                                       << "3"
                                                       << "LoginPage" << true;
        QTest::newRow("no token") << false << "" << true << "0"
                                  << "3"
                                  << "LoginPage" << false;
        // A token of ten characters is turned away and its session cleared, while the eleven of
        // `valid` pass.
        QTest::newRow("10 characters") << false << "0123456789" << true << "0"
                                       << "3"
                                       << "LoginPage" << false;
        QTest::newRow("offline ends the session") << false << valid << false << "0"
                                                  << "3"
                                                  << "LoginPage" << false;
        // Looked at before the profile: with "3" alone this row would end at the dashboard.
        QTest::newRow("update info first") << false << valid << true << "1"
                                           << "3"
                                           << "UpdateInformationActivity" << true;
        QTest::newRow("unit pending") << false << valid << true << "0"
                                      << "2"
                                      << "SelectUnitKhataActivity" << true;
        QTest::newRow("complete") << false << valid << true << "0"
                                  << "3"
                                  << "DashboardActivity" << true;
        // Ends at the login page like the offline row, but keeps the session.
        QTest::newRow("incomplete") << false << valid << true << "0"
                                    << "1"
                                    << "LoginPage" << true;
    }
    void splashRouting()
    {
        QFETCH(bool, forceLogin);
        QFETCH(QString, token);
        QFETCH(bool, online);
        QFETCH(QString, loginSignup);
        QFETCH(QString, profileComplete);
        QFETCH(QString, route);
        QFETCH(bool, sessionKept);
        AppPreferences::writeFlag("FORCE_LOGIN", forceLogin);
        AppPreferences::setSessionToken(token);
        AppPreferences::setUserId("7");
        AppPreferences::setLoginSignUp(loginSignup);
        AppPreferences::setProfileComplete(profileComplete);
        env->setOnline(online);

        core::MyApp app;
        app.start();
        QTRY_COMPARE(topName(app), route);
        QCOMPARE(app.window()->navigator()->depth(), 1);
        // Reads false after the start in each row, so a forced login holds for one start only.
        QVERIFY(!AppPreferences::readFlag("FORCE_LOGIN"));
        // The user id stands for the session. With an empty token there is no session to end, so
        // the id "7" stored above stays although `sessionKept` is false; with the ten-character
        // token it has to be gone.
        QCOMPARE(!AppPreferences::getUserId().isEmpty(), sessionKept || token.isEmpty());
        if (route == QLatin1String("LoginPage"))
            QVERIFY(AppPreferences::readFlag("appWasTerminated"));
    }

    void logout_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("ended") << 1;
        QTest::newRow("refused") << 0;
    }
    void logout()
    {
        QFETCH(int, status);
        storeSignedInSession();
        AppPreferences::setPushKey("player-1");
        fake->reply("login", "logout", {{"status", status}, {"message", "Cannot log out now"}});
        // Answers for requests other than the logout, so that no failure route covers the
        // dashboard while the menu is used.
        fake->reply("users", "getCompanyDetails", {{"status", 1}});
        fake->reply("users", "home", {{"status", 1}});

        core::MyApp app;
        // The window and its navigator exist before start(), which openLogoutDialog() calls.
        auto *nav = app.window()->navigator();
        auto *dialog = openLogoutDialog(app);
        QVERIFY(dialog);
        QCOMPARE(core::ui::safeDialogsOpen(), 1);
        // Shows that the hook is there beforehand, so that the zero further down is the work of
        // the logout.
        QVERIFY(core::BackKeyHandler::instance().registrations() > 0);
        QTest::keyClick(dialog, Qt::Key_Return);
        QTest::keyClick(dialog, Qt::Key_Return); // a second Enter while the first is under way
        // Logout takes the back-key handler's hook away for the rest of the run.
        QCOMPARE(core::BackKeyHandler::instance().registrations(), 0);
        QVERIFY(fake->waitForRequest("logout"));
        const auto req = fake->last("logout");
        QCOMPARE(req.keys(),
                 (QStringList{"option", "userId", "deviceType", "deviceId", "sessionToken", "company_id", "pushKey",
                              "unit_id"}));
        // The request carries "0" although "player-1" is stored, and the stored key is still there
        // after the logout.
        QCOMPARE(req.value("pushKey"), QStringLiteral("0"));
        QCOMPARE(req.value("sessionToken"), QStringLiteral("token-of-11"));
        if (status == 1) {
            QTRY_COMPARE(topName(app), QStringLiteral("LoginPage"));
            QCOMPARE(nav->depth(), 1);
            for (const char *gone : {"userId", "unit_id", "khata_type", "profileComplete", "filterShow", "party"})
                QVERIFY2(!AppPreferences::contains(QString::fromLatin1(gone)), gone);
            QCOMPARE(AppPreferences::getSessionToken(), QString());
            QCOMPARE(AppPreferences::getCompanyId(), QStringLiteral("c1"));
            QCOMPARE(AppPreferences::getPushKey(), QStringLiteral("player-1"));
            QTRY_COMPARE(core::ui::safeDialogsOpen(), 0);
        } else {
            QTRY_VERIFY(qobject_cast<core::ui::ShowInformation *>(nav->top()));
            // The message is the last route, at depth - 1, so depth - 2 is the one beneath it: the
            // same logout dialog, still open for another try.
            QCOMPARE(nav->routeAt(nav->depth() - 2), dialog);
            QCOMPARE(AppPreferences::getUserId(), QStringLiteral("7"));
            // Escape still goes back without the hook: it closes the message, then the dialog.
            QTest::keyClick(nav->top(), Qt::Key_Escape);
            QTRY_COMPARE(nav->top(), static_cast<QWidget *>(dialog));
        }
        // Two Enter keys, one request: the second was ignored while the first was under way.
        QCOMPARE(fake->count("logout"), 1);
    }

    // The dialog closed (a tap outside) while the logout was out, and the service has ended the session:
    // the client follows, unless another session has been stored in the meantime.
    void logoutAnsweredLate_data()
    {
        QTest::addColumn<bool>("signedInMeanwhile");
        QTest::newRow("logout answered after the dialog closed") << false;
        QTest::newRow("logout answered after another sign-in") << true;
    }
    void logoutAnsweredLate()
    {
        QFETCH(bool, signedInMeanwhile);
        storeSignedInSession();
        fake->script("login", "logout", testsupport::FakeReply::held({{"status", 1}, {"message", ""}}));
        fake->reply("users", "getCompanyDetails", {{"status", 1}});
        fake->reply("users", "home", {{"status", 1}});

        core::MyApp app;
        auto *nav = app.window()->navigator();
        // A QPointer becomes null when its object is deleted, which is how the test sees that the
        // dialog is gone.
        QPointer<QWidget> dialog = openLogoutDialog(app);
        QVERIFY(dialog);
        QTest::keyClick(dialog, Qt::Key_Return);
        // The request has reached the service and waits there, so the dialog is closed with the
        // logout still open.
        QTRY_COMPARE(fake->heldCount(), 1);
        // A tap on the barrier beside the card closes the dialog.
        QTest::mouseClick(dialog->parentWidget(), Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_VERIFY(!dialog);
        QCOMPARE(topName(app), QStringLiteral("DashboardActivity"));
        // Only the token changes while the user id stays "7", so the two sessions differ here by
        // their token alone.
        if (signedInMeanwhile)
            AppPreferences::setSessionToken("token-of-12");
        fake->answerHeld();
        // Every answer has reached the client, and its handler has run.
        QTRY_COMPARE(core::http::inFlight(), 0);
        if (signedInMeanwhile) {
            // Nothing of the new session is touched.
            QCOMPARE(topName(app), QStringLiteral("DashboardActivity"));
            QCOMPARE(AppPreferences::getSessionToken(), QStringLiteral("token-of-12"));
            // Still there, so the clearing that belongs to a logout did not run.
            QCOMPARE(AppPreferences::getUserId(), QStringLiteral("7"));
        } else {
            QTRY_COMPARE(topName(app), QStringLiteral("LoginPage"));
            QCOMPARE(nav->depth(), 1);
            QCOMPARE(AppPreferences::getSessionToken(), QString());
            for (const char *gone : {"userId", "unit_id", "filterShow", "party"})
                QVERIFY2(!AppPreferences::contains(QString::fromLatin1(gone)), gone);
            QCOMPARE(AppPreferences::getCompanyId(), QStringLiteral("c1"));
        }
        QCOMPARE(fake->count("logout"), 1);
    }

    void sessionEndLeavesOnlyTheLoginScreen()
    {
        AppPreferences::setSessionToken("token-of-11");
        AppPreferences::setUserId("7");
        AppPreferences::setUnitId("u1");
        AppPreferences::setProfileComplete("3");
        // The dashboard's first request is answered, so that no unscripted reply opens a dialog.
        fake->reply("users", "home", {{"status", 1}, {"message", ""}});
        core::MyApp app;
        app.start();
        auto *nav = app.window()->navigator();
        QTRY_COMPARE(topName(app), QStringLiteral("DashboardActivity"));
        QVERIFY(fake->waitForRequest("home"));
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        // A further route on the stack, so that depth 1 below proves that the routes were cleared
        // and not just one replaced.
        nav->push(new QWidget);
        core::ui::gotoLoginPage(nav->top());
        // Compared without waiting: the stack has to be cleared by the time gotoLoginPage()
        // returns.
        QCOMPARE(nav->depth(), 1);
        QCOMPARE(topName(app), QStringLiteral("LoginPage"));
        QCOMPARE(AppPreferences::getSessionToken(), QString());
        // Unlike a logout, which removes unit_id, the end of a session keeps the unit.
        QCOMPARE(AppPreferences::getUnitId(), QStringLiteral("u1"));
        // Neither Escape nor the back key uncovers a signed-in screen.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : nav->top(), Qt::Key_Escape);
        QCOMPARE(nav->depth(), 1);
        QCOMPARE(topName(app), QStringLiteral("LoginPage"));
    }
};

QTEST_MAIN(tst_AppStart)
#include "tst_AppStart.moc"
