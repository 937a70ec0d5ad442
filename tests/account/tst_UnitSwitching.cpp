/*
 * Drives the unit switcher, its confirmation and the add dialog against a scripted fake service,
 * and checks the requests sent, the route on top and the unit kept in AppPreferences. Each test
 * starts on unit 8, "Warping Shed", as init() stores it, and opens the list through openSwitcher()
 * unless the list itself has to fail or stay unanswered. A reply must be scripted before the tap
 * that sends its request. Held replies keep a request open, so that a test can close a dialog or
 * try a second change before answerHeld() lets the answer through.
 */
#include "account/AddUnitsDialog.h"
#include "core/nav/PopupFrame.h"
#include "account/UnitsListingDialog.h"
#include "core/app/MyApp.h"
#include "core/keyboard/BackKeyHandler.h"
#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/pages/SessionEnd.h"
#include "core/ui/pages/LoaderController.h"
#include "core/ui/lists/PickerScreen.h"
#include "core/ui/pages/PlaceholderPage.h"
#include "support/AppFixture.h"
#include "support/SignedIn.h"

#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>
#include <QtTest>

using core::AppPreferences;
using testsupport::AppFixture;
using testsupport::FakeReply;
using Fields = QList<QPair<QString, QString>>;

namespace {

// One row of a getUnits reply. The user and company ids are fixed to 77 and 12, the values the
// requests are expected to carry; only the unit and its khata type differ between rows.
QJsonObject unit(const char *id, const char *name, const char *khata, const char *khataName)
{
    return {{"id", id},           {"user_id", "77"},
            {"company_id", "12"}, {"khata_type", khata},
            {"name", name},       {"khata_type_name", khataName}};
}

// The message goes along even when there are rows; emptyList() expects it as the text of an empty
// list. In the permissions "0" grants and "1" denies, as the row names of emptyList_data() tell,
// so the default reply grants all four rights.
QJsonObject unitsReply(const QJsonArray &rows, const QString &view = "0")
{
    return {{"status", 1},
            {"message", "No units found"},
            {"arrData", rows},
            {"arrPermissions",
             QJsonArray{QJsonObject{{"add_permission", "0"},
                                    {"edit_permission", "0"},
                                    {"delete_permission", "0"},
                                    {"view_permission", view}}}}};
}

// Tests address these rows by index, so the order matters: index 0 is unit 7, index 1 is unit 8,
// the current one, and index 2 is unit 9.
const QJsonArray kUnits{unit("7", "Main Shed", "1", "General"), unit("8", "Warping Shed", "6", "Warping"),
                        unit("9", "Saree Unit", "3", "Saree / Cut")};

} // namespace

// The unit switcher: the list and its mark, the confirmed change, and new units from the add dialog.
class tst_UnitSwitching : public QObject
{
    Q_OBJECT

    std::unique_ptr<AppFixture> f;
    // What the switcher's route handed back on closing. openSwitcher() presets it to "not closed",
    // so that a result of false can be told from a route that has not closed at all.
    QVariant popped;

