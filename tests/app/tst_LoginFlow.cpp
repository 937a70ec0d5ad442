/*
 * Walks the login from the mobile number through the one-time code to the screen that follows,
 * with a fake server giving the answers. A test opens the login page, lets reachOtp carry it to
 * the code screen where needed, and then checks requests, stored preferences and the stack of
 * screens. Stored preferences are part of the outcome: the user id is saved at the login step, the
 * session token only after validation. Replies are set before the key press or click that sends
 * the request.
 */
#include "account/LoginOtpActivity.h"
#include "account/LoginPage.h"
#include "account/UpdateInformationActivity.h"
#include "app/Routes.h"
#include "core/app/MyApp.h"
#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/pages/LoaderOverlay.h"
#include "core/ui/fields/OtpCodeField.h"
#include "support/AppFixture.h"
#include "support/ConsoleLines.h"
#include "support/SampleReply.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>
#include <QtTest>

using core::AppPreferences;
using testsupport::AppFixture;
using testsupport::sampleReply;
using testsupport::FakeReply;

namespace {

const QString kMobile = QStringLiteral("9876543210");
const QString kPreOtpToken = QStringLiteral("pre-otp-token-0001");
// Differs from the token of the login step, so a check can tell which of the two was sent or
// stored.
const QString kSessionToken = QStringLiteral("validated-session-token-77");
const QString kOtp = QStringLiteral("1357");

// A null argument leaves loginSignup out of the reply altogether, while an empty string would
// still send the key with an empty value.
QJsonObject loginReply(const QString &loginSignup)
{
    QJsonObject o{{"status", 1},
                  {"message", "OTP sent"},
                  {"userId", 77},
                  {"sessionToken", kPreOtpToken},
                  {"profilePic", "http://x/p.png"},
                  {"firstName", "Ravi"}};
    if (!loginSignup.isNull())
        o.insert("loginSignup", loginSignup);
    return o;
}

// Several values are chosen to catch a mix-up: the first name has spaces around it,
// profileComplete and profile_complete differ, and userId is 999 where the login step gave 77.
QJsonObject validateReply()
{
    return {{"status", 1},
            {"message", "Login successfully"},
            {"mobile", "9876543210"},
            {"firstName", " Ravi "},
            {"lastName", "Patel"},
            {"userType", 2},
            {"profilePic", "http://x/p2.png"},
            {"profileComplete", "1"},
            {"company_id", 12},
            {"sessionToken", kSessionToken},
            {"serverUrl", "http://x/"},
            {"company_logo", "http://x/logo.png"},
            {"longitude", "72.8"},
            {"latitude", "21.1"},
            {"profile_complete", "3"},
            {"unit_id", 5},
            {"name", "Unit A"},
            {"khata_type", 6},
            {"khata_type_name", "Warping"},
            {"userId", 999}};
}

} // namespace

class tst_LoginFlow : public QObject
{
    Q_OBJECT

    std::unique_ptr<AppFixture> f;

    // Returns null when the page is not on top or its number field never gets focus. Callers type
    // straight after this, so they must check the result first.
    account::LoginPage *openLogin()
    {
        f->open(core::Navigator::buildRoute("/loginActivity"));
        auto *page = f->topAs<account::LoginPage>();
        if (!page || !QTest::qWaitFor([page] { return page->findChild<QLineEdit *>("mobileField")->hasFocus(); }))
            return nullptr;
        return page;
    }
    QLineEdit *mobile() const { return f->find<QLineEdit>("mobileField"); }
    core::ui::OtpCodeField *code() const { return f->find<core::ui::OtpCodeField>("otpField"); }
    // Only a loader that is a direct child of the top screen counts, so one belonging to a screen
    // underneath is not mistaken for it.
    bool loaderShown() const
    {
        auto *loader =
            f->top() ? f->top()->findChild<core::ui::LoaderOverlay *>("loader", Qt::FindDirectChildrenOnly) : nullptr;
        return loader && loader->isVisible();
    }

