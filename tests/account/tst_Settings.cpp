/*
 * Runs the settings screen against a scripted service and checks the requests it sends, the job
 * card option each reply marks, and when a tap still sends a choice. Replies are registered before
 * the step that triggers the request: a push for the first read, a tap for a save and the read
 * that follows it. The open helper covers the whole normal opening, up to unfolding the section,
 * so tests of a failed, offline or still folded opening call push directly. Results are read back
 * through marked, which turns the two radio buttons into one comparable value.
 */
#include "account/SettingsActivity.h"
#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/pages/LoaderController.h"
#include "core/ui/pages/PlaceholderPage.h"
#include "support/AppFixture.h"
#include "support/SampleReply.h"
#include "support/SignedIn.h"

#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QWidget>
#include <QtTest>

using account::SettingsActivity;
using core::AppPreferences;
using testsupport::AppFixture;
using testsupport::FakeReply;

namespace {

// Passing QJsonValue::Undefined gives a reply without the arrData key, while an empty array keeps
// the key with nothing in it; marking_data uses both. The status is the number 1, since the
// failures test expects the text "1" to be turned away.
QJsonObject settingsReply(const QJsonValue &arrData)
{
    QJsonObject o{{"status", 1}, {"message", "Settings"}};
    if (!arrData.isUndefined())
        o.insert("arrData", arrData);
    return o;
}

// The type is a QJsonValue so that the same row can carry it as the text "2" or the number 2. The
// ids 77, 12 and 5 agree with the userId, company_id and unit_id that the tests expect in the
// requests.
QJsonArray oneRow(const QJsonValue &type)
{
    return QJsonArray{QJsonObject{
        {"settingId", "3"}, {"user_id", "77"}, {"company_id", "12"}, {"unit_id", "5"}, {"job_card_type", type}}};
}

} // namespace

// QtTest runs the private slots as tests, so the helpers above them stay ordinary methods. A slot
// with the suffix _data fills the rows for the test it is named after, and that test then runs
// once for each row.
class tst_Settings : public QObject
{
    Q_OBJECT
    std::unique_ptr<AppFixture> f;

    // Returns nullptr when the screen, its request or the end of loading does not come, so callers
    // check the result before going on. On success the answer has been handled and the options are
    // unfolded.
    SettingsActivity *open(const QJsonObject &reply)
    {
        // Has to come before push, because the screen asks for its settings as soon as it opens.
        f->fake().reply("users", "getSettings", reply);
        push();
        auto *screen = f->topAs<SettingsActivity>();
        if (!screen || !f->fake().waitForRequest("getSettings"))
            return nullptr;
        // A request that was seen may still be unanswered, so the end of loading is awaited as
        // well before the marks are read.
        if (!QTest::qWaitFor([] { return !core::ui::LoaderController::instance().isLoading(); }))
            return nullptr;
        QCoreApplication::processEvents(); // runs what the answer left queued
        click(f->find<QToolButton>("jobCardSection"));
        return screen;
    }
    // The screen over a home page, as the menu opens it.
    void push()
    {
        f->open(new core::ui::PlaceholderPage("Home"));
        f->nav()->push(new SettingsActivity);
    }
    static void click(QWidget *w)
    {
        // QVERIFY returns from this helper only: a missing widget is recorded as a failure, but
        // the calling test goes on with its next line.
        QVERIFY(w);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
    }
    // The suffix is added here, so radio("itemWise") looks up itemWiseRadio. The tappable rows
    // around the options have other names, itemWiseOption and standaloneOption.
    QRadioButton *radio(const QString &name) const { return f->find<QRadioButton>(name + "Radio"); }
    // Covers all four combinations of the two buttons. Neither checked gives an empty string; both
    // checked gives "both", which no test expects, so a broken exclusive choice shows up in the
    // failure text instead of passing as one of the two.
    QString marked() const
    {
        if (radio("itemWise")->isChecked())
            return radio("standalone")->isChecked() ? QStringLiteral("both") : SettingsActivity::itemWise;
        return radio("standalone")->isChecked() ? SettingsActivity::standalone : QString();
    }

private Q_SLOTS:
    // The failures test needs this route: a reply with status 2 has to end on the page made here,
    // which it knows as "placeholder:Login".
    void initTestCase()
    {
        core::Navigator::registerRoute("/loginActivity", [] { return new core::ui::PlaceholderPage("Login"); });
    }
    // QtTest calls init before every test and every data row, so request counts start from zero
    // each time and a test may compare them with fixed numbers.
    void init() { f = testsupport::signedIn("5"); }
    void cleanup() { f.reset(); }

