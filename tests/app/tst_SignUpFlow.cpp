/*
 * Plays the sign-up from the login screen to the choice of a unit, with a scripted server in place
 * of the real one. Each test scripts its replies first, then types and clicks like a user, and at
 * last checks the recorded requests, the stored preferences and the stack of screens. The way in
 * is shared: openSignUp() leads to the form and fill() types into it. init() builds a new fixture
 * and a new recording desktop before each test and each data row, and cleanup() takes both away.
 */
#include "account/LoginPage.h"
#include "account/SignUpPage.h"
#include "account/ValidOtpActivity.h"
#include "app/Routes.h"
#include "core/app/BuildSettings.h"
#include "core/app/MyApp.h"
#include "core/nav/Navigator.h"
#include "core/platform/Platform.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/fields/OtpCodeField.h"
#include "support/AppFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using core::AppPreferences;
using testsupport::AppFixture;
using testsupport::FakeReply;
using Fields = QList<QPair<QString, QString>>;

namespace {

// Two different tokens, so that the checks can tell them apart: the first may only travel in the
// validation request, the second is the one that ends up in the preferences.
const QString kSignUpToken = QStringLiteral("signup-token-0042");
const QString kSessionToken = QStringLiteral("validated-signup-session-9");

// Records the addresses the client asks the browser to open.
class RecordingDesktop : public core::platform::Desktop
{
public:
    // The address is recorded before the answer is given, so `opened` also holds an address that
    // the desktop refused to open.
    bool openUrl(const QUrl &url) override
    {
        opened << url.toString();
        return canOpen;
    }
    bool openFile(const QString &) override { return false; }
    QString documentsFolder() const override { return {}; }
    bool shareFile(const QString &, const QString &) override { return false; }
    QStringList opened;
    bool canOpen = true;
};

// The code in this reply, 1111, differs from the 1234 typed in signUpRoad(), so the request shows
// that the typed code is sent and not the one received.
QJsonObject signUpReply()
{
    return {{"status", 1},
            {"message", "OTP sent"},
            {"userId", 501},
            {"sessionToken", kSignUpToken},
            {"profileComplete", "1"},
            {"mobile", "9123456780"},
            {"firstName", "Asha"},
            {"lastName", "Rao"},
            {"otp", "1111"}};
}

// The names and the mobile number differ from those in signUpReply(), which makes it visible if
// the validation overwrites what the sign-up stored. company_id and unit_id are numbers here and
// are read back as text.
QJsonObject validateReply()
{
    return {{"status", 1},
            {"serverUrl", "http://s/"},
            {"sessionToken", kSessionToken},
            {"company_id", 31},
            {"company_logo", "http://s/logo.png"},
            {"latitude", "1.5"},
            {"longitude", "2.5"},
            {"userType", "2"},
            {"profile_complete", "2"},
            {"unit_id", 8},
            {"firstName", "Other"},
            {"lastName", "Name"},
            {"mobile", "9000000000"},
            {"profilePic", "http://s/pic.png"},
            {"name", "Unit B"},
            {"khata_type", "3"},
            {"khata_type_name", "Cut"}};
}

} // namespace

class tst_SignUpFlow : public QObject
{
    Q_OBJECT

    std::unique_ptr<AppFixture> f;
    // Borrowed: the owner is moved into setDesktop(), so this is valid only from init() to
    // cleanup().
    RecordingDesktop *desktop = nullptr;