    // From the login screen to the OTP screen with a login reply carrying `loginSignup`.
    account::LoginOtpActivity *reachOtp(const QString &loginSignup = "0")
    {
        // This replaces the login reply a test may have set before, so a test that needs another
        // login answer sends the number itself.
        f->fake().reply("login", "login", loginReply(loginSignup));
        QTest::keyClicks(mobile(), kMobile);
        QTest::keyClick(mobile(), Qt::Key_Return);
        if (!f->waitForTop("LoginOtpActivity"))
            return nullptr;
        // The code field takes focus some time after the screen arrives; waiting here lets callers
        // type the code at once.
        if (!QTest::qWaitFor([this] { return code()->hasFocus(); }))
            return nullptr;
        return f->topAs<account::LoginOtpActivity>();
    }

private Q_SLOTS:
    void initTestCase() { app::registerRoutes(); }
    // The device values are set before a page opens because the requests carry them: loginRoad
    // expects exactly "dev-1" and "2.3.4" in the fields, and "4" as the device type.
    void init()
    {
        f = std::make_unique<AppFixture>();
        AppPreferences::setDeviceId("dev-1");
        AppPreferences::setDeviceType();
        AppPreferences::setAppVersion("2.3.4");
    }
    void cleanup() { f.reset(); }

    // The whole road: mobile number, code, and the screen the login step asked for.
    void loginRoad_data()
    {
        QTest::addColumn<QString>("loginSignup");
        QTest::addColumn<QString>("pushKey");
        QTest::addColumn<QString>("destination");
        QTest::newRow("information incomplete") << "1"
                                                << "player-9"
                                                << "UpdateInformationActivity";
        QTest::newRow("existing user") << "0"
                                       << "player-9"
                                       << "DashboardActivity";
        // The null first column makes loginReply omit the key, and the null second one leaves the
        // push key unset. The road must still end on the dashboard.
        QTest::newRow("no loginSignup in the reply") << QString() << QString() << "DashboardActivity";
        // Only "1" leads to the information screen in these rows; "2" is treated like "0".
        QTest::newRow("any other value") << "2" << QString() << "DashboardActivity";
    }
    void loginRoad()
    {
        QFETCH(QString, loginSignup);
        QFETCH(QString, pushKey);
        QFETCH(QString, destination);
        if (!pushKey.isNull())
            AppPreferences::setPushKey(pushKey);
        // With no stored push key the requests carry "0" rather than an empty field, so the null
        // rows expect "0" and the others "player-9".
        const QString sentPushKey = pushKey.isNull() ? QStringLiteral("0") : pushKey;
        QVERIFY(openLogin());

        auto *otp = reachOtp(loginSignup);
        QVERIFY(otp);
        const auto login = f->fake().last("login");
        QCOMPARE(login.endpoint, QStringLiteral("login"));
        // The fields are compared as a list of pairs, so a changed order, an extra field or a
        // missing one fails as well as a wrong value.
        QCOMPARE(login.fields,
                 (QList<QPair<QString, QString>>{{"deviceType", "4"},
                                                 {"deviceId", "dev-1"},
                                                 {"appVersion", "2.3.4"},
                                                 {"mobile", kMobile},
                                                 {"option", "login"},
                                                 {"pushKey", sentPushKey}}));
        // The reply holds the number 77, and it is stored as text.
        QCOMPARE(AppPreferences::getUserId(), QStringLiteral("77"));
        QCOMPARE(AppPreferences::getUserProfile(), QStringLiteral("http://x/p.png"));
        QCOMPARE(AppPreferences::getLoginSignUp(), loginSignup.isNull() ? QString() : loginSignup);
        // The token is held by the OTP screen only until the code has been validated.
        QCOMPARE(AppPreferences::getSessionToken(), QString());
        QCOMPARE(otp->userId(), QStringLiteral("77"));
        QCOMPARE(otp->sessionToken(), kPreOtpToken);
        QCOMPARE(f->routeNames(), (QStringList{"LoginPage", "LoginOtpActivity"}));
        // The login page stays below the code screen with its number field emptied, so going back
        // does not show the old number.
        QVERIFY(f->nav()->routeAt(0)->findChild<QLineEdit *>("mobileField")->text().isEmpty());

        f->fake().reply("login", "validateOTP", validateReply());
        QTest::keyClicks(code(), kOtp);
        // Proves that typing the full code is not enough: the request waits for the button or the
        // Return key.
        QVERIFY(f->fake().staysAt("validateOTP", 0)); // the fourth digit sends nothing
        f->find<QPushButton>("enterButton")->click();
        QVERIFY(f->waitForTop(destination));
        const auto validate = f->fake().last("validateOTP");
        // The request carries the token from the login reply, which was never written to the
        // preferences, so it has to come from the code screen itself.
        QCOMPARE(validate.fields,
                 (QList<QPair<QString, QString>>{{"option", "validateOTP"},
                                                 {"deviceType", "4"},
                                                 {"deviceId", "dev-1"},
                                                 {"appVersion", "2.3.4"},
                                                 {"userId", "77"},
                                                 {"sessionToken", kPreOtpToken},
                                                 {"pushKey", sentPushKey},
                                                 {"otp", kOtp}}));
        // The destination replaces the login and code screens, so no step back into the login
        // remains.
        QCOMPARE(f->nav()->depth(), 1);
        // Pairs of preference key and expected text. Numbers arrive as text, 12 becoming "12"; "
        // Ravi " is stored as "Ravi"; and profileComplete takes "3" from profile_complete, not the
        // "1" of the reply's own profileComplete.
        const QList<QPair<QString, QString>> stored{{"serverUrl", "http://x/"},
                                                    {"companyId", "12"},
                                                    {"FirstName", "Ravi"},
                                                    {"lastName", "Patel"},
                                                    {"userProfile", "http://x/p2.png"},
                                                    {"userType", "2"},
                                                    {"mobile", "9876543210"},
                                                    {"latitude", "21.1"},
                                                    {"longitude", "72.8"},
                                                    {"profileComplete", "3"},
                                                    {"unit_id", "5"},
                                                    {"name", "Unit A"},
                                                    {"khata_type", "6"},
                                                    {"khata_type_name", "Warping"}};
        // The "-" is what a missing key reads as, so a value that was never stored cannot pass as
        // an empty one.
        for (const auto &[key, value] : stored)
            QCOMPARE(AppPreferences::text(key, "-"), value);
        // Now the token of the validation reply is stored, in place of the empty value checked
        // before the code was sent.
        QCOMPARE(AppPreferences::getSessionToken(), kSessionToken);
        QCOMPARE(AppPreferences::getUserId(), QStringLiteral("77")); // the reply's userId is ignored
        QCOMPARE(AppPreferences::getLoginSignUp(), loginSignup.isNull() ? QString() : loginSignup);
    }