    // Uses push rather than open, because open taps the section and the folded state could no
    // longer be checked.
    void readsTheSettingsOnOpening()
    {
        f->fake().reply("users", "getSettings", settingsReply(oneRow("1")));
        push();
        QVERIFY(f->fake().waitForRequest("getSettings"));
        const auto r = f->fake().last("getSettings");
        QCOMPARE(r.endpoint, QStringLiteral("users"));
        // Comparing the whole list of pairs also fixes the order of the fields and fails on an
        // extra one, which looking up single values would miss.
        QCOMPARE(r.fields,
                 (QList<QPair<QString, QString>>{{"option", "getSettings"},
                                                 {"userId", "77"},
                                                 {"deviceType", "4"},
                                                 {"deviceId", "machine-7"},
                                                 {"sessionToken", "validated-token-1"},
                                                 {"company_id", "12"},
                                                 {"unit_id", "5"},
                                                 {"appVersion", "2.0.0"}}));
        QCOMPARE(f->find<QLabel>("title")->text(), QStringLiteral("Settings"));
        // The section is closed until it is tapped.
        auto *options = f->find<QWidget>("jobCardOptions");
        // Visibility is asked relative to the top screen, so the result tells whether the section
        // itself hides the options, whatever the state of the window.
        QVERIFY(!options->isVisibleTo(f->top()));
        click(f->find<QToolButton>("jobCardSection"));
        QVERIFY(options->isVisibleTo(f->top()));
        QCOMPARE(f->find<QLabel>("itemWiseDescription")->text(),
                 QStringLiteral("Job cards are displayed with additional context and insights."));
        QCOMPARE(f->find<QLabel>("standaloneDescription")->text(),
                 QStringLiteral("Job cards are displayed in a simplified, individual format."));
        // Only the request has been awaited so far, so the mark is polled until the answer has
        // been taken in.
        QTRY_COMPARE(marked(), SettingsActivity::itemWise);
        QVERIFY(!core::ui::LoaderController::instance().isLoading());
    }

    // What the reply marks, and whether a tap on "Standalone" then sends the choice.
    void marking_data()
    {
        // tapSends is true just for the rows whose first object holds "0", the open type. An empty
        // mark alone does not mean open: "5", an empty list or a missing arrData mark nothing and
        // yet leave the tap without effect.
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<QString>("marked");
        QTest::addColumn<bool>("tapSends");
        QTest::newRow("item wise") << settingsReply(oneRow("1")) << SettingsActivity::itemWise << false;
        QTest::newRow("standalone") << settingsReply(oneRow("2")) << SettingsActivity::standalone << false;
        QTest::newRow("standalone as a number") << settingsReply(oneRow(2)) << SettingsActivity::standalone << false;
        QTest::newRow("open") << settingsReply(oneRow("0")) << QString() << true;
        // A single object in place of the list is read as if it were the only row.
        QTest::newRow("one object, not a list")
            << settingsReply(QJsonObject{{"job_card_type", "1"}}) << SettingsActivity::itemWise << false;
        QTest::newRow("one open object") << settingsReply(QJsonObject{{"job_card_type", "0"}}) << QString() << true;
        QTest::newRow("no rows") << settingsReply(QJsonArray{}) << QString() << false;
        QTest::newRow("no arrData") << settingsReply(QJsonValue::Undefined) << QString() << false;
        QTest::newRow("arrData a text") << settingsReply(QJsonValue("none")) << QString() << false;
        QTest::newRow("other value") << settingsReply(oneRow("5")) << QString() << false;
        // The text "x" and the number 3 are passed over, so the "0" in the third entry decides and
        // the choice is open.
        QTest::newRow("non-object entries skipped")
            << settingsReply(QJsonArray{"x", 3, QJsonObject{{"job_card_type", "0"}}}) << QString() << true;
        // If the second row counted, its "1" would mark item wise and block the tap; the expected
        // result is no mark and a tap that sends.
        QTest::newRow("first row counts")
            << settingsReply(QJsonArray{QJsonObject{{"job_card_type", "0"}}, QJsonObject{{"job_card_type", "1"}}})
            << QString() << true;
    }
    void marking()
    {
        QFETCH(QJsonObject, reply);
        QFETCH(QString, marked);
        QFETCH(bool, tapSends);
        // The save is refused, and a refused choice keeps its mark, so the comparison after the
        // tap holds whether or not this answer has arrived by then.
        f->fake().reply("users", "updateSettings", {{"status", 0}, {"message", "Not now"}});
        auto *screen = open(reply);
        QVERIFY(screen);
        // The fetched variable has the same name as the helper and hides it, hence the explicit
        // this.
        QCOMPARE(this->marked(), marked);
        click(f->find<QWidget>("standaloneOption"));
        if (tapSends) {
            QVERIFY(f->fake().waitForRequest("updateSettings"));
            QCOMPARE(f->fake().last("updateSettings").value("job_card_type"), QStringLiteral("2"));
            QCOMPARE(this->marked(), SettingsActivity::standalone);
        } else {
            QTest::qWait(30); // a request would be sent now; nothing else shows that none was
            QCOMPARE(f->fake().count("updateSettings"), 0);
            QCOMPARE(this->marked(), marked);
        }
    }

