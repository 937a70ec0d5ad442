/*
 * Drives the two entry pickers and their add dialogs against a fake server. A test queues a reply,
 * pushes a picker through open(), acts on its widgets by object name, then checks the recorded
 * request, the rows and what was handed back. A pick is observed twice, through the listener in
 * handed and through the navigator's close value in closedWith. A reply has to be queued before
 * the action that triggers its request.
 */
#include "support/ScreenFixture.h"

#include "beamStock/ChooseEntryListing.h"
#include "core/text/LineEditFilter.h"
#include "core/ui/fields/ErrorField.h"
#include "core/ui/lists/PickerScreen.h"
#include "core/ui/fields/SearchField.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

using namespace beamStock;

namespace {

// Ids and names count from one while from counts from zero: lots(10, 10) gives ids 11 to 20, named
// LOT11 to LOT20. The id key is a parameter because warp rows carry WARP_OTHER_ID instead of
// lotId.
QJsonArray lots(int count, int from = 0, const char *idKey = "lotId")
{
    QJsonArray rows;
    for (int i = from; i < from + count; ++i)
        rows.append(QJsonObject{{idKey, i + 1}, {"name", QStringLiteral("LOT%1").arg(i + 1)}, {"is_default", "0"}});
    return rows;
}

// A right of "0" allows and "1" denies, so the default permits everything. The tests below use the
// first flag for adding and the fourth for seeing the list.
QJsonObject page(const QJsonArray &rows, const QJsonObject &rights = ScreenFixture::rights("0", "0", "0", "0"))
{
    return ScreenFixture::listReply(rows, QJsonArray{rights}, QStringLiteral("No lot found"));
}

} // namespace

// The lot-number and warp/other pickers and their add dialogs.
class tst_EntryPickers : public QObject
{
    Q_OBJECT
    ScreenFixture f;
    // Each pick appends two entries, the name and then the id, so an empty list means the listener
    // was never called.
    QStringList handed;
    // Stays invalid until a picker closes with a value, which is how a test tells that it has
    // closed.
    QVariant closedWith;

    // Returns once the first page has been asked for and the loader is idle. The edit and add
    // flags reach only the warp picker; for a lot they are ignored.
    QPointer<ChooseEntryListing> open(EntryKind kind, const QJsonObject &reply, const QString &edit = QString(),
                                      const QString &add = QStringLiteral("0"))
    {
        const char *option = kind == EntryKind::Lot ? "getYarnLotListing" : "getBeamStockWarpOtherListing";
        f.fake->reply("users", option, reply);
        const auto listener = [this](const QString &n, const QString &id) { handed << n << id; };
        ChooseEntryListing *p = kind == EntryKind::Lot ? ChooseLotNumberActivity(listener, QString())
                                                       : ChooseWarpListing(listener, edit, add);
        f.nav->push(p, [this](const QVariant &v) { closedWith = v; });
        // QVERIFY leaves its function with a bare return, which would not compile in one that
        // returns a pointer, so a void lambda takes it. A failure is recorded, but open() itself
        // carries on and still returns the picker.
        [&] { QVERIFY(f.fake->waitForRequest(option)); }();
        // A recorded request says nothing about its reply having been handled, hence the second
        // wait.
        [&] { QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading()); }();
        return p;
    }

    // Shrinks the window until the rows overflow. While they all fit, the bar's maximum is 0 and
    // setting the value to it would move nothing, so no further page would be asked for.
    static void scrollToEnd(QWidget *p)
    {
        p->window()->resize(800, 300);
        core::Navigator::of(p)->resize(800, 300);
        QScrollBar *bar = p->findChild<QScrollArea *>()->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
    }