    void mobileField_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("sent");
        QTest::newRow("ten digits") << "9876543210"
                                    << "9876543210" << true;
        QTest::newRow("nine digits") << "987654321"
                                     << "987654321" << false;
        QTest::newRow("empty") << ""
                               << "" << false;
        // The zero is dropped and the other nine digits are kept, which leaves the number one
        // short, so nothing is sent.
        QTest::newRow("leading zero refused") << "0987654321"
                                              << "987654321" << false;
        // The first ten digits stay and the last "1" is refused, so the number is complete and is
        // sent.
        QTest::newRow("eleventh digit refused") << "98765432101"
                                                << "9876543210" << true;
        // Typed key by key, each unwanted character is dropped on its own: without a, +, the
        // space, - and x the digits read 9876543210. A paste behaves differently, as
        // pasteWithOtherCharactersIsRefused shows.
        QTest::newRow("letters and signs refused") << "98a7+6 5-4x3210"
                                                   << "9876543210" << true;
    }
    void mobileField()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, sent);
        QVERIFY(openLogin());
        // A refusal is enough here, since only the request matters and not where the login leads.
        f->fake().reply("login", "login", {{"status", 0}, {"message", "Not registered"}});
        QTest::keyClicks(mobile(), typed);
        QCOMPARE(mobile()->text(), shown);
        f->find<QPushButton>("loginButton")->click();
        auto *icon = f->find<QToolButton>("mobileErrorIcon");
        auto *tag = f->find<QLabel>("mobileError");
        if (sent) {
            QVERIFY(f->fake().waitForRequest("login"));
            // The server must receive the text the field shows, not the keys that were typed.
            QCOMPARE(f->fake().last("login").value("mobile"), shown);
            QVERIFY(icon->isHidden());
            return;
        }
        // Counts requests of all operations, so an incomplete number may not cause another call
        // either.
        QVERIFY(f->fake().totalStaysAt(0));
        QVERIFY(icon->isVisible());
        QVERIFY(tag->isVisible());
        QCOMPARE(tag->text(), QStringLiteral("Please enter your mobile number"));
        QVERIFY(!loaderShown());
        // The icon toggles the message.
        icon->click();
        QVERIFY(tag->isHidden());
        icon->click();
        QVERIFY(tag->isVisible());
        // One digit clears both marks, though the number is still incomplete.
        mobile()->setFocus();
        QTest::keyClick(mobile(), Qt::Key_1);
        QVERIFY(icon->isHidden());
        QVERIFY(tag->isHidden());
    }

    void pasteWithOtherCharactersIsRefused()
    {
        QVERIFY(openLogin());
        QTest::keyClicks(mobile(), "98");
        QGuiApplication::clipboard()->setText("76 54");
        // A paste is taken or refused as a whole: "76 54" contains a space, so not even its digits
        // are added. The clean "76543210" then joins the "98" already there to make ten digits.
        QTest::keyClick(mobile(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(mobile()->text(), QStringLiteral("98"));
        QGuiApplication::clipboard()->setText("76543210");
        QTest::keyClick(mobile(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(mobile()->text(), QStringLiteral("9876543210"));
    }

    // Every answer to the login step leaves the loader down and the login usable again.
    void loginAnswers_data()
    {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<QString>("top");
        QTest::newRow("refused") << FakeReply::json({{"status", 0}, {"message", "  Mobile not registered "}})
                                 << "ShowInformation";
        // The name of the top screen does not change in this row, so loginAnswers must also
        // compare the page itself.
        QTest::newRow("session ended") << FakeReply::json({{"status", 2}}) << "LoginPage";
        QTest::newRow("other status") << FakeReply::json({{"status", 5}}) << "LoginPage";
        QTest::newRow("HTTP 502") << FakeReply::raw("<html>Bad gateway</html>", 502) << "ErrorScreen";
        // The status is 200, yet a body that is not JSON ends on the same error screen as a failed
        // HTTP status.
        QTest::newRow("not JSON") << FakeReply::raw("<html>maintenance</html>", 200) << "ErrorScreen";
    }
    void loginAnswers()
    {
        QFETCH(FakeReply, reply);
        QFETCH(QString, top);
        // An earlier user id is stored so that the "session ended" row has something to lose.
        AppPreferences::setUserId("old");
        // A guarded pointer, because the "session ended" row replaces the page; it turns null if
        // the page is deleted, where a plain pointer would dangle.
        QPointer<account::LoginPage> page = openLogin();
        QVERIFY(page);
        // Only the login answer is scripted per row; everything before it is the same for each.
        f->fake().script("login", "login", reply);
        QTest::keyClicks(mobile(), kMobile);
        QTest::keyClick(mobile(), Qt::Key_Return);
        QVERIFY(f->fake().waitForRequest("login"));
        QVERIFY(f->waitForTop(top));
        QCOMPARE(f->fake().count("login"), 1);
        // The message is shown without its outer spaces, and the number stays in the field so that
        // the user can try again.
        if (top == QLatin1String("ShowInformation")) {
            QCOMPARE(f->top()->findChild<QLabel *>("informationMessage")->text(),
                     QStringLiteral("Mobile not registered"));
            QCOMPARE(page->findChild<QLineEdit *>("mobileField")->text(), kMobile);
        }
        if (QTest::currentDataTag() == QLatin1String("session ended")) {
            // The old page already satisfies the wait for "LoginPage" above, so this waits until
            // another page has taken its place. After that the old page must not be used, hence
            // the early return.
            QTRY_VERIFY(f->top() && f->top() != page.data());
            QCOMPARE(f->nav()->depth(), 1);
            QVERIFY(!AppPreferences::contains("userId"));
            return;
        }
        QTRY_VERIFY(!page->isLoading());
        if (QTest::currentDataTag() == QLatin1String("other status"))
            QCOMPARE(f->top(), page);
        QVERIFY(!page->isLoading());
        // The login can be sent again.
        f->nav()->pushAndRemoveUntil(new QWidget, [&page](QWidget *w) { return w == page.data(); });
        // The push with its predicate removes whatever lies above the page and puts a blank widget
        // there; this pop takes the blank away. The page is then on top whether or not a message
        // or error screen had covered it.
        f->nav()->pop();
        QCOMPARE(f->top(), page);
        page->findChild<QPushButton *>("loginButton")->click();
        // The second request proves that the first answer left no lock behind.
        QVERIFY(f->fake().waitForRequest("login", 2));
    }

    void loginOffline()
    {
        auto *page = openLogin();
        QVERIFY(page);
        // The connection is cut after the page has opened, so it is the sending of the login that
        // meets it.
        f->env().setOnline(false);
        QTest::keyClicks(mobile(), kMobile);
        QTest::keyClick(mobile(), Qt::Key_Return);
        QVERIFY(f->waitForTop("NoInternetConformationDialog"));
        // Called without a name, count covers all operations: nothing at all has gone out.
        QCOMPARE(f->fake().count(), 0);
        QVERIFY(!page->isLoading());
        f->env().setOnline(true);
        // The dialog leaves by itself once the connection is back; the test presses nothing on it.
        QVERIFY(f->waitForTop("LoginPage"));
        f->fake().reply("login", "login", loginReply("0"));
        // The number is not typed again, so the field must have kept it through the offline
        // dialog.
        page->findChild<QPushButton *>("loginButton")->click();
        QVERIFY(f->waitForTop("LoginOtpActivity"));
    }

    // Enter and the button while a login is under way send nothing more.
    void oneLoginAtATime()
    {
        auto *page = openLogin();
        QVERIFY(page);
        // A held reply keeps the login under way until answerHeld, which gives the repeated
        // attempts a fixed moment to happen in.
        f->fake().script("login", "login", FakeReply::held(loginReply("0")));
        QTest::keyClicks(mobile(), kMobile);
        QTest::keyClick(mobile(), Qt::Key_Return);
        QVERIFY(f->fake().waitForRequest("login"));
        QVERIFY(page->isLoading());
        QTest::keyClick(mobile(), Qt::Key_Return);
        // Calls the sending method directly, so the guard has to sit in the method and not only in
        // the button or key handling.
        page->callLoginApi();
        QVERIFY(f->fake().staysAt("login", 1));
        f->fake().answerHeld();
        QVERIFY(f->waitForTop("LoginOtpActivity"));
        QCOMPARE(f->fake().count("login"), 1);
        // Two screens, login and code: a doubled login would have pushed a second code screen.
        QCOMPARE(f->nav()->depth(), 2);
    }

    void otpCode_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("sent");
        QTest::newRow("four digits") << "1234" << true;
        QTest::newRow("three digits") << "123" << false;
        // The field accepts the letter, so length alone is not the test: "12a4" has four
        // characters and still must not be sent.
        QTest::newRow("a letter among four") << "12a4" << false;
        QTest::newRow("empty") << "" << false;
        // The code is handled as text. Read as a number, "0000" would become 0 and lose its
        // digits.
        QTest::newRow("four zeros") << "0000" << true;
    }
    void otpCode()
    {
        QFETCH(QString, typed);
        QFETCH(bool, sent);
        QVERIFY(openLogin());
        QVERIFY(reachOtp());
        // A refusal keeps the code screen in place under the message, which is all this test needs
        // from a sent code.
        f->fake().reply("login", "validateOTP", {{"status", 0}, {"message", "Invalid OTP"}});
        QTest::keyClicks(code(), typed);
        QCOMPARE(code()->text(), typed); // this code field has no input filter
        QTest::keyClick(code(), Qt::Key_Return);
        auto *tag = f->find<QLabel>("otpError");
        if (sent) {
            QVERIFY(f->fake().waitForRequest("validateOTP"));
            QCOMPARE(f->fake().last("validateOTP").value("otp"), typed);
            QVERIFY(f->waitForTop("ShowInformation"));
            return;
        }
        QVERIFY(f->fake().staysAt("validateOTP", 0));
        QVERIFY(f->find<QToolButton>("otpErrorIcon")->isVisible());
        QVERIFY(tag->isVisible());
        QCOMPARE(tag->text(), QStringLiteral("Please enter OTP"));
        code()->setFocus();
        QTest::keyClick(code(), Qt::Key_9);
        // "123" and the empty field lose their error mark on the next key. "12a4" fits neither
        // branch, as it already has four characters, so nothing is checked for it here.
        if (!typed.isEmpty() && typed.size() < 4) {
            QVERIFY(tag->isHidden());
        } else if (typed.isEmpty()) {
            QVERIFY(tag->isHidden());
        }
    }

    // Whatever ends a validation, the "Enter" button is active again and the loader is down.
    void otpAnswers_data()
    {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<QString>("top");
        QTest::newRow("refused") << FakeReply::json({{"status", 0}, {"message", "Invalid OTP"}}) << false
                                 << "ShowInformation";
        // An unknown status shows no message and leaves the code screen on top.
        QTest::newRow("other status") << FakeReply::json({{"status", 9}}) << false << "LoginOtpActivity";
        QTest::newRow("HTTP 500") << FakeReply::raw("oops", 500) << false << "ErrorScreen";
        // The status must be a JSON number: the text "1" is not taken as success but ends on the
        // error screen.
        QTest::newRow("status as text") << FakeReply::raw(R"({"status":"1"})", 200, "application/json") << false
                                        << "ErrorScreen";
        // The reply in this row is never fetched, as the expected request count is 0 when offline.
        QTest::newRow("offline") << FakeReply::json({{"status", 1}}) << true << "NoInternetConformationDialog";
    }
    void otpAnswers()
    {
        QFETCH(FakeReply, reply);
        QFETCH(bool, offline);
        QFETCH(QString, top);
        QVERIFY(openLogin());
        auto *otp = reachOtp();
        QVERIFY(otp);
        f->fake().script("login", "validateOTP", reply);
        // Set only now because reachOtp needs the connection for the login step.
        f->env().setOnline(!offline);
        QTest::keyClicks(code(), kOtp);
        QTest::keyClick(code(), Qt::Key_Return);
        if (!offline)
            QVERIFY(f->fake().waitForRequest("validateOTP"));
        QVERIFY(f->waitForTop(top));
        // The message can reach the top before loading has ended, so this retries instead of
        // checking once.
        QTRY_VERIFY(!otp->isLoading());
        QCOMPARE(f->fake().count("validateOTP"), offline ? 0 : 1);
        QVERIFY(otp->canSubmit());
        // The typed code survives a failed validation. It is looked up through the code screen
        // because another screen may be on top.
        QCOMPARE(otp->findChild<core::ui::OtpCodeField *>("otpField")->text(), kOtp);
        // None of these answers may store a token, not even the one the code screen holds.
        QCOMPARE(AppPreferences::getSessionToken(), QString());
    }

    void otpSessionEnded()
    {
        QVERIFY(openLogin());
        QVERIFY(reachOtp());
        f->fake().reply("login", "validateOTP", {{"status", 2}});
        QTest::keyClicks(code(), kOtp);
        QTest::keyClick(code(), Qt::Key_Return);
        // A session that has ended clears the whole stack: one login page is left, not one on top
        // of the old screens.
        QTRY_COMPARE(f->routeNames(), QStringList{"LoginPage"});
        QVERIFY(!AppPreferences::contains("userId"));
    }

    void oneValidationAtATime()
    {
        QVERIFY(openLogin());
        auto *otp = reachOtp();
        QVERIFY(otp);
        f->fake().script("login", "validateOTP", FakeReply::held(validateReply()));
        QTest::keyClicks(code(), kOtp);
        QTest::keyClick(code(), Qt::Key_Return);
        QVERIFY(f->fake().waitForRequest("validateOTP"));
        // The button is barred while the answer is outstanding; the Return presses below test the
        // other way in.
        QVERIFY(!otp->canSubmit());
        QTest::keyClick(code(), Qt::Key_Return);
        QTest::keyClick(code(), Qt::Key_Return);
        // Waits for a late second request to show up, which a plain count right after the key
        // presses could miss.
        QVERIFY(f->fake().staysAt("validateOTP", 1));
        f->fake().answerHeld();
        QVERIFY(f->waitForTop("DashboardActivity"));
        QCOMPARE(f->fake().count("validateOTP"), 1);
    }

    void resend()
    {
        QVERIFY(openLogin());
        auto *otp = reachOtp();
        QVERIFY(otp);
        // The reply carries a code on purpose, so that the check below can prove the field does
        // not take it.
        f->fake().reply("login", "resendOTP", {{"status", 1}, {"message", "OTP sent"}, {"otp", "5555"}});
        // A half-typed code is left in the field to show that a resend clears it.
        QTest::keyClicks(code(), "12");
        auto *line = f->find<QLabel>("resendOtpLink");
        QTest::mouseClick(line, Qt::LeftButton);
        QVERIFY(f->fake().waitForRequest("resendOTP"));
        QTRY_VERIFY(code()->text().isEmpty()); // emptied, never filled from the reply
        QCOMPARE(f->top(), otp);               // and no message
        // Sent again at once: a successful resend does not block the next one.
        QTest::mouseClick(line, Qt::LeftButton);
        QVERIFY(f->fake().waitForRequest("resendOTP", 2));
        QCOMPARE(f->fake().last("resendOTP").fields,
                 (QList<QPair<QString, QString>>{{"option", "resendOTP"},
                                                 {"sessionToken", kPreOtpToken},
                                                 {"deviceType", "4"},
                                                 {"deviceId", "dev-1"},
                                                 {"userId", "77"},
                                                 {"appVersion", "2.3.4"}}));
        // The next tap must come after the second resend has ended, or it could fall into the
        // loading phase and send nothing.
        QTRY_VERIFY(!otp->isLoading());
        // A refused resend does show its message, unlike a successful one.
        f->fake().reply("login", "resendOTP", {{"status", 0}, {"message", "Try later"}});
        QTest::mouseClick(line, Qt::LeftButton);
        QVERIFY(f->waitForTop("ShowInformation"));
    }

    void backArrowReturnsToLogin()
    {
        QVERIFY(openLogin());
        QVERIFY(reachOtp());
        f->find<QToolButton>("backButton")->click();
        QVERIFY(f->waitForTop("LoginPage"));
        // The code screen is removed and the old login page shows again; a newly pushed login page
        // would give a depth of 2.
        QCOMPARE(f->nav()->depth(), 1);
    }

    // A run that ends on the OTP screen leaves no session a new run could enter with, whatever
    // an earlier session had stored.
    void restartOnTheOtpScreen_data()
    {
        QTest::addColumn<QString>("loginSignup");
        QTest::addColumn<QString>("earlierToken");
        QTest::newRow("existing user") << "0" << QString();
        QTest::newRow("information incomplete") << "1" << QString();
        QTest::newRow("earlier session still stored") << "0"
                                                      << "earlier-valid-token";
        QTest::newRow("earlier session, information incomplete") << "1"
                                                                 << "earlier-valid-token";
    }
    void restartOnTheOtpScreen()
    {
        QFETCH(QString, loginSignup);
        QFETCH(QString, earlierToken);
        // A complete profile is stored so that it cannot be the reason the restarted app stops at
        // the login.
        AppPreferences::setProfileComplete("3");
        if (!earlierToken.isEmpty()) {
            // The splash screen sends a forced login to the login screen with the session kept.
            AppPreferences::setSessionToken(earlierToken);
            AppPreferences::setUserId("5");
            // With the flag set the app opens on the login page although a token is stored, so the
            // login step begins while the earlier session is still there.
            AppPreferences::writeFlag("FORCE_LOGIN", true);
        }
        // Goes through the app's own opening instead of openLogin, since the choice of the first
        // screen is what matters here.
        f->start();
        QVERIFY(f->waitForTop("LoginPage"));
        QTRY_VERIFY(mobile()->hasFocus());
        QVERIFY(reachOtp(loginSignup));

        f->restart();
        // With "earlier-valid-token" stored at the outset, landing here shows that reaching the
        // code screen has put an end to the earlier session too.
        QVERIFY(f->waitForTop("LoginPage"));
        QCOMPARE(f->nav()->depth(), 1);
        QCOMPARE(f->fake().count("validateOTP"), 0);
    }

    // The sample service's replies take a new user through login into the dashboard.
    void sampleReplies()
    {
        const QString base = f->fake().baseUrl();
        for (const char *op : {"login", "validateOTP", "resendOTP"}) {
            // The files are read with the fake server's own address put in, so links inside the
            // replies lead back to it.
            const QJsonObject reply = sampleReply(QStringLiteral("login/%1.json").arg(op), base);
            // An empty object would mean that the sample could not be used; the operation's name
            // is printed to show which one.
            QVERIFY2(!reply.isEmpty(), op);
            f->fake().reply("login", op, reply);
        }
        f->start();
        QVERIFY(f->waitForTop("LoginPage"));
        QTRY_VERIFY(mobile()->hasFocus());
        QTest::keyClicks(mobile(), kMobile);
        QTest::keyClick(mobile(), Qt::Key_Return);
        QVERIFY(f->waitForTop("LoginOtpActivity"));
        QTRY_VERIFY(code()->hasFocus());
        QTest::mouseClick(f->find<QLabel>("resendOtpLink"), Qt::LeftButton);
        QVERIFY(f->fake().waitForRequest("resendOTP"));
        // The code is typed only after the resend has ended, because its answer empties the field
        // and would wipe digits typed too early.
        QTRY_VERIFY(!f->topAs<account::LoginOtpActivity>()->isLoading());
        QTest::keyClicks(code(), "1234");
        QTest::keyClick(code(), Qt::Key_Return);
        QVERIFY(f->waitForTop("DashboardActivity"));
        QCOMPARE(AppPreferences::getProfileComplete(), QStringLiteral("3"));
        // The counterpart of restartOnTheOtpScreen: after a finished validation the new run enters
        // the dashboard without a login.
        f->restart();
        QVERIFY(f->waitForTop("DashboardActivity"));
    }

    // Neither the code nor a session token is ever printed.
    void consoleKeepsSecrets()
    {
        // Created before the first screen opens, so the lines of the login step are captured as
        // well.
        const testsupport::ConsoleLines printed;
        QVERIFY(openLogin());
        QVERIFY(reachOtp());
        f->fake().reply("login", "validateOTP", validateReply());
        // The resend reply holds both the code and the first token, so printing a reply in full
        // would be caught.
        f->fake().reply("login", "resendOTP", {{"status", 1}, {"otp", kOtp}, {"sessionToken", kPreOtpToken}});
        QTest::mouseClick(f->find<QLabel>("resendOtpLink"), Qt::LeftButton);
        QVERIFY(f->fake().waitForRequest("resendOTP"));
        QTRY_VERIFY(!f->topAs<account::LoginOtpActivity>()->isLoading());
        QTest::keyClicks(code(), kOtp);
        QTest::keyClick(code(), Qt::Key_Return);
        QVERIFY(f->waitForTop("DashboardActivity"));
        const QStringList &lines = printed.lines();
        // Without these two checks the test would also pass if nothing had been printed; the "***"
        // shows that values were masked.
        QVERIFY(lines.size() > 3);
        QVERIFY(lines.join('\n').contains("***"));
        // The code counts only when no other digit touches it: "otp=1357" matches, "213579" does
        // not, so a longer number that happens to contain it raises no false alarm. From here on
        // the name code means this pattern and hides the method that finds the field.
        const QRegularExpression code("(^|\\D)" + kOtp + "(\\D|$)");
        for (const QString &line : std::as_const(lines)) {
            QVERIFY2(!code.match(line).hasMatch(), qPrintable(line));
            QVERIFY2(!line.contains(kPreOtpToken), qPrintable(line));
            QVERIFY2(!line.contains(kSessionToken), qPrintable(line));
        }
    }
};

QTEST_MAIN(tst_LoginFlow)
#include "tst_LoginFlow.moc"