    void theTypeIsChosenOnce()
    {
        auto *screen = open(settingsReply(oneRow("0")));
        QVERIFY(screen);
        f->fake().reply("users", "updateSettings", {{"status", 1}, {"message", "Saved"}});
        // Switched to "2" before the tap, since an accepted save makes the screen read its
        // settings again and this reply has to be in place by then.
        f->fake().reply("users", "getSettings", settingsReply(oneRow("2")));
        click(radio("standalone"));
        QCOMPARE(marked(), SettingsActivity::standalone); // at once, before any reply
        QVERIFY(f->fake().waitForRequest("updateSettings"));
        QCOMPARE(f->fake().last("updateSettings").fields,
                 (QList<QPair<QString, QString>>{{"option", "updateSettings"},
                                                 {"userId", "77"},
                                                 {"deviceType", "4"},
                                                 {"deviceId", "machine-7"},
                                                 {"sessionToken", "validated-token-1"},
                                                 {"company_id", "12"},
                                                 {"unit_id", "5"},
                                                 {"appVersion", "2.0.0"},
                                                 {"job_card_type", "2"}}));
        // The first of the two is the read on opening; the second follows the accepted save.
        QVERIFY(f->fake().waitForRequest("getSettings", 2));
        QTRY_COMPARE(screen->jobCardType(), QStringLiteral("2"));
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        QCOMPARE(marked(), SettingsActivity::standalone);
        // The radio button and the row around it are separate tap targets, so both are tried once
        // the type is fixed.
        click(radio("itemWise"));
        click(f->find<QWidget>("itemWiseOption"));
        QTest::qWait(30); // a second request would follow now; nothing else shows that none did
        QCOMPARE(f->fake().count("updateSettings"), 1);
        QCOMPARE(marked(), SettingsActivity::standalone);
    }

    // The sample service's replies: an open type, and a choice that is stored.
    void sampleReplies()
    {
        auto sample = [this](const QString &file) {
            return testsupport::sampleReply(QStringLiteral("users/") + file, f->fake().baseUrl());
        };
        auto *screen = open(sample("getSettings.json"));
        QVERIFY(screen);
        QCOMPARE(screen->jobCardType(), QStringLiteral("0"));
        f->fake().reply("users", "updateSettings", sample("updateSettings.json"));
        click(f->find<QWidget>("itemWiseOption"));
        QVERIFY(f->fake().waitForRequest("getSettings", 2));
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        // The answer sets the marks again; nothing else shows that they kept their values.
        QTest::qWait(20);
        QCOMPARE(screen->jobCardType(), QStringLiteral("0")); // the sample always answers "0"
        // The second read still says "0", yet the mark stays: a stored choice is not cleared by a
        // reply that calls the type open.
        QCOMPARE(marked(), SettingsActivity::itemWise);
    }

    // Item wise is sent as "1" and standalone as "2", the same values that mark them when they
    // come in a settings reply.
    void itemWiseSendsOne()
    {
        QVERIFY(open(settingsReply(oneRow("0"))));
        f->fake().reply("users", "updateSettings", {{"status", 1}});
        click(f->find<QWidget>("itemWiseOption"));
        QVERIFY(f->fake().waitForRequest("updateSettings"));
        QCOMPARE(f->fake().last("updateSettings").value("job_card_type"), QStringLiteral("1"));
    }

    // A refused choice: the message, the tapped option stays marked, and the choice stays open.
    void refusedChoiceStaysOpen()
    {
        QVERIFY(open(settingsReply(oneRow("0"))));
        f->fake().reply("users", "updateSettings", {{"status", 0}, {"message", "Settings can not be changed now"}});
        click(f->find<QWidget>("standaloneOption"));
        QVERIFY(f->waitForTop("ShowInformation"));
        QCOMPARE(f->find<QLabel>("informationMessage")->text(), QStringLiteral("Settings can not be changed now"));
        // The loader has to be gone when the message appears, not only after it is dismissed.
        QVERIFY(!core::ui::LoaderController::instance().isLoading());
        f->find<QWidget>("okButton")->setFocus();
        click(f->find<QWidget>("okButton"));
        QVERIFY(f->waitForTop("SettingsActivity"));
        QCOMPARE(marked(), SettingsActivity::standalone);
        // Still the one read from opening: unlike an accepted save, a refused one does not read
        // the settings again.
        QCOMPARE(f->fake().count("getSettings"), 1);
        // Taps the other option on purpose, to show that the new choice is sent and not the
        // refused one repeated.
        click(f->find<QWidget>("itemWiseOption"));
        QVERIFY(f->fake().waitForRequest("updateSettings", 2));
        QCOMPARE(f->fake().last("updateSettings").value("job_card_type"), QStringLiteral("1"));
    }

