/*
 * Drives the unit set-up screens as a user would, with typed keys and mouse clicks, against a fake
 * service whose replies are scripted by the tests. A test scripts the reply first, then triggers
 * the request, waits for the expected page to come to the top, and finally checks the recorded
 * form fields and the stored preferences. The fixture behind all of this is rebuilt for each test
 * and each data row, so preferences and request counts start afresh. Pages outside this flow
 * appear under "placeholder:" names.
 */
#include "account/AddUnitsDialog.h"
#include "account/KhataTypeListingDialog.h"
#include "account/SelectUnitKhataActivity.h"
#include "core/app/MyApp.h"
#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/fields/ElidedLabel.h"
#include "core/ui/pages/LoaderController.h"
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

// Row 0 is General with id "1" and row 1 is Warping with id "6"; the tests pass these row numbers
// to chooseKhataType(). In the permissions "0" grants and "1" denies.
const QJsonObject kKhataTypes{
    {"status", 1},
    {"message", "No khata types"},
    {"arrData",
     QJsonArray{QJsonObject{{"id", "1"}, {"name", "General"}}, QJsonObject{{"id", "6"}, {"name", "Warping"}}}},
    {"arrPermissions",
     QJsonArray{QJsonObject{
         {"add_permission", "0"}, {"edit_permission", "0"}, {"delete_permission", "0"}, {"view_permission", "0"}}}}};

// The part common to the forms checked here, in the order they must have. An option goes before it
// and a request's own fields after it.
const Fields kSession{{"userId", "77"},          {"deviceType", "4"},
                      {"deviceId", "machine-7"}, {"sessionToken", "validated-token-1"},
                      {"company_id", "12"},      {"appVersion", "2.0.0"}};

// Records what the khata type picker hands back.
class Opener : public QObject, public account::KhataTypeListingDialogInterface
{
public:
    // One choice adds two entries, so a picker that answered twice would leave four and fail a
    // comparison with one pair.
    void selectKhataType(const QString &id, const QString &name) override { chosen << id << name; }
    QStringList chosen;
};

} // namespace

// The first unit set-up, the add-unit dialog (they share the unit form) and the khata type picker.
class tst_UnitSetUp : public QObject
{
    Q_OBJECT

    std::unique_ptr<AppFixture> f;

    // Looked up again on every call, because the form belongs to a page that may have been closed
    // since. The search covers everything under the navigator, not just the top page, so it relies
    // on one unit form being open at a time.
    QLineEdit *unitEdit() const { return f->nav()->findChild<QLineEdit *>("unitNameField"); }
    QLineEdit *khataBox() const { return f->nav()->findChild<QLineEdit *>("khataTypeBox"); }
    // The chosen khata type's name as the box shows it, whole.
    QString khataName() const
    {
        // Gives an empty string when the label is missing or hidden, so a name left in a hidden
        // label does not count as chosen. The label may shorten what it paints, hence fullText().
        auto *shown = f->nav()->findChild<core::ui::ElidedLabel *>("khataTypeName");
        return shown && shown->isVisibleTo(khataBox()->window()) ? shown->fullText() : QString();
    }
    bool shown(const char *name) const
    {
        // False for a hidden widget and for one that does not exist, so a negated check also
        // passes if the name is misspelt.
        auto *w = f->nav()->findChild<QWidget *>(name);
        return w && w->isVisible();
    }
    static void click(QWidget *w)
    {
        // On a null widget this records the failure and leaves click() only; the calling test runs
        // on to its next check.
        QVERIFY(w);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }

    // Returns a bool for the caller to wrap in QVERIFY, since that macro returns without a value
    // and cannot be used in a function that has one to give.
    bool openSetUp()
    {
        f->open(new account::SelectUnitKhataActivity);
        return f->waitForTop("SelectUnitKhataActivity");
    }
    // Opens the picker from the form on screen and picks row `index`.
    bool chooseKhataType(int index)
    {
        // Has to be scripted before the click, because the picker asks for its list as soon as it
        // opens.
        f->fake().reply("users", "getKhataTypes", kKhataTypes);
        click(khataBox());
        // Two waits are needed: the dialog comes to the top before its rows have arrived from the
        // service.
        if (!f->waitForTop("KhataTypeListingDialog") ||
            !QTest::qWaitFor([this, index] { return f->find<QWidget>(QStringLiteral("rowName_%1").arg(index)); }))
            return false;
        click(f->find<QWidget>(QStringLiteral("rowName_%1").arg(index)));
        // Waits for the picker to go, without naming the page below it, so the helper serves both
        // the set-up screen and the add-unit dialog.
        return QTest::qWaitFor([this] { return f->topName() != QLatin1String("KhataTypeListingDialog"); });
    }
    void pressSelect() { click(f->find<QPushButton>("selectButton")); }

private Q_SLOTS:
    void initTestCase() { testsupport::registerPlaceholderRoutes(); }
    void init()
    {
        // The current unit starts as "8" and the profile stage as "2". Tests tell a stored result
        // from an untouched one by these: a successful first save turns them into the new unit's
        // id and "3".
        f = testsupport::signedIn("8");
        AppPreferences::setProfileComplete("2");
    }
    // Drops the old fixture before init() builds the next. Assigning over it alone would construct
    // the new one while the old was still alive.
    void cleanup() { f.reset(); }

    void firstUnitIsSavedAndBecomesCurrent()
    {
        QVERIFY(openSetUp());
        QCOMPARE(khataBox()->placeholderText(), QStringLiteral("Select Khata Type"));
        QVERIFY(chooseKhataType(1));
        // The inner parentheses keep the commas inside the braces from being taken as macro
        // arguments.
        QCOMPARE(f->fake().last("getKhataTypes").fields, (Fields{{"option", "getKhataTypes"}} + kSession));
        QCOMPARE(khataName(), QStringLiteral("Warping"));

        unitEdit()->setFocus();
        QTest::keyClicks(unitEdit(), "  main shed. west  ");
        // The field raises the first letter and the one after a full stop while typing, and leaves
        // the outer spaces alone.
        QCOMPARE(unitEdit()->text(), QStringLiteral("  Main shed. West  "));
        f->fake().reply("users", "saveUnit", {{"status", 1}, {"message", "Unit added"}, {"unit_id", "31"}});
        pressSelect();
        QVERIFY(f->waitForTop("placeholder:Dashboard"));
        // A depth of 1 shows that the dashboard replaced the set-up screen, leaving nothing to go
        // back to.
        QCOMPARE(f->nav()->depth(), 1);
        // The name is trimmed for the request, "  Main shed. West  " becoming "Main shed. West",
        // while the field's own text is what the preferences keep below. The "6" is the id of row
        // 1, not its position.
        QCOMPARE(f->fake().last("saveUnit").fields,
                 (Fields{{"option", "saveUnit"}} + kSession +
                  Fields{{"name", "Main shed. West"}, {"khata_type", "6"}, {"fromSignUp", "1"}}));
        // The id is the one the service gave in its reply; nothing in the form could supply it.
        QCOMPARE(AppPreferences::getUnitId(), QStringLiteral("31"));
        QCOMPARE(AppPreferences::getUnitName(), QStringLiteral("  Main shed. West  ")); // as typed
        QCOMPARE(AppPreferences::getKhataId(), QStringLiteral("6"));
        QCOMPARE(AppPreferences::getKhataName(), QStringLiteral("Warping"));
        QCOMPARE(AppPreferences::getProfileComplete(), QStringLiteral("3"));
        QVERIFY(!core::ui::LoaderController::instance().isLoading());
    }

