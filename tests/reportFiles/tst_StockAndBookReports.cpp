/*
 * Drives the report screen against a fake service and checks what it sends and which files it
 * writes for yarn stock and the books. A test first scripts the reply for its option, then opens
 * the screen through open(), taps Excel or PDF through the fixture, and waits for the request
 * before it looks at the CSV, the export dialog or the PDF viewer. Two tests need no screen: they
 * check book file names and PDF row heights by calling the functions directly. The fixture r is
 * started and stopped around each test, so replies and files have to be set up anew every time.
 */
#include "reportFiles/ReportFileFixture.h"

#include "reportFiles/BookReports.h"
#include "support/ShownPdf.h"

#include <QLabel>
#include <QTemporaryDir>

using namespace reportFiles;
using testsupport::FakeReply;

namespace {

const QString kUsers = QStringLiteral("users");

// The key lists are compared as lists, so the order of the keys counts as well as their presence.
// This one is for the yarn reports by entry, quality and lot.
const QStringList kCommonKeys{"option",     "deviceType", "deviceId",   "userId",      "sessionToken",
                              "company_id", "page",       "appVersion", "jsonFilters", "unit_id"};
// The common keys with searchText put in before jsonFilters.
const QStringList kListingKeys{"option", "deviceType", "deviceId",   "userId",      "sessionToken", "company_id",
                               "page",   "appVersion", "searchText", "jsonFilters", "unit_id"};
// The book entries put userId ahead of the device keys and send no appVersion.
const QStringList kBookEntryKeys{"option", "userId",     "deviceType",   "deviceId",    "sessionToken", "company_id",
                                 "page",   "searchText", "bookMasterId", "jsonFilters", "unit_id"};
// The grouped book reports send appVersion but no searchText, and bookMasterId comes after
// jsonFilters, not before it as for the entries.
const QStringList kBookGroupKeys{"option", "deviceType", "deviceId",    "userId",       "sessionToken", "company_id",
                                 "page",   "appVersion", "jsonFilters", "bookMasterId", "unit_id"};

// The filter text with nothing selected. It is compared as a string, so key order and the lack of
// spaces matter too.
const QString kStockFilter = QStringLiteral(R"({"date":[],"entryType":[],"party":[],"quality":[],"lots":[]})");
const QString kBooksFilter = QStringLiteral(R"({"date":[],"entryType":[],"party":[],"category":[],"paymentMode":[]})");

// The values 11 and 22 must not turn up in the entries CSV: its Stock In and Stock Out cells are
// filled from amount, according to the entry type.
QJsonObject stockEntry(const QString &type, const QString &amount, const QString &party = QStringLiteral("Mehta"))
{
    return {{"datetime", "2024-03-05 09:30:00"},
            {"entry_type_name", type},
            {"party_name", party},
            {"quality_name", "30s"},
            {"lot_number_name", "L-1"},
            {"amount", amount},
            {"balance", "1,240.00"},
            {"cashInAmount", "11"},
            {"cashOutAmount", "22"}};
}

// One row of a grouped report; nameKey decides which field carries the group's name. cashInAmount
// is a JSON number and cashOutAmount a string, so both forms are covered: 5000 is written without
// grouping, while "1,200.00" keeps its comma and gets quoted.
QJsonObject group(const char *nameKey, const QString &name)
{
    return {{nameKey, name},
            {"party_type_name", "Customer"},
            {"cashInAmount", 5000},
            {"cashOutAmount", "1,200.00"},
            {"balance", "3,800.00"}};
}

// The two dates differ on purpose: the CSV must show 05-03-2024, which comes from datetimefilter
// and not from datetime. The comma in the remarks forces a quoted cell.
QJsonObject bookEntry(const QString &type, const QString &party = QStringLiteral("Mehta"))
{
    return {{"datetime", "2024-03-04 10:00:00"},
            {"datetimefilter", "2024-03-05"},
            {"entry_type_name", type},
            {"party_name", party},
            {"category_name", "Sales"},
            {"payment_mode_name", "Cash"},
            {"remarks", "Advance, 40 pcs"},
            {"amount", "5,000.00"},
            {"balance", "12,450.00"}};
}

// Puts CR LF between the lines only, so the expected files end without a line break.
QString crlf(const QStringList &lines)
{
    return lines.join(QStringLiteral("\r\n"));
}

// The silent answers to the screen's own start-up loads and server PDFs.
void quietScreen(testsupport::FakeService &fake)
{
    // Replies are set per option, so a test can script its own rows option before or after this
    // loop without a clash, as none of these names is a rows option.
    for (const char *option :
         {"getPartyListingFilters", "getBeamStockFieldsValuesFilters", "getAllLots", "getCategoryListing",
          "getPaymentModesListing", "generateYarnStockPDF", "getAllBooksDataPDF"})
        fake.reply(kUsers, QLatin1String(option), {{"status", 3}});
}

} // namespace