    // False for a widget that does not exist as well as for a hidden one, so a negated check holds
    // in both cases. The search covers the navigator's whole widget tree, not just the top route.
    bool shown(const QString &name) const
    {
        auto *w = f->nav()->findChild<QWidget *>(name);
        return w && w->isVisible();
    }
    static void click(QWidget *w)
    {
        // QVERIFY leaves only click(): a null widget marks the test as failed, but the caller goes
        // on with its next line.
        QVERIFY(w);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    // The rows' marks, in order.
    QList<bool> marks() const
    {
        QList<bool> out;
        // Has no bound of its own and ends at the first index without a visible mark. With three
        // rows it stops at mark_3 and returns three values; with no rows it stops at mark_0 and
        // returns an empty list.
        for (int i = 0;; ++i) {
            QWidget *m = nullptr;
            // Several widgets may bear the same name. Hidden ones are passed over, and of the
            // visible ones the last found counts.
            for (auto *w : f->nav()->findChildren<QWidget *>(QStringLiteral("mark_%1").arg(i)))
                if (w->isVisible())
                    m = w;
            if (!m)
                return out;
            // A widget without this property reads as false, since an invalid QVariant converts to
            // false.
            out << m->property("marked").toBool();
        }
    }
    // The menu row opens the switcher over the dashboard.
    account::UnitsListingDialog *openSwitcher(const QJsonObject &reply = unitsReply(kUnits))
    {
        // The page beneath gives the tests a known route, placeholder:Menu, to come back to when
        // the switcher closes.
        f->open(new core::ui::PlaceholderPage("Menu"));
        // Scripted before the push, because the dialog asks for its list by itself once it is
        // shown.
        f->fake().reply("users", "getUnits", reply);
        popped = "not closed";
        auto *dialog = new account::UnitsListingDialog(QString());
        core::Navigator::PopupOptions options;
        options.barrierDismissible = true;
        f->nav()->pushPopup(dialog, options, [this](const QVariant &v) { popped = v; });
        // The request is awaited first: before it goes out the loader may still be idle, and
        // waiting for the loader alone could end too early. Null tells the caller that no request
        // came or that the loader stayed busy.
        if (!f->fake().waitForRequest("getUnits") ||
            !QTest::qWaitFor([] { return !core::ui::LoaderController::instance().isLoading(); }))
            return nullptr;
        return dialog;
    }
    // The switcher's Add button, and a new unit "New Unit" of khata type "3" typed in.
    account::AddUnitsDialog *openFilledAddDialog()
    {
        // Returns the add dialog filled in but not saved. Callers script saveUnit, and the
        // getUnits reply for the reload if one is due, before they click saveButton.
        if (!openSwitcher())
            return nullptr;
        QTest::mouseClick(f->find<QWidget>("addButton"), Qt::LeftButton);
        if (!f->waitForTop("AddUnitsDialog"))
            return nullptr;
        auto *add = f->topAs<account::AddUnitsDialog>();
        // The khata type is set through the form's own method and not by way of a picker; only the
        // name is typed with key events.
        add->form()->selectKhataType("3", "Saree / Cut");
        QTest::keyClicks(add->form()->unitEdit(), "New Unit");
        return add;
    }
    void tapRow(int index) { click(f->find<QWidget>(QStringLiteral("rowName_%1").arg(index))); }
    // Taps a row and answers the confirmation with "Yes" or "Cancel".
    bool changeTo(int index, bool yes = true)
    {
        // True means that the button was clicked, not that the change is done, so callers still
        // wait for the route or request that follows. False means that no confirmation came up.
        tapRow(index);
        if (!f->waitForTop("ChangeUnitConfirmation"))
            return false;
        click(f->find<QPushButton>(yes ? "yesButton" : "cancelButton"));
        return true;
    }
    // Compares with the values init() starts from. They are also those of row 1 in kUnits, so the
    // check fits a confirmed change to unit 8 itself. A mismatch fails the test but returns only
    // from here.
    void expectUnitUnchanged()
    {
        QCOMPARE(AppPreferences::getUnitId(), QStringLiteral("8"));
        QCOMPARE(AppPreferences::getUnitName(), QStringLiteral("Warping Shed"));
        QCOMPARE(AppPreferences::getKhataId(), QStringLiteral("6"));
        QCOMPARE(AppPreferences::getKhataName(), QStringLiteral("Warping"));
    }

private Q_SLOTS:
    // QtTest runs this once before the first test, while init() and cleanup() run around each test
    // function and each of its data rows.
    void initTestCase() { testsupport::registerPlaceholderRoutes(); }
    void init()
    {
        // The name and khata values set below belong to unit 8 in kUnits, so the stored unit and
        // the list agree when a test begins.
        f = testsupport::signedIn("8");
        AppPreferences::setPushKey("player-3");
        AppPreferences::setUnitName("Warping Shed");
        AppPreferences::setKhataId("6");
        AppPreferences::setKhataName("Warping");
    }
    void cleanup() { f.reset(); }

    void listMarksTheCurrentUnit()
    {
        QVERIFY(openSwitcher());
        // The fields are a list of pairs, so their order is compared along with their values.
        QCOMPARE(f->fake().last("getUnits").fields,
                 (Fields{{"option", "getUnits"},
                         {"userId", "77"},
                         {"deviceType", "4"},
                         {"deviceId", "machine-7"},
                         {"sessionToken", "validated-token-1"},
                         {"company_id", "12"},
                         {"appVersion", "2.0.0"}}));
        QCOMPARE(f->find<QLabel>("title")->text(), QStringLiteral("Units"));
        QCOMPARE(f->find<QLabel>("rowName_0")->text(), QStringLiteral("Main Shed (General)"));
        QCOMPARE(f->find<QLabel>("rowName_2")->text(), QStringLiteral("Saree Unit (Saree / Cut)"));
        // Unit 8 is the stored one and sits at index 1, hence the single mark in the middle.
        QTRY_COMPARE(marks(), (QList<bool>{false, true, false}));
        QVERIFY(shown("addButton"));
        QVERIFY(!shown("noDataText"));
        // The reply grants edit and delete, but a row here is only a choice.
        for (int i = 0; i < 3; ++i) {
            QVERIFY(!f->find<QWidget>(QStringLiteral("edit_%1").arg(i)));
            QVERIFY(!f->find<QWidget>(QStringLiteral("delete_%1").arg(i)));
        }
    }

    void noMatchingUnitNoMark()
    {
        // No row of kUnits has the id 99. The list must then show no mark at all and not fall back
        // to the first row.
        AppPreferences::setUnitId("99");
        QVERIFY(openSwitcher());
        QTRY_COMPARE(marks(), (QList<bool>{false, false, false}));
    }

    void emptyList_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<bool>("messageShown");
        QTest::newRow("view allowed") << "0" << true;
        QTest::newRow("view denied") << "1" << false;
    }
    void emptyList()
    {
        QFETCH(QString, view);
        QFETCH(bool, messageShown);
        QVERIFY(openSwitcher(unitsReply({}, view)));
        QCOMPARE(shown("noDataText"), messageShown);
        if (messageShown)
            QCOMPARE(f->find<QLabel>("noDataText")->text(), QStringLiteral("No units found"));
        // Expected in both data rows: the view right decides only about the message, while the
        // permission text stays empty and a unit can still be added.
        QVERIFY(f->find<QLabel>("permissionText")->text().isEmpty());
        QVERIFY(shown("addButton"));
    }

