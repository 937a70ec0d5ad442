// The beam stock and beam load report files against the FakeService: the rows of each report
// become its exact CSV text, the requests go out in their order, a PDF tap during a request adds
// the local PDF, and the beam report's start-up fetch writes nothing.
#include "reportFiles/ReportFileFixture.h"

#include "reportFiles/BeamReports.h"

using namespace reportFiles;
using testsupport::FakeReply;

namespace {

// The first argument of the reply(), script() calls below. Requests are then told apart by their
// option alone, which is what waitForRequest(), count() and last() take.
const QString kUsers = QStringLiteral("users");

// Thirteen keys in the order they are sent. They are compared as a list with the keys of the
// request, so a key that is added, dropped or moved fails the test even when the values are right.
const QStringList kEntriesKeys{"option",     "deviceType",  "deviceId",   "userId", "sessionToken",
                               "fromDate",   "toDate",      "company_id", "page",   "appVersion",
                               "searchText", "jsonFilters", "unit_id"};
// The three grouped reports send the entries keys without fromDate, toDate and searchText, which
// leaves ten.
const QStringList kGroupKeys{"option",     "deviceType", "deviceId",   "userId",      "sessionToken",
                             "company_id", "page",       "appVersion", "jsonFilters", "unit_id"};
// Here userId comes ahead of deviceType, unlike in the two lists above. There is no page, and
// bhiranStatus carries the beam load type.
const QStringList kBeamLoadKeys{"option",     "userId",     "deviceType",  "deviceId",     "sessionToken",
                                "company_id", "appVersion", "jsonFilters", "bhiranStatus", "unit_id"};

// The first row mixes JSON numbers with strings and has a value with a comma and one that starts
// with "=". The second has no stock_date and the third has one in another format, so the date
// column goes through its three outcomes: 05-03-2024, N/A and Invalid Date.
QJsonArray entryRows()
{
    return {QJsonObject{{"stock_date", "2024-03-05 09:30:00"},
                        {"serial_number", "SN1"},
                        {"meter", 1025},
                        {"item_name", "Cotton, 60s"},
                        {"warp_other", "Warp"},
                        {"stock", "1"},
                        {"bp", 0},
                        {"br", "2"},
                        {"bc", "3"},
                        {"stock_other", "=4"}},
            QJsonObject{{"serial_number", "SN2"}}, QJsonObject{{"stock_date", "05/03/2024"}, {"bc", "7"}}};
}

// One set serves the three groupings, since each takes its first column from a different field:
// SN1, Q1 or W "60s" for the first row. The second row has the three keys but no counts, so its
// other four cells stay empty.
QJsonArray groupRows()
{
    return {QJsonObject{{"serial_number", "SN1"},
                        {"item_name", "Q1"},
                        {"warp_other", "W \"60s\""},
                        {"stock", "1"},
                        {"bp", "2"},
                        {"br", "3"},
                        {"bc", "4"}},
            QJsonObject{{"serial_number", "SN2"}, {"item_name", "Q2"}, {"warp_other", "W2"}}};
}

// The second row lacks bhidan_date and meter_production. That gives empty cells in the CSV and N/A
// for the date in the PDF. The first date has a time part, which the CSV keeps and the PDF drops.
QJsonArray beamLoadRows()
{
    return {QJsonObject{{"item_name", "Cotton"},
                        {"machine_name", "M1"},
                        {"date", "2024-03-05 10:00:00"},
                        {"bhidan_date", "2024-03-10"},
                        {"meter_production", "1,200"}},
            QJsonObject{{"item_name", "Silk"}, {"machine_name", "M2"}, {"date", "2024-03-06"}}};
}

ReportRow rowOf(const QJsonObject &o)
{
    return ReportRow::fromMap(o);
}

} // namespace

// The tests work at two levels. csvFiles, startUpFetchWritesNothing and pdfTapDuringTheRequest
// drive the real screen through the fixture and look at requests, files and open pages. tallRows,
// pdfTables and manyRows call the table functions directly with rows made by rowOf(), so a failure
// there points to the layout and not to the screen or its requests.
class tst_BeamReports : public QObject
{
    Q_OBJECT

    ReportFileFixture r;

    // The screen of `kind` with its own start-up loads answered and the report type chosen.
    reports::GenerateReportActivity *open(const QString &kind, int beamType, const QString &beamLoadType)
    {
        auto *screen = r.open(kind, QStringLiteral("Beam"), beamLoadType);
        // Type 1 is left as the screen opens, which gives the entries report. The beam load rows
        // pass 1 as well, so chooseReportType() is not called for them.
        if (beamType != 1)
            screen->chooseReportType(beamType);
        return screen;
    }

