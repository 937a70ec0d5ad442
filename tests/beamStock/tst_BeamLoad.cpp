/*
 * Drives the beam load list and the details screen against a fake service, checking both the
 * fields they send and the text they show. A test first lays down the reply, then pushes a screen
 * on the fixture's navigator, waits for the request and reads the widgets. That order matters,
 * because a screen asks as soon as it is shown. The builders at the top number their rows, so a
 * test can tell from a machine name or a date which row it is looking at. Waits with a number
 * count the requests of that name since the test began.
 */
#include "support/PointerDrag.h"
#include "support/ScreenFixture.h"

#include "beamStock/BeamLoadDetailsActivity.h"
#include "beamStock/BeamLoadPage.h"
#include "beamStock/BeamLoadParentPageActivity.h"
#include "core/ui/pages/PageSwipe.h"
#include "core/ui/lists/PagedListView.h"
#include "support/FakeService.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace beamStock;
using testsupport::FakeReply;

namespace {

// The index runs through the ids, so a row can be recognised in a later request: i = 3 gives
// beam_load_id 33, beam_id 3, machine M-3 and machine_id 3.
QJsonObject loadRow(int i, const QString &bhidan = QStringLiteral("0"))
{
    return QJsonObject{{"beam_load_id", QString::number(30 + i)},
                       {"beam_id", QString::number(i)},
                       {"machine", QStringLiteral("M-%1").arg(i)},
                       {"date", "2024-03-05"},
                       {"item_name", "Cotton"},
                       {"bhidan", bhidan},
                       {"bhidan_date", ""},
                       {"item_id", "21"},
                       {"machine_id", QString::number(i)},
                       {"bhidanEndDate", "12-05-2024"},
                       {"serial_number", "SN"},
                       {"meter_production", "1000"}};
}

// Rows are numbered from 1, not from 0: loads(2) holds M-1 and M-2, and loads(4, 20) holds M-21 to
// M-24, which share no row with loads(10).
QJsonObject loads(int count, int from = 0)
{
    QJsonArray rows;
    for (int i = from; i < from + count; ++i)
        rows.append(loadRow(i + 1));
    return ScreenFixture::listReply(rows, QJsonArray{ScreenFixture::rights("0", "0", "0", "0")}, "No beam load");
}

// The day is put after a fixed digit in both dates, so d must stay within 1 to 9. Day 3 runs from
// 2024-03-03 to 2024-03-13, while 10 would give the unreadable 2024-03-010.
QJsonObject dayRow(int d)
{
    return QJsonObject{{"date", QStringLiteral("2024-03-0%1").arg(d)},
                       {"production", "100"},
                       {"totalProd", "100"},
                       {"average", "100"},
                       {"noOfDaysRequired", "5"},
                       {"totalShortage", "0"},
                       {"endDate", QStringLiteral("2024-03-1%1").arg(d)},
                       {"day", QString::number(d)},
                       {"meterProduction", "1000"},
                       {"dayArray", QJsonArray()}};
}

// Builds the details reply with one day row for each of 1 to days; 0 leaves arrData empty.
// arrBeamLoadData carries two headings with different machines and dates, so a screen that reads
// the first one shows M-0 and fails detailsShowTheLastHeading().
QJsonObject bhidanDetails(int days, const QString &bhidanDate = QString())
{
    QJsonArray rows;
    for (int d = 1; d <= days; ++d)
        rows.append(dayRow(d));
    return QJsonObject{{"status", 1},
                       {"message", "No production"},
                       {"strBeamLoadBhidanMsg", "Bhiran done?"},
                       {"strBhidanLabel", "Bhiran Done"},
                       {"strRevertLabel", "Revert"},
                       {"strBeamLoadBhidanRevertMsg", "Revert it?"},
                       {"arrData", rows},
                       {"arrBeamLoadData",
                        QJsonArray{QJsonObject{{"machine_name", "M-0"}, {"date", "2024-01-01"}},
                                   QJsonObject{{"machine_name", "M-1"},
                                               {"date", "2024-03-05"},
                                               {"bhidan_date", bhidanDate},
                                               {"meter_production", "1000"}}}},
                       {"arrPermissions", QJsonArray{ScreenFixture::rights("0", "0", "0", "0")}}};
}

} // namespace

// The beam load pages and a beam's details with the bhidan.
class tst_BeamLoad : public QObject
{
    Q_OBJECT
    ScreenFixture f;
    QVariant closedWith;