    void listAnswers_data()
    {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<QString>("top");
        QTest::newRow("refused") << FakeReply::json({{"status", 0}, {"message", "No access"}}) << false
                                 << "ShowInformation";
        QTest::newRow("session ended") << FakeReply::json({{"status", 2}}) << false << "placeholder:Login";
        QTest::newRow("HTTP 404") << FakeReply::raw("not found", 404) << false << "ErrorScreen";
        // Carries a reply that would succeed, so the dialog can come only from the missing
        // connection.
        QTest::newRow("offline") << FakeReply::json(unitsReply(kUnits)) << true << "NoInternetConformationDialog";
    }
    void listAnswers()
    {
        QFETCH(FakeReply, reply);
        QFETCH(bool, offline);
        QFETCH(QString, top);
        // Opened by hand, since openSwitcher() waits for a getUnits request, and the offline row
        // sends none.
        f->open(new core::ui::PlaceholderPage("Menu"));
        f->fake().script("users", "getUnits", reply);
        // Has to be set before the push, because the dialog starts its request without further
        // prompting.
        f->env().setOnline(!offline);
        f->nav()->pushPopup(new account::UnitsListingDialog(QString()), {});
        QVERIFY(f->waitForTop(top));
        // One request also means that a refused or failed answer is not followed by a second try.
        QCOMPARE(f->fake().count("getUnits"), offline ? 0 : 1);
        QVERIFY(!core::ui::LoaderController::instance().isLoading());
        expectUnitUnchanged();
    }

