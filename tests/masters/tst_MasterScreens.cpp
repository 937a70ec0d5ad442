/*
 * Drives the master screens through their real widgets while a fake server answers: a test queues
 * a reply under its option name, pushes a screen, clicks or types, then compares what is shown and
 * the request that went out. A reply has to be queued before the action that sends its request.
 * Widgets are looked up by object name, where row parts end in the row's index. The fixture is one
 * shared member, started before and stopped after a test function or data row, and the absolute
 * request counts compared below rely on that fresh start.
 */
#include "support/ScreenFixture.h"

#include "core/nav/ScreenRegistry.h"
#include "core/ui/fields/ErrorField.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/lists/PickerScreen.h"
#include "core/ui/fields/SearchField.h"
#include "core/ui/theme/Theme.h"
#include "items/AddMachineDialog.h"
#include "support/SingleTapCheck.h"
#include "items/ItemMasterMainActivity.h"
#include "masters/MachineMasterMainActivity.h"
#include "masters/MachineNumberScreen.h"
#include "masters/ManageCodesListing.h"
#include "masters/MasterModels.h"
#include "masters/UpdateCodes.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace masters;
using items::ItemMasterMainActivity;
using items::YarnMasterMainActivity;
using testsupport::FakeReply;

// The machine master with its multiple machines page, the item and yarn masters, and the code
// series with their editor.
class tst_MasterScreens : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // The id and the flag go in as JSON strings, since the tests compare request values as text.
    // The id given here is the one the edit and delete tests expect to be sent back.
    static QJsonObject machine(const QString &id, const QString &name)
    {
        return QJsonObject{{"machine_id", id}, {"name", name}, {"isBhidan", "0"}};
    }

    // Opens the master on two machines, ids 11 and 12, and returns once both rows are in, so
    // callers may click row widgets at once. The default rights of four "0" grant everything used
    // here; a "1" withholds. The QPointer turns null if the screen is destroyed, which
    // multipleMachines checks at its end.
    QPointer<MachineMasterMainActivity> openMachines(const QJsonObject &rights = ScreenFixture::rights("0", "0", "0",
                                                                                                       "0"))
    {
        f.fake->reply("users", "getMachines",
                      ScreenFixture::listReply({machine("11", "L1"), machine("12", "L2")}, {rights}));
        auto *m = new MachineMasterMainActivity;
        f.nav->push(m);
        // QTRY_COMPARE expands to a plain return on failure, which does not compile in a function
        // that returns a value. The void lambda gives it something to return from.
        [&] { QTRY_COMPARE(m->rows().size(), 2); }();
        return m;
    }

    // Code and module name are the same for all series; the listing tests tell rows apart by id,
    // module id and prefix. No "sufix" is set, so the editor has to cope with a row that lacks it.
    static QJsonObject series(const QString &id, const QString &module, const QString &prefix)
    {
        return QJsonObject{{"codeId", id},
                           {"code", "0007"},
                           {"prefix", prefix},
                           {"module_id", module},
                           {"module_name", "Warping Orders"}};
    }