// Covers the path from a tap to the finished file, with r holding the fake service, the screen and
// the folder the files go to.
class tst_StockAndBookReports : public QObject
{
    Q_OBJECT

    ReportFileFixture r;

    // Opens the screen for a kind of report, where an empty kind means the books, and selects the
    // report type. Tests script their rows reply before calling it.
    reports::GenerateReportActivity *open(const QString &kind, int type,
                                          const QString &title = QStringLiteral("Cash Book"))
    {
        // Has to come before r.open, so that the requests sent while the screen starts already
        // find an answer.
        quietScreen(*r.f.fake);
        auto *screen = r.open(kind, title);
        screen->chooseReportType(type);
        return screen;
    }

private Q_SLOTS:
    // Qt Test runs init and cleanup around every data row too, so a file left by one row can't
    // satisfy the next.
    void init() { QVERIFY(r.start()); }
    void cleanup() { r.stop(); }

    // Each report: the rows of the service become the exact CSV text, and the request goes out
    // with its keys in their order.
    void csvFiles_data()
    {
        // An empty kind stands for the books. The title matters only for them: the stock rows
        // leave it empty and still expect fixed file names.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QJsonArray>("rows");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("csv");

        // One entry for each way the amount can go: "Stock In" fills the in column, "Cash Out" the
        // out column, and "Return" neither, so its 5 appears nowhere in the file. The party "Shah,
        // R" has to be quoted because of its comma.
        const QJsonArray entries{stockEntry("Stock In", "250.00"), stockEntry("Cash Out", "80.50", "Shah, R"),
                                 stockEntry("Return", "5")};
        QTest::newRow("yarn stock entries")
            << "stock" << 1 << ""
            << "getAllYarnStocksAllEntries" << entries << kCommonKeys << "Yarn Stock.csv"
            << crlf({"Date,Entry Type,Party Name,Quality,Lot Number,Stock In,Stock Out,Balance",
                     "05-03-2024,Stock In,Mehta,30s,L-1,250.00,,\"1,240.00\"",
                     "05-03-2024,Cash Out,\"Shah, R\",30s,L-1,,80.50,\"1,240.00\"",
                     "05-03-2024,Return,Mehta,30s,L-1,,,\"1,240.00\""});
        // The numeric 250 and the text "0" are both written as they come, and -80.5 keeps its
        // minus sign without an apostrophe, unlike the lot "=L1" further down.
        QTest::newRow("yarn stock party wise")
            << "stock" << 2 << ""
            << "getAllYarnStocksPDF"
            << QJsonArray{QJsonObject{
                   {"party_name", "Mehta"}, {"cashInAmount", 250}, {"cashOutAmount", "0"}, {"balance", "-80.5"}}}
            << kListingKeys << "Yarn Stock Party Wise.csv"
            << crlf({"Party Name,Cash In,Cash Out,Balance", "Mehta,250,0,-80.5"});
        // Without a type the in and out columns give way to a single Amount column, which shows
        // 250.00 whatever the entry type.
        QTest::newRow("yarn stock, no type")
            << "stock" << 0 << ""
            << "getAllYarnStocks" << QJsonArray{entries.at(0)} << kListingKeys << "Yarn Stock.csv"
            << crlf({"Date,Entry Type,Party Name,Quality,Lot Number,Amount,Balance",
                     "05-03-2024,Stock In,Mehta,30s,L-1,250.00,\"1,240.00\""});
        // The second row is an empty object. It isn't dropped: its four missing values become four
        // empty cells, written as three commas.
        QTest::newRow("yarn stock quality wise")
            << "stock" << 3 << ""
            << "getAllYarnStocksQualityWise" << QJsonArray{group("quality_name", "30s Cotton"), QJsonObject{}}
            << kCommonKeys << "Yarn Stock Quality Wise.csv"
            << crlf({"Quality,Cash In,Cash Out,Balance", "30s Cotton,5000,\"1,200.00\",\"3,800.00\"", ",,,"});
        // A cell starting with an equals sign would be run as a formula by a spreadsheet, so it is
        // written with an apostrophe in front: =L1 becomes '=L1.
        QTest::newRow("yarn stock lot wise")
            << "stock" << 4 << ""
            << "getAllYarnStocksLotWise" << QJsonArray{group("lot_number_name", "=L1")} << kCommonKeys
            << "Yarn Stock Lot Wise.csv"
            << crlf({"Lot Number,Cash In,Cash Out,Balance", "'=L1,5000,\"1,200.00\",\"3,800.00\""});
        // The slash and colon of the title can't stand in a file name and are dropped, so a/b:c
        // gives abc.csv.
        QTest::newRow("book entries") << "" << 1 << "a/b:c"
                                      << "getAllBooksData"
                                      << QJsonArray{bookEntry("Cash In"), bookEntry("Cash Out", "Shah")}
                                      << kBookEntryKeys << "abc.csv"
                                      << crlf({"Date,Entry Type,Party Name,Category,Payment Mode,Remarks,Amount",
                                               "05-03-2024,Cash In,Mehta,Sales,Cash,\"Advance, 40 pcs\",\"5,000.00\"",
                                               "05-03-2024,Cash Out,Shah,Sales,Cash,\"Advance, 40 pcs\",\"5,000.00\""});
        // A name of any length is cut to 100 characters before the extension, and the file is written.
        const QString longTitle = QString(u'\x0915').repeated(10) + QString(u'B').repeated(290);
        // The title is 10 + 290 = 300 characters long, and 10 + 90 = 100 of them remain. The limit
        // counts characters, not bytes: each of the first ten letters takes three bytes in UTF-8,
        // so the name kept is 120 bytes long before the extension.
        QTest::newRow("book of 300 characters")
            << "" << 7 << longTitle << "getAllBooksData" << QJsonArray{} << kBookEntryKeys
            << QString(u'\x0915').repeated(10) + QString(u'B').repeated(90) + ".csv"
            << "Date,Entry Type,Party Name,Category,Payment Mode,Remarks,Amount";
        // Type 7 is none of the grouped types 2 to 4, so the request falls back to the plain
        // entries. With no rows the file still holds its heading line.
        QTest::newRow("book entries, other type")
            << "" << 7 << "Cash Book"
            << "getAllBooksData" << QJsonArray{} << kBookEntryKeys << "Cash Book.csv"
            << "Date,Entry Type,Party Name,Category,Payment Mode,Remarks,Amount";
        // Of the grouped book files tested here, only this one has a party type column, though
        // group() puts the field into every row.
        QTest::newRow("books party wise") << "" << 2 << "Cash Book"
                                          << "getAllBooksDataPartyWise" << QJsonArray{group("party_name", "Mehta")}
                                          << kBookGroupKeys << "Cash Book.csv"
                                          << crlf({"Party Name,Party Type Name,Cash In,Cash Out,Balance",
                                                   "Mehta,Customer,5000,\"1,200.00\",\"3,800.00\""});
        QTest::newRow("books payment mode wise")
            << "" << 3 << "Cash Book"
            << "getAllBooksDataPaymentModeWise" << QJsonArray{group("payment_mode_name", "Cash")} << kBookGroupKeys
            << "Cash Book.csv"
            << crlf({"Payment Mode,Cash In,Cash Out,Balance", "Cash,5000,\"1,200.00\",\"3,800.00\""});
        QTest::newRow("books category wise")
            << "" << 4 << "Cash Book"
            << "getAllBooksDataCategoryWise" << QJsonArray{group("category_name", "Sales")} << kBookGroupKeys
            << "Cash Book.csv" << crlf({"Category,Cash In,Cash Out,Balance", "Sales,5000,\"1,200.00\",\"3,800.00\""});
    }
    void csvFiles()
    {
        QFETCH(QString, kind);
        QFETCH(int, type);
        QFETCH(QString, title);
        QFETCH(QString, option);
        QFETCH(QJsonArray, rows);
        QFETCH(QStringList, keys);
        QFETCH(QString, file);
        QFETCH(QString, csv);
        // The reply has to be in place before the tap, since the request goes out as soon as the
        // export starts.
        r.f.fake->reply(kUsers, option, ReportFileFixture::rows(rows));
        open(kind, type, title);
        r.excel();
        QVERIFY(r.f.fake->waitForRequest(option));
        const auto sent = r.f.fake->last(option);
        // Compares names and order together; the values of a few keys are checked one by one
        // below.
        QCOMPARE(sent.keys(), keys);
        QCOMPARE(sent.value(QStringLiteral("page")), QString());
        QCOMPARE(sent.value(QStringLiteral("jsonFilters")), kind.isEmpty() ? kBooksFilter : kStockFilter);
        // The "7" isn't the report type: it is expected for types 1 to 4 as well as for the rows
        // that use type 7.
        if (keys.contains(QStringLiteral("bookMasterId")))
            QCOMPARE(sent.value(QStringLiteral("bookMasterId")), QStringLiteral("7"));
        // The dialog appears only once the reply has been handled, so this polls for it. The next
        // line may then use the pointer.
        QTRY_VERIFY(r.exportDialog());
        QCOMPARE(r.exportDialog()->filePath(), r.path(file));
        QCOMPARE(r.csv(file), csv);
        // Only Excel was tapped, so no PDF may be shown.
        QVERIFY(!r.viewer());
    }

