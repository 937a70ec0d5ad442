/*
 * Drives the create and edit Rapier screens as a user would, against a fake server, and checks
 * what they show, what they send and how they close. Before each test a signed-in fixture is built
 * with canned answers and a placeholder page at the bottom of the navigator; open() then pushes a
 * screen, points the form driver at it and records the value it closes with. The tests type or
 * load one worked costing, save it, and read the recorded requests. Answers arrive through the
 * event loop, so results that depend on them are awaited rather than read at once.
 */
#include "support/Rights.h"
#include "core/app/Durations.h"
#include "core/nav/Navigator.h"
#include "core/ui/pages/LoaderController.h"
#include "core/ui/pages/PlaceholderPage.h"
#include "core/ui/dialogs/ShowInformation.h"
#include "rapier/EditRapierFormulaActivity.h"
#include "rapier/RapierCostFormulaActivity.h"
#include "support/FormDriver.h"
#include "support/SaveAnswers.h"
#include "support/SignedIn.h"
#include "support/SingleTapCheck.h"
#include "support/SnackbarTexts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace rapier;
using testsupport::FakeReply;
using Texts = testsupport::FormDriver::Texts;

namespace {

// The worked example as a user types it.
const Texts head{{"name", "Saree Silk"},
                 {"machine_rpm", "500"},
                 {"running_rpm", "450"},
                 {"efficiency", "90"},
                 {"warp_wt_end", "6000"},
                 {"warp_wt_denier", "75"},
                 {"warp_panna", "48"},
                 {"warp_wastage", "5"},
                 {"warp_yarn_rate", "250"},
                 {"warping_charges", "2"},
                 {"pick_charges_in_percent", "1.2"},
                 {"cut", "5.5"},
                 {"expected_profit", "10"}};
// The keys ending in _1 belong to a second weft row, which has to be added before these texts can
// be typed.
const Texts rows{{"pick_0", "50"},
                 {"denier_0", "150"},
                 {"width_0", "52"},
                 {"weft_item_total_0", "1"},
                 {"weft_yarn_amount_0", "200"},
                 {"pick_1", "20"},
                 {"denier_1", "300"},
                 {"width_1", "52"},
                 {"weft_item_total_1", "1"},
                 {"weft_yarn_amount_1", "300"}};
// The name and the twelve number fields that get an error icon when an empty form is saved. The
// description is left out because it may be empty.
const QStringList checkedKeys{"name",
                              "machine_rpm",
                              "running_rpm",
                              "efficiency",
                              "warp_wt_end",
                              "warp_wt_denier",
                              "warp_panna",
                              "warp_wastage",
                              "warp_yarn_rate",
                              "warping_charges",
                              "pick_charges_in_percent",
                              "cut",
                              "expected_profit"};

} // namespace

// One object serves all the tests, so its members outlive a single test; init() and cleanup() have
// to reset whatever could leak into the next one.
class tst_RapierScreens : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::AppFixture> f;
    // Acts on the form last given to setForm(), so a screen must go through open() before the
    // driver is used.
    testsupport::FormDriver d;
    // A guarded pointer, because a successful save closes the screen and may delete it while the
    // test is still running; it then reads as null instead of dangling.
    QPointer<RapierFormulaForm> form;
    // Holds one entry for each close of an opened screen. Comparing the whole list with a single
    // true proves both that the save succeeded and that the screen closed just once.
    QList<QVariant> closedWith;

    core::Navigator *nav() const { return f->nav(); }
    // The form and the driver are set before the push, so they are ready when events start to run.
    // The closing processEvents() lets work queued by the push happen before the test touches any
    // field.
    void open(RapierFormulaForm *screen)
    {
        form = screen;
        d.setForm(screen);
        nav()->push(screen, [this](const QVariant &v) { closedWith.append(v); });
        QCoreApplication::processEvents();
    }
    // A new form starts with one weft row, so "addMore" is tapped before the rows are typed;
    // without it pick_1 and its neighbours would not exist.
    void typeExample()
    {
        d.typeAll(head);
        d.tap("addMore");
        d.typeAll(rows);
    }