    void bothInputsMissingAreMarkedAtOnce()
    {
        QVERIFY(openSetUp());
        pressSelect();
        QTest::qWait(20); // a request would be sent now; nothing else shows that none was
        // Counts requests of every kind, so the empty form must have sent nothing at all.
        QCOMPARE(f->fake().count(), 0);
        // Both marks must appear after one press; a check that stopped at the first bad input
        // would show just the name's.
        QVERIFY(shown("unitNameErrorIcon") && shown("khataTypeErrorIcon"));
        QCOMPARE(f->find<QLabel>("unitNameError")->text(), QStringLiteral("Enter valid unit name"));
        QCOMPARE(f->find<QLabel>("khataTypeError")->text(), QStringLiteral("Enter valid khata type"));
        QVERIFY(shown("unitNameError") && shown("khataTypeError"));

        // The icon turns its message over.
        click(f->find<QToolButton>("unitNameErrorIcon"));
        QVERIFY(!shown("unitNameError"));
        click(f->find<QToolButton>("unitNameErrorIcon"));
        QVERIFY(shown("unitNameError"));

        // Spaces are no name; the first other character clears the mark.
        unitEdit()->setFocus();
        QTest::keyClicks(unitEdit(), "  ");
        QVERIFY(shown("unitNameErrorIcon"));
        QTest::keyClicks(unitEdit(), "a");
        QVERIFY(!shown("unitNameErrorIcon") && !shown("unitNameError"));

        // Choosing a type clears its mark at once.
        QVERIFY(chooseKhataType(0));
        QVERIFY(!shown("khataTypeErrorIcon") && !shown("khataTypeError"));
    }

    void nameHoldsTwentyFiveCharacters()
    {
        QVERIFY(openSetUp());
        unitEdit()->setFocus();
        // Types 26 letters and expects 25, the final z being dropped. The leading capital keeps
        // the field's own capitalising out of the result.
        QTest::keyClicks(unitEdit(), "Abcdefghijklmnopqrstuvwxyz");
        QCOMPARE(unitEdit()->text(), QStringLiteral("Abcdefghijklmnopqrstuvwxy"));
    }

    void answers_data()
    {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<QString>("top");
        QTest::newRow("refused") << FakeReply::json({{"status", 0}, {"message", "Unit exists"}}) << false
                                 << "ShowInformation";
        QTest::newRow("session ended") << FakeReply::json({{"status", 2}}) << false << "placeholder:Login";
        QTest::newRow("HTTP 500") << FakeReply::raw("error", 500) << false << "ErrorScreen";
        QTest::newRow("not JSON") << FakeReply::raw("<html>") << false << "ErrorScreen";
        // The scripted reply is a good one, so if the request went out in spite of being offline,
        // the dashboard would open and the row would fail.
        QTest::newRow("offline") << FakeReply::json({{"status", 1}, {"unit_id", "31"}}) << true
                                 << "NoInternetConformationDialog";
    }
    void answers()
    {
        QFETCH(FakeReply, reply);
        QFETCH(bool, offline);
        QFETCH(QString, top);
        QVERIFY(openSetUp());
        QVERIFY(chooseKhataType(0));
        QTest::keyClicks(unitEdit(), "Main");
        f->fake().script("users", "saveUnit", reply);
        // Goes offline only now, since the picker needed the service to load its list.
        f->env().setOnline(!offline);
        pressSelect();
        QVERIFY(f->waitForTop(top));
        QCOMPARE(f->fake().count("saveUnit"), offline ? 0 : 1);
        QVERIFY(!core::ui::LoaderController::instance().isLoading());
        // No new unit is stored unless the service saved it.
        QCOMPARE(AppPreferences::getUnitId(), QStringLiteral("8"));
        // Picking a type fills in the form and nothing more; the preference is written with a
        // successful save.
        QVERIFY(!AppPreferences::contains("khata_type"));
        // An ended session leads to the login page, so the retry from the kept form does not apply
        // to it.
        if (top == QLatin1String("placeholder:Login"))
            return;
        QCOMPARE(AppPreferences::getProfileComplete(), QStringLiteral("2"));
        // The inputs stay and the button answers again.
        f->nav()->pop();
        QVERIFY(f->waitForTop("SelectUnitKhataActivity"));
        QCOMPARE(unitEdit()->text(), QStringLiteral("Main"));
        QCOMPARE(khataName(), QStringLiteral("General"));
        f->env().setOnline(true);
        f->fake().reply("users", "saveUnit", {{"status", 1}, {"unit_id", "31"}});
        pressSelect();
        QVERIFY(f->waitForTop("placeholder:Dashboard"));
        // The retry adds one to the earlier count: 0 + 1 after being offline, 1 + 1 after an
        // answer from the service.
        QCOMPARE(f->fake().count("saveUnit"), offline ? 1 : 2);
    }

