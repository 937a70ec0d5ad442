/*
 * Types names into the name screen, saves them against a scripted fake service, and checks the
 * request, the stored preferences, the error shown at the field and the route that follows. Each
 * test starts signed in on unit 5 with the sign-up flag at "1", and openScreen() returns once the
 * first field has the focus. The reply has to be scripted before save(). A first name that fails
 * the check must send nothing, and a failed request must leave the flag and the typed text in
 * place, unless the session has ended.
 */
#include "account/UpdateInformationActivity.h"
#include "core/app/MyApp.h"
#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/pages/LoaderController.h"
#include "core/ui/pages/PlaceholderPage.h"
#include "support/AppFixture.h"
#include "support/SignedIn.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

using core::AppPreferences;
using testsupport::AppFixture;
using testsupport::FakeReply;

class tst_UpdateInformation : public QObject
{
    Q_OBJECT

    std::unique_ptr<AppFixture> f;

    account::UpdateInformationActivity *openScreen()
    {
        f->open(new account::UpdateInformationActivity);
        // Null if the first field does not get the focus in time. The focus test relies on this
        // starting point.
        if (!QTest::qWaitFor([this] { return first()->hasFocus(); }))
            return nullptr;
        return f->topAs<account::UpdateInformationActivity>();
    }
    // Looked up by object name on each call, so no field pointer outlives the screen it came from.
    QLineEdit *first() const { return f->find<QLineEdit>("firstNameField"); }
    QLineEdit *last() const { return f->find<QLineEdit>("lastNameField"); }
    // click() works without a mouse event and does nothing on a disabled button.
    void save() const { f->find<QPushButton>("saveButton")->click(); }

private Q_SLOTS:
    void initTestCase() { testsupport::registerPlaceholderRoutes(); }
    void init()
    {
        f = testsupport::signedIn("5");
        // With "1" the app start leads to this screen, see splashRouting() in tst_AppStart. A
        // successful save has to remove the flag, a failed one to keep it.
        AppPreferences::setLoginSignUp("1");
    }
    void cleanup() { f.reset(); }

    void save_()
    {
        QVERIFY(openScreen());
        f->fake().reply("users", "updateUserLoginData", {{"status", 1}, {"firstName", "Ravi Kumar"}, {"lastName", ""}});
        // Typed in small letters: the field itself capitalises each word, so "ravi kumar" is shown
        // and sent as "Ravi Kumar".
        QTest::keyClicks(first(), "ravi kumar");
        QCOMPARE(first()->text(), QStringLiteral("Ravi Kumar"));
        save();
        QVERIFY(f->waitForTop("placeholder:Dashboard"));
        QCOMPARE(f->nav()->depth(), 1);
        // The order of the fields counts too. The last name may stay blank and is then sent as an
        // empty field, not left out.
        QCOMPARE(f->fake().last("updateUserLoginData").fields,
                 (QList<QPair<QString, QString>>{{"option", "updateUserLoginData"},
                                                 {"deviceType", "4"},
                                                 {"deviceId", "123"},
                                                 {"userId", "77"},
                                                 {"sessionToken", "validated-token-1"},
                                                 {"appVersion", "2.0.0"},
                                                 {"company_id", "12"},
                                                 {"first_name", "Ravi Kumar"},
                                                 {"last_name", ""},
                                                 {"unit_id", "5"}}));
        QCOMPARE(AppPreferences::getFirstName(), QStringLiteral("Ravi Kumar"));
        QCOMPARE(AppPreferences::getLastName(), QString());
        QVERIFY(!AppPreferences::contains("loginSignup"));
        QVERIFY(!core::ui::LoaderController::instance().isLoading());
    }

