/*
 * Runs the machine picker and the machine and shortage dialogs as live widgets against a scripted
 * service. The picker tests cover loading, refreshing, deleting and the beam-load check that comes
 * between a tap and the hand-back when the opener is "DailyCosting". The dialog tests cover which
 * input is accepted, the keys sent, and protection against double taps and repeated saves. As
 * opening the picker loads its list at once, openPicker() registers the list reply first; late
 * replies are used to look at a screen while a request is still open.
 */
#include "support/ScreenFixture.h"

#include "core/ui/fields/SearchField.h"
#include "support/SingleTapCheck.h"

#include "items/AddMachineDialog.h"
#include "items/AddShortageDialog.h"
#include "items/DailyMachineListingActivity.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

using namespace items;
using testsupport::FakeReply;

// The machine number picker with its beam-load check, and the machine dialog.
class tst_MachineScreens : public QObject
{
    Q_OBJECT
    ScreenFixture f;
    // A pick adds three entries: name, id and the opener's row number. {"M1", "11", "4"} is
    // therefore one pick, and a second one would make the list six long.
    QStringList handed;

    // Opens a picker with two named machines and a nameless one, all rights granted, and returns
    // once the second row is drawn. The result is a QPointer because the page is destroyed after a
    // hand-back, which the tests check with !p.
    QPointer<DailyMachineListingActivity> openPicker(const QString &tag, int row = 4)
    {
        f.fake->reply("users", "getMachines",
                      ScreenFixture::listReply({QJsonObject{{"machine_id", "11"}, {"name", "M1"}},
                                                QJsonObject{{"machine_id", "12"}, {"name", "M2"}},
                                                QJsonObject{{"machine_id", "13"}, {"name", ""}}},
                                               {ScreenFixture::rights("0", "0", "0", "0")}));
        auto *p = new DailyMachineListingActivity(
            [this](const QString &n, const QString &id, int r) { handed << n << id << QString::number(r); }, row, tag);
        f.nav->push(p);
        // On failure QTRY_VERIFY executes a bare return, which does not compile in a function that
        // returns a value. The lambda gives it a void scope; a failure leaves only the lambda, and
        // the page is still returned.
        [&] { QTRY_VERIFY(f.find<QWidget>("row_1")); }();
        return p;
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(f.start());
        handed.clear();
    }
    void cleanup() { f.stop(); }

    // openPicker() has waited for row_1, so the list is already drawn and the absence of row_2 is
    // not a matter of timing.
    void listRequestAndNamelessRows()
    {
        auto p = openPicker(QString());
        QCOMPARE(f.fake->last("getMachines").keys(),
                 (QStringList{"option", "deviceType", "deviceId", "userId", "sessionToken", "company_id", "appVersion",
                              "searchText", "unit_id"}));
        QVERIFY(!f.find<QWidget>("row_2")); // a machine without a name is not drawn
        QVERIFY(!f.find<QLabel>("noDataText")->isVisibleTo(p));
    }

    void pullDownRefreshes()
    {
        auto p = openPicker(QString());
        // Holds back the answer to the refresh so that the indicator can be seen before the list
        // changes.
        f.fake->script("users", "getMachines",
                       testsupport::FakeReply::json(ScreenFixture::listReply({}, {})).after(200));
        p->frame()->searchField()->edit()->setText(QStringLiteral("M1"));
        const int before = f.fake->count("getMachines");
        ScreenFixture::drag(ScreenFixture::listArea(p), 120);
        QVERIFY(f.find<QWidget>("refreshIndicator")->isVisibleTo(p));
        QTRY_COMPARE(f.fake->count("getMachines"), before + 1);
        // The field holds "M1", yet the refresh asks for the full list with an empty search text.
        QCOMPARE(f.fake->last("getMachines").value("searchText"), QString());
        QVERIFY(!core::ui::LoaderController::instance().isLoading());
        QVERIFY(handed.isEmpty());
    }

    // The row disappears as soon as the delete is confirmed by the service, and the list is then
    // reloaded without the global loader.
    void deleteDropsTheRowThenReloads()
    {
        auto p = openPicker(QString());
        f.fake->reply("users", "deleteMachine", QJsonObject{{"status", 1}, {"message", "Deleted"}});
        f.fake->script("users", "getMachines",
                       testsupport::FakeReply::json(ScreenFixture::listReply({}, {})).after(300));
        ScreenFixture::click(f.find<QWidget>("delete_0"));
        ScreenFixture::click(f.find<QPushButton>("confirmButton"));
        QVERIFY(f.fake->waitForRequest("deleteMachine"));
        QCOMPARE(f.fake->last("deleteMachine").keys(),
                 (QStringList{"option", "deviceType", "deviceId", "userId", "sessionToken", "appVersion", "company_id",
                              "machine_id", "unit_id"}));
        QCOMPARE(f.fake->last("deleteMachine").value("machine_id"), QStringLiteral("11"));
        // The picker held three rows, counting the undrawn nameless one, so two are left after the
        // delete. The reload would bring none and is delayed by 300 ms, so this count can only
        // come from removing the row locally.
        QTRY_COMPARE(p->rows().size(), 2);
        QCOMPARE(p->rows().constFirst().machineId, QStringLiteral("12"));
        QVERIFY(f.fake->waitForRequest("getMachines", 2));
        QVERIFY(!core::ui::LoaderController::instance().isLoading());
    }