    void bookFileNames_data()
    {
        // The expected names have no extension; csvFiles shows that .csv is added afterwards.
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << "Cash Book"
                               << "Cash Book";
        // All nine characters that Windows refuses in a file name are removed, not replaced, so
        // the letters close up.
        QTest::newRow("separators and refused") << "a/b:c\\d<e>f\"g|h?i*j"
                                                << "abcdefghij";
        QTest::newRow("controls") << "a\tb\nc"
                                  << "abc";
        // Dots and blanks at the end can alternate, so trimming one kind and then the other once
        // would not be enough. Blanks at the start go as well.
        QTest::newRow("trailing dots and blanks") << "  Book. . "
                                                  << "Book";
        // Windows reserves device names in any letter case and even with an extension, so such a
        // title is replaced as a whole by Books.
        QTest::newRow("device") << "con"
                                << "Books";
        QTest::newRow("device with extension") << "LPT1.txt"
                                               << "Books";
        // Windows also takes a superscript digit for the number of a port, so com² is as reserved
        // as COM2.
        QTest::newRow("device with a superscript") << QStringLiteral("com\u00b2") << "Books";
        // The blank before the dot must not hide the device name CON.
        QTest::newRow("device with a blank before the dot") << "CON .txt"
                                                            << "Books";
        QTest::newRow("device zero") << "COM0"
                                     << "Books";
        QTest::newRow("printer zero with extension") << "lpt0.doc"
                                                     << "Books";
        // Only a whole name counts as a device; one that merely begins with con is kept.
        QTest::newRow("device inside a name") << "Console"
                                              << "Console";
        // Every character is dropped here, and an empty result falls back to Books just as an
        // empty title does.
        QTest::newRow("nothing left") << "/:."
                                      << "Books";
        QTest::newRow("empty") << ""
                               << "Books";
    }
    void bookFileNames()
    {
        QFETCH(QString, title);
        // QTEST compares with the "file" column of the current data row, so that column needs no
        // QFETCH.
        QTEST(bookFileName(title), "file");
    }