    void rowsShownWhateverTheViewRight()
    {
        // With the view right denied an empty list loses its message, as emptyList() checks, but
        // rows that do arrive are still shown.
        QVERIFY(openSwitcher(unitsReply(kUnits, "1")));
        QTRY_VERIFY(shown("rowName_0"));
    }

    void confirmedChangeRestartsAtTheDashboard()
    {
        QVERIFY(openSwitcher());
        // No confirmation exists before a row is tapped, so the title read further down belongs to
        // the one this tap opened.
        QVERIFY(!f->find<QLabel>("confirmTitle"));
        f->fake().reply("users", "changeUnit", {{"status", 1}, {"message", "Unit changed"}, {"userId", "77"}});
        tapRow(2);
        QVERIFY(f->waitForTop("ChangeUnitConfirmation"));
        QCOMPARE(f->find<QLabel>("confirmTitle")->text(), QStringLiteral("Change Unit"));
        QCOMPARE(f->find<QLabel>("confirmMessage")->text(), QStringLiteral("Are you sure you want to change unit?"));
        // A tap beside the confirmation does not close it.
        QTest::mouseClick(f->top()->parentWidget(), Qt::LeftButton, {}, QPoint(2, 2));
        QTest::qWait(20); // the confirmation would close now; nothing else shows that it did not
        QCOMPARE(f->topName(), QStringLiteral("ChangeUnitConfirmation"));
        click(f->find<QPushButton>("yesButton"));
        QVERIFY(f->waitForTop("placeholder:Dashboard"));
        // Depth 1 means that the switcher and the menu are gone, so there is nothing behind the
        // dashboard to go back to.
        QCOMPARE(f->nav()->depth(), 1);
        // Row 2 of kUnits is unit 9. The push key that init() stored is sent with the change,
        // though getUnits goes without it.
        QCOMPARE(f->fake().last("changeUnit").fields,
                 (Fields{{"option", "changeUnit"},
                         {"userId", "77"},
                         {"deviceType", "4"},
                         {"deviceId", "machine-7"},
                         {"sessionToken", "validated-token-1"},
                         {"pushKey", "player-3"},
                         {"company_id", "12"},
                         {"unit_id", "9"},
                         {"appVersion", "2.0.0"}}));
        // The reply holds no name and no khata type, so the four stored values have to come from
        // the tapped row.
        QCOMPARE(AppPreferences::getUnitId(), QStringLiteral("9"));
        QCOMPARE(AppPreferences::getUnitName(), QStringLiteral("Saree Unit"));
        QCOMPARE(AppPreferences::getKhataId(), QStringLiteral("3"));
        QCOMPARE(AppPreferences::getKhataName(), QStringLiteral("Saree / Cut"));
        QVERIFY(!core::ui::LoaderController::instance().isLoading());
    }

    void theCurrentUnitIsAskedAndSentToo()
    {
        QVERIFY(openSwitcher());
        f->fake().reply("users", "changeUnit", {{"status", 1}});
        // Row 1 is unit 8, which is already current. There is no short cut for it: the
        // confirmation, the request and the restart follow as for another row, and the stored
        // values end up the same.
        QVERIFY(changeTo(1));
        QVERIFY(f->waitForTop("placeholder:Dashboard"));
        QCOMPARE(f->fake().last("changeUnit").value("unit_id"), QStringLiteral("8"));
        expectUnitUnchanged();
    }

    void cancelChangesNothing()
    {
        QVERIFY(openSwitcher());
        // Cancel closes the confirmation alone; the switcher beneath comes back on top with its
        // mark where it was.
        QVERIFY(changeTo(0, false));
        QVERIFY(f->waitForTop("UnitsListingDialog"));
        QTest::qWait(20); // a request would be sent now; nothing else shows that none was
        QCOMPARE(f->fake().count("changeUnit"), 0);
        QTRY_COMPARE(marks(), (QList<bool>{false, true, false}));
        expectUnitUnchanged();
    }