private Q_SLOTS:
    // Runs before every test function and every data row. The test object outlives them, so the
    // results of an earlier pick have to be cleared here.
    void init()
    {
        QVERIFY(f.start());
        handed.clear();
        closedWith = {};
    }
    void cleanup() { f.stop(); }

    // The key lists are compared in order: the lot form has page and appVersion before searchText,
    // the warp form has searchText before both.
    void listingFields_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("lot") << int(EntryKind::Lot) << "getYarnLotListing"
                             << QStringList{"option",     "deviceType", "deviceId",   "userId",     "sessionToken",
                                            "company_id", "page",       "appVersion", "searchText", "unit_id"};
        QTest::newRow("warp") << int(EntryKind::WarpOther) << "getBeamStockWarpOtherListing"
                              << QStringList{"option",     "deviceType", "deviceId", "userId",     "sessionToken",
                                             "company_id", "searchText", "page",     "appVersion", "unit_id"};
    }
    void listingFields()
    {
        QFETCH(int, kind);
        QFETCH(QString, option);
        QFETCH(QStringList, keys);
        open(EntryKind(kind), page(lots(3, 0, kind == int(EntryKind::Lot) ? "lotId" : "WARP_OTHER_ID")));
        const auto r = f.fake->last(option);
        QCOMPARE(r.keys(), keys);
        QCOMPARE(r.value("page"), QStringLiteral("0"));
        QCOMPARE(r.value("searchText"), QString());
        // Row names are numbered from zero, so rowName_2 is the last of three rows and row_1 below
        // is LOT2 with id 2.
        QTRY_VERIFY(f.find<QLabel>("rowName_2"));
        // A tapped row hands its name and id back and closes the picker with both.
        ScreenFixture::click(f.find<QWidget>("row_1"));
        QCOMPARE(handed, (QStringList{"LOT2", "2"}));
        QTRY_VERIFY(closedWith.isValid());
        // The close value names the warp id warpOtherId, although the reply's rows call it
        // WARP_OTHER_ID.
        const QString idKey = kind == int(EntryKind::Lot) ? "lotId" : "warpOtherId";
        QCOMPARE(closedWith.toMap().value(idKey).toString(), QStringLiteral("2"));
    }

    // Later pages are appended and keep the search; a search after paging asks for page 0.
    void pagesAppendAndSearchStartsAtPageZero()
    {
        auto p = open(EntryKind::Lot, page(lots(10)));
        // Replaces the queued reply before scrolling. Ten rows plus LOT11 to LOT20 must make 20; a
        // list that replaced its rows would stay at 10.
        f.fake->reply("users", "getYarnLotListing", page(lots(10, 10)));
        scrollToEnd(p);
        QVERIFY(f.fake->waitForRequest("getYarnLotListing", 2));
        QCOMPARE(f.fake->last("getYarnLotListing").value("page"), QStringLiteral("1"));
        QTRY_COMPARE(p->rows().size(), 20);
        // The search is typed only after the second page has settled, so that page cannot mix with
        // the search result.
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        // Starting at 40 gives LOT41 and LOT42, names no earlier page contained, so the first row
        // proves that the old rows are gone.
        f.fake->reply("users", "getYarnLotListing", page(lots(2, 40)));
        QTest::keyClicks(f.find<QLineEdit>("searchField"), "LO");
        QVERIFY(f.fake->waitForRequest("getYarnLotListing", 3));
        QCOMPARE(f.fake->last("getYarnLotListing").value("page"), QStringLiteral("0"));
        QCOMPARE(f.fake->last("getYarnLotListing").value("searchText"), QStringLiteral("LO"));
        QTRY_COMPARE(p->rows().size(), 2);
        QCOMPARE(p->rows().at(0).name, QStringLiteral("LOT41"));
    }

    void rightsOfTheLotList()
    {
        core::AppPreferences::setPermissionMsg(QStringLiteral("Not allowed"));
        auto p = open(EntryKind::Lot, ::page(lots(2), ScreenFixture::rights("1", "0", "0", "0")));
        QTRY_VERIFY(f.find<QLabel>("rowName_1"));
        QVERIFY(!f.find<QPushButton>("addButton")->isVisible());
        ScreenFixture::ctrl(Qt::Key_I, p);
        QTest::qWait(30); // nothing may open: there is nothing to wait on but the time
        QVERIFY(!f.find<QWidget>("CreateLotNumberDialog"));
        f.stop();
        QVERIFY(f.start());
        // Set again after the restart, so the second half does not rely on the preference
        // surviving it.
        core::AppPreferences::setPermissionMsg(QStringLiteral("Not allowed"));
        open(EntryKind::Lot, ::page(lots(2), ScreenFixture::rights("0", "0", "0", "1")));
        QTRY_VERIFY(f.find<QLabel>("permissionText")->isVisible());
        QCOMPARE(f.find<QLabel>("permissionText")->text(), QStringLiteral("Not allowed"));
        QVERIFY(!f.find<QPushButton>("addButton")->isVisible());
        // The row may be absent or merely hidden; the null test comes first so that isVisible() is
        // not called on a missing widget.
        QVERIFY(!f.find<QWidget>("rowName_0") || !f.find<QWidget>("rowName_0")->isVisible());
    }

    // An add form passes only the add flag and an edit form only the edit flag, leaving the other
    // empty. As with the rights, "0" allows and "1" denies.
    void warpAddFollowsTheOpenersFlags_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("add");
        QTest::addColumn<bool>("shown");
        QTest::newRow("add form, add allowed") << ""
                                               << "0" << true;
        QTest::newRow("edit form, edit allowed") << "0"
                                                 << "" << true;
        QTest::newRow("edit form, edit denied") << "1"
                                                << "" << false;
    }
    void warpAddFollowsTheOpenersFlags()
    {
        QFETCH(QString, edit);
        QFETCH(QString, add);
        QFETCH(bool, shown);
        // The reply grants every right, so in the denied case it is the opener's flag alone that
        // hides the button.
        auto p = open(EntryKind::WarpOther, page(lots(1, 0, "WARP_OTHER_ID")), edit, add);
        QCOMPARE(f.find<QPushButton>("addButton")->isVisible(), shown);
        QCOMPARE(f.find<QPushButton>("addButton")->text(), QStringLiteral("Add Warp/Other"));
        ScreenFixture::ctrl(Qt::Key_I, p);
        QTRY_COMPARE(bool(f.find<QWidget>("CreateWarpDialog")), shown);
    }

    // A refused key is dropped and typing goes on: in "1..2" the second point is lost and the 2
    // still arrives, giving "1.2". Lots take ten characters, two decimals and no letter after the
    // point; warp names take 25 characters and keep spaces but lose dashes and slashes.
    void dialogFilters_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("lot letters") << int(EntryKind::Lot) << "LOT12"
                                     << "LOT12";
        QTest::newRow("lot decimals") << int(EntryKind::Lot) << "A1.25"
                                      << "A1.25";
        QTest::newRow("lot two points") << int(EntryKind::Lot) << "1..2"
                                        << "1.2";
        QTest::newRow("lot three decimals") << int(EntryKind::Lot) << "12.345"
                                            << "12.34";
        QTest::newRow("lot space") << int(EntryKind::Lot) << "LOT 1"
                                   << "LOT1";
        QTest::newRow("lot letter after point") << int(EntryKind::Lot) << "1.5A"
                                                << "1.5";
        QTest::newRow("lot eleventh") << int(EntryKind::Lot) << "ABCDEFGHIJK"
                                      << "ABCDEFGHIJ";
        QTest::newRow("warp spaces") << int(EntryKind::WarpOther) << "Warp 40s"
                                     << "Warp 40s";
        QTest::newRow("warp dash") << int(EntryKind::WarpOther) << "Warp-40"
                                   << "Warp40";
        QTest::newRow("warp slash") << int(EntryKind::WarpOther) << "40/2"
                                    << "402";
        QTest::newRow("warp 26th") << int(EntryKind::WarpOther) << QString(26, u'a') << QString(25, u'a');
    }
    void dialogFilters()
    {
        QFETCH(int, kind);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        // The dialog is built on its own, without a picker. Keys are sent one by one so that the
        // filter judges each keystroke against the text so far.
        CreateEntryDialog dialog(EntryKind(kind), {});
        QTest::keyClicks(dialog.field()->edit(), typed);
        QCOMPARE(dialog.field()->text(), shown);
    }

    // Follows one dialog through an empty save, a refused save and a successful one, which closes
    // it and reloads the picker behind it.
    void dialogSavesOnceAndReloadsThePicker()
    {
        auto p = open(EntryKind::Lot, page(lots(3)));
        QCOMPARE(f.find<QPushButton>("addButton")->text(), QStringLiteral("Add Lot Number"));
        ScreenFixture::click(f.find<QPushButton>("addButton"));
        QTRY_VERIFY(f.find<QWidget>("CreateLotNumberDialog"));
        auto *save = f.find<QPushButton>("save");
        // Empty: the error pair shows and nothing is sent.
        ScreenFixture::click(save);
        auto *field = f.find<QWidget>("CreateLotNumberDialog")->findChild<core::ui::ErrorField *>();
        QVERIFY(field->iconShown() && field->messageShown());
        QCOMPARE(f.fake->count("addYarnLot"), 0);
        QTest::keyClicks(field->edit(), "L");
        QVERIFY(!field->iconShown());
        // A refusal shows the message and keeps the dialog with its text; the button works again.
        f.fake->reply("users", "addYarnLot", QJsonObject{{"status", 0}, {"message", "Lot exists"}});
        ScreenFixture::click(save);
        // The second click falls while the first save is still under way and must send nothing;
        // the count of 1 is checked once the refusal has been shown.
        ScreenFixture::click(save);
        QVERIFY(f.fake->waitForRequest("addYarnLot"));
        QTRY_VERIFY(f.find<QLabel>("informationMessage"));
        QCOMPARE(f.fake->count("addYarnLot"), 1);
        QCOMPARE(field->text(), QStringLiteral("L"));
        f.fake->reply("users", "addYarnLot", QJsonObject{{"status", 1}, {"message", "Added"}});
        // Queued before the save because success triggers the reload. Four rows instead of three
        // show that the new listing was used.
        f.fake->reply("users", "getYarnLotListing", page(lots(4)));
        ScreenFixture::click(save);
        QVERIFY(f.fake->waitForRequest("addYarnLot", 2));
        const auto r = f.fake->last("addYarnLot");
        QCOMPARE(r.keys(),
                 (QStringList{"deviceType", "deviceId", "sessionToken", "userId", "option", "company_id", "name",
                              "appVersion", "unit_id"}));
        QCOMPARE(r.value("name"), QStringLiteral("L"));
        QVERIFY(f.fake->waitForRequest("getYarnLotListing", 2));
        QTRY_VERIFY(!f.find<QWidget>("CreateLotNumberDialog"));
        QTRY_COMPARE(p->rows().size(), 4);
        // Adding an entry does not pick it: the listener is not called.
        QVERIFY(handed.isEmpty());
    }

    // Enter on the empty field shows its error, as SAVE does, and sends nothing.
    void enterOnAnEmptyLotShowsTheError()
    {
        open(EntryKind::Lot, page(lots(3)));
        ScreenFixture::click(f.find<QPushButton>("addButton"));
        QTRY_VERIFY(f.find<QWidget>("CreateLotNumberDialog"));
        auto *field = f.find<QWidget>("CreateLotNumberDialog")->findChild<core::ui::ErrorField *>();
        field->edit()->setFocus();
        // Focus may arrive only after the event loop has run, so Return is held back until the
        // field has it.
        QTRY_VERIFY(field->edit()->hasFocus());
        QTest::keyClick(field->edit(), Qt::Key_Return);
        QTRY_VERIFY(field->iconShown() && field->messageShown());
        // Checks that the count remains 0, since a request sent late would slip past a single
        // look.
        QVERIFY(f.fake->staysAt("addYarnLot", 0));
        QVERIFY(f.find<QWidget>("CreateLotNumberDialog"));
    }

    // A warp/other name of blanks only is refused like an empty one: its error shows and nothing
    // is sent.
    void blankWarpNameShowsTheError()
    {
        open(EntryKind::WarpOther, page(lots(1, 0, "WARP_OTHER_ID")));
        ScreenFixture::click(f.find<QPushButton>("addButton"));
        QTRY_VERIFY(f.find<QWidget>("CreateWarpDialog"));
        auto *field = f.find<QWidget>("CreateWarpDialog")->findChild<core::ui::ErrorField *>();
        QTest::keyClicks(field->edit(), "   ");
        // The warp filter lets blanks through, so it is the save that has to refuse them.
        QCOMPARE(field->text(), QStringLiteral("   "));
        ScreenFixture::click(f.find<QPushButton>("save"));
        QVERIFY(field->iconShown() && field->messageShown());
        QCOMPARE(f.find<QLabel>("warpOtherError")->text(), QStringLiteral("Please enter warp/other"));
        QVERIFY(f.fake->staysAt("addBeamStockWarpOther", 0));
        QVERIFY(f.find<QWidget>("CreateWarpDialog"));
    }
};

// Widgets need a QApplication, which this macro creates; the moc file is included because the
// Q_OBJECT class lives in a source file.
QTEST_MAIN(tst_EntryPickers)
#include "tst_EntryPickers.moc"
#include "core/nav/Navigator.h"