    // Without the "DailyCosting" tag a tap hands the machine back directly, and no beam-load
    // request is sent.
    void otherOpenersPickAtOnce()
    {
        auto p = openPicker(QString(), 0);
        ScreenFixture::click(f.find<QWidget>("rowName_1"));
        QCOMPARE(handed, (QStringList{"M2", "12", "0"}));
        QCOMPARE(f.fake->count("getMachineMeterProductionData"), 0);
        QTRY_VERIFY(!p);
    }

    // Only isBhidan "1" passes without a question. For "0" the user has to choose, and a reply
    // that lacks the key is treated in the same way.
    void beamLoadCheck_data()
    {
        QTest::addColumn<QString>("isBhidan");
        QTest::addColumn<int>("button"); // -1 none, 0 Cancel, 1 Proceed
        QTest::addColumn<bool>("handedBack");
        QTest::newRow("loaded") << "1" << -1 << true;
        QTest::newRow("not loaded, cancel") << "0" << 0 << false;
        QTest::newRow("not loaded, proceed") << "0" << 1 << true;
        QTest::newRow("no answer key, proceed") << "" << 1 << true;
    }
    void beamLoadCheck()
    {
        QFETCH(QString, isBhidan);
        QFETCH(int, button);
        QFETCH(bool, handedBack);
        QJsonObject reply{{"status", 1}, {"message", ""}};
        // An empty column value stands for a reply without the key, so the key is left out instead
        // of being sent empty.
        if (!isBhidan.isEmpty())
            reply.insert("isBhidan", isBhidan);
        f.fake->reply("users", "getMachineMeterProductionData", reply);
        auto p = openPicker(QStringLiteral("DailyCosting"));
        ScreenFixture::click(f.find<QWidget>("rowName_0"));
        QVERIFY(f.fake->waitForRequest("getMachineMeterProductionData"));
        const auto r = f.fake->last("getMachineMeterProductionData");
        QCOMPARE(r.keys(),
                 (QStringList{"option", "userId", "deviceType", "deviceId", "sessionToken", "company_id", "appVersion",
                              "machine_id", "unit_id"}));
        QCOMPARE(r.value("machine_id"), QStringLiteral("11"));
        if (button >= 0) {
            QTRY_VERIFY(f.find<QPushButton>(QStringLiteral("alertButton_%1").arg(button)));
            QCOMPARE(f.find<QWidget>("choiceAlert")->findChild<QLabel *>("title")->text(),
                     QStringLiteral("You are trying to enter machine which is not available in Beam Load."));
            ScreenFixture::click(f.find<QPushButton>(QStringLiteral("alertButton_%1").arg(button)));
        }
        if (handedBack) {
            // The "4" is the default row of openPicker(), returned to the opener as it was given.
            QTRY_COMPARE(handed, (QStringList{"M1", "11", "4"}));
            QTRY_VERIFY(!p);
        } else {
            // After Cancel nothing is supposed to happen, so there is no event to wait for. The
            // pause gives a late hand-back the chance to show up before the checks.
            testsupport::waitPastDoubleTap();
            QVERIFY(handed.isEmpty());
            QVERIFY(p);
        }
    }

    // The alert opens with the focus on Proceed, so Return alone confirms it. The test waits for
    // that focus instead of setting it.
    void proceedByEnter()
    {
        f.fake->reply("users", "getMachineMeterProductionData", QJsonObject{{"status", 1}, {"isBhidan", "0"}});
        openPicker(QStringLiteral("DailyCosting"));
        ScreenFixture::click(f.find<QWidget>("rowName_0"));
        QTRY_VERIFY(f.find<QPushButton>("alertButton_1") && f.find<QPushButton>("alertButton_1")->hasFocus());
        QTest::keyClick(f.find<QPushButton>("alertButton_1"), Qt::Key_Return);
        QTRY_COMPARE(handed, (QStringList{"M1", "11", "4"}));
    }