    void oneSaveAtATime()
    {
        QVERIFY(openSetUp());
        QVERIFY(chooseKhataType(0));
        QTest::keyClicks(unitEdit(), "Main");
        // A held reply keeps the first save unfinished until answerHeld(), so the second call
        // surely falls within it.
        f->fake().script("users", "saveUnit", FakeReply::held({{"status", 1}, {"unit_id", "31"}}));
        auto *screen = f->topAs<account::SelectUnitKhataActivity>();
        pressSelect();
        QVERIFY(f->fake().waitForRequest("saveUnit"));
        // Called directly rather than by a second click, so what is tested is the save's own guard
        // and not whether the button can be reached.
        screen->callSaveUnitsApiCall();
        QTest::qWait(30); // a second request would follow now; nothing else shows that none did
        QCOMPARE(f->fake().count("saveUnit"), 1);
        f->fake().answerHeld();
        QVERIFY(f->waitForTop("placeholder:Dashboard"));
    }

    void missingCompanyIdIsSaidNotSent()
    {
        // Emptied before the screen opens and before anything is sent, so the save form meets an
        // empty company_id.
        AppPreferences::setCompanyId("");
        QVERIFY(openSetUp());
        // Puts the choice straight into the form, because the picker's own request carries
        // company_id too and would bring that into the test.
        f->topAs<account::SelectUnitKhataActivity>()->form()->selectKhataType("1", "General");
        QTest::keyClicks(unitEdit(), "Main");
        pressSelect();
        QVERIFY(f->waitForTop("ShowInformation"));
        // The text is the request model's refusal, shown to the user as it stands.
        QCOMPARE(f->find<QLabel>("informationMessage")->text(), QStringLiteral("company_id can't be null"));
        QCOMPARE(f->fake().count("saveUnit"), 0);
        QVERIFY(!core::ui::LoaderController::instance().isLoading());
    }

    void nextRunOpensTheDashboard()
    {
        QVERIFY(openSetUp());
        QVERIFY(chooseKhataType(0));
        QTest::keyClicks(unitEdit(), "Main");
        f->fake().reply("users", "saveUnit", {{"status", 1}, {"unit_id", "31"}});
        pressSelect();
        QVERIFY(f->waitForTop("placeholder:Dashboard"));
        // No reply is scripted for the new run: it must find its way to the dashboard from what
        // the save left stored, without asking for a unit again.
        f->restart();
        QVERIFY(f->waitForTop("placeholder:Dashboard"));
    }