    // The screens' filter sources and the service's own PDFs, answered with nothing to show.
    void scriptScreenLoads()
    {
        // A bare status 1 without data is enough for the filter loads. startUpFetchWritesNothing
        // has to call this again after clearScripts(), because the screen it opens next makes
        // these requests too.
        for (const char *option : {"getBeamStockFieldsValuesFilters", "getItemsForBeamLoad", "getMachinesForBeamLoad"})
            r.f.fake->reply(kUsers, QLatin1String(option), {{"status", 1}});
        for (const char *option : {"generateBeamStockPDF", "generateBeamLoadPDF"})
            r.f.fake->reply(kUsers, QLatin1String(option), {{"status", 3}});
    }

private Q_SLOTS:
    // Qt Test runs this before each test function and again for each data row, so no script, file
    // or open page is carried from one row to the next. start() has to come first, as
    // scriptScreenLoads() needs the fake it sets up. When it fails, Qt Test skips the test
    // function.
    void init()
    {
        QVERIFY(r.start());
        scriptScreenLoads();
    }
    void cleanup() { r.stop(); }

    // A row names the screen (kind, beamType, beamLoadType), the option that Generate must
    // request, the reply rows, the request keys in order, and the file with its whole text. Lines
    // are joined with CR LF and the last one has no line break after it, so a stray empty line at
    // the end would fail the comparison.
    void csvFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("beamType");
        QTest::addColumn<QString>("beamLoadType");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QJsonArray>("rows");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("text");
        // The field bc lands in the BL column: the third row has just a date and bc "7", so it
        // reads Invalid Date, seven empty cells, 7, and an empty Other. The value "=4" gets a
        // leading apostrophe, which keeps a spreadsheet from taking it as a formula, and "Cotton,
        // 60s" is quoted because of its comma.
        QTest::newRow("entries") << "beam" << 1 << ""
                                 << "getAllBeamStock" << entryRows() << kEntriesKeys << "Beam Stock.csv"
                                 << "Date,Serial Number,Meter Production,Quality,Warp/Other,Stock,BP,BR,BL,Other\r\n"
                                    "05-03-2024,SN1,1025,\"Cotton, 60s\",Warp,1,0,2,3,'=4\r\n"
                                    "N/A,SN2,,,,,,,,\r\n"
                                    "Invalid Date,,,,,,,,7,";
        // 9 is none of the grouped types 2, 3 and 4, so the report falls back to the entries
        // request and file name. With no rows the header is still written.
        QTest::newRow("entries, other type")
            << "beam" << 9 << ""
            << "getAllBeamStock" << QJsonArray{} << kEntriesKeys << "Beam Stock.csv"
            << "Date,Serial Number,Meter Production,Quality,Warp/Other,Stock,BP,BR,BL,Other";
        QTest::newRow("serial number") << "beam" << 2 << ""
                                       << "getAllBeamStockSerialNumberWise" << groupRows() << kGroupKeys
                                       << "Beam Stock Serial Number wise.csv"
                                       << "Serial Number,Stock,BP,BR,BL\r\nSN1,1,2,3,4\r\nSN2,,,,";
        QTest::newRow("quality") << "beam" << 3 << ""
                                 << "getAllBeamStockQualityWise" << groupRows() << kGroupKeys
                                 << "Beam Stock Quality Wise.csv"
                                 << "Quality,Stock,BP,BR,BL\r\nQ1,1,2,3,4\r\nQ2,,,,";
        // Quotes inside a value are doubled and the whole cell is quoted, so W "60s" becomes "W
        // ""60s""" in the file.
        QTest::newRow("warp/other") << "beam" << 4 << ""
                                    << "getAllBeamStockWarpOtherWise" << groupRows() << kGroupKeys
                                    << "Beam Stock Warp Other wise.csv"
                                    << "Warp/Other,Stock,BP,BR,BL\r\n\"W \"\"60s\"\"\",1,2,3,4\r\nW2,,,,";
        // Beam load files start with a line holding the report's name, before the header. The
        // dates go out just as the service sent them, with the time if there is one, unlike the
        // dates of the beam stock entries.
        QTest::newRow("under production")
            << "beam_load" << 1 << "1"
            << "getBeamLoadDataForPDF" << beamLoadRows() << kBeamLoadKeys << "Under Production.csv"
            << "Under Production\r\nItem,Machine,Beam Load Date,Bhiran Date,Meter Production\r\n"
               "Cotton,M1,2024-03-05 10:00:00,2024-03-10,\"1,200\"\r\nSilk,M2,2024-03-06,,";
        // The same rows as for type 1, but without the Bhiran Date column. The Silk row therefore
        // ends in one comma here and in two above.
        QTest::newRow("bhiran") << "beam_load" << 1 << "2"
                                << "getBeamLoadDataForPDF" << beamLoadRows() << kBeamLoadKeys << "Bhiran.csv"
                                << "Bhiran\r\nItem,Machine,Beam Load Date,Meter Production\r\n"
                                   "Cotton,M1,2024-03-05 10:00:00,\"1,200\"\r\nSilk,M2,2024-03-06,";
        QTest::newRow("bhiran, no rows") << "beam_load" << 1 << "2"
                                         << "getBeamLoadDataForPDF" << QJsonArray{} << kBeamLoadKeys << "Bhiran.csv"
                                         << "Bhiran\r\nItem,Machine,Beam Load Date,Meter Production";
    }
    void csvFiles()
    {
        QFETCH(QString, kind);
        QFETCH(int, beamType);
        QFETCH(QString, beamLoadType);
        QFETCH(QString, option);
        QFETCH(QJsonArray, rows);
        QFETCH(QStringList, keys);
        QFETCH(QString, file);
        QFETCH(QString, text);
        r.f.fake->reply(kUsers, option, ReportFileFixture::rows(rows));
        // The report type is chosen in here, before the Generate tap, since the type decides which
        // option is requested.
        auto *screen = open(kind, beamType, beamLoadType);
        // The beam screen's own fetch of the entries goes first.
        const int before = option == QLatin1String("getAllBeamStock") ? 1 : 0;
        // Waiting for the start-up fetch first keeps it apart from the Generate's request, which
        // has the same option. For the other options nothing is expected yet, so the result of the
        // wait does not count when before is 0.
        QVERIFY(r.f.fake->waitForRequest(option, before) || before == 0);
        r.excel();
        // csv() waits up to five seconds for the file and gives an empty text if it does not come,
        // so a file that was never written shows up here as a text mismatch.
        QCOMPARE(r.csv(file), text);
        QTRY_VERIFY(r.exportDialog());
        // Without a PDF tap during the request, the CSV must come alone.
        QVERIFY(!r.viewer());
        // Generate must add exactly one request: two in all for the entries, where the start-up
        // fetch counts as the first, and one for the other options.
        QTRY_COMPARE(r.f.fake->count(option), before + 1);
        const auto sent = r.f.fake->last(option);
        QCOMPARE(sent.keys(), keys);
        QCOMPARE(sent.value(QStringLiteral("jsonFilters")), screen->filterJson());
        if (option == QLatin1String("getAllBeamStock")) {
            // With no dates chosen, both ends of the range are today, sent as yyyy-MM-dd although
            // the file shows dates as dd-MM-yyyy.
            const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
            QCOMPARE(sent.value(QStringLiteral("fromDate")), today);
            QCOMPARE(sent.value(QStringLiteral("toDate")), today);
            QCOMPARE(sent.value(QStringLiteral("page")), QStringLiteral("0"));
        } else if (kind == QLatin1String("beam")) {
            // The grouped reports do send page, as the comparison of keys has shown, but with an
            // empty value where the entries send "0".
            QCOMPARE(sent.value(QStringLiteral("page")), QString());
        } else {
            QCOMPARE(sent.value(QStringLiteral("bhiranStatus")), beamLoadType);
        }
    }

    // The beam screen's own fetch when it opens writes no file, also when its reply comes after
    // a Generate.
    void startUpFetchWritesNothing()
    {
        // This reply has rows, so a file written by mistake from the start-up fetch would not go
        // unnoticed for lack of data.
        r.f.fake->reply(kUsers, QStringLiteral("getAllBeamStock"), ReportFileFixture::rows(entryRows()));
        auto *first = r.open(QStringLiteral("beam"));
        QVERIFY(r.f.fake->waitForRequest(QStringLiteral("getAllBeamStock")));
        // The loader going idle marks the end of the start-up fetch. Looking for the file before
        // that would prove nothing.
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        QTest::qWait(20); // a file written late must NOT appear: nothing to wait on but the time
        QVERIFY(!QFile::exists(r.path(QStringLiteral("Beam Stock.csv"))));
        r.f.nav->close(first);
        // Carries out pending deleteLater() calls now, because the test does not return to the
        // event loop here. Otherwise a closed screen could still be around when r.excel() looks up
        // its button by name.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        r.f.fake->clearScripts();
        scriptScreenLoads();
        // The order of the next two calls matters: the held reply goes to the start-up fetch of
        // the second screen, and the empty one to the Generate that follows. The older replies are
        // cleared first so that they do not answer in their place.
        r.f.fake->script(kUsers, QStringLiteral("getAllBeamStock"),
                         FakeReply::held(ReportFileFixture::rows(entryRows())));
        r.f.fake->reply(kUsers, QStringLiteral("getAllBeamStock"), ReportFileFixture::rows({}));
        r.open(QStringLiteral("beam"));
        // Two requests because the one from the first screen still counts. After this the held
        // reply is taken, and the Generate gets the empty one.
        QVERIFY(r.f.fake->waitForRequest(QStringLiteral("getAllBeamStock"), 2));
        r.excel();
        // The Generate's reply: the header alone.
        QCOMPARE(r.csv(QStringLiteral("Beam Stock.csv")).count(QStringLiteral("\r\n")), 0);
        // remove() fails on a missing file, so this also proves that the Generate wrote one. It
        // has to be gone before the held reply is let go, or the last check could not tell an old
        // file from a new one.
        QVERIFY(QFile::remove(r.path(QStringLiteral("Beam Stock.csv"))));
        // The start-up reply arrives now, after the Generate has finished. Its three rows must not
        // be taken for report data.
        r.f.fake->answerHeld();
        QTRY_COMPARE(r.f.fake->heldCount(), 0);
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        QTest::qWait(20); // a file written late must NOT appear: nothing to wait on but the time
        QVERIFY(!QFile::exists(r.path(QStringLiteral("Beam Stock.csv"))));
    }

    // "Generate PDF" while the data request is in flight: the CSV and also "Beam Stock.pdf" or
    // "Beam Load.pdf", shown in the viewer. The beam load PDF has all five columns whatever the type.
    void pdfTapDuringTheRequest_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("beamType");
        QTest::addColumn<QString>("beamLoadType");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QJsonArray>("rows");
        QTest::addColumn<QString>("csv");
        QTest::addColumn<QString>("pdf");
        QTest::addColumn<QStringList>("texts");
        // The PDF has headings of its own, such as MP and Stock Other, where the CSV has Meter
        // Production and Stock. The date outcomes are the same three as in the CSV.
        QTest::newRow("entries") << "beam" << 1 << ""
                                 << "getAllBeamStock" << entryRows() << "Beam Stock.csv"
                                 << "Beam Stock.pdf" << QStringList{"Date",       "MP",  "Stock Other",  "Other",
                                                                    "05-03-2024", "N/A", "Invalid Date", "Cotton, 60s"};
        QTest::newRow("serial number") << "beam" << 2 << ""
                                       << "getAllBeamStockSerialNumberWise" << groupRows()
                                       << "Beam Stock Serial Number wise.csv"
                                       << "Beam Stock.pdf" << QStringList{"Serial Number", "Stock Other", "BL", "SN2"};
        QTest::newRow("warp/other") << "beam" << 4 << ""
                                    << "getAllBeamStockWarpOtherWise" << groupRows() << "Beam Stock Warp Other wise.csv"
                                    << "Beam Stock.pdf" << QStringList{"Warp/Other", "Stock", "W \"60s\""};
        // 05-03-2024 and 10-03-2024 are the dates of the Cotton row, reformatted for the PDF
        // although the CSV keeps them as sent. N/A is the missing bhidan_date of the Silk row.
        QTest::newRow("bhiran") << "beam_load" << 1 << "2"
                                << "getBeamLoadDataForPDF" << beamLoadRows() << "Bhiran.csv"
                                << "Beam Load.pdf" << QStringList{"Beam Load Date", "Bhiran Date", "Meter Production",
                                                                  "05-03-2024",     "10-03-2024",  "N/A",
                                                                  "1,200"};
    }
    void pdfTapDuringTheRequest()
    {
        QFETCH(QString, kind);
        QFETCH(int, beamType);
        QFETCH(QString, beamLoadType);
        QFETCH(QString, option);
        QFETCH(QJsonArray, rows);
        QFETCH(QString, csv);
        QFETCH(QString, pdf);
        QFETCH(QStringList, texts);
        if (option == QLatin1String("getAllBeamStock"))
            r.f.fake->reply(kUsers, option, {{"status", 1}}); // the start-up fetch
        // For the entries this comes second, after the reply for the start-up fetch, so it is the
        // Generate's request that stays open. For the other options it is the first and sole
        // reply.
        r.f.fake->script(kUsers, option, FakeReply::held(ReportFileFixture::rows(rows)));
        open(kind, beamType, beamLoadType);
        const int before = option == QLatin1String("getAllBeamStock") ? 1 : 0;
        QVERIFY(r.f.fake->waitForRequest(option, before) || before == 0);
        r.excel();
        // The PDF tap has to fall between the request and its reply, so the test makes sure the
        // request has gone out before it taps.
        QVERIFY(r.f.fake->waitForRequest(option, before + 1));
        r.pdf();
        // This one reply feeds both files: no second data request is scripted for the PDF.
        r.f.fake->answerHeld();
        QTRY_VERIFY(r.viewer());
        QTRY_VERIFY(r.exportDialog());
        // Looked up without waiting, since the CSV must be on disk by the time its export dialog
        // is open.
        QVERIFY(QFile::exists(r.path(csv)));
        QCOMPARE(r.viewer()->path(), r.path(pdf));
        QCOMPARE(r.viewer()->shareText(), QStringLiteral("Share PDF"));
        QCOMPARE(ReportFileFixture::pdfPages(r.viewer()->path()), 1);
        // Long cells wrap in the narrow columns, so both the page text and the words searched for
        // are compared without blanks.
        const QString text = ReportFileFixture::squeezed(ReportFileFixture::pdfText(r.viewer()->path()));
        for (const QString &t : texts)
            QVERIFY2(text.contains(ReportFileFixture::squeezed(t)), qPrintable(t + QStringLiteral(" in ") + text));
    }

    // Row heights change between seven and eight characters. Which columns count depends on the
    // table: an eight-character stock makes the row taller when grouped by quality or warp/other,
    // but not by serial number, and meter has no effect in the entries. The taller height differs
    // too: 0.08 for entries, 0.1 for groups and 0.045 for beam loads.
    void tallRows_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("height");
        for (const char *k : {"item_name", "warp_other", "serial_number"}) {
            QTest::addRow("entries %s 7", k) << "entries" << k << "1234567" << 0.03;
            QTest::addRow("entries %s 8", k) << "entries" << k << "12345678" << 0.08;
        }
        QTest::newRow("entries meter") << "entries"
                                       << "meter"
                                       << "12345678" << 0.03;
        QTest::newRow("serial key 7") << "serial"
                                      << "serial_number"
                                      << "1234567" << 0.03;
        QTest::newRow("serial key 8") << "serial"
                                      << "serial_number"
                                      << "12345678" << 0.1;
        QTest::newRow("serial stock 8") << "serial"
                                        << "stock"
                                        << "12345678" << 0.03;
        QTest::newRow("quality key 8") << "quality"
                                       << "item_name"
                                       << "12345678" << 0.1;
        QTest::newRow("quality stock 7") << "quality"
                                         << "stock"
                                         << "1234567" << 0.03;
        QTest::newRow("quality stock 8") << "quality"
                                         << "stock"
                                         << "12345678" << 0.1;
        QTest::newRow("warp key 8") << "warp"
                                    << "warp_other"
                                    << "12345678" << 0.1;
        QTest::newRow("warp stock 8") << "warp"
                                      << "stock"
                                      << "12345678" << 0.1;
        for (const char *k : {"item_name", "machine_name", "meter_production"}) {
            QTest::addRow("beam load %s 7", k) << "beamLoad" << k << "1234567" << 0.03;
            QTest::addRow("beam load %s 8", k) << "beamLoad" << k << "12345678" << 0.045;
        }
        // Nineteen characters and still the low height, because this column shows a date, which is
        // printed in its short form.
        QTest::newRow("beam load bhiran date") << "beamLoad"
                                               << "bhidan_date"
                                               << "2024-03-10 10:00:00" << 0.03;
    }
    void tallRows()
    {
        QFETCH(QString, table);
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(double, height);
        // A name that matches none of the four before it gives the beam load table, so a new table
        // needs a branch of its own here.
        const PdfTable t = table == QLatin1String("entries") ? beamStockPdfTable()
            : table == QLatin1String("serial")               ? beamStockGroupPdfTable(BeamGroup::SerialNumber)
            : table == QLatin1String("quality")              ? beamStockGroupPdfTable(BeamGroup::Quality)
            : table == QLatin1String("warp")                 ? beamStockGroupPdfTable(BeamGroup::WarpOther)
                                                             : beamLoadPdfTable();
        // The row has a single field, so no other column can be the reason for its height.
        // QCOMPARE compares doubles with a small tolerance.
        QCOMPARE(t.rowHeight(rowOf({{key, text}}), QSizeF(1280, 800)), height);
    }

    // The tables as the reports give them to the frame.
    void pdfTables()
    {
        const PdfTable entries = beamStockPdfTable();
        QCOMPARE(entries.fileName, QStringLiteral("Beam Stock.pdf"));
        QCOMPARE(entries.title, QStringLiteral("Beam Stock"));
        QCOMPARE(entries.columns.size(), 10);
        double width = 0;
        for (const PdfColumn &c : entries.columns)
            width += c.width;
        // The ten widths add up to 0.315. Rounding to thousandths keeps the small errors of adding
        // doubles out of the comparison.
        QCOMPARE(qRound(width * 1000), 315);
        QCOMPARE(entries.columns[8].heading, QStringLiteral("BL"));
        // The column headed BL shows bc. A row that has both fields proves that bl is not read.
        QCOMPARE(entries.columns[8].value(rowOf({{"bc", "5"}, {"bl", "6"}})), QStringLiteral("5"));
        for (BeamGroup g : {BeamGroup::SerialNumber, BeamGroup::Quality, BeamGroup::WarpOther}) {
            const PdfTable t = beamStockGroupPdfTable(g);
            QCOMPARE(t.fileName, QStringLiteral("Beam Stock.pdf"));
            QCOMPARE(t.columns.size(), 5);
            QCOMPARE(t.columns[4].value(rowOf({{"bc", "5"}})), QStringLiteral("5"));
        }
        // The grouping by serial number says Stock Other where the other two say Stock.
        QCOMPARE(beamStockGroupPdfTable(BeamGroup::SerialNumber).columns[1].heading, QStringLiteral("Stock Other"));
        QCOMPARE(beamStockGroupPdfTable(BeamGroup::Quality).columns[1].heading, QStringLiteral("Stock"));
        QCOMPARE(beamStockGroupPdfTable(BeamGroup::WarpOther).bodyText, 0.5);
        const PdfTable load = beamLoadPdfTable();
        QCOMPARE(load.fileName, QStringLiteral("Beam Load.pdf"));
        // Columns 2 and 3 are the two dates. A missing date gives N/A, a date with a time loses
        // the time, and text that cannot be read as a date gives Invalid Date.
        QCOMPARE(load.columns[3].value(rowOf({})), QStringLiteral("N/A"));
        QCOMPARE(load.columns[2].value(rowOf({{"date", "2024-03-05 10:00:00"}})), QStringLiteral("05-03-2024"));
        QCOMPARE(load.columns[2].value(rowOf({{"date", "5 March"}})), QStringLiteral("Invalid Date"));
    }

    // 100 entries go on over several pages.
    void manyRows()
    {
        QList<ReportRow> rows;
        for (int i = 0; i < 100; ++i)
            rows.append(rowOf({{"serial_number", QStringLiteral("SN%1").arg(i)}, {"stock_date", "2024-03-05"}}));
        // Declared ahead of the document, so it is destroyed after it: QPdfDocument reads from the
        // buffer for as long as it is loaded.
        QBuffer buffer;
        buffer.setData(drawTable(beamStockPdfTable(), rows, QSizeF(1280, 800)));
        buffer.open(QIODevice::ReadOnly);
        QPdfDocument doc;
        doc.load(&buffer);
        QVERIFY(doc.pageCount() > 1);
        // Stock Other is a column heading, so finding it on every page shows that the head row is
        // repeated after each page break.
        for (int i = 0; i < doc.pageCount(); ++i)
            QVERIFY(ReportFileFixture::squeezed(doc.getAllText(i).text()).contains(QLatin1String("StockOther")));
        // Numbering starts at 0, so SN99 is the last of the 100 rows. On the last page it shows
        // that the end of the list was not cut off.
        QVERIFY(
            ReportFileFixture::squeezed(doc.getAllText(doc.pageCount() - 1).text()).contains(QLatin1String("SN99")));
    }
};

// The test class is declared in this .cpp file, so the moc output has to be included here as well,
// after the class.
QTEST_MAIN(tst_BeamReports)
#include "tst_BeamReports.moc"
