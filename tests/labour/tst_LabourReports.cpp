/*
 * Checks the labour report screens by pushing them on the fixture's navigator and comparing what
 * they show and send. A test first calls f.start() with the khata type to store. The report tests
 * then register the service's JSON reply before pushing the screen, because the screen loads
 * without further prompting. Replies arrive later, so the tests poll for a row count, flag or
 * visible widget before checking the rest. The small static helpers build those replies, and
 * cleanup() stops the fixture after each data row.
 */
#include "support/ScreenFixture.h"

#include "labour/LabourReportListing.h"
#include "labour/LabourReportsListActivity.h"

#include <QLabel>
#include <QToolButton>

using namespace labour;

// The labour reports hub and the labour-wise and wastage reports against the loopback service.
class tst_LabourReports : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // The message is what a report shows when its rows are empty; tests with rows leave the
    // default.
    static QJsonObject reply(const QJsonArray &rows, const QJsonArray &rights, const QString &message = "No report")
    {
        return ScreenFixture::listReply(rows, rights, message);
    }
    // Varies the view right alone: "0" grants it and "1" denies it.
    static QJsonArray viewRight(const QString &view) { return {ScreenFixture::rights("0", "0", "0", view)}; }
    // The labour name is padded with spaces on purpose, so an expected cell of "Ramesh" also
    // proves that the screen trims it.
    static QJsonObject row(const QString &serial)
    {
        return {{"serial_number", serial}, {"labour_name", " Ramesh "},    {"item_name", "Silk"}, {"saree", "24"},
                {"wastage", "1.5"},        {"meter_production", "132.50"}, {"labour_id", "31"}};
    }
    // Visibility is judged relative to the screen, so the answer doesn't depend on the window
    // itself being shown. A widget that doesn't exist counts as not shown.
    bool shown(QWidget *screen, const QString &name) const
    {
        auto *w = screen->findChild<QWidget *>(name);
        return w && w->isVisibleTo(screen);
    }