    // The row heights (× H) of each PDF at a window of 1280 × 800.
    void tallRows_data()
    {
        // The heights are fractions of the window height, not pixels: at 800, a height of 0.03
        // stands for 24 and 0.1 for 80.
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("type");
        QTest::addColumn<QJsonObject>("row");
        QTest::addColumn<double>("height");
        // Two names one character apart, to pin down the limit: 12 characters still fit the low
        // row, and 13 make it tall.
        const QString twelve = QStringLiteral("Mehta Textil");
        const QString thirteen = twelve + u's';
        QTest::newRow("yarn entries: party of 12")
            << "getAllYarnStocksAllEntries" << 1 << QJsonObject{{"party_name", twelve}} << 0.03;
        QTest::newRow("yarn entries: party of 13")
            << "getAllYarnStocksAllEntries" << 1 << QJsonObject{{"party_name", thirteen}} << 0.1;
        // The lot number has a tighter limit than the party: 7 characters stay low and 8 go tall.
        QTest::newRow("yarn entries: lot of 7")
            << "getAllYarnStocksAllEntries" << 1 << QJsonObject{{"lot_number_name", "LOT-123"}} << 0.03;
        QTest::newRow("yarn entries: lot of 8")
            << "getAllYarnStocksAllEntries" << 1 << QJsonObject{{"lot_number_name", "LOT-1234"}} << 0.1;
        // The row has nothing but a lot number, which the party wise report doesn't show, yet the
        // row must become tall.
        QTest::newRow("yarn party wise: lot not shown counts")
            << "getAllYarnStocksPDF" << 2 << QJsonObject{{"lot_number_name", "LOT-1234"}} << 0.1;
        // Comma and dot count towards the length: 1,250.50 has 8 characters.
        QTest::newRow("yarn listing: stock out of 8")
            << "getAllYarnStocks" << 0 << QJsonObject{{"cashOutAmount", "1,250.50"}} << 0.1;
        QTest::newRow("yarn quality: quality of 13")
            << "getAllYarnStocksQualityWise" << 3 << QJsonObject{{"quality_name", thirteen}} << 0.1;
        QTest::newRow("yarn quality: quality of 12")
            << "getAllYarnStocksQualityWise" << 3 << QJsonObject{{"quality_name", twelve}} << 0.03;
        // In the lot wise report a long lot number leaves the row low by itself, while the next
        // two rows show that a long quality or stock-in amount raises it.
        QTest::newRow("yarn lot: lot of 13 alone")
            << "getAllYarnStocksLotWise" << 4 << QJsonObject{{"lot_number_name", thirteen}} << 0.03;
        QTest::newRow("yarn lot: quality of 13")
            << "getAllYarnStocksLotWise" << 4 << QJsonObject{{"quality_name", thirteen}} << 0.1;
        QTest::newRow("yarn lot: stock in of 8")
            << "getAllYarnStocksLotWise" << 4 << QJsonObject{{"cashInAmount", "12345.00"}} << 0.1;
        // The grouped book reports share the limit between 7 and 8 characters, but their tall row
        // is 0.08 and not the 0.1 of the yarn reports.
        QTest::newRow("books party: 7") << "getAllBooksDataPartyWise" << 2
                                        << QJsonObject{{"party_type_name", "Custome"}} << 0.03;
        QTest::newRow("books party: 8") << "getAllBooksDataPartyWise" << 2
                                        << QJsonObject{{"party_type_name", "Customer"}} << 0.08;
        // The payment mode itself doesn't raise the row; the party type in the next data row does.
        // In the category report the category name counts.
        QTest::newRow("books mode: mode of 8 alone")
            << "getAllBooksDataPaymentModeWise" << 3 << QJsonObject{{"payment_mode_name", "Transfer"}} << 0.03;
        QTest::newRow("books mode: party type of 8")
            << "getAllBooksDataPaymentModeWise" << 3 << QJsonObject{{"party_type_name", "Customer"}} << 0.08;
        QTest::newRow("books category: 8")
            << "getAllBooksDataCategoryWise" << 4 << QJsonObject{{"category_name", "Purchase"}} << 0.08;
        // Three lines but only five characters, and the row stays low: line breaks in a short text
        // don't raise it. The longer party of three lines below gives 0.05, and six lines give
        // 0.08.
        QTest::newRow("book entry: all short")
            << "getAllBooksData" << 1 << QJsonObject{{"party_name", "A\nB\nC"}, {"remarks", "x"}} << 0.03;
        QTest::newRow("book entry: one line")
            << "getAllBooksData" << 1 << QJsonObject{{"party_name", "Mehta Textiles"}} << 0.03;
        QTest::newRow("book entry: three lines")
            << "getAllBooksData" << 1 << QJsonObject{{"party_name", "Mehta\nTextiles\nSurat"}} << 0.05;
        QTest::newRow("book entry: six lines")
            << "getAllBooksData" << 1 << QJsonObject{{"party_name", "Mehta\n1\n2\n3\n4\n5"}} << 0.08;
    }
    void tallRows()
    {
        QFETCH(QString, option);
        QFETCH(int, type);
        QFETCH(QJsonObject, row);
        // Option and type are enough for findReport to pick the report; no screen or service takes
        // part.
        ReportDataRequest q;
        q.option = option;
        q.reportType = type;
        const ReportFile *report = findReport(q);
        QVERIFY(report && report->table.rowHeight);
        // Calls the height function with a row made straight from JSON, where the fields left out
        // of the data row are simply missing.
        QTEST(report->table.rowHeight(ReportRow::fromMap(row), QSizeF(1280, 800)), "height");
    }