    // A change the service did not agree to leaves the client in its unit.
    void changeNotAgreed_data()
    {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<QString>("top");
        QTest::newRow("refused") << FakeReply::json({{"status", 0}, {"message", "Unit is inactive"}}) << false
                                 << "ShowInformation";
        QTest::newRow("session ended") << FakeReply::json({{"status", 2}}) << false << "placeholder:Login";
        QTest::newRow("HTTP 500") << FakeReply::raw("error", 500) << false << "ErrorScreen";
        // The closing brace is missing, so the body does not parse. It must count as an error
        // although the HTTP status is 200 and the text starts like an agreement.
        QTest::newRow("not JSON") << FakeReply::raw("{\"status\":1", 200) << false << "ErrorScreen";
        QTest::newRow("offline") << FakeReply::json({{"status", 1}}) << true << "NoInternetConformationDialog";
    }
    void changeNotAgreed()
    {
        QFETCH(FakeReply, reply);
        QFETCH(bool, offline);
        QFETCH(QString, top);
        QVERIFY(openSwitcher());
        f->fake().script("users", "changeUnit", reply);
        // Set only now, after the list has loaded, so that the offline row fails at the change and
        // not at the list.
        f->env().setOnline(!offline);
        QVERIFY(changeTo(0));
        QVERIFY(f->waitForTop(top));
        QCOMPARE(f->fake().count("changeUnit"), offline ? 0 : 1);
        QVERIFY(!core::ui::LoaderController::instance().isLoading());
        expectUnitUnchanged();
        // After a session end the login page has taken over, and there is no switcher left to go
        // back to.
        if (top == QLatin1String("placeholder:Login"))
            return;
        // Takes away the message, error or offline route; the switcher must still be open beneath
        // it.
        f->nav()->pop();
        QVERIFY(f->waitForTop("UnitsListingDialog"));
        QTRY_COMPARE(marks(), (QList<bool>{false, true, false}));
        // The switcher answers again.
        f->env().setOnline(true);
        // A second change on the same dialog shows that the failed one left no busy state behind.
        // Without that release the switcher would ignore this tap, as oneChangeAtATime() expects
        // while a change is out.
        f->fake().reply("users", "changeUnit", {{"status", 1}});
        QVERIFY(changeTo(0));
        QVERIFY(f->waitForTop("placeholder:Dashboard"));
        QCOMPARE(AppPreferences::getUnitId(), QStringLiteral("7"));
    }

    void oneChangeAtATime()
    {
        auto *dialog = openSwitcher();
        QVERIFY(dialog);
        // Held, so that the first change is still unanswered while the calls below try to start
        // another.
        f->fake().script("users", "changeUnit", FakeReply::held({{"status", 1}}));
        QVERIFY(changeTo(2));
        QVERIFY(f->fake().waitForRequest("changeUnit"));
        // Both are called directly, past the row and the confirmation. The first would send unit
        // 7, the second would open a confirmation for it; neither may happen while the change to
        // unit 9 is out.
        dialog->callChangeUnitApi(dialog->rows().at(0));
        dialog->askChangeUnit(0);
        QTest::qWait(30); // a second request would follow now; nothing else shows that none did
        QCOMPARE(f->fake().count("changeUnit"), 1);
        // The switcher is still on top, so askChangeUnit() opened no confirmation.
        QCOMPARE(f->topName(), QStringLiteral("UnitsListingDialog"));
        f->fake().answerHeld();
        QVERIFY(f->waitForTop("placeholder:Dashboard"));
        QCOMPARE(AppPreferences::getUnitId(), QStringLiteral("9"));
    }