    // The picker, opened from the set-up screen.
    void pickerClosedWithoutChoiceKeepsTheChoice()
    {
        QVERIFY(openSetUp());
        // Makes a choice first, so that there is something for the two closings below to lose.
        QVERIFY(chooseKhataType(1));
        // The barrier.
        click(khataBox());
        QVERIFY(f->waitForTop("KhataTypeListingDialog"));
        // The pop-up's parent covers the area around it, and the point (2, 2) lies in its corner,
        // clear of the dialog.
        QWidget *barrier = f->top()->parentWidget();
        QTest::mouseClick(barrier, Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(f->waitForTop("SelectUnitKhataActivity"));
        // The close icon.
        click(khataBox());
        QVERIFY(f->waitForTop("KhataTypeListingDialog"));
        click(f->find<QToolButton>("close"));
        QVERIFY(f->waitForTop("SelectUnitKhataActivity"));
        QCOMPARE(khataName(), QStringLiteral("Warping"));
        // Name and id are held apart in the form, so both are checked; a box that still read
        // Warping with an emptied id would save wrongly.
        QCOMPARE(f->topAs<account::SelectUnitKhataActivity>()->form()->khataTypeId(), QStringLiteral("6"));
    }

    void pickerHandsBackOnceWhatTheServiceGave()
    {
        f->open(new core::ui::PlaceholderPage("Opener"));
        Opener opener;
        QJsonObject reply = kKhataTypes;
        // The id is a number here and must reach the opener as the string "3".
        reply["arrData"] = QJsonArray{QJsonObject{{"id", 3}, {"name", "Saree / Cut"}}};
        f->fake().reply("users", "getKhataTypes", reply);
        auto *picker = new account::KhataTypeListingDialog(&opener);
        // Becomes null when the dialog is destroyed, which is how the end of this test sees that
        // it was.
        QPointer<account::KhataTypeListingDialog> alive(picker);
        f->nav()->pushPopup(picker, {});
        QTRY_VERIFY(f->find<QWidget>("rowName_0"));
        QCOMPARE(f->find<QLabel>("rowName_0")->text(), QStringLiteral("Saree / Cut"));
        // The reply grants edit and delete, but a row here is only a choice.
        QVERIFY(!f->find<QWidget>("edit_0"));
        QVERIFY(!f->find<QWidget>("delete_0"));
        // No row is marked as the current choice when the picker is opened without one.
        QVERIFY(!f->find<QWidget>("mark_0")->property("marked").toBool());
        picker->chooseRow(0);
        // The second call follows before the event loop has run, as with a quick double click. It
        // must be ignored, and the dialog must not delete itself inside the first call, or this
        // one would use a dead object.
        picker->chooseRow(0);
        QCOMPARE(opener.chosen, (QStringList{"3", "Saree / Cut"}));
        // Retried because the deletion comes later, once events are processed.
        QTRY_VERIFY(!alive);
    }

    void pickerEmptyList_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<bool>("messageShown");
        // With "0" the user may view the list, so the service's message explains why it is empty;
        // with "1" that message must stay hidden.
        QTest::newRow("view allowed") << "0" << true;
        QTest::newRow("view denied") << "1" << false;
    }
    void pickerEmptyList()
    {
        QFETCH(QString, view);
        QFETCH(bool, messageShown);
        f->open(new core::ui::PlaceholderPage("Opener"));
        Opener opener;
        f->fake().reply("users", "getKhataTypes",
                        {{"status", 1},
                         {"message", "No khata type found"},
                         {"arrData", QJsonArray{}},
                         {"arrPermissions", QJsonArray{QJsonObject{{"view_permission", view}}}}});
        f->nav()->pushPopup(new account::KhataTypeListingDialog(&opener), {});
        // Waits for the request before looking at the loader. Otherwise the loader could be seen
        // idle before loading began, and the checks below would run too early.
        QVERIFY(f->fake().waitForRequest("getKhataTypes"));
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        QCOMPARE(shown("noDataText"), messageShown);
        if (messageShown)
            QCOMPARE(f->find<QLabel>("noDataText")->text(), QStringLiteral("No khata type found"));
        else
            QVERIFY(f->find<QLabel>("permissionText")->text().isEmpty());
        click(f->find<QToolButton>("close"));
        QVERIFY(f->waitForTop("placeholder:Opener"));
        // Closing an empty picker must not call the opener, not even with empty strings.
        QVERIFY(opener.chosen.isEmpty());
    }

    void pickerAnswers_data()
    {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<QString>("top");
        QTest::newRow("refused") << FakeReply::json({{"status", 0}, {"message", "No access"}}) << false
                                 << "ShowInformation";
        QTest::newRow("session ended") << FakeReply::json({{"status", 2}}) << false << "placeholder:Login";
        QTest::newRow("HTTP 502") << FakeReply::raw("bad gateway", 502) << false << "ErrorScreen";
        // Scripted with a full list, so the offline page can come only from the connection check
        // and not from a bad reply.
        QTest::newRow("offline") << FakeReply::json(kKhataTypes) << true << "NoInternetConformationDialog";
    }
    void pickerAnswers()
    {
        QFETCH(FakeReply, reply);
        QFETCH(bool, offline);
        QFETCH(QString, top);
        f->open(new core::ui::PlaceholderPage("Opener"));
        Opener opener;
        f->fake().script("users", "getKhataTypes", reply);
        f->env().setOnline(!offline);
        f->nav()->pushPopup(new account::KhataTypeListingDialog(&opener), {});
        QVERIFY(f->waitForTop(top));
        // Being offline must be noticed before sending, hence no request at all in that row.
        QCOMPARE(f->fake().count("getKhataTypes"), offline ? 0 : 1);
        QVERIFY(!core::ui::LoaderController::instance().isLoading());
        QVERIFY(opener.chosen.isEmpty());
    }