private Q_SLOTS:
    // The screens ask the registry for the dialog by name, so the name must be registered before a
    // test clicks add or edit. Once for the whole class is enough.
    void initTestCase()
    {
        // The composition root's machine dialog.
        core::ScreenRegistry::add("AddMachineDialog", [](const items::AddMachineArgs &a) -> QWidget * {
            return new items::AddMachineDialog({}, a);
        });
    }
    // A QVERIFY that fails in init() keeps the test function itself from running, so no test goes
    // on without a started fixture.
    void init() { QVERIFY(f.start()); }
    void cleanup() { f.stop(); }

    // Two searches overlap and their replies arrive in reverse order: "O" is answered after 400
    // ms, "N" at once. The rows must follow the search sent last, not the reply that came last.
    void machineSearchDropsTheOlderReply()
    {
        auto m = openMachines();
        // Queued directly before its own call so that the search for "O" takes the delayed reply
        // and the search for "N" the next one.
        f.fake->script("users", "getMachines",
                       FakeReply::json(ScreenFixture::listReply({machine("21", "Old")}, {})).after(400));
        m->callGetMachineListingApiFunction(true, "O");
        f.fake->script("users", "getMachines", FakeReply::json(ScreenFixture::listReply({machine("31", "New")}, {})));
        m->callGetMachineListingApiFunction(true, "N");
        QTRY_COMPARE(m->rows().constFirst().machineId, QStringLiteral("31"));
        QTest::qWait(500); // the older search's answer comes 400 ms late and must NOT replace the rows
        QCOMPARE(m->rows().constFirst().machineId, QStringLiteral("31"));
        // Shows that the second search went out with its own text and was not swallowed while the
        // first was still open.
        QCOMPARE(f.fake->last("getMachines").value("searchText"), QStringLiteral("N"));
    }

    void addChoiceAndCtrlI()
    {
        auto m = openMachines();
        // The toggle carries the plus icon and "Add", then the close icon and "Close".
        auto *toggle = f.find<QPushButton>("addButton");
        // QIcon has no comparison operator, so both icons are drawn at the same size and their
        // pixels are compared.
        const auto drawn = [](const QIcon &i) { return i.pixmap(QSize(24, 24)).toImage(); };
        QCOMPARE(toggle->text(), QStringLiteral("Add"));
        QCOMPARE(drawn(toggle->icon()), drawn(core::ui::icon("add", Qt::white)));
        ScreenFixture::click(toggle);
        QCOMPARE(toggle->text(), QStringLiteral("Close"));
        QCOMPARE(drawn(toggle->icon()), drawn(core::ui::icon("close", Qt::white)));
        // isVisibleTo(m) asks whether the button would show if m were shown, so the answer does
        // not hang on the state of the window around it.
        QVERIFY(f.find<QPushButton>("single")->isVisibleTo(m));
        QVERIFY(f.find<QPushButton>("multiple")->isVisibleTo(m));
        ScreenFixture::click(f.find<QPushButton>("single"));
        QTRY_VERIFY(f.find<QWidget>("AddMachineDialog"));
        QVERIFY(!m->choiceShown());
        f.nav->pop();
        QTRY_VERIFY(!f.find<QWidget>("AddMachineDialog"));
        ScreenFixture::ctrl(Qt::Key_I, m);
        QTRY_VERIFY(f.find<QWidget>("AddMachineDialog"));
    }

    // A row's edit icon opens the machine dialog on that machine, and its save renames that id.
    void editIconOpensTheEditDialog()
    {
        auto m = openMachines();
        // Row 0 is the machine with id 11 and name "L1", which the checks on the title field and
        // the sent id build on.
        ScreenFixture::click(f.find<QWidget>("edit_0"));
        QTRY_VERIFY(f.find<QWidget>("AddMachineDialog"));
        auto *dialog = f.find<QWidget>("AddMachineDialog");
        QCOMPARE(dialog->findChild<QLabel *>("title")->text(), QStringLiteral("Edit Machine Number"));
        auto *name = dialog->findChild<QLineEdit *>("machineNumber");
        QVERIFY(name);
        QCOMPARE(name->text(), QStringLiteral("L1"));
        f.fake->reply("users", "editMachine", QJsonObject{{"status", 1}});
        // The typed text must replace the old name. Without the selection the keys would be added
        // to "L1" instead.
        name->selectAll();
        QTest::keyClicks(name, "L9");
        ScreenFixture::click(dialog->findChild<QPushButton *>("save"));
        QVERIFY(f.fake->waitForRequest("editMachine"));
        const auto sent = f.fake->last("editMachine");
        QCOMPARE(sent.value("machineId"), QStringLiteral("11"));
        QCOMPARE(sent.value("name"), QStringLiteral("L9"));
        // An edit must go out as editMachine alone; a saveMachine request here would mean the
        // dialog had taken the add path.
        QCOMPARE(f.fake->count("saveMachine"), 0);
        QTRY_VERIFY(!f.find<QWidget>("AddMachineDialog"));
    }

    // The fourth right is "1" here, which withholds adding: the button exists but is hidden, and
    // the shortcut must obey the same right as the button.
    void ctrlIFollowsTheRights()
    {
        auto m = openMachines(ScreenFixture::rights("0", "0", "0", "1"));
        QVERIFY(!f.find<QWidget>("addButton")->isVisibleTo(m));
        ScreenFixture::ctrl(Qt::Key_I, m);
        QTest::qWait(30); // nothing may open: there is nothing to wait on but the time
        QVERIFY(!f.find<QWidget>("AddMachineDialog"));
    }

    // Walks one page through three saves: one refused on the spot for a bad row, one answered with
    // names that exist already, and one that succeeds. The typed rows must survive the first two,
    // since the later steps go on from them.
    void multipleMachines()
    {
        auto m = openMachines();
        ScreenFixture::click(f.find<QPushButton>("addButton"));
        ScreenFixture::click(f.find<QPushButton>("multiple"));
        QTRY_VERIFY(f.find<MachineNumberScreen>("MachineNumberScreen"));
        auto *page = f.find<MachineNumberScreen>("MachineNumberScreen");
        QCOMPARE(page->rowCount(), 1);
        QCOMPARE(page->row(0)->findChild<QLabel *>("rowLabel")->text(), QStringLiteral("Machine Number 1"));
        // A lone row offers no removal, in line with removeField, which keeps the last row.
        QVERIFY(!page->row(0)->findChild<QWidget *>("removeRow")->isVisibleTo(page));
        QTest::keyClicks(page->row(0)->edit(), "12");
        // Return in the last field adds a row, as the "addMore" button does below.
        QTest::keyClick(page->row(0)->edit(), Qt::Key_Return);
        QCOMPARE(page->rowCount(), 2);
        // "000" is the entry that must be refused, while " 0012 " in the next row is valid. The
        // error icon therefore belongs on row 1 and not on row 0.
        QTest::keyClicks(page->row(1)->edit(), "000");
        ScreenFixture::click(f.find<QPushButton>("addMore"));
        QTest::keyClicks(page->row(2)->edit(), " 0012 ");
        ScreenFixture::click(f.find<QPushButton>("save"));
        QVERIFY(page->row(1)->iconShown());
        QVERIFY(!page->row(0)->iconShown());
        // One refused row holds back the whole save, including the valid rows.
        QVERIFY(f.fake->staysAt("addMultipleMachine", 0));

        // Names the unit has: listed, the page stays as typed.
        page->row(1)->setText("14");
        // The 100 ms delay keeps the first save open while the second click arrives, so the count
        // of one further down really tests the guard against a double save.
        f.fake->script(
            "users", "addMultipleMachine",
            FakeReply::json(QJsonObject{{"status", 1}, {"machineExists", "12,14,"}, {"alreadyExists", "Already exist"}})
                .after(100));
        ScreenFixture::click(f.find<QPushButton>("save"));
        ScreenFixture::click(f.find<QPushButton>("save")); // inert while saving
        QVERIFY(f.fake->waitForRequest("addMultipleMachine"));
        const auto r = f.fake->last("addMultipleMachine");
        // The list is compared in order, so moving a key within the form fails here just as a
        // missing key does.
        QCOMPARE(r.keys(),
                 (QStringList{"option", "userId", "deviceType", "deviceId", "sessionToken", "jsonData", "company_id",
                              "appVersion", "unit_id"}));
        // The rows go out in page order. " 0012 " loses its spaces but keeps its zeros, so it
        // stays a different name from "12".
        QCOMPARE(r.value("jsonData"),
                 QStringLiteral("{\"machine\":[{\"name\":\"12\"},{\"name\":\"14\"},{\"name\":\"0012\"}]}"));
        QTRY_VERIFY(f.find<QWidget>("duplicatesDialog"));
        QCOMPARE(f.find<QLabel>("alreadyExists")->text(), QStringLiteral("Already exist"));
        // The name is read from the property as well as from the label's text, so the value and
        // its display are checked apart.
        QCOMPARE(f.find<QLabel>("duplicate_0")->property("name").toString(), QStringLiteral("12"));
        QCOMPARE(f.find<QLabel>("duplicate_0")->text(), QStringLiteral("12"));
        QCOMPARE(f.find<QLabel>("duplicateIcon_0")->pixmap().toImage(),
                 core::ui::iconPixmap("error_outline", 20, core::ui::colour(core::ui::Colour::Error)).toImage());
        QVERIFY(f.find<QLabel>("duplicateIcon_2"));
        QCOMPARE(f.find<QLabel>("duplicate_1")->property("name").toString(), QStringLiteral("14"));
        // The reply "12,14," splits at its commas into "12", "14" and an empty last part. The
        // dialog keeps that part as a third entry with an icon and an empty name.
        QCOMPARE(f.find<QLabel>("duplicate_2")->property("name").toString(), QString());
        QCOMPARE(f.fake->count("addMultipleMachine"), 1);
        ScreenFixture::click(f.find<QPushButton>("closeDuplicates"));
        QTRY_VERIFY(!f.find<QWidget>("duplicatesDialog"));
        QCOMPARE(page->rowCount(), 3);

        // A save without duplicates closes the page and the master reloads.
        const int lists = f.fake->count("getMachines");
        f.fake->reply("users", "addMultipleMachine", QJsonObject{{"status", 1}, {"machineExists", ""}});
        ScreenFixture::click(f.find<QPushButton>("save"));
        QTRY_VERIFY(!f.find<QWidget>("MachineNumberScreen"));
        // The count was taken before the save, so a list request from the opening cannot satisfy
        // this wait; it takes a new one.
        QVERIFY(f.fake->waitForRequest("getMachines", lists + 1));
        // Still set, so closing the page left the master beneath it alive.
        QVERIFY(m);
    }

    // Labels follow the position, index plus one. With three rows and "C" in the last, removing
    // row 0 moves "C" to index 1, and its label must change from 3 to 2.
    void removeRowsRenumbers()
    {
        auto *page = new MachineNumberScreen;
        f.nav->push(page);
        page->addNewField();
        page->addNewField();
        page->row(2)->setText("C");
        page->removeField(0);
        QCOMPARE(page->rowCount(), 2);
        QCOMPARE(page->row(1)->text(), QStringLiteral("C"));
        QCOMPARE(page->row(1)->findChild<QLabel *>("rowLabel")->text(), QStringLiteral("Machine Number 2"));
        page->removeField(0);
        // One row is left after the call before, so this one must change nothing.
        page->removeField(0); // the last row stays
        QCOMPARE(page->rowCount(), 1);
    }

    void itemAndYarnMasters_data()
    {
        QTest::addColumn<bool>("yarn");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("belongsTo");
        QTest::newRow("items") << false << "Item Master"
                               << "1";
        QTest::newRow("yarns") << true << "Yarn Master"
                               << "2";
    }
    // One script serves both masters, since they ask for the same list and differ in
    // item_belongs_to, the title and how the add dialog opens.
    void itemAndYarnMasters()
    {
        QFETCH(bool, yarn);
        QFETCH(QString, title);
        QFETCH(QString, belongsTo);
        f.fake->reply("users", "getItemNames",
                      ScreenFixture::listReply({QJsonObject{{"itemId", "5"}, {"item_name", "cotton"}}},
                                               {ScreenFixture::rights("0", "0", "0", "0")}));
        // Both arms of the conditional must have one type, so the two screen pointers are cast to
        // their common base.
        QWidget *screen = yarn ? static_cast<QWidget *>(new YarnMasterMainActivity)
                               : static_cast<QWidget *>(new ItemMasterMainActivity);
        f.nav->push(screen);
        QVERIFY(f.fake->waitForRequest("getItemNames"));
        QCOMPARE(f.fake->last("getItemNames").value("item_belongs_to"), belongsTo);
        QCOMPARE(f.find<QLabel>("title")->text(), title);
        QTRY_VERIFY(f.find<QWidget>("rowName_0"));
        // The badge is the first letter of the name with its case kept: "cotton" gives "c", not
        // "C".
        QCOMPARE(f.find<QLabel>("badge_0")->text(), QStringLiteral("c"));
        const int depth = f.nav->depth();
        ScreenFixture::click(f.find<QWidget>("rowName_0")); // a tap on a row does nothing
        // A tap may take effect with a delay while a second tap is still possible, so the depth is
        // compared after that time has passed.
        testsupport::waitPastDoubleTap();
        QCOMPARE(f.nav->depth(), depth);
        ScreenFixture::ctrl(Qt::Key_I, screen);
        QTRY_VERIFY(f.find<QWidget>("AddItemDialog"));
        // The yarn master opens the dialog as a popup and the item master as a page, hence the
        // comparison with the flag itself.
        QCOMPARE(f.nav->isPopup(f.find<QWidget>("AddItemDialog")), yarn);
    }

    // The listing shows series of module 53 and leaves out module 47. A card has two targets, the
    // edit icon and the rest, which open the same editor in different ways.
    void codeSeriesListing()
    {
        f.fake->reply(
            "users", "getCodeSeries",
            ScreenFixture::listReply({series("1", "53", "WO"), series("2", "47", "BM"), series("3", "53", "WX")},
                                     {ScreenFixture::rights("1", "0", "1", "0")}));
        auto *l = new ManageCodesListing;
        f.nav->push(l);
        QVERIFY(f.fake->waitForRequest("getCodeSeries"));
        QCOMPARE(f.fake->last("getCodeSeries").keys(),
                 (QStringList{"option", "userId", "deviceType", "deviceId", "sessionToken", "company_id", "unit_id",
                              "appVersion"}));
        // Row names keep the index from the reply, so the series left out makes a gap: row_0 and
        // row_2 exist, row_1 does not.
        QTRY_VERIFY(f.find<QWidget>("row_2"));
        QVERIFY(!f.find<QWidget>("row_1")); // another module's series takes no room
        QCOMPARE(f.find<QLabel>("prefix_2")->text(), QStringLiteral("WX"));
        QVERIFY(!f.find<QWidget>("delete_0"));

        // The edit icon: the editor as a dialog with the row's module id.
        f.fake->reply("users", "updateCodeSeries", QJsonObject{{"status", 1}});
        ScreenFixture::click(f.find<QWidget>("edit_0"));
        QTRY_VERIFY(f.find<UpdateCodes>("UpdateCodes"));
        QVERIFY(f.nav->isPopup(f.find<QWidget>("UpdateCodes")));
        ScreenFixture::click(f.find<QPushButton>("update"));
        QVERIFY(f.fake->waitForRequest("updateCodeSeries"));
        const auto r = f.fake->last("updateCodeSeries");
        // The editor's form is the listing's form followed by the five fields of the series, in
        // this order.
        QCOMPARE(r.keys(),
                 (QStringList{"option", "userId", "deviceType", "deviceId", "sessionToken", "company_id", "unit_id",
                              "appVersion", "code", "prefix", "sufix", "codeId", "module_id"}));
        QCOMPARE(r.value("module_id"), QStringLiteral("53"));
        // The row came without a suffix. The key is still sent, as the list above shows, with an
        // empty value.
        QCOMPARE(r.value("sufix"), QString());
        // The first request was the opening; the second is the reload that a successful update
        // sets off.
        QVERIFY(f.fake->waitForRequest("getCodeSeries", 2));

        // The rest of the card: the editor as a page.
        ScreenFixture::click(f.find<QWidget>("row_0"));
        QTRY_VERIFY(f.find<UpdateCodes>("UpdateCodes"));
        QVERIFY(!f.nav->isPopup(f.find<QWidget>("UpdateCodes")));
    }

    // The second right is "1", which withholds editing. The card still appears, but a tap on it
    // must not open the editor.
    void codeSeriesWithoutTheEditRight()
    {
        f.fake->reply("users", "getCodeSeries",
                      ScreenFixture::listReply({series("1", "53", "WO")}, {ScreenFixture::rights("0", "1", "0", "0")}));
        auto *l = new ManageCodesListing;
        f.nav->push(l);
        QTRY_VERIFY(f.find<QWidget>("row_0"));
        ScreenFixture::click(f.find<QWidget>("row_0"));
        testsupport::waitPastDoubleTap();
        QVERIFY(!f.find<QWidget>("UpdateCodes"));
    }

    // The prefix is two spaces, which counts as empty. The refusal must come before a request is
    // sent and must leave neither the saving flag nor the loader on.
    void updateCodesRefusesEmptyFieldsAndStaysUsable()
    {
        auto *d = new UpdateCodes({"1", "0007", "  ", "S", "53", {}});
        f.nav->pushPopup(d, {});
        ScreenFixture::click(f.find<QPushButton>("update"));
        QTRY_VERIFY(f.find<QWidget>("ShowInformation"));
        QCOMPARE(f.find<QLabel>("informationMessage")->text(), QStringLiteral("Prefix can't be null"));
        QCOMPARE(f.fake->count("updateCodeSeries"), 0);
        QVERIFY(!d->saving());
        // The loader is one shared instance, so a state left on here would reach beyond this
        // dialog.
        QVERIFY(!core::ui::LoaderController::instance().isLoading());
    }

    // Status 7 stands for an answer other than success: the dialog stays open, stops saving and
    // can be used again.
    void updateCodesOneSaveAndOtherStatus()
    {
        f.fake->script("users", "updateCodeSeries", FakeReply::json(QJsonObject{{"status", 7}}).after(150));
        // The QPointer lets the check further down tell an open dialog from one destroyed after
        // the reply.
        QPointer<UpdateCodes> d = new UpdateCodes({"1", "0007", "WO", "", "53", {}});
        f.nav->pushPopup(d, {});
        f.find<QLineEdit>("receiptNo")->setText(" A-01 ");
        ScreenFixture::click(f.find<QPushButton>("update"));
        ScreenFixture::click(f.find<QPushButton>("update"));
        QVERIFY(f.fake->waitForRequest("updateCodeSeries"));
        QCOMPARE(f.fake->last("updateCodeSeries").value("code"), QStringLiteral("A-01"));
        // saving() falls back to false when the delayed reply is in, so the count after it covers
        // the whole time in which a second save could have gone out.
        QTRY_VERIFY(!d->saving());
        QCOMPARE(f.fake->count("updateCodeSeries"), 1);
        QVERIFY(d);
        // Enter saves nothing.
        f.find<QLineEdit>("receiptNo")->setFocus();
        QTest::keyClick(f.find<QLineEdit>("receiptNo"), Qt::Key_Return);
        // The count stays at the one request from the button, so Return in the field adds none.
        QVERIFY(f.fake->staysAt("updateCodeSeries", 1));
    }

    // The text is compact JSON with the names in the order given. A quote inside a name must be
    // escaped, so a"b arrives with a backslash before the quote.
    void machinesJsonText()
    {
        QCOMPARE(machinesJson({"12", "14"}), QStringLiteral("{\"machine\":[{\"name\":\"12\"},{\"name\":\"14\"}]}"));
        QCOMPARE(machinesJson({"a\"b"}), QStringLiteral("{\"machine\":[{\"name\":\"a\\\"b\"}]}"));
    }

    // A row's delete asks first; "Cancel" sends nothing, the confirmation sends the delete with the
    // row's id and the list is asked for again.
    void deleteConfirmsSendsTheIdAndReloads_data()
    {
        QTest::addColumn<int>("master"); // 0 machines, 1 items, 2 yarns
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("list");
        // The id is that of the first row in the list queued for the master. The key here is
        // "machine_id", while the edit request checked above names the same id "machineId".
        QTest::newRow("machines") << 0 << "deleteMachine"
                                  << "machine_id"
                                  << "11"
                                  << "getMachines";
        QTest::newRow("items") << 1 << "deleteItem"
                               << "itemId"
                               << "5"
                               << "getItemNames";
        QTest::newRow("yarns") << 2 << "deleteItem"
                               << "itemId"
                               << "5"
                               << "getItemNames";
    }
    void deleteConfirmsSendsTheIdAndReloads()
    {
        QFETCH(int, master);
        QFETCH(QString, option);
        QFETCH(QString, key);
        QFETCH(QString, id);
        QFETCH(QString, list);
        if (master == 0) {
            // openMachines has already waited for its rows, so this branch needs no wait of its
            // own, unlike the other one.
            openMachines();
        } else {
            f.fake->reply("users", "getItemNames",
                          ScreenFixture::listReply({QJsonObject{{"itemId", "5"}, {"item_name", "cotton"}}},
                                                   {ScreenFixture::rights("0", "0", "0", "0")}));
            f.nav->push(master == 2 ? static_cast<QWidget *>(new YarnMasterMainActivity)
                                    : static_cast<QWidget *>(new ItemMasterMainActivity));
            QVERIFY(f.fake->waitForRequest(list));
            QTRY_VERIFY(f.find<QWidget>("delete_0"));
        }
        f.fake->reply("users", option, QJsonObject{{"status", 1}, {"message", "Deleted"}});
        ScreenFixture::click(f.find<QWidget>("delete_0"));
        QTRY_VERIFY(f.find<QPushButton>("cancelButton"));
        ScreenFixture::click(f.find<QPushButton>("cancelButton"));
        // Cancelling must send nothing, and the question must open again on the next click below.
        QVERIFY(f.fake->staysAt(option, 0));
        ScreenFixture::click(f.find<QWidget>("delete_0"));
        QTRY_VERIFY(f.find<QPushButton>("confirmButton"));
        ScreenFixture::click(f.find<QPushButton>("confirmButton"));
        QVERIFY(f.fake->waitForRequest(option));
        QCOMPARE(f.fake->last(option).value(key), id);
        QCOMPARE(f.fake->count(option), 1);
        // The first list request opened the screen, so a second one can come from nothing but the
        // reload after the delete.
        QVERIFY(f.fake->waitForRequest(list, 2));
    }
};

// The tests create widgets, which need the QApplication this macro makes. The moc file is included
// below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(tst_MasterScreens)
#include "tst_MasterScreens.moc"