    // "Generate PDF" during the request: the CSV of the request's own type and the local PDF,
    // whatever the type shown when the reply comes.
    void pdfTapDuringTheRequest()
    {
        // The rows' request is held while the second tap goes out and is answered only then,
        // within the tests' floor on the request time-out.
        r.f.fake->script(kUsers, QStringLiteral("getAllYarnStocksPDF"),
                         FakeReply::held(ReportFileFixture::rows({group("party_name", "Mehta")})));
        auto *screen = open(QStringLiteral("stock"), 2);
        r.excel();
        QVERIFY(r.f.fake->waitForRequest(QStringLiteral("getAllYarnStocksPDF")));
        // Changes the type while the first request is still open. The CSV must keep type 2, which
        // the request was made for, and not follow the screen to type 1.
        screen->chooseReportType(1);
        r.pdf();
        // The second tap sends the server's PDF request, which quietScreen has answered with
        // status 3; the PDF shown in the end is the local one.
        QVERIFY(r.f.fake->waitForRequest(QStringLiteral("generateYarnStockPDF")));
        // Released only after both taps, so the one reply has to serve the CSV and the PDF.
        r.f.fake->answerHeld();
        QTRY_VERIFY(r.viewer());
        QCOMPARE(r.viewer()->path(), r.path(QStringLiteral("Yarn Stock.pdf")));
        QCOMPARE(r.viewer()->findChild<QLabel *>(QStringLiteral("title"))->text(), QStringLiteral("Yarn Stock"));
        QCOMPARE(r.csv(QStringLiteral("Yarn Stock Party Wise.csv")),
                 crlf({"Party Name,Cash In,Cash Out,Balance", "Mehta,5000,\"1,200.00\",\"3,800.00\""}));
        // "Stock In" isn't among the values of the row, so finding it shows that the PDF has its
        // own headings, while "Mehta" shows that the row was printed.
        const QString text = ReportFileFixture::pdfText(r.viewer()->path());
        QVERIFY2(text.contains(QStringLiteral("Stock In")) && text.contains(QStringLiteral("Mehta")), qPrintable(text));
        // This is the name a type 1 export would have used, so its absence shows that the later
        // choice of type wrote no CSV.
        QVERIFY(!QFile::exists(r.path(QStringLiteral("Yarn Stock.csv"))));
    }