    void firstName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // empty: sent
        QTest::newRow("empty") << ""
                               << "Enter first name";
        // Blanks count as input but not as a name, so the message differs from the one for an
        // empty field.
        QTest::newRow("spaces only") << "   "
                                     << "Enter valid first name";
        QTest::newRow("other characters") << "Ravi@home"
                                          << "Enter valid first name";
        QTest::newRow("digits, dash and underscore") << "Ravi_2-K"
                                                     << "";
        // As long as the field allows, so the longest possible name is still accepted.
        QTest::newRow("twenty-five characters") << "Abcdefghijklmnopqrstuvwxy"
                                                << "";
    }
    void firstName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QVERIFY(openScreen());
        // A refusal is enough here: the rows that send look only at the request and return before
        // the answer matters.
        f->fake().reply("users", "updateUserLoginData", {{"status", 0}, {"message", "Try again"}});
        QTest::keyClicks(first(), typed);
        save();
        if (message.isEmpty()) {
            QVERIFY(f->fake().waitForRequest("updateUserLoginData"));
            // Both samples that are sent begin with a capital letter, so the field's own
            // capitalising leaves them as typed.
            QCOMPARE(f->fake().last("updateUserLoginData").value("first_name"), typed.trimmed());
            return;
        }
        QTest::qWait(20); // a request would be sent now; nothing else shows that none was
        QCOMPARE(f->fake().count(), 0);
        QVERIFY(f->find<QToolButton>("firstNameErrorIcon")->isVisible());
        QCOMPARE(f->find<QLabel>("firstNameError")->text(), message);
        QVERIFY(!core::ui::LoaderController::instance().isLoading());
    }

    // A shown error stays while only blanks are typed, and goes with the first real character.
    void typingClearsTheError_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("blanks") << "   " << false;
        QTest::newRow("a letter") << "r" << true;
        QTest::newRow("blanks, then a letter") << "  r" << true;
    }
    void typingClearsTheError()
    {
        QFETCH(QString, typed);
        QFETCH(bool, cleared);
        QVERIFY(openScreen());
        // Saving the empty form brings up the error that the typing below must clear or keep.
        save();
        auto *icon = f->find<QToolButton>("firstNameErrorIcon");
        QVERIFY(icon->isVisible());
        QTest::keyClicks(first(), typed);
        QCOMPARE(icon->isVisible(), !cleared);
        QCOMPARE(f->find<QLabel>("firstNameError")->isVisible(), !cleared);
        // Neither the failed save nor the typing after it may send a request.
        QCOMPARE(f->fake().count(), 0);
    }

    void fieldsHoldTwentyFiveCharacters()
    {
        QVERIFY(openScreen());
        for (QLineEdit *edit : {first(), last()}) {
            edit->setFocus();
            // Twenty-six letters are typed, so the last one, "z", must be dropped.
            QTest::keyClicks(edit, "Abcdefghijklmnopqrstuvwxyz");
            QCOMPARE(edit->text().size(), 25);
        }
    }

    void enterNeitherSavesNorMovesTheFocus()
    {
        QVERIFY(openScreen());
        QTest::keyClicks(first(), "Ravi");
        // Tried in both fields, since either could submit the form or hand the focus on.
        QTest::keyClick(first(), Qt::Key_Return);
        QVERIFY(first()->hasFocus());
        last()->setFocus();
        QTest::keyClick(last(), Qt::Key_Return);
        QVERIFY(last()->hasFocus());
        QTest::qWait(20); // a request would be sent now; nothing else shows that none was
        QCOMPARE(f->fake().count(), 0);
    }

    void answers_data()
    {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<QString>("top");
        QTest::newRow("refused") << FakeReply::json({{"status", 0}, {"message", "Name not allowed"}}) << false
                                 << "ShowInformation";
        QTest::newRow("session ended") << FakeReply::json({{"status", 2}}) << false << "placeholder:Login";
        QTest::newRow("HTTP 500") << FakeReply::raw("error", 500) << false << "ErrorScreen";
        QTest::newRow("offline") << FakeReply::json({{"status", 1}}) << true << "NoInternetConformationDialog";
    }
    void answers()
    {
        QFETCH(FakeReply, reply);
        QFETCH(bool, offline);
        QFETCH(QString, top);
        // Kept for the last check: after a failed save another route is on top, and the screen is
        // no longer reached through topAs().
        auto *screen = openScreen();
        QVERIFY(screen);
        f->fake().script("users", "updateUserLoginData", reply);
        f->env().setOnline(!offline);
        QTest::keyClicks(first(), "Ravi");
        save();
        QVERIFY(f->waitForTop(top));
        QCOMPARE(f->fake().count(), offline ? 0 : 1);
        QVERIFY(!core::ui::LoaderController::instance().isLoading());
        // The session end has cleared the stack down to the login page and removed the token. The
        // checks below go through `screen`, which is no longer a route, so the row ends here.
        if (top == QLatin1String("placeholder:Login")) {
            QCOMPARE(f->nav()->depth(), 1);
            QVERIFY(AppPreferences::getSessionToken().isEmpty());
            return;
        }
        QCOMPARE(AppPreferences::getLoginSignUp(), QStringLiteral("1"));
        // The typed name survives the failure, so the user can save again without retyping it.
        QCOMPARE(screen->findChild<QLineEdit *>("firstNameField")->text(), QStringLiteral("Ravi"));
    }

    void oneSaveAtATime()
    {
        QVERIFY(openScreen());
        // Held, so that the first save is still out when the second is tried.
        f->fake().script("users", "updateUserLoginData", FakeReply::held({{"status", 1}, {"firstName", "Ravi"}}));
        QTest::keyClicks(first(), "Ravi");
        save();
        QVERIFY(f->fake().waitForRequest("updateUserLoginData"));
        // Calls the request method itself, so the check does not depend on whether the button
        // still takes clicks.
        f->topAs<account::UpdateInformationActivity>()->callUpdateInformationApi();
        QTest::qWait(30); // a second request would follow now; nothing else shows that none did
        QCOMPARE(f->fake().count(), 1);
        f->fake().answerHeld();
        QVERIFY(f->waitForTop("placeholder:Dashboard"));
    }
};

QTEST_MAIN(tst_UpdateInformation)
#include "tst_UpdateInformation.moc"