    // Returns null when the form does not come up. QVERIFY cannot be used here, as it returns
    // without a value, so the callers verify the result.
    account::SignUpPage *openSignUp()
    {
        f->open(core::Navigator::buildRoute("/loginActivity"));
        QTest::mouseClick(f->find<QLabel>("signUpLink"), Qt::LeftButton);
        if (!f->waitForTop("SignUpPage"))
            return nullptr;
        // The focus may arrive after the screen is already on top. Without this wait it could jump
        // to the mobile field while fill() is typing elsewhere.
        if (!QTest::qWaitFor([this] { return field("mobileField")->hasFocus(); }))
            return nullptr;
        return f->topAs<account::SignUpPage>();
    }
    QLineEdit *field(const char *name) const { return f->find<QLineEdit>(name); }
    // Types into each field in turn, as a user does: the focus moves with the typing.
    void fill(const QString &mobile, const QString &first, const QString &last)
    {
        // The first entry spells out std::pair to fix the element type of the list; the other two
        // braces convert to it.
        for (const auto &[name, text] :
             {std::pair{"mobileField", mobile}, {"firstNameField", first}, {"lastNameField", last}}) {
            field(name)->setFocus();
            // An empty text sends no key, so such a field is only visited.
            QTest::keyClicks(field(name), text);
        }
    }

private Q_SLOTS:
    void initTestCase() { app::registerRoutes(); }
    void init()
    {
        f = std::make_unique<AppFixture>();
        // These values come back in the requests that signUpRoad() compares: deviceId dev-2,
        // appVersion 3.0.1 and pushKey player-3. The device type set here is sent as 4.
        AppPreferences::setDeviceId("dev-2");
        AppPreferences::setDeviceType();
        AppPreferences::setAppVersion("3.0.1");
        AppPreferences::setPushKey("player-3");
        auto d = std::make_unique<RecordingDesktop>();
        // Taken before the move below, which leaves `d` empty.
        desktop = d.get();
        core::platform::setDesktop(std::move(d));
    }
    void cleanup()
    {
        // The fixture goes before the desktop, so that nothing in it can still ask for a desktop
        // that has been taken away.
        f.reset();
        core::platform::setDesktop(nullptr);
    }

    void signUpRoad()
    {
        // The tutorial flags start as false, so finding them true further down proves that the
        // sign-up set them.
        for (const char *flag : {"isShowTutorialForHome", "isShowTutorialForFormula", "isShowTutorialForBooks",
                                 "isShowTutorialForExpenses", "isShowTutorialForDailyCosting"})
            AppPreferences::writeFlag(flag, false);
        auto *page = openSignUp();
        QVERIFY(page);
        // Replies are found by endpoint and option. The sign-up form sends no option, hence the
        // empty one; the code screen asks `login` with the option validateOTPSignUp.
        f->fake().reply("mobilesignup", "", signUpReply());
        fill("9123456780", "asha", "rao");
        QCOMPARE(field("firstNameField")->text(), QStringLiteral("Asha"));
        QTest::keyClick(field("lastNameField"), Qt::Key_Return);
        QVERIFY(f->waitForTop("ValidOtpActivity"));
        QCOMPARE(f->fake().count(), 1);
        const auto form = f->fake().last();
        QCOMPARE(form.endpoint, QStringLiteral("mobilesignup"));
        // Fields is a list of pairs, so the comparison also covers the order and fails on an
        // additional field. Longitude and latitude are sent even when they are empty.
        QCOMPARE(form.fields,
                 (Fields{{"deviceType", "4"},
                         {"deviceId", "dev-2"},
                         {"appVersion", "3.0.1"},
                         {"longitude", ""},
                         {"latitude", ""},
                         {"mobile", "9123456780"},
                         {"firstName", "Asha"},
                         {"lastName", "Rao"}}));
        // The reply held the number 501; the preference gives it back as text.
        QCOMPARE(AppPreferences::getUserId(), QStringLiteral("501"));
        QCOMPARE(AppPreferences::getMobile(), QStringLiteral("9123456780"));
        QCOMPARE(AppPreferences::getFirstName(), QStringLiteral("Asha"));
        QCOMPARE(AppPreferences::getLastName(), QStringLiteral("Rao"));
        QCOMPARE(AppPreferences::getProfileComplete(), QStringLiteral("1"));
        QCOMPARE(AppPreferences::getSessionToken(), QString()); // not before the code is validated
        QVERIFY(AppPreferences::getIsShowTutorialForHome() && AppPreferences::getIsShowTutorialForFormula() &&
                AppPreferences::getIsShowTutorialForBooks() && AppPreferences::getIsShowTutorialForExpenses() &&
                AppPreferences::getIsShowTutorialForDailyCosting());
        // The form stays alive below the code screen, and an accepted sign-up empties it. After a
        // refusal or a failure the text is kept, as validation() and answers() check.
        for (const char *name : {"mobileField", "firstNameField", "lastNameField"})
            QVERIFY(page->findChild<QLineEdit *>(name)->text().isEmpty());
        QCOMPARE(f->routeNames(), (QStringList{"LoginPage", "SignUpPage", "ValidOtpActivity"}));

        auto *code = f->find<core::ui::OtpCodeField>("otpField");
        QTRY_VERIFY(code->hasFocus());
        f->fake().reply("login", "validateOTPSignUp", validateReply());
        QTest::keyClicks(code, "12a34");
        QCOMPARE(code->text(), QStringLiteral("1234")); // the letter does not enter
        // The fourth digit completes the code, but that alone sends nothing; Return does.
        QVERIFY(f->fake().staysAt("validateOTPSignUp", 0));
        QTest::keyClick(code, Qt::Key_Return);
        QVERIFY(f->waitForTop("SelectUnitKhataActivity"));
        // The login, sign-up and code screens are all gone from the stack, so there is no way back
        // to them.
        QCOMPARE(f->nav()->depth(), 1);
        // The token of the sign-up reply is sent although the session token preference was still
        // empty before this step.
        QCOMPARE(f->fake().last("validateOTPSignUp").fields,
                 (Fields{{"option", "validateOTPSignUp"},
                         {"deviceType", "4"},
                         {"deviceId", "dev-2"},
                         {"appVersion", "3.0.1"},
                         {"userId", "501"},
                         {"sessionToken", kSignUpToken},
                         {"pushKey", "player-3"},
                         {"otp", "1234"}}));
        // The keys are those of the preference store, not of the reply: company_logo is kept as
        // userProfile, and the reply's profilePic does not take its place.
        const Fields stored{{"serverUrl", "http://s/"},
                            {"companyId", "31"},
                            {"userProfile", "http://s/logo.png"},
                            {"latitude", "1.5"},
                            {"longitude", "2.5"},
                            {"userType", "2"},
                            {"profileComplete", "2"},
                            {"unit_id", "8"},
                            // kept as the sign-up stored them
                            {"userId", "501"},
                            {"mobile", "9123456780"},
                            {"FirstName", "Asha"},
                            {"lastName", "Rao"}};
        // The default "-" tells a missing key from one stored with an empty value.
        for (const auto &[key, value] : stored)
            QCOMPARE(AppPreferences::text(key, "-"), value);
        QCOMPARE(AppPreferences::getSessionToken(), kSessionToken);
        // Asks whether the key exists, so even an empty entry would fail.
        for (const char *none : {"name", "khata_type", "khata_type_name"})
            QVERIFY2(!AppPreferences::contains(none), none);

        // The next run goes on with the unit set-up.
        f->restart();
        QVERIFY(f->waitForTop("SelectUnitKhataActivity"));
    }