    // Opens the details of row M-1 and returns once the first reply has been taken in and the
    // loader is gone, so callers can read the widgets at once. This uses up the first
    // getBeamLoadListingForBhidan request; a reload in a test is therefore number 2. The QPointer
    // turns null if the navigator deletes the screen.
    QPointer<BeamLoadDetailsActivity> openDetails(const QJsonObject &reply, const QString &bhidan = QStringLiteral("0"))
    {
        // The reply has to be in place before push(), since the request follows from showing the
        // screen.
        f.fake->reply("users", "getBeamLoadListingForBhidan", reply);
        GetBeamLoadArrData row;
        row.machine = "M-1";
        row.itemName = "Cotton";
        row.beamLoadId = "31";
        row.beamId = "1";
        row.bhidan = bhidan;
        row.itemId = "21";
        row.machineId = "1";
        auto *d = new BeamLoadDetailsActivity(row);
        f.nav->push(d, [this](const QVariant &v) { closedWith = v; });
        // The check macros leave their function with a plain return, which does not compile in one
        // that returns a value, hence the lambdas. A failed check ends just its lambda: the
        // failure is recorded, but the lines below still run.
        [&] { QVERIFY(f.fake->waitForRequest("getBeamLoadListingForBhidan")); }();
        [&] { QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading()); }();
        d->setFocus();
        return d;
    }