    // The first tap asks about M1 and would be answered "1", which hands back at once, but only
    // after 300 ms. The second tap asks about M2 and gets "0" immediately, which opens the alert.
    // Proceed must then hand back M2, and M1 must not appear at all.
    void beamLoadAnswersForTheMachineAsked()
    {
        auto p = openPicker(QStringLiteral("DailyCosting"));
        // The first machine's answer comes late; the second tap is the one in force.
        f.fake->script("users", "getMachineMeterProductionData",
                       FakeReply::json(QJsonObject{{"status", 1}, {"isBhidan", "1"}}).after(300));
        ScreenFixture::click(f.find<QWidget>("rowName_0"));
        // M1's request has to arrive before the next reply is scripted, so that the late answer
        // belongs to M1 and the quick one to M2.
        QVERIFY(f.fake->waitForRequest("getMachineMeterProductionData"));
        f.fake->script("users", "getMachineMeterProductionData",
                       FakeReply::json(QJsonObject{{"status", 1}, {"isBhidan", "0"}}));
        ScreenFixture::click(f.find<QWidget>("rowName_1"));
        QTRY_VERIFY(f.find<QPushButton>("alertButton_1"));
        QTest::qWait(400); // the stale answer for M1 arrives and must hand nothing back
        QVERIFY(handed.isEmpty());
        ScreenFixture::click(f.find<QPushButton>("alertButton_1"));
        QTRY_COMPARE(handed, (QStringList{"M2", "12", "4"}));
        QTRY_VERIFY(!p);
    }