private Q_SLOTS:
    // Gives a fresh fixture with a successful answer for create, edit and details. The details
    // answer holds the same costing that typeExample() types, plus the description "silk", so both
    // screens can be held to the same figures. Tests that need other answers clear these scripts
    // first.
    void init()
    {
        f = testsupport::signedIn("9");
        f->fake().reply("users", "createRaiper", {{"status", 1}, {"message", "created"}});
        f->fake().reply("users", "editRapier", {{"status", 1}, {"message", "updated"}});
        f->fake().reply("users", "getRaiperDetails",
                        {{"status", 1},
                         {"arrData",
                          QJsonArray{QJsonObject{{"name", "Saree Silk"},
                                                 {"machine_rpm", "500"},
                                                 {"running_rpm", "450"},
                                                 {"efficiency", "90"},
                                                 {"warp_wt_end", "6000"},
                                                 {"warp_wt_denier", "75"},
                                                 {"warp_panna", "48"},
                                                 {"warp_wastage", "5"},
                                                 {"warp_yarn_rate", "250"},
                                                 {"warping_charges", "2"},
                                                 {"pick_charges_in_percent", "1.2"},
                                                 {"cut", "5.5"},
                                                 {"expected_profit", "10"},
                                                 {"description", "silk"}}}},
                         {"arrDataYarRates",
                          QJsonArray{QJsonObject{{"pick", "50"},
                                                 {"denier", "150"},
                                                 {"width", "52"},
                                                 {"weft_item_total", "1"},
                                                 {"weft_yarn_amount", "200"}},
                                     QJsonObject{{"pick", "20"},
                                                 {"denier", "300"},
                                                 {"width", "52"},
                                                 {"weft_item_total", "1"},
                                                 {"weft_yarn_amount", "300"}}}}});
        testsupport::registerPlaceholderRoutes();
        // Lies under the screen being tested, so the navigator still has a page to show once that
        // screen closes.
        f->open(new core::ui::PlaceholderPage("Rapier formulas"));
        // Drops whatever an earlier test recorded, since the list is not part of the fixture.
        closedWith.clear();
    }
    void cleanup()
    {
        f.reset();
        // The loader is a single shared instance that outlives the fixture. A test that stops in
        // the middle of a request could leave it loading, and the next test would start with that
        // state.
        core::ui::LoaderController::instance().setLoading(false);
    }

    // Follows one costing from the keyboard to the request, and pins the text on screen apart from
    // the text sent, because the two are not the same.
    void createSendsWhatWasTyped()
    {
        open(new RapierCostFormulaActivity);
        QCOMPARE(form->findChild<QLabel *>("title")->text(), QString("Rapier Formula"));
        typeExample();
        // The screen rounds differently from the request: 235.13189884 is shown and 235.1318988 is
        // sent. For warp_wt even the quantity differs, 0.00520833333 on screen against 2.40000 in
        // the request, so one can't stand in for the other. The figure shown is the one behind the
        // warp amounts: times the yarn rate of 250 it gives 1.30208, and times the charge of 2 it
        // gives 0.01042.
        QCOMPARE(d.shown("per_day_mt_production"), QString("235.13189884"));
        QCOMPARE(d.shown("warp_wt"), QString("0.00520833333"));
        QCOMPARE(d.shown("warping_charges_amount"), QString("0.0104166667"));
        QCOMPARE(d.shown("construction_charges"), QString("92.4"));
        QCOMPARE(d.shown("sub_total"), QString("112.7687500"));
        QCOMPARE(d.shown("profit_amount"), QString("630.228125"));
        QCOMPARE(d.shown("weft_total_1"), QString("10.400000"));
        d.click("save");
        QVERIFY(f->fake().waitForRequest("createRaiper"));
        // The whole list is compared, order included. Its sub_total is 8.66667 + 10.4 for the two
        // weft rows, 1.30208 for the warp and 92.4 for construction, together 112.76875.
        const QList<QPair<QString, QString>> expected{
            {"deviceType", "4"},
            {"deviceId", "machine-7"},
            {"appVersion", "2.0.0"},
            {"option", "createRaiper"},
            {"userId", "77"},
            {"sessionToken", "validated-token-1"},
            {"description", ""},
            {"name", "Saree Silk"},
            {"machine_rpm", "500"},
            {"running_rpm", "450"},
            {"mpd_pick", "16459.23292"},
            {"average_pick", "70.00"},
            {"per_day_mt_production", "235.1318988"},
            {"efficiency", "90"},
            {"output_production", "211.6187090"},
            {"warp_wt_end", "6000"},
            {"warp_wt_denier", "75"},
            {"warp_wt", "2.40000"},
            {"warp_wastage", "5"},
            {"weft_wt", "0.07800000"},
            {"total_wt", "2.47800000"},
            {"warp_yarn_rate", "250"},
            {"warp_amount", "1.30208"},
            {"warping_charges", "2"},
            {"warping_charges_amount", "0.01042"},
            {"pick_charges_in_percent", "1.2"},
            {"construction_charges", "92.4"},
            {"sub_total", "112.76875000"},
            {"expected_profit", "10"},
            {"profit_amount", "630.228124995"},
            {"latitude", "786786568"},
            {"longitude", "675576657"},
            {"total_saree", "1846.85418725"},
            {"cut", "5.5"},
            {"saree_rate", "620.2281250"},
            {"warp_panna", "48"},
            {"jsonWeftData",
             "{\"items\":[{\"pick\":\"50\",\"denier\":\"150\",\"width\":\"52\",\"weft_item_total\":\"1\","
             "\"weft_yarn_amount\":\"200\",\"weft_yarn_amount_total\":\"8.666666666666668\"},{\"pick\":\"20\","
             "\"denier\":\"300\",\"width\":\"52\",\"weft_item_total\":\"1\",\"weft_yarn_amount\":\"300\","
             "\"weft_yarn_amount_total\":\"10.4\"}]}"},
            {"company_id", "12"},
            {"unit_id", "9"}};
        QCOMPARE(f->fake().last("createRaiper").fields, expected);
        // The screen closes only after the answer has been handled, which can be later than the
        // moment the request is recorded.
        QTRY_COMPARE(closedWith, QList<QVariant>{true});
    }

    // Nothing is typed here: all that is sent must come from the loaded answer. That includes the
    // description "silk", which would be lost if the screen did not carry it from load to save.
    void editLoadsAndSaves()
    {
        open(new EditRapierFormulaActivity({"51", testsupport::rights("0")}));
        QVERIFY(f->fake().waitForRequest("getRaiperDetails"));
        QCOMPARE(f->fake().last("getRaiperDetails").value("rapierId"), QString("51"));
        // Waits until the answer has filled the form; the checks after it would read empty fields
        // if they ran on the request alone.
        QTRY_COMPARE(d.shown("name"), QString("Saree Silk"));
        QCOMPARE(d.shown("pick_1"), QString("20"));
        // The edit screen shows more decimals than the create screen, 235.1318988352 against
        // 235.13189884, so the expected texts can't be shared.
        QCOMPARE(d.shown("per_day_mt_production"), QString("235.1318988352"));
        QCOMPARE(d.shown("sub_total"), QString("112.76875000"));
        d.click("save");
        QVERIFY(f->fake().waitForRequest("editRapier"));
        const testsupport::RecordedRequest sent = f->fake().last("editRapier");
        QCOMPARE(sent.value("rapierId"), QString("51"));
        QCOMPARE(sent.value("weft_wt"), QString("0.07800000"));
        QCOMPARE(sent.value("description"), QString("silk"));
        QTRY_COMPARE(closedWith, QList<QVariant>{true});
    }

    // An empty form marks Name, the twelve number fields and the weft rows, and sends nothing.
    void emptyFormMarksEverything()
    {
        open(new RapierCostFormulaActivity);
        d.tap("save");
        for (const QString &key : checkedKeys)
            QVERIFY2(d.iconShown(key), qPrintable(key));
        QVERIFY(d.visible("weftError"));
        // The tap above already marked the fields; Enter and Ctrl+S are tried as well because they
        // are separate ways to the same save and must be refused too.
        d.pressEnter();
        d.pressCtrlS();
        // Counts requests of any kind over a short wait, so a late one is caught as well as an
        // immediate one.
        QVERIFY(f->fake().totalStaysAt(0));
        QVERIFY(!core::ui::LoaderController::instance().isLoading());
    }

    // Each row spoils one field of a complete form. An empty text stands for "replace the value
    // with .0", a text for the name replaces the name, and any other text is added to what is
    // already there: "." turns the efficiency 90 into "90." and the last pick 20 into "20.".
    void saveChecks_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("failing"); // empty: sent
        QTest::newRow("name of spaces") << "name"
                                        << "   "
                                        << "name";
        QTest::newRow("12. in efficiency") << "efficiency"
                                           << "."
                                           << "efficiency";
        QTest::newRow("item cut .0") << "cut"
                                     << ""
                                     << "cut";
        QTest::newRow("panna .0") << "warp_panna"
                                  << ""
                                  << "warp_panna";
        QTest::newRow("machine rpm .0") << "machine_rpm"
                                        << ""
                                        << "machine_rpm";
        // The one case that goes through: a trailing point in a weft row brings up a message but
        // does not stop the save.
        QTest::newRow("12. in the last pick is sent") << "pick_1"
                                                      << "."
                                                      << "";
    }
    void saveChecks()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(QString, failing);
        open(new RapierCostFormulaActivity);
        typeExample();
        // The field is cleared first so that ".0" stands alone; added to the example's cut it
        // would read "5.5.0".
        if (text.isEmpty()) {
            d.clear(key);
            d.type(key, ".0");
        } else if (key == "name") {
            d.clear(key);
            d.type(key, text);
        } else {
            d.type(key, text);
        }
        // Created after the typing and just before the save, so that the message raised by the
        // save is the one compared.
        testsupport::SnackbarTexts shown;
        d.tap("save");
        if (failing.isEmpty()) {
            // The form may be gone with its save by now; its message was shown.
            QTRY_COMPARE(shown.texts(),
                         QStringList{QStringLiteral("Please enter a value after decimal point in WEFT Info")});
            QVERIFY(f->fake().waitForRequest("createRaiper"));
            // The pick goes out exactly as typed, with its trailing point, and is not tidied to
            // "20".
            QVERIFY(f->fake().last("createRaiper").value("jsonWeftData").contains("\"pick\":\"20.\""));
            return;
        }
        // A refused save must mark the spoiled field and leave the server untouched.
        QVERIFY(d.iconShown(failing));
        QVERIFY(f->fake().totalStaysAt(0));
    }

    // A caret move takes a field's marks down, except on the edit screen's WARP Wastage %, WARP
    // Yarn Rate and Item Cut, which keep them until the user types.
    void caretMoveAndTheMarks_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("kept");
        QTest::newRow("create, item cut") << false << "cut" << false;
        QTest::newRow("create, warp yarn rate") << false << "warp_yarn_rate" << false;
        QTest::newRow("edit, item cut") << true << "cut" << true;
        QTest::newRow("edit, warp yarn rate") << true << "warp_yarn_rate" << true;
        QTest::newRow("edit, warp wastage") << true << "warp_wastage" << true;
        QTest::newRow("edit, machine rpm") << true << "machine_rpm" << false;
    }
    void caretMoveAndTheMarks()
    {
        QFETCH(bool, edit);
        QFETCH(QString, key);
        QFETCH(bool, kept);
        if (edit) {
            open(new EditRapierFormulaActivity({"51", testsupport::rights("0")}));
            // The load has to finish first, or its answer could overwrite the text typed below and
            // take the mark with it.
            QTRY_COMPARE(d.shown("name"), QString("Saree Silk"));
        } else {
            open(new RapierCostFormulaActivity);
        }
        d.clear(key);
        // A number ending in a point raises the mark at once, without a save.
        d.type(key, "1.");
        QVERIFY(d.iconShown(key));
        // After typing, the caret stands behind "1.", so going to 0 is a real move. The text stays
        // the same, which separates a caret move from an edit.
        d.edit(key)->setCursorPosition(0);
        QCOMPARE(d.iconShown(key), kept);
    }

    // Button, Enter and Ctrl+S share one save held until its request ends; after a failure
    // the save works again.
    void oneSaveInFlight()
    {
        auto &fake = f->fake();
        // The successful create answer from init() has to go, or the save could receive it instead
        // of the failure.
        fake.clearScripts();
        // The delay keeps the first request open while the other two ways to save are tried; an
        // immediate answer would leave nothing in flight to guard.
        fake.script("users", "createRaiper", FakeReply::raw("<html>busy</html>", 500).after(100));
        open(new RapierCostFormulaActivity);
        typeExample();
        d.edit("expected_profit")->setFocus();
        d.pressEnter();
        d.pressCtrlS();
        d.click("save");
        QVERIFY(fake.waitForRequest("createRaiper"));
        // Waiting for the error screen proves that the first request has ended, so the count after
        // it covers all three attempts.
        QTRY_VERIFY(qobject_cast<core::ui::ErrorScreen *>(nav()->top()));
        QCOMPARE(fake.count("createRaiper"), 1);
        nav()->pop();
        QTRY_COMPARE(nav()->top(), static_cast<QWidget *>(form.data()));
        fake.clearScripts();
        fake.reply("users", "createRaiper", {{"status", 1}, {"message", "created"}});
        d.click("save");
        // The count runs on from the failed save, so the second create request is the one awaited
        // here.
        QVERIFY(fake.waitForRequest("createRaiper", 2));
        QTRY_COMPARE(closedWith, QList<QVariant>{true});
    }

    // The save button and the error icons take single taps only: a double tap saves nothing and
    // leaves the message as it was.
    void doubleTapDoesNothing_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("control");
        QTest::newRow("create: SAVE") << false << "save";
        QTest::newRow("edit: Update") << true << "save";
        QTest::newRow("create: error icon") << false << "name_errorIcon";
    }
    // Builds a counter of what the control did, then lets the shared check compare it across
    // single and double taps. For a save button it counts requests; for the error icon it counts
    // how often the message is shown or hidden.
    void doubleTapDoesNothing()
    {
        QFETCH(bool, edit);
        QFETCH(QString, control);
        if (edit) {
            open(new EditRapierFormulaActivity({"51", testsupport::rights("0")}));
            QTRY_COMPARE(d.shown("name"), QString("Saree Silk"));
        } else {
            open(new RapierCostFormulaActivity);
        }
        std::function<int()> acted;
        if (control == QLatin1String("save")) {
            // The create form must be complete, or a single tap would be refused too and the count
            // would never move. The edit form was filled by its load.
            if (!edit)
                typeExample();
            const QString option = edit ? "editRapier" : "createRaiper";
            acted = [this, option] { return f->fake().count(option); };
        } else {
            // The icon exists for the user only once a save has failed, so an empty form is saved
            // first to bring up the icon and its message.
            d.tap("save");
            QVERIFY(d.iconShown("name") && !d.message("name").isEmpty());
            acted = testsupport::visibilityChanges(form->findChild<QWidget *>("name_error"));
        }
        testsupport::singleTapsOnly(form->findChild<QWidget *>(control), acted);
    }

    // With rights "1" the edit screen loads and shows its rows but has no save button, and the
    // keyboard must not offer a way round that. Tests that save an edit pass "0".
    void weftRows()
    {
        open(new EditRapierFormulaActivity({"51", testsupport::rights("1")}));
        QVERIFY(f->fake().waitForRequest("getRaiperDetails"));
        // The second row appears only once the answer has been applied, so finding it means that
        // the load is complete.
        QTRY_VERIFY(form->findChild<QLineEdit *>("pick_1"));
        QVERIFY(!form->findChild<QPushButton *>("save"));
        d.edit("name")->setFocus();
        d.pressEnter();
        d.pressCtrlS();
        QVERIFY(f->fake().staysAt("editRapier", 0));
        d.type("pick_0", "1.");
        // The snackbar is looked up from the window, because it is not a child of the form.
        QTRY_VERIFY(form->window()->findChild<QLabel *>("snackbar"));
        QCOMPARE(form->window()->findChild<QLabel *>("snackbar")->text(),
                 QString("Please enter a value after decimal point"));
    }

    // Every weft row is checked on save: an empty first row stops it though the last is complete.
    void everyWeftRowIsChecked()
    {
        open(new RapierCostFormulaActivity);
        typeExample();
        // Only the first row is spoiled; the second stays complete, so a check that looked at the
        // last row alone would let this save through.
        d.clear("pick_0");
        d.tap("save");
        QTRY_VERIFY(d.visible("weftError"));
        QCOMPARE(form->findChild<QLabel *>("weftError")->text(), QString("*Please fill all the required fields."));
        QVERIFY(f->fake().staysAt("createRaiper", 0));
    }

    // The edit's load answers: status 0 shows the message, status 2 ends the session, offline
    // opens the no-internet dialog. The form stays empty, and leaving the dialog asks nothing again.
    void loadAnswers_data() { testsupport::saveAnswersTable(); }
    // A negative status stands for being offline; otherwise it is the status in the server's
    // answer, and top names the screen expected above or in place of the form.
    void loadAnswers()
    {
        QFETCH(int, status);
        QFETCH(QString, top);
        if (status >= 0) {
            f->fake().clearScripts();
            f->fake().reply("users", "getRaiperDetails", {{"status", status}, {"message", "Formula not found"}});
        }
        // The connection is set before the screen opens, because the load starts with the screen.
        f->env().setOnline(status >= 0);
        open(new EditRapierFormulaActivity({"51", testsupport::rights("0")}));
        QVERIFY(f->waitForTop(top));
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        // Offline, the request must not even be attempted, so the count is 0 and not 1.
        QCOMPARE(f->fake().count("getRaiperDetails"), status >= 0 ? 1 : 0);
        // An ended session replaces the whole stack with the login page, so there is no form left
        // to check and the test stops here.
        if (status == 2) {
            QCOMPARE(f->routeNames(), QStringList{"placeholder:Login"});
            QVERIFY(!closedWith.contains(QVariant(true))); // removed, not saved
            return;
        }
        if (status == 0) {
            QCOMPARE(nav()->findChild<QLabel *>("informationMessage")->text(), QString("Formula not found"));
            nav()->close(nav()->top());
        }
        // The information message was closed by hand above; the no-internet dialog is left to go
        // away once the connection is back. Either way the form must be on top again.
        f->env().setOnline(true);
        QTRY_COMPARE(nav()->top(), static_cast<QWidget *>(form.data()));
        if (status >= 0)
            QVERIFY(f->fake().waitForRequest("getRaiperDetails"));
        // Coming back to the form must not start another load, so the count has to hold at its
        // earlier value.
        QVERIFY(f->fake().staysAt("getRaiperDetails", status >= 0 ? 1 : 0));
        QCOMPARE(d.shown("name"), QString());
        QCOMPARE(d.shown("machine_rpm"), QString());
    }

    // The save's answers: status 0 shows the message and keeps the form and its save; status 2
    // ends the session; offline sends nothing and opens the no-internet dialog.
    void saveAnswers_data() { testsupport::saveAnswersTable(); }
    void saveAnswers()
    {
        // The form is handed over as a function, so the shared check can decide when it is opened
        // and filled.
        testsupport::checkSaveAnswer(
            *f, d, "createRaiper",
            [this]() -> QWidget * {
                open(new RapierCostFormulaActivity);
                typeExample();
                return form;
            },
            closedWith);
    }
};

// These tests create widgets, which need an application object, unlike the model tests.
QTEST_MAIN(tst_RapierScreens)
#include "tst_RapierScreens.moc"