    // The add-unit dialog: the same form, "fromSignUp" "0", and true to its opener.
    void addUnitSavesAndClosesWithTrue()
    {
        // Stored beforehand so that overwriting it would be noticed at the end.
        AppPreferences::setUnitName("Old Shed");
        f->open(new core::ui::PlaceholderPage("Units"));
        // A marker unlike either real outcome: true after a save, and an invalid QVariant after
        // closing without one.
        QVariant popped = "not closed";
        f->nav()->pushPopup(new account::AddUnitsDialog, {}, [&popped](const QVariant &v) { popped = v; });
        QVERIFY(f->waitForTop("AddUnitsDialog"));
        QCOMPARE(f->find<QLabel>("title")->text(), QStringLiteral("Units"));
        QVERIFY(chooseKhataType(0));
        unitEdit()->setFocus();
        // Only the first letter is raised, not that of each word: "  loom shed two " is sent as
        // "Loom shed two".
        QTest::keyClicks(unitEdit(), "  loom shed two ");
        f->fake().reply("users", "saveUnit", {{"status", 1}, {"unit_id", "40"}});
        click(f->find<QPushButton>("saveButton"));
        QVERIFY(f->waitForTop("placeholder:Units"));
        QCOMPARE(popped, QVariant(true));
        QCOMPARE(f->fake().last("saveUnit").fields,
                 (Fields{{"option", "saveUnit"}} + kSession +
                  Fields{{"name", "Loom shed two"}, {"khata_type", "1"}, {"fromSignUp", "0"}}));
        // Adding a unit does not change the current one.
        QCOMPARE(AppPreferences::getUnitId(), QStringLiteral("8"));
        QCOMPARE(AppPreferences::getUnitName(), QStringLiteral("Old Shed"));
    }

    void addUnitRefusedStaysOpenAndClosesWithoutValue()
    {
        f->open(new core::ui::PlaceholderPage("Units"));
        QVariant popped = "not closed";
        f->nav()->pushPopup(new account::AddUnitsDialog, {}, [&popped](const QVariant &v) { popped = v; });
        QVERIFY(f->waitForTop("AddUnitsDialog"));
        click(f->find<QPushButton>("saveButton"));
        QVERIFY(shown("unitNameErrorIcon") && shown("khataTypeErrorIcon"));
        // Checked before the picker is opened, since loading its list counts as a request as well.
        QCOMPARE(f->fake().count(), 0);

        QVERIFY(chooseKhataType(1));
        QTest::keyClicks(unitEdit(), "Main");
        // The delay of 100 ms leaves time for the second call to arrive while the first save is
        // still waiting.
        f->fake().script("users", "saveUnit",
                         FakeReply::json({{"status", 0}, {"message", "Unit name already exists"}}).after(100));
        // Fetched while the dialog is on top; once the message covers it, topAs() would be looking
        // at another page.
        auto *dialog = f->topAs<account::AddUnitsDialog>();
        click(f->find<QPushButton>("saveButton"));
        dialog->callSaveUnitsApiCall(); // a second press while the first is under way
        QVERIFY(f->waitForTop("ShowInformation"));
        QCOMPARE(f->fake().count("saveUnit"), 1);
        // The dialog has a loader of its own, and a refusal must hide it too, or the form would
        // stay covered after the message.
        QVERIFY(!dialog->findChild<QWidget *>("loader")->isVisible());
        f->nav()->pop();
        QVERIFY(f->waitForTop("AddUnitsDialog"));
        QCOMPARE(unitEdit()->text(), QStringLiteral("Main"));
        click(f->find<QToolButton>("close"));
        QVERIFY(f->waitForTop("placeholder:Units"));
        // The marker was a valid value, so this proves that the callback ran and was given
        // nothing. The opener can tell this from the true of a save.
        QVERIFY(!popped.isValid());
    }
};

// With Qt Widgets in use this creates a full QApplication, which the pages need before any widget
// can be built.
QTEST_MAIN(tst_UnitSetUp)
#include "tst_UnitSetUp.moc"