    // The switcher closed (Escape) while the change was out: a late agreement is taken up, so the
    // client works in the unit the service now holds for it; a late refusal changes nothing.
    void lateAnswerToAChange_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("loggedOut");
        QTest::newRow("agreed") << 1 << false;
        QTest::newRow("refused") << 0 << false;
        // Here even an agreement must be dropped, since the session that asked for it has ended.
        QTest::newRow("agreed after a logout") << 1 << true;
    }
    void lateAnswerToAChange()
    {
        QFETCH(int, status);
        QFETCH(bool, loggedOut);
        QVERIFY(openSwitcher());
        f->fake().script("users", "changeUnit", FakeReply::held({{"status", status}, {"message", "Unit is inactive"}}));
        QVERIFY(changeTo(2));
        QVERIFY(f->fake().waitForRequest("changeUnit"));
        // Makes sure that the back step below meets the switcher and not a confirmation still on
        // its way out.
        QTRY_COMPARE(f->topName(), QStringLiteral("UnitsListingDialog"));
        QVERIFY(core::BackKeyHandler::popRoute(f->nav()));
        QVERIFY(f->waitForTop("placeholder:Menu"));
        // The change is confirmed but not answered yet; nothing is stored before the agreement
        // arrives.
        expectUnitUnchanged();
        if (loggedOut) {
            core::ui::gotoLoginPage(f->nav());
            QVERIFY(f->waitForTop("placeholder:Login"));
        }
        f->fake().answerHeld();
        if (loggedOut) {
            QTest::qWait(50); // the late answer would act now; nothing else shows that it did not
            QCOMPARE(f->routeNames(), QStringList{"placeholder:Login"});
            // Asks only that unit 9 was not taken up, whichever unit id the session end leaves
            // stored.
            QVERIFY(AppPreferences::getUnitId() != QLatin1String("9"));
        } else if (status == 1) {
            // The restart has to work although the switcher that sent the request is gone.
            QVERIFY(f->waitForTop("placeholder:Dashboard"));
            QCOMPARE(f->nav()->depth(), 1);
            QCOMPARE(AppPreferences::getUnitId(), QStringLiteral("9"));
            QCOMPARE(AppPreferences::getUnitName(), QStringLiteral("Saree Unit"));
            QCOMPARE(AppPreferences::getKhataId(), QStringLiteral("3"));
            QCOMPARE(AppPreferences::getKhataName(), QStringLiteral("Saree / Cut"));
        } else {
            QTest::qWait(50); // the late answer would act now; nothing else shows that it did not
            QCOMPARE(f->topName(), QStringLiteral("placeholder:Menu"));
            expectUnitUnchanged();
        }
        // Holds for all three rows: closing the dialog must not leave the loader running.
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
    }

    // A unit saved whose answer came late or not at all: the switcher loads its list again, as
    // every list on screen does.
    void listLoadsAgainAfterAnUnsureSave_data()
    {
        QTest::addColumn<bool>("timedOut");
        QTest::newRow("no answer in time") << true;
        QTest::newRow("answered after the add dialog closed") << false;
    }
    void listLoadsAgainAfterAnUnsureSave()
    {
        // Lives until the function returns, so the shortened time also covers the reload.
        const testsupport::ShortRequestTimeout shortTimeOut; // a row gets no answer in time
        QFETCH(bool, timedOut);
        auto *add = openFilledAddDialog();
        QVERIFY(add);
        f->fake().script("users", "saveUnit", FakeReply::held({{"status", 1}, {"unit_id", "10"}}));
        // Scripted after the first list has loaded. The reload therefore shows itself by two rows
        // in place of the three in kUnits.
        f->fake().reply(
            "users", "getUnits",
            unitsReply({unit("8", "Warping Shed", "6", "Warping"), unit("10", "New Unit", "3", "Saree / Cut")}));
        click(add->findChild<QPushButton *>("saveButton"));
        QVERIFY(f->fake().waitForRequest("saveUnit"));
        // When the time runs out, the message is closed first and the add dialog is still there,
        // to be closed by its icon. In the other row a back step closes the add dialog while the
        // save is out, and the answer comes only after that.
        if (timedOut) {
            QVERIFY(f->waitForTop("ShowInformation"));
            f->nav()->pop();
            QVERIFY(f->waitForTop("AddUnitsDialog"));
            click(f->find<QToolButton>("close"));
        } else {
            QVERIFY(core::BackKeyHandler::popRoute(f->nav()));
            QVERIFY(f->waitForTop("UnitsListingDialog"));
            f->fake().answerHeld();
        }
        // The first getUnits was sent by openSwitcher(), so the second is the reload.
        QVERIFY(f->fake().waitForRequest("getUnits", 2));
        QVERIFY(f->waitForTop("UnitsListingDialog"));
        QTRY_COMPARE(f->topAs<account::UnitsListingDialog>()->rows().size(), 2);
        QCOMPARE(f->find<QLabel>("rowName_1")->text(), QStringLiteral("New Unit (Saree / Cut)"));
        // Unit 8 is now at index 0 and the mark moves with it; the new unit is listed but not made
        // current.
        QTRY_COMPARE(marks(), (QList<bool>{true, false}));
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
    }

    void closeIconClosesWithFalse()
    {
        QVERIFY(openSwitcher());
        click(f->find<QToolButton>("close"));
        QVERIFY(f->waitForTop("placeholder:Menu"));
        QCOMPARE(popped, QVariant(false));
    }

    void replyAfterCloseTouchesNothing()
    {
        f->open(new core::ui::PlaceholderPage("Menu"));
        // openSwitcher() does not fit here, as it waits for the loader to become idle, while this
        // test closes the dialog with its list still awaited.
        f->fake().script("users", "getUnits", FakeReply::held(unitsReply(kUnits)));
        f->nav()->pushPopup(new account::UnitsListingDialog(QString()), {});
        QVERIFY(f->fake().waitForRequest("getUnits"));
        f->nav()->pop();
        QVERIFY(f->waitForTop("placeholder:Menu"));
        f->fake().answerHeld();
        QTest::qWait(30); // a route would open now; nothing else shows that none did
        QCOMPARE(f->nav()->depth(), 1);
        QVERIFY(!core::ui::LoaderController::instance().isLoading());
    }

    void savedUnitReloadsTheList()
    {
        auto *add = openFilledAddDialog();
        QVERIFY(add);
        f->fake().reply("users", "saveUnit", {{"status", 1}, {"unit_id", "10"}});
        f->fake().reply(
            "users", "getUnits",
            unitsReply({unit("8", "Warping Shed", "6", "Warping"), unit("10", "New Unit", "3", "Saree / Cut")}));
        click(add->findChild<QPushButton *>("saveButton"));
        QVERIFY(f->fake().waitForRequest("getUnits", 2));
        QVERIFY(f->waitForTop("UnitsListingDialog"));
        QTRY_COMPARE(marks(), (QList<bool>{true, false}));
        QCOMPARE(f->find<QLabel>("rowName_1")->text(), QStringLiteral("New Unit (Saree / Cut)"));
        QCOMPARE(f->topAs<account::UnitsListingDialog>()->rows().size(), 2);
        // Adding a unit does not switch to it: the client stays in unit 8.
        expectUnitUnchanged();
    }

    void addClosedWithoutSaveDoesNotReload()
    {
        auto *add = openFilledAddDialog();
        QVERIFY(add);
        // The add dialog lies over a light barrier (black at 20 %) that closes it when tapped.
        auto *frame = qobject_cast<core::PopupFrame *>(add->parentWidget());
        QVERIFY(frame);
        QCOMPARE(frame->options().barrierOpacity, 0.2);
        QVERIFY(frame->options().barrierDismissible);
        // A refusal is a sure answer that nothing was saved, so closing the dialog afterwards
        // gives no reason to reload. A save left without an answer is different, see
        // listLoadsAgainAfterAnUnsureSave().
        f->fake().reply("users", "saveUnit", {{"status", 0}, {"message", "Unit name already exists"}});
        click(add->findChild<QPushButton *>("saveButton"));
        QVERIFY(f->waitForTop("ShowInformation"));
        f->nav()->pop();
        QVERIFY(f->waitForTop("AddUnitsDialog"));
        click(f->find<QToolButton>("close"));
        QVERIFY(f->waitForTop("UnitsListingDialog"));
        QTest::qWait(30); // a second request would follow now; nothing else shows that none did
        QCOMPARE(f->fake().count("getUnits"), 1);
    }
};

// Supplies main() with an application object. The .moc include that follows is needed because the
// Q_OBJECT class is defined in a .cpp file and not in a header.
QTEST_MAIN(tst_UnitSwitching)
#include "tst_UnitSwitching.moc"