    // A hundred book entries fill several pages of "Books.pdf".
    void manyEntriesMakeSeveralPages()
    {
        QJsonArray rows;
        // Numbers the parties from 0 to 99 so that the first and last entries can be told apart in
        // the PDF text; odd numbers are Cash In and even ones Cash Out.
        for (int i = 0; i < 100; ++i)
            rows.append(bookEntry(i % 2 ? "Cash In" : "Cash Out", QStringLiteral("Party %1").arg(i)));
        r.f.fake->script(kUsers, QStringLiteral("getAllBooksData"), FakeReply::held(ReportFileFixture::rows(rows)));
        open(QString(), 1);
        r.excel();
        QVERIFY(r.f.fake->waitForRequest(QStringLiteral("getAllBooksData")));
        // The PDF tap has to fall between the request and its answer, as in the test above, for
        // the held rows to end up in the PDF.
        r.pdf();
        r.f.fake->answerHeld();
        QTRY_VERIFY(r.viewer());
        // The screen's title is "Cash Book" here, but the PDF is named Books.pdf all the same.
        QCOMPARE(r.viewer()->path(), r.path(QStringLiteral("Books.pdf")));
        QVERIFY(testsupport::shownPdf(r.viewer())->pageCount() > 1);
        const QString text = ReportFileFixture::pdfText(r.viewer()->path());
        // No other entry contains "Party 0" or "Party 99", so finding both shows that the rows run
        // from the first to the last across the page breaks.
        QVERIFY(text.contains(QStringLiteral("Party 0")) && text.contains(QStringLiteral("Party 99")));
    }
};

// Unlike a GUI-less main this creates a QApplication, which the screen, the export dialog and the
// viewer need as widgets.
QTEST_MAIN(tst_StockAndBookReports)
#include "tst_StockAndBookReports.moc"