private Q_SLOTS:
    void init()
    {
        // Qt Test calls init() before each test function and each data row, and skips the test
        // body when a check fails here.
        QVERIFY(f.start());
        closedWith = {};
    }
    void cleanup() { f.stop(); }

    // Follows the flag through three requests: 0 for the page shown first, 1 after Ctrl+B, and 0
    // again after the tab click. Going back to the first page asks the service again instead of
    // showing the rows it had.
    void pagesSendTheirFlag()
    {
        f.fake->reply("users", "getBeamLoad", loads(2));
        auto *screen = new BeamLoadParentPageActivity;
        f.nav->push(screen);
        QVERIFY(f.fake->waitForRequest("getBeamLoad"));
        QCOMPARE(f.fake->last("getBeamLoad").value("bhidanFlag"), QStringLiteral("0"));
        QCOMPARE(f.fake->last("getBeamLoad").value("page"), QStringLiteral("0"));
        QTRY_VERIFY(f.find<QLabel>("machine_1"));
        // Ctrl+B on this screen shows the Bhiran page, from its first page.
        QVERIFY(ScreenFixture::ctrl(Qt::Key_B, screen));
        // The number is a running total, so 2 means the request caused by Ctrl+B. Without it the
        // wait would be met by the first request, and last() could still read the old flag.
        QVERIFY(f.fake->waitForRequest("getBeamLoad", 2));
        QCOMPARE(f.fake->last("getBeamLoad").value("bhidanFlag"), QStringLiteral("1"));
        QCOMPARE(screen->currentIndex(), 1);
        ScreenFixture::click(f.find<QPushButton>("underProductionTab"));
        QVERIFY(f.fake->waitForRequest("getBeamLoad", 3));
        QCOMPARE(f.fake->last("getBeamLoad").value("bhidanFlag"), QStringLiteral("0"));
    }

    // A swipe over the page turns it as the tabs do: a drag, or a wheel turn with Shift.
    void aSwipeTurnsThePage()
    {
        f.fake->reply("users", "getBeamLoad", loads(2));
        auto *screen = new BeamLoadParentPageActivity;
        f.nav->push(screen);
        QVERIFY(f.fake->waitForRequest("getBeamLoad"));
        QTRY_VERIFY(f.find<QLabel>("machine_1"));
        auto *area = f.find<QWidget>("pageArea");
        QVERIFY(area);
        // The helpers work in window coordinates, so the centre of the page area is mapped to the
        // window first.
        const QPoint middle = area->mapTo(f.window.get(), area->rect().center());
        // The drag goes left by three quarters of the area's width, for example 300 pixels of 400,
        // and turns page 0 to page 1.
        testsupport::dragInWindow(f.window.get(), middle, QPoint(-area->width() * 3 / 4, 0), 6);
        QCOMPARE(screen->currentIndex(), 1);
        QVERIFY(f.fake->waitForRequest("getBeamLoad", 2));
        QCOMPARE(f.fake->last("getBeamLoad").value("bhidanFlag"), QStringLiteral("1"));
        // The page has to come to rest before the wheel turn, or the second gesture would meet the
        // slide of the first.
        QTRY_VERIFY(!screen->swipe()->moving());
        // A positive turn with Shift goes the other way, from page 1 back to page 0.
        testsupport::wheelInWindow(f.window.get(), middle, QPoint(0, 120), Qt::ShiftModifier);
        QCOMPARE(screen->currentIndex(), 0);
        QVERIFY(f.fake->waitForRequest("getBeamLoad", 3));
        QCOMPARE(f.fake->last("getBeamLoad").value("bhidanFlag"), QStringLiteral("0"));
    }

    // Index 2 is the third row, built by loadRow(3), so the details must ask with M-3, 33, 3 and
    // 3. Closing the details must then load the list afresh.
    void rowOpensDetailsAndTheReloadStartsAtPageZero()
    {
        f.fake->reply("users", "getBeamLoad", loads(10));
        auto *page = BeamLoadInProgressPage();
        f.nav->push(page);
        QVERIFY(f.fake->waitForRequest("getBeamLoad"));
        QTRY_COMPARE(page->rows().size(), 10);
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        f.fake->reply("users", "getBeamLoadListingForBhidan", bhidanDetails(1));
        page->openDetails(2);
        QVERIFY(f.fake->waitForRequest("getBeamLoadListingForBhidan"));
        const auto r = f.fake->last("getBeamLoadListingForBhidan");
        QCOMPARE(r.value("machine_no"), QStringLiteral("M-3"));
        QCOMPARE(r.value("beam_load_id"), QStringLiteral("33"));
        QCOMPARE(r.value("beam_id"), QStringLiteral("3"));
        QCOMPARE(r.value("machine_id"), QStringLiteral("3"));
        // Set before the click on back, because closing the details sends the request. Four rows
        // after ten tell a replaced list from an extended one, which would hold 14.
        f.fake->reply("users", "getBeamLoad", loads(4, 20));
        ScreenFixture::click(f.find<QWidget>("BeamLoadDetailsActivity")->findChild<QWidget *>("back"));
        QVERIFY(f.fake->waitForRequest("getBeamLoad", 2));
        QCOMPARE(f.fake->last("getBeamLoad").value("page"), QStringLiteral("0"));
        QTRY_COMPARE(page->rows().size(), 4);
    }

    // The three cases of the shown date: an empty bhidan date falls back to the end date
    // unchanged, a readable one is written as 12-May-2024 without its time, and an unreadable one
    // is shown as it came. The end date x in the last two rows would show up if the fallback were
    // taken wrongly.
    void bhiranDates_data()
    {
        QTest::addColumn<QString>("bhidanDate");
        QTest::addColumn<QString>("endDate");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no bhidan") << ""
                                   << "12-05-2024"
                                   << "12-05-2024";
        QTest::newRow("bhidan") << "2024-05-12 18:30:00"
                                << "x"
                                << "12-May-2024";
        QTest::newRow("unreadable") << "soon"
                                    << "x"
                                    << "soon";
    }
    void bhiranDates()
    {
        QFETCH(QString, bhidanDate);
        QFETCH(QString, endDate);
        QFETCH(QString, shown);
        GetBeamLoadArrData row;
        row.bhidanDate = bhidanDate;
        row.bhidanEndDate = endDate;
        QCOMPARE(BeamLoadPage::bhiranDate(row), shown);
    }

    // With no bhidan date in the heading, the Bhiran date comes from the day rows: three rows end
    // on 11, 12 and 13 March, and the last of them is shown. The row's bhidan value 1 preselects
    // option 1.
    void detailsShowTheLastHeading()
    {
        auto d = openDetails(bhidanDetails(3), "1");
        QCOMPARE(d->selectedOption(), 1);
        QCOMPARE(f.find<QLabel>("headingMachine")->text(), QStringLiteral("Machine: M-1"));
        QCOMPARE(f.find<QLabel>("headingDate")->text(), QStringLiteral("Date: 05-Mar-2024"));
        QCOMPARE(f.find<QLabel>("headingBhiranDate")->text(), QStringLiteral("Bhiran Date: 13-Mar-2024"));
        QCOMPARE(f.find<QLabel>("cell_0_0")->text(), QStringLiteral("1-3-24"));
        QCOMPARE(f.find<QRadioButton>("bhidanOption")->text(), QStringLiteral("Bhiran Done"));
    }

    // Enter opens one confirmation; Ok sends the day rows; the reply's date shows at once.
    void bhidanSavedOnce()
    {
        auto d = openDetails(bhidanDetails(2), "1");
        f.fake->reply("users", "saveBhidanData",
                      QJsonObject{{"status", 1}, {"message", "Saved"}, {"bhidan_date", "2024-05-12 10:30:00"}});
        // The reload after saving is held back unanswered. It carries the same day as the save
        // reply, so if it were answered, the heading could not tell which of the two replies had
        // set the date.
        f.fake->script("users", "getBeamLoadListingForBhidan", FakeReply::held(bhidanDetails(2, "2024-05-12")));
        QTest::keyClick(d, Qt::Key_Return);
        // The second Return arrives while the first confirmation is being opened and must not add
        // another; the count of confirmButton below proves it.
        QTest::keyClick(d, Qt::Key_Return);
        QTRY_VERIFY(f.find<QPushButton>("confirmButton"));
        QCOMPARE(f.nav->findChildren<QPushButton *>("confirmButton").size(), 1);
        ScreenFixture::click(f.find<QPushButton>("confirmButton"));
        QVERIFY(f.fake->waitForRequest("saveBhidanData"));
        const auto r = f.fake->last("saveBhidanData");
        QCOMPARE(r.value("beam_id"), QStringLiteral("1"));
        // Checks the start of the text alone: the first day row leads, with meterProduction as its
        // first key and 2024-03-01 as its date.
        QVERIFY(
            r.value("bhidanJson").startsWith(QStringLiteral("[{\"meterProduction\":\"1000\",\"date\":\"2024-03-01\"")));
        QTRY_COMPARE(f.find<QLabel>("headingBhiranDate")->text(), QStringLiteral("Bhiran Date: 12-May-2024"));
        QVERIFY(f.fake->waitForRequest("getBeamLoadListingForBhidan", 2));
        QTRY_VERIFY(f.find<QWidget>("ShowInformation"));
        // Releases the held reply, so that the request is not left open when the fixture stops.
        f.fake->answerHeld();
    }

    // The row is opened with bhidan 0, and the same update button then sends revertBhidanData
    // instead of saveBhidanData. After the reply the details are asked for again, as they are
    // after a save.
    void revertSent()
    {
        auto d = openDetails(bhidanDetails(1), "0");
        f.fake->reply("users", "revertBhidanData", QJsonObject{{"status", 1}, {"message", "Reverted"}});
        ScreenFixture::click(f.find<QPushButton>("update"));
        QTRY_VERIFY(f.find<QPushButton>("confirmButton"));
        ScreenFixture::click(f.find<QPushButton>("confirmButton"));
        QVERIFY(f.fake->waitForRequest("revertBhidanData"));
        // Comparing lists checks the order of the keys as well as their names, so moving a field
        // in the form breaks this test.
        QCOMPARE(f.fake->last("revertBhidanData").keys(),
                 (QStringList{"option", "deviceType", "deviceId", "userId", "sessionToken", "company_id", "beam_id",
                              "appVersion", "unit_id"}));
        QVERIFY(f.fake->waitForRequest("getBeamLoadListingForBhidan", 2));
    }

    // No day rows: no option block, and Enter confirms nothing.
    void noDayRowsNoUpdate()
    {
        // With neither a bhidan date nor a day row to take an end date from, the heading shows a
        // dash.
        auto d = openDetails(bhidanDetails(0), "1");
        QCOMPARE(f.find<QLabel>("headingBhiranDate")->text(), QStringLiteral("Bhiran Date: \u2014"));
        QTRY_VERIFY(f.find<QLabel>("noDataText")->isVisible());
        QVERIFY(!f.find<QPushButton>("update")->isVisible());
        QTest::keyClick(d, Qt::Key_Return);
        QTest::qWait(30); // nothing may open: there is nothing to wait on but the time
        QVERIFY(!f.find<QPushButton>("confirmButton"));
    }

    // A pull on the details asks for them again, without the loader.
    void pullAsksAgainWithoutTheLoader()
    {
        openDetails(bhidanDetails(2));
        // The list is looked up under the top screen of the navigator, which is the details screen
        // just opened.
        f.nav->top()->findChild<core::ui::PagedListView *>("details")->pullToRefresh();
        QVERIFY(f.fake->waitForRequest("getBeamLoadListingForBhidan", 2));
        QVERIFY(!core::ui::LoaderController::instance().isLoading());
        const auto sent = f.fake->requests("getBeamLoadListingForBhidan");
        // The repeated request must carry the same fields and values as the first, so a pull
        // neither moves to another page nor loses the beam.
        QCOMPARE(sent.last().fields, sent.first().fields);
    }
};

// The screens are widgets and need a QApplication, which this macro creates.
QTEST_MAIN(tst_BeamLoad)
#include "tst_BeamLoad.moc"