    void validation_data()
    {
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        // Holds the bare names of the fields expected to be marked. The test appends to them:
        // "mobile" leads to the label mobileError and the input mobileField.
        QTest::addColumn<QStringList>("marked");
        QTest::newRow("all empty") << ""
                                   << ""
                                   << "" << QStringList{"mobile", "firstName", "lastName"};
        QTest::newRow("nine digits") << "912345678"
                                     << "Asha"
                                     << "Rao" << QStringList{"mobile"};
        // Spaces alone count as no name, while the valid mobile number stays unmarked.
        QTest::newRow("names of spaces") << "9123456780"
                                         << "   "
                                         << " " << QStringList{"firstName", "lastName"};
        QTest::newRow("last name missing") << "9123456780"
                                           << "Asha"
                                           << "" << QStringList{"lastName"};
        QTest::newRow("all valid") << "9123456780"
                                   << "Asha"
                                   << "Rao" << QStringList{};
    }
    void validation()
    {
        QFETCH(QString, mobile);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QStringList, marked);
        QVERIFY(openSignUp());
        // Scripted for all rows, but only "all valid" gets as far as sending. The refusal keeps
        // the form on the stack, where its text can still be read.
        f->fake().reply("mobilesignup", "", {{"status", 0}, {"message", "Already registered"}});
        fill(mobile, first, last);
        f->find<QPushButton>("signUpButton")->click();
        const QHash<QString, QString> messages{{"mobile", "Please enter valid mobile"},
                                               {"firstName", "Please enter first name"},
                                               {"lastName", "Please enter last name"}};
        if (marked.isEmpty()) {
            QVERIFY(f->fake().waitForRequest(""));
            QVERIFY(f->waitForTop("ShowInformation"));
            // The message lies on top, so the form is the route below it: with login, form and
            // message the depth is 3 and the form has index 1.
            QCOMPARE(f->nav()->routeAt(f->nav()->depth() - 2)->findChild<QLineEdit *>("mobileField")->text(), mobile);
            return;
        }
        QVERIFY(f->fake().totalStaysAt(0));
        // All three labels are looked at, not just the expected ones, so a mark on a valid field
        // fails too.
        for (auto it = messages.cbegin(); it != messages.cend(); ++it) {
            auto *tag = f->find<QLabel>(it.key() + "Error");
            QCOMPARE(tag->isVisible(), marked.contains(it.key()));
            if (tag->isVisible())
                QCOMPARE(tag->text(), it.value());
        }
        // Typing into a marked field clears its marks.
        QLineEdit *edit = field(qPrintable(marked.first() + "Field"));
        edit->setFocus();
        // The key must be one the field accepts, a digit for the mobile number and a letter for a
        // name, since a refused key would not change the text.
        QTest::keyClick(edit, marked.first() == QLatin1String("mobile") ? Qt::Key_1 : Qt::Key_A);
        // isHidden() asks for the label's own state, so a hidden parent could not make this pass.
        QVERIFY(f->find<QLabel>(marked.first() + "Error")->isHidden());
    }

    void nameFields_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // Dropping 1, -, 2 and ! leaves "rama kumar"; the space stays, and each word then gets its
        // capital.
        QTest::newRow("digits and signs refused") << "ra1m-a k2u!mar"
                                                  << "Rama Kumar";
        QTest::newRow("each word capitalised") << "asha devi rao"
                                               << "Asha Devi Rao";
        // 28 letters are typed, a to z and then a and b; the first 25 stay, so the text ends with
        // y.
        QTest::newRow("twenty-five characters at most") << "abcdefghijklmnopqrstuvwxyzab"
                                                        << "Abcdefghijklmnopqrstuvwxy";
    }
    void nameFields()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QVERIFY(openSignUp());
        for (const char *name : {"firstNameField", "lastNameField"}) {
            // The keys arrive one at a time, so the rules have to hold for each half-typed text
            // and not just for the finished one.
            QTest::keyClicks(field(name), typed);
            QCOMPARE(field(name)->text(), shown);
        }
    }

    void mobileField()
    {
        QVERIFY(openSignUp());
        // The leading 0, the letter, the spaces and the plus are refused. The ten digits from 9 to
        // the later 0 fill the field, so the last 1 no longer fits.
        QTest::keyClicks(field("mobileField"), "0a 9+123456780 1");
        QCOMPARE(field("mobileField")->text(), QStringLiteral("9123456780"));
    }

    void answers_data()
    {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<QString>("top");
        QTest::newRow("refused") << FakeReply::json({{"status", 0}, {"message", "Already registered"}}) << false
                                 << "ShowInformation";
        QTest::newRow("HTTP 404") << FakeReply::raw("not found", 404) << false << "ErrorScreen";
        // A good reply is scripted here, so only the lost connection can be what stops the
        // sign-up.
        QTest::newRow("offline") << FakeReply::json(signUpReply()) << true << "NoInternetConformationDialog";
    }
    void answers()
    {
        QFETCH(FakeReply, reply);
        QFETCH(bool, offline);
        QFETCH(QString, top);
        auto *page = openSignUp();
        QVERIFY(page);
        f->fake().script("mobilesignup", "", reply);
        // Switched after the form has opened, so that just the sending meets the missing
        // connection.
        f->env().setOnline(!offline);
        fill("9123456780", "Asha", "Rao");
        // Enter anywhere on the screen, here with the focus off the fields.
        page->setFocus();
        QTest::keyClick(page, Qt::Key_Return);
        QVERIFY(f->waitForTop(top));
        // Without a connection the request is not even sent.
        QCOMPARE(f->fake().count(), offline ? 0 : 1);
        // Loading has to end whatever the outcome, and the typed text stays for another try.
        QVERIFY(!page->isLoading());
        QCOMPARE(page->findChild<QLineEdit *>("firstNameField")->text(), QStringLiteral("Asha"));
    }

    void oneSignUpAtATime()
    {
        auto *page = openSignUp();
        QVERIFY(page);
        // A held reply keeps the first request open until answerHeld(), which gives the second and
        // third attempts time to go wrong.
        f->fake().script("mobilesignup", "", FakeReply::held(signUpReply()));
        fill("9123456780", "Asha", "Rao");
        QTest::keyClick(field("lastNameField"), Qt::Key_Return);
        QVERIFY(f->fake().waitForRequest(""));
        QTest::keyClick(field("lastNameField"), Qt::Key_Return);
        // Calls the sending directly, so a guard in the key handling alone would not be enough.
        page->callSignUpApi();
        QVERIFY(f->fake().totalStaysAt(1));
        f->fake().answerHeld();
        QVERIFY(f->waitForTop("ValidOtpActivity"));
        // Counted again after the answer: the repeated attempts were not queued up to be sent
        // later.
        QCOMPARE(f->fake().count(), 1);
    }

    void consentLinks_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("canOpen");
        QTest::newRow("terms") << "terms" << QString::fromUtf8(core::build::termsUrl) << true;
        QTest::newRow("privacy") << "privacy" << QString::fromUtf8(core::build::privacyUrl) << true;
        QTest::newRow("cannot be opened") << "terms" << QString::fromUtf8(core::build::termsUrl) << false;
    }
    void consentLinks()
    {
        QFETCH(QString, link);
        QFETCH(QString, address);
        QFETCH(bool, canOpen);
        desktop->canOpen = canOpen;
        auto *page = openSignUp();
        QVERIFY(page);
        auto *consent = f->find<QLabel>("consentLine");
        QVERIFY(consent->text().contains("Terms of Conditions "));
        QVERIFY(consent->text().contains(" Privacy Policy"));
        // Has to be announced before the link is activated. Qt Test fails the test if the
        // announced message does not come, so this also checks that it is written.
        if (!canOpen)
            QTest::ignoreMessage(QtDebugMsg, qPrintable("Could not launch " + address));
        // Emits the label's signal rather than clicking, because the place of a link within the
        // text depends on font and layout.
        Q_EMIT consent->linkActivated(link);
        // The expected address passes through QUrl as the recorded one did, so both are written
        // the same way.
        QCOMPARE(desktop->opened, QStringList{QUrl(address).toString()});
        QCOMPARE(f->top(), page);
    }

    void loginLinePushesALoginScreen()
    {
        auto *page = openSignUp();
        QVERIFY(page);
        QTest::mouseClick(f->find<QLabel>("loginLink"), Qt::LeftButton);
        QVERIFY(f->waitForTop("LoginPage"));
        QCOMPARE(f->routeNames(), (QStringList{"LoginPage", "SignUpPage", "LoginPage"}));
        // Escape goes back through both screens; the first login screen, alone, stays.
        f->app().listenToKeys();
        // The key target is asked for at each press, because the screen on top changes between
        // them.
        const auto escape = [this] { QTest::keyClick(f->keyTarget(), Qt::Key_Escape); };
        escape();
        QVERIFY(f->waitForTop("SignUpPage"));
        escape();
        QVERIFY(f->waitForTop("LoginPage"));
        escape();
        QCOMPARE(f->routeNames(), QStringList{"LoginPage"});
    }

    void pasteIntoTheCode_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("shown");
        QTest::newRow("digits alone") << "5678"
                                      << "5678";
        // A paste with a letter is refused as a whole and not reduced to 568, unlike typing, where
        // only the letter itself is dropped.
        QTest::newRow("with a letter") << "56a8"
                                       << "";
        // Of six digits the first four are kept.
        QTest::newRow("longer code") << "567890"
                                     << "5678";
    }
    void pasteIntoTheCode()
    {
        QFETCH(QString, clipboard);
        QFETCH(QString, shown);
        QVERIFY(openSignUp());
        f->fake().reply("mobilesignup", "", signUpReply());
        fill("9123456780", "Asha", "Rao");
        QTest::keyClick(field("lastNameField"), Qt::Key_Return);
        QVERIFY(f->waitForTop("ValidOtpActivity"));
        auto *code = f->find<core::ui::OtpCodeField>("otpField");
        QTRY_VERIFY(code->hasFocus());
        // Replaces whatever the clipboard held; nothing puts it back.
        QGuiApplication::clipboard()->setText(clipboard);
        QTest::keyClick(code, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(code->text(), shown);
    }

    // The sign-up alone stores the user but no session token, so a restart before the code is
    // validated begins at the login screen. After the validation it goes on to the unit set-up, as
    // signUpRoad() shows.
    void restartOnTheOtpScreen()
    {
        QVERIFY(openSignUp());
        f->fake().reply("mobilesignup", "", signUpReply());
        fill("9123456780", "Asha", "Rao");
        QTest::keyClick(field("lastNameField"), Qt::Key_Return);
        QVERIFY(f->waitForTop("ValidOtpActivity"));
        f->restart();
        QVERIFY(f->waitForTop("LoginPage"));
        QCOMPARE(f->nav()->depth(), 1);
    }
};

// The class is declared in this .cpp file, so its moc output has to be included below it.
QTEST_MAIN(tst_SignUpFlow)
#include "tst_SignUpFlow.moc"