private Q_SLOTS:
    void cleanup() { f.stop(); }

    void theHubListsTheReportsOfTheKhataType_data()
    {
        QTest::addColumn<QString>("khata");
        QTest::addColumn<QStringList>("entries");
        const QString expense = "Labour Expense Reports";
        const QString wastage = "Wastage Report";
        const QString labourWise = "Labour Wise Production Report";
        QTest::newRow("3") << "3" << QStringList{expense, wastage, labourWise};
        QTest::newRow("6") << "6" << QStringList{expense};
        QTest::newRow("1") << "1" << QStringList{expense, labourWise};
        // A type without a list of its own gets the same two entries as "1".
        QTest::newRow("none stored") << "123" << QStringList{expense, labourWise};
    }
    void theHubListsTheReportsOfTheKhataType()
    {
        QFETCH(QString, khata);
        QFETCH(QStringList, entries);
        QVERIFY(f.start(khata));
        auto *hub = new LabourReportsListActivity;
        // Until the stored khata type is read, the entries of an unknown one show.
        QCOMPARE(hub->entries(), (QStringList{"Labour Expense Reports", "Labour Wise Production Report"}));
        f.nav->push(hub);
        // The type is read after the push, so this has to poll; the entries are final once it
        // matches.
        QTRY_COMPARE(hub->khataType(), khata);
        QCOMPARE(hub->entries(), entries);
        // The wastage button must be absent altogether, not just hidden, when the type doesn't
        // list it.
        QCOMPARE(bool(f.find<QWidget>("wastageReport")), entries.contains("Wastage Report"));
        ScreenFixture::click(f.find<QWidget>("labourExpenseReport"));
        QTRY_COMPARE(f.nav->depth(), 2);
        f.nav->pop();
        QTRY_COMPARE(f.nav->depth(), 1);
        // Coming back from a report must neither drop nor repeat entries.
        QCOMPARE(hub->entries(), entries);
    }

    void theColumnsFollowTheKhataType_data()
    {
        QTest::addColumn<QString>("khata");
        QTest::addColumn<bool>("wastage");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<QStringList>("cells");
        // The labour-wise report has the saree and waste columns for type 3 but not for type 1, so
        // its meter cell moves from index 4 to index 2.
        QTest::newRow("labour-wise, khata 3")
            << "3" << false << QStringList{"Sr No", "Labour\nName", "Saree", "Waste", "Meter\nProd"}
            << QStringList{"7", "Ramesh", "24", "1.5", "132.50"};
        QTest::newRow("labour-wise, khata 1") << "1" << false << QStringList{"Sr No", "Labour\nName", "Meter\nProd"}
                                              << QStringList{"7", "Ramesh", "132.50"};
        // The wastage report has the same four columns for both types.
        QTest::newRow("wastage, khata 3") << "3" << true << QStringList{"Sr No", "Item Name", "Saree", "Wastage"}
                                          << QStringList{"7", "Silk", "24", "1.5"};
        QTest::newRow("wastage, khata 1") << "1" << true << QStringList{"Sr No", "Item Name", "Saree", "Wastage"}
                                          << QStringList{"7", "Silk", "24", "1.5"};
    }
    void theColumnsFollowTheKhataType()
    {
        QFETCH(QString, khata);
        QFETCH(bool, wastage);
        QFETCH(QStringList, headers);
        QFETCH(QStringList, cells);
        QVERIFY(f.start(khata));
        const QString option = wastage ? "getWastageReport" : "getLabourWiseMeterProductionReport";
        f.fake->reply("users", option, reply({row("7")}, viewRight("0")));
        // The two branches have unrelated pointer types, so one is cast to the shared base and the
        // other then converts to it.
        LabourReportListing *screen =
            wastage ? static_cast<LabourReportListing *>(new WastageReportListing) : new LabourWiseReportListing;
        f.nav->push(screen);
        QTRY_COMPARE(screen->rows().size(), 1);
        const testsupport::RecordedRequest sent = f.fake->last(option);
        // Compares names and order of the fields. The two reports differ in the last one: item_id
        // for wastage, labour_id for labour-wise.
        QCOMPARE(sent.keys(),
                 (QStringList{"option", "userId", "deviceType", "deviceId", "sessionToken", "appVersion", "company_id",
                              "unit_id", "strMonth", "strYear", "fromDate", "toDate", "strDate",
                              wastage ? "item_id" : "labour_id"}));
        // With no filter chosen these fields are still sent, as empty strings.
        for (const char *key : {"strMonth", "strYear", "fromDate", "toDate", "strDate"})
            QCOMPARE(sent.value(key), QString());
        QCOMPARE(screen->headers(), headers);
        QVERIFY(shown(screen, "heading"));
        QStringList shownCells;
        // Cells are named row_<row>_<column>, so the labour name of the first row is row_0_1.
        for (int i = 0; i < cells.size(); ++i)
            shownCells << screen->findChild<QLabel *>(QStringLiteral("row_0_%1").arg(i))->text();
        QCOMPARE(shownCells, cells);
        // The filter icon only redraws.
        ScreenFixture::click(screen->findChild<QToolButton *>("filter"));
        QTest::qWait(50); // a request would be sent now; nothing else shows that none was
        QCOMPARE(f.fake->count(option), 1);
    }

    void theViewRightDecidesTheBody()
    {
        QVERIFY(f.start("1"));
        core::AppPreferences::setPermissionMsg("Ask your admin");
        // Rows without permission rows show nothing; a later view "0" shows the table.
        f.fake->reply("users", "getLabourWiseMeterProductionReport", reply({row("1")}, {}));
        auto *screen = new LabourWiseReportListing;
        f.nav->push(screen);
        // The row is taken in even though it isn't drawn, so the row count shows that the reply
        // has arrived.
        QTRY_COMPARE(screen->rows().size(), 1);
        QVERIFY(!shown(screen, "heading"));
        QVERIFY(!shown(screen, "permissionMessage"));
        QVERIFY(!shown(screen, "row_0"));
        // Two rows instead of one, so that the count changes and marks the arrival of the second
        // reply.
        f.fake->reply("users", "getLabourWiseMeterProductionReport", reply({row("1"), row("2")}, viewRight("0")));
        f.nav->findChild<core::ui::PagedListView *>()->pullToRefresh();
        QTRY_COMPARE(screen->rows().size(), 2);
        QTRY_VERIFY(shown(screen, "row_1"));
        // Denied: the permission message, no table.
        f.fake->reply("users", "getLabourWiseMeterProductionReport", reply({row("1")}, viewRight("1")));
        f.nav->findChild<core::ui::PagedListView *>()->pullToRefresh();
        // The stored flag turns from "0" to "1" with this reply; without waiting for it, the
        // checks below could still see the old table.
        QTRY_COMPARE(screen->viewFlag(), QString("1"));
        QVERIFY(shown(screen, "permissionMessage"));
        QCOMPARE(screen->findChild<QLabel *>("permissionMessage")->text(), QString("Ask your admin"));
        QVERIFY(!shown(screen, "heading"));
    }

    void anEmptyReportShowsTheMessage_data()
    {
        QTest::addColumn<bool>("wastage");
        QTest::addColumn<bool>("wrapped");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("cut");
        // Twelve repeats make 648 characters, 647 once the last space is trimmed, far too long for
        // one line of the label.
        const QString longMessage =
            QString("Nothing produced yet for the chosen labour and dates. ").repeated(12).trimmed();
        QTest::newRow("labour-wise") << false << true << "Nothing produced yet" << false;
        QTest::newRow("wastage") << true << false << "Nothing produced yet" << false;
        QTest::newRow("labour-wise, long: wraps") << false << true << longMessage << false;
        QTest::newRow("wastage, long: one line with an ellipsis") << true << false << longMessage << true;
    }
    void anEmptyReportShowsTheMessage()
    {
        QFETCH(bool, wastage);
        QFETCH(bool, wrapped);
        QFETCH(QString, message);
        QFETCH(bool, cut);
        QVERIFY(f.start("3"));
        const QString option = wastage ? "getWastageReport" : "getLabourWiseMeterProductionReport";
        f.fake->reply("users", option, reply({}, viewRight("0"), message));
        LabourReportListing *screen =
            wastage ? static_cast<LabourReportListing *>(new WastageReportListing) : new LabourWiseReportListing;
        f.nav->push(screen);
        // The label exists before the reply does, so it can be fetched once and then polled.
        auto *empty = screen->findChild<QLabel *>("emptyText");
        QTRY_VERIFY(empty->isVisibleTo(screen));
        if (cut) {
            // The cut text must be a true beginning of the message plus one ellipsis character,
            // and must fit the label's width in its own font. chopped(1) takes the ellipsis off
            // for the prefix check.
            QVERIFY2(empty->text().endsWith(QChar(0x2026)), qPrintable(empty->text()));
            QVERIFY(message.startsWith(empty->text().chopped(1)));
            QVERIFY(empty->fontMetrics().horizontalAdvance(empty->text()) <= empty->width());
        } else {
            QCOMPARE(empty->text(), message);
        }
        QCOMPARE(empty->wordWrap(), wrapped);
        QVERIFY(!shown(screen, "heading"));
    }
};

// Supplies main() with a QApplication. The class with Q_OBJECT lives in this source file, so its
// moc output has to be included here, after the class.
QTEST_MAIN(tst_LabourReports)
#include "tst_LabourReports.moc"