    // Text that is empty, blank or made up of zeros is refused. A zero followed by something else
    // is fine, and only outer blanks are removed: " 07 " is sent as "07" with its leading zero,
    // and "L 12" keeps its inner blank.
    void dialogValidation_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent"); // empty: refused
        QTest::newRow("empty") << "create"
                               << ""
                               << "";
        QTest::newRow("blanks") << "create"
                                << "   "
                                << "";
        QTest::newRow("zeros") << "create"
                               << "00"
                               << "";
        QTest::newRow("zero and letter") << "create"
                                         << "0A"
                                         << "0A";
        QTest::newRow("trimmed") << "create"
                                 << " 07 "
                                 << "07";
        QTest::newRow("edit") << "Edit"
                              << "L 12"
                              << "L 12";
    }
    void dialogValidation()
    {
        QFETCH(QString, mode);
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        // Counts the calls of the dialog's callback, which tells the opener to reload its list.
        int reloads = 0;
        f.fake->reply("users", "saveMachine", QJsonObject{{"status", 1}});
        f.fake->reply("users", "editMachine", QJsonObject{{"status", 1}});
        // The id "12" is passed in both modes, but only Edit sends it; the key list expected for a
        // new machine has no machineId.
        QPointer<AddMachineDialog> d = new AddMachineDialog(
            [&] { ++reloads; },
            {QStringLiteral("12"), QString(), mode == "Edit" ? MachineDialogMode::Edit : MachineDialogMode::Create});
        core::Navigator::PopupOptions o;
        o.animate = false;
        f.nav->pushPopup(d, o);
        QTest::keyClicks(f.find<QLineEdit>("machineNumber"), typed);
        ScreenFixture::click(f.find<QPushButton>("save"));
        const QString option = mode == "Edit" ? "editMachine" : "saveMachine";
        // A refused number shows the error icon and sends no request. The next character typed
        // takes the icon away again, without another save.
        if (sent.isEmpty()) {
            QTRY_VERIFY(f.find<QWidget>("machineNumberErrorIcon")->isVisibleTo(d));
            QVERIFY(f.fake->staysAt(option, 0));
            QCOMPARE(f.find<QLabel>("machineNumberError")->text(), QStringLiteral("Please enter valid machine number"));
            QTest::keyClicks(f.find<QLineEdit>("machineNumber"), "5");
            QVERIFY(!f.find<QWidget>("machineNumberErrorIcon")->isVisibleTo(d));
            return;
        }
        QVERIFY(f.fake->waitForRequest(option));
        const auto r = f.fake->last(option);
        QCOMPARE(r.value("name"), sent);
        if (mode == "Edit") {
            // The two operations order their keys differently: editMachine has option in fifth
            // place, saveMachine has it first.
            QCOMPARE(r.keys(),
                     (QStringList{"deviceType", "deviceId", "sessionToken", "userId", "option", "company_id", "name",
                                  "appVersion", "machineId", "unit_id"}));
            QCOMPARE(r.value("machineId"), QStringLiteral("12"));
        } else {
            QCOMPARE(r.keys(),
                     (QStringList{"option", "userId", "deviceType", "deviceId", "sessionToken", "name", "company_id",
                                  "appVersion", "unit_id"}));
        }
        // A successful save closes and destroys the dialog and calls the callback exactly once.
        QTRY_VERIFY(!d);
        QCOMPARE(reloads, 1);
    }

    // The close icon, the save button and the error icon of the machine and shortage dialogs take
    // single taps only: a double tap closes, saves and toggles nothing.
    void doubleTapDoesNothing_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("control");
        QTest::newRow("machine: close") << "machine"
                                        << "close";
        QTest::newRow("machine: save") << "machine"
                                       << "save";
        QTest::newRow("machine: error icon") << "machine"
                                             << "machineNumberErrorIcon";
        QTest::newRow("shortage: close") << "shortage"
                                         << "close";
        QTest::newRow("shortage: save") << "shortage"
                                        << "save";
        QTest::newRow("shortage: error icon") << "shortage"
                                              << "shortageErrorIcon";
    }
    void doubleTapDoesNothing()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, control);
        const bool machine = dialog == QLatin1String("machine");
        const QString option = machine ? "saveMachine" : "addShortage";
        // Status 0 is a refusal, after which the dialog stays open. The save button thus remains
        // available while its taps are counted.
        f.fake->reply("users", option, QJsonObject{{"status", 0}, {"message", "Exists"}});
        f.nav->push(new QWidget);
        QWidget *d = machine ? static_cast<QWidget *>(new AddMachineDialog({}, AddMachineArgs{}))
                             : static_cast<QWidget *>(new AddShortageDialog({}, {}));
        f.nav->pushPopup(d, {});
        const QString field = machine ? "machineNumber" : "shortage";
        // Taken with the dialog already open, so that closing it raises the close counter from 0
        // to 1.
        const int routes = f.nav->depth();
        // The counter for the close icon, replaced below for the other two controls. It captures
        // by value what it needs besides the fixture.
        std::function<int()> acted = [this, routes] { return routes - f.nav->depth(); };
        if (control == QLatin1String("save")) {
            QTest::keyClicks(f.find<QLineEdit>(field), machine ? "L1" : "12");
            acted = [this, option] { return f.fake->count(option); };
        } else if (control.endsWith(QLatin1String("ErrorIcon"))) {
            // The error has to be showing before its icon can be tapped. The shortage dialog
            // reports "1." while it is being typed, whereas the machine dialog reports "00" only
            // when Save is pressed.
            QTest::keyClicks(f.find<QLineEdit>(field), machine ? "00" : "1.");
            if (machine)
                ScreenFixture::click(f.find<QPushButton>("save"));
            QTRY_VERIFY(f.find<QWidget>(field + "Error")->isVisibleTo(d));
            // Tapping the icon shows or hides the error text, so each change of that label's
            // visibility counts as one action.
            acted = testsupport::visibilityChanges(f.find<QWidget>(field + "Error"));
        }
        testsupport::singleTapsOnly(f.find<QWidget>(control), acted);
    }

    void filterRefusesLongAndOddText()
    {
        auto *d = new AddMachineDialog({}, AddMachineArgs{});
        f.nav->pushPopup(d, {});
        auto *e = f.find<QLineEdit>("machineNumber");
        // The hyphen is dropped and the rest is cut off at ten characters: "AB" plus "12345678"
        // fills the field, and the final "901" is ignored.
        QTest::keyClicks(e, "AB-12345678901");
        QCOMPARE(e->text(), QStringLiteral("AB12345678"));
    }

    // Return, the save button and Ctrl+S all start a save. Fired one after another while the first
    // request waits 200 ms for its answer, they must result in a single request.
    void oneSavePerAction()
    {
        f.fake->script("users", "saveMachine",
                       FakeReply::json(QJsonObject{{"status", 0}, {"message", "Exists"}}).after(200));
        // The name is filled in from the start, so the dialog can be saved without typing.
        auto *d = new AddMachineDialog({}, {QString(), QStringLiteral("L1")});
        f.nav->pushPopup(d, {});
        auto *e = f.find<QLineEdit>("machineNumber");
        e->setFocus();
        QTest::keyClick(e, Qt::Key_Return);
        ScreenFixture::click(f.find<QPushButton>("save"));
        ScreenFixture::ctrl(Qt::Key_S, e);
        QVERIFY(f.fake->waitForRequest("saveMachine"));
        testsupport::waitPastDoubleTap();
        QVERIFY(f.fake->staysAt("saveMachine", 1, 300));
        // After the refusal the dialog saves again.
        d->saveMachine();
        // A second request shows that the block on further saves ends with the refusal and does
        // not last for the life of the dialog.
        QVERIFY(f.fake->waitForRequest("saveMachine", 2));
    }
};

QTEST_MAIN(tst_MachineScreens)
#include "tst_MachineScreens.moc"