    // Once the service has stored the choice, the options stay quiet even when reading the
    // settings again fails.
    void storedChoiceHoldsWhenTheRereadFails()
    {
        auto *screen = open(settingsReply(oneRow("0")));
        QVERIFY(screen);
        f->fake().reply("users", "updateSettings", {{"status", 1}});
        // Set only after open has returned, so the first read succeeds and the 502 meets the read
        // that follows the save.
        f->fake().script("users", "getSettings", FakeReply::raw("<html>", 502));
        click(f->find<QWidget>("itemWiseOption"));
        QVERIFY(f->waitForTop("ErrorScreen"));
        QVERIFY(f->nav()->pop());
        QVERIFY(f->waitForTop("SettingsActivity"));
        // The option not chosen is tapped, so both a second request and a moved mark would show.
        click(f->find<QWidget>("standaloneOption"));
        QTest::qWait(30); // a second request would follow now; nothing else shows that none did
        QCOMPARE(f->fake().count("updateSettings"), 1);
        QCOMPARE(marked(), SettingsActivity::itemWise);
    }

    // Taps while the choice is on its way send nothing more.
    void oneChoiceAtATime()
    {
        QVERIFY(open(settingsReply(oneRow("0"))));
        // The 150 ms delay keeps the first save unanswered while the next two taps arrive. Without
        // it they could fall after the refusal, when a new choice is allowed.
        f->fake().script("users", "updateSettings", FakeReply::json({{"status", 0}, {"message", "Busy"}}).after(150));
        click(f->find<QWidget>("standaloneOption"));
        click(f->find<QWidget>("itemWiseOption"));
        click(radio("itemWise"));
        // The message appears once the delayed answer is in, so the count below covers the whole
        // time the save was under way.
        QVERIFY(f->waitForTop("ShowInformation"));
        QCOMPARE(f->fake().count("updateSettings"), 1);
        QCOMPARE(f->fake().last("updateSettings").value("job_card_type"), QStringLiteral("2"));
    }

    // The answer column is only a key that failures turns into a reply; top is the name of the
    // screen expected in front afterwards.
    void failures_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("top");
        QTest::newRow("status 0") << "status0"
                                  << "ShowInformation";
        QTest::newRow("status 2") << "status2"
                                  << "placeholder:Login";
        QTest::newRow("HTTP 500") << "http500"
                                  << "ErrorScreen";
        QTest::newRow("not JSON") << "html"
                                  << "ErrorScreen";
        // The reply is valid JSON, but its status is the text "1". The status is held to a number,
        // while job_card_type is accepted as text or number.
        QTest::newRow("a status that is not a number") << "badStatus"
                                                       << "ErrorScreen";
    }
    void failures()
    {
        QFETCH(QString, answer);
        QFETCH(QString, top);
        if (answer == "status0")
            f->fake().reply("users", "getSettings", {{"status", 0}, {"message", "No unit"}});
        else if (answer == "status2")
            f->fake().reply("users", "getSettings", {{"status", 2}, {"message", "Session expired"}});
        else if (answer == "http500")
            f->fake().script("users", "getSettings", FakeReply::raw("oops", 500));
        else if (answer == "html")
            f->fake().script("users", "getSettings", FakeReply::raw("<html>"));
        else
            f->fake().reply("users", "getSettings", {{"status", "1"}, {"message", "Settings"}});
        push();
        QVERIFY(f->waitForTop(top));
        // Checked for every row, so that no kind of failure leaves the loader standing over the
        // screen that reports it.
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        if (answer == "status0")
            QCOMPARE(f->find<QLabel>("informationMessage")->text(), QStringLiteral("No unit"));
    }

    // Offline: the no-internet dialog, no loader, nothing sent; back online, the settings are read.
    void offlineThenBackOnline()
    {
        f->env().setOnline(false);
        // Nothing is sent at this point; the reply waits for the read that follows the return of
        // the connection.
        f->fake().reply("users", "getSettings", settingsReply(oneRow("1")));
        push();
        QVERIFY(f->waitForTop("NoInternetConformationDialog"));
        QVERIFY(!core::ui::LoaderController::instance().isLoading());
        QCOMPARE(f->fake().count("getSettings"), 0);
        // The test taps nothing in the dialog: coming back online is enough to close it and start
        // the read.
        f->env().setOnline(true);
        QVERIFY(f->waitForTop("SettingsActivity"));
        QVERIFY(f->fake().waitForRequest("getSettings"));
        QTRY_COMPARE(f->topAs<SettingsActivity>()->jobCardType(), QStringLiteral("1"));
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tst_Settings)
#include "tst_Settings.moc"
