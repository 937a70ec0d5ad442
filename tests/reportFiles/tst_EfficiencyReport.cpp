// The efficiency report files: the two CSV sections, the sums of the totals rows, the pages of
// the PDF, and the report screen's request and files against the FakeService.
#include "reportFiles/ReportFileFixture.h"

#include "core/text/CsvWriter.h"
#include "reportFiles/EfficiencyReport.h"

#include <QBuffer>

using namespace reportFiles;
using testsupport::FakeReply;

namespace {

const QString kUsers = QStringLiteral("users");
const QString kOption = QStringLiteral("getEfficiencyListingPDF");

// A full row where just the item, rpm, meter and remarks vary. rpm and meter are JSON values
// because the service may send text, a number or null, and the sums have to cope with all three.
// Efficiency is fixed at 90.5 and actualEfficiency at 80, which the tests of the night totals
// build on.
QJsonObject entry(const QString &item, const QJsonValue &rpm, const QJsonValue &meter, const QString &remarks = {})
{
    return {{"date", "2024-03-05"}, {"item_name", item},        {"machine", "L-01"},
            {"efficiency", "90.5"}, {"actualEfficiency", "80"}, {"shift", "Day"},
            {"use_time", "7.5"},    {"power_time", "8"},        {"rpm", rpm},
            {"meter", meter},       {"remarks", remarks},       {"efficiencyId", "1"}};
}

QList<ReportRow> rowsOf(const QJsonArray &rows)
{
    QList<ReportRow> out;
    for (const QJsonValue &v : rows)
        out.append(ReportRow::fromMap(v.toObject()));
    return out;
}

ReportReply replyOf(const QJsonObject &o)
{
    ReportReply reply;
    reply.fromMap(o);
    return reply;
}

// What readPdf() keeps of a document. texts and sizes have one item per page under the same index,
// and the sizes are in points.
struct Pdf
{
    int pages = 0;
    QStringList texts; // per page, squeezed
    QList<QSizeF> sizes;
};

// Everything is copied out, so the result outlives the document. The buffer is declared first
// because the document reads from it until it is destroyed. Bytes that do not load give 0 pages
// and empty lists.
Pdf readPdf(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument doc;
    doc.load(&buffer);
    Pdf pdf;
    pdf.pages = doc.pageCount();
    for (int i = 0; i < doc.pageCount(); ++i) {
        pdf.texts << ReportFileFixture::squeezed(doc.getAllText(i).text());
        pdf.sizes << doc.pagePointSize(i);
    }
    return pdf;
}

} // namespace

// csvSections, sums, tallRows and the tests of the PDF pages call the report functions directly,
// with rows built by entry(). Just fromTheReportScreen goes through the screen, the request and
// the written files, so it needs the replies scripted in init().
class tst_EfficiencyReport : public QObject
{
    Q_OBJECT

    ReportFileFixture r;

private Q_SLOTS:
    void init()
    {
        QVERIFY(r.start());
        r.f.fake->reply(kUsers, QStringLiteral("getEfficiencyFilters"), {{"status", 1}});
        // The service's own PDF comes back without one to show, so the viewer found later in
        // fromTheReportScreen is the one of the local file.
        r.f.fake->reply(kUsers, QStringLiteral("generateEfficiencyPDF"), {{"status", 3}});
    }
    void cleanup() { r.stop(); }

    // Four empty lines stand between the two sections whether or not a section has rows, and a
    // section without rows leaves out its title and header too. With lines joined by CR LF, four
    // empty lines alone make three breaks, a section on one side makes four, and sections on both
    // sides make five.
    void csvSections_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("night");
        QTest::addColumn<QString>("text");
        const QString head = QStringLiteral("DATE,ITEM NAME,MACHINE,EFFICIENCY,SHIFT,USE TIME,POWER TIME");
        const QString row = QStringLiteral("2024-03-05,\"Rapier, 60\",L-01,90.5,Day,7.5,8");
        // The item name has a comma and is therefore quoted. The date stays as the service sent
        // it, whereas the PDF shows it as 05-03-2024.
        const QString dayPart =
            QStringLiteral("********** DAY SHIFT EFFICIENCY DATA **********\r\n\r\n") + head + "\r\n" + row;
        const QString nightPart =
            QStringLiteral("********** NIGHT SHIFT EFFICIENCY DATA **********\r\n\r\n") + head + "\r\n" + row;
        QTest::newRow("no rows") << 0 << 0 << "\r\n\r\n\r\n";
        QTest::newRow("day only") << 1 << 0 << dayPart + "\r\n\r\n\r\n\r\n";
        QTest::newRow("night only") << 0 << 1 << "\r\n\r\n\r\n\r\n" + nightPart;
        QTest::newRow("both") << 1 << 1 << dayPart + "\r\n\r\n\r\n\r\n\r\n" + nightPart;
        // A second row goes right under the first, without another title or header.
        QTest::newRow("two days") << 2 << 0 << dayPart + "\r\n" + row + "\r\n\r\n\r\n\r\n";
    }
    void csvSections()
    {
        QFETCH(int, day);
        QFETCH(int, night);
        QFETCH(QString, text);
        QJsonArray days, nights;
        for (int i = 0; i < day; ++i)
            days.append(entry(QStringLiteral("Rapier, 60"), "420", "120"));
        for (int i = 0; i < night; ++i)
            nights.append(entry(QStringLiteral("Rapier, 60"), "420", "120"));
        // The report function gives the cells and CsvWriter turns them into text, so quoting and
        // line breaks are tested here without a file.
        QCOMPARE(core::CsvWriter::text(efficiencyCsv(rowsOf(days), rowsOf(nights))), text);
    }

    void sums_data()
    {
        QTest::addColumn<QJsonArray>("values");
        QTest::addColumn<QString>("sum");
        QTest::newRow("no rows") << QJsonArray{} << "0.00";
        QTest::newRow("empty") << QJsonArray{""} << "0.00";
        QTest::newRow("missing") << QJsonArray{QJsonValue::Null} << "0.00";
        // The comma is a thousands separator and is dropped before adding: "1,250.5" counts as
        // 1250.5. In the mixed row 1250.5 + 1234.5 + 0 gives 2485.00.
        QTest::newRow("comma") << QJsonArray{"1,250.5"} << "1250.50";
        QTest::newRow("two decimals") << QJsonArray{"1234.50"} << "1234.50";
        QTest::newRow("mixed") << QJsonArray{"1,250.5", "1234.50", ""} << "2485.00";
        QTest::newRow("numbers") << QJsonArray{420, 0.5} << "420.50";
        QTest::newRow("not numbers") << QJsonArray{"abc", "nan", "inf", "12"} << "12.00";
    }
    void sums()
    {
        QFETCH(QJsonArray, values);
        QFETCH(QString, sum);
        QJsonArray rows;
        // The same value goes into rpm and meter, so one data row checks both sums.
        for (const QJsonValue &v : values)
            rows.append(entry(QStringLiteral("A"), v, v));
        const EfficiencyTotals t = efficiencyTotals(rowsOf(rows), QStringLiteral("91.5"), QString());
        QCOMPARE(t.rpm, sum);
        QCOMPARE(t.meter, sum);
        // The averages are passed through as given: "91.5" does not become "91.50", and an empty
        // one stays empty instead of turning into 0.00.
        QCOMPARE(t.efficiency, QStringLiteral("91.5"));
        QCOMPARE(t.actualEfficiency, QString());
    }

    // Four columns make a row tall from eight characters on. rpm and date do not, however long
    // their text is.
    void tallRows_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("tall");
        for (const char *k : {"item_name", "machine", "efficiency", "remarks"}) {
            QTest::addRow("%s 7", k) << k << "1234567" << false;
            QTest::addRow("%s 8", k) << k << "12345678" << true;
        }
        QTest::newRow("rpm 8") << "rpm"
                               << "12345678" << false;
        QTest::newRow("date") << "date"
                              << "2024-03-05 10:00:00" << false;
    }
    void tallRows()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(bool, tall);
        QCOMPARE(efficiencyRowTall(ReportRow::fromMap({{key, text}})), tall);
    }

    void totalsRowTall()
    {
        // For the totals row it is the printed sum that counts, with its two decimals: 1234.5
        // prints as seven characters and stays low, while 12345 prints as eight and makes the row
        // tall. Unlike in an entry row, rpm matters here.
        QVERIFY(!efficiencyTotals(rowsOf({entry("A", "1234.5", "1")}), "90", "80").tall()); // "1234.50"
        QVERIFY(efficiencyTotals(rowsOf({entry("A", "12345", "1")}), "90", "80").tall());   // "12345.00"
        // No rows at all, so the sums are a short 0.00 and the height comes from the long average
        // alone.
        QVERIFY(efficiencyTotals({}, "91.123456", "80").tall());
    }

    // Both tables with their heads and totals, also without rows; the night totals carry the
    // reply's night averages; a value that is not a number never shows as "nan".
    void page()
    {
        // The reply has no day rows, but it does have day averages, which must still be shown. One
        // average is a JSON number and the others are strings. "abc" as rpm must appear in its own
        // row as sent and add nothing to the sum, which leaves 420.00.
        const ReportReply reply = replyOf(
            {{"status", 1},
             {"totalEfficiencyAverageDay", "91.25"},
             {"totalActualEfficiencyAverageDay", "77.5"},
             {"totalEfficiencyAverageNight", 88.75},
             {"totalActualEfficiencyAverageNight", "66.5"},
             {"arrFinalDataNight", QJsonArray{entry("Rapier", "abc", "1,250.5"), entry("Rapier", "420", "1234.50")}}});
        const QByteArray bytes = efficiencyPdf(reply, QSizeF(1280, 800));
        const Pdf pdf = readPdf(bytes);
        QCOMPARE(pdf.pages, 1);
        // Its words copy as written: no glyph stands for "ﬃ" in "Efficiency".
        QVERIFY(!ReportFileFixture::hasLigatureGlyphs(bytes));
        // value(0) gives an empty text if there is no page, so the checks below fail with a
        // message instead of stopping the program.
        const QString text = pdf.texts.value(0);
        for (const char *t : {"Generated by Vorna",
                              "Download Now",
                              "Efficiency",
                              "Day Shift",
                              "Night Shift",
                              "Item Name",
                              "Actual Eff.",
                              "Use Time",
                              "Power Time",
                              "RPM",
                              "Meter",
                              "Remarks",
                              "91.25",
                              "77.5",
                              "88.75",
                              "66.5",
                              "420.00",
                              "2485.00",
                              "05-03-2024",
                              "abc"})
            QVERIFY2(text.contains(ReportFileFixture::squeezed(QLatin1String(t))), t);
        QVERIFY(!text.contains(QLatin1String("nan"), Qt::CaseInsensitive));
        // Power Time is a column heading that appears once per table, so two of them mean that
        // both heads are drawn, the one of the empty day table included.
        QCOMPARE(text.count(QStringLiteral("Power Time").remove(u' ')), 2);
        QVERIFY(text.count(QStringLiteral("0.00")) >= 2); // the day sums of no rows

        // A reply with nothing but its status still gives one page with both tables.
        const Pdf empty = readPdf(efficiencyPdf(replyOf({{"status", 1}}), QSizeF(1280, 800)));
        QCOMPARE(empty.pages, 1);
        QCOMPARE(empty.texts.value(0).count(QStringLiteral("PowerTime")), 2);
    }

    // A deliberate departure: the night totals row shows the reply's night averages, not a sum
    // of the night rows' percentages (90.5 + 90.5 = 181.00 would be no efficiency at all).
    void nightTotalsAreTheAveragesNotASumOfPercentages()
    {
        // The rows have an efficiency of 90.5 each, while the reply says 90.63. The two differ on
        // purpose, so finding 90.63 proves that the average comes from the reply and is not worked
        // out from the rows.
        const QJsonArray nights{entry("Rapier", "420", "120"), entry("Rapier", "380", "100")};
        const ReportReply reply = replyOf({{"status", 1},
                                           {"totalEfficiencyAverageNight", "90.63"},
                                           {"totalActualEfficiencyAverageNight", "71.60"},
                                           {"arrFinalDataNight", nights}});
        const QString text = readPdf(efficiencyPdf(reply, QSizeF(1280, 800))).texts.value(0);
        QVERIFY(text.contains(QLatin1String("90.63")));
        QVERIFY(text.contains(QLatin1String("71.60")));
        QVERIFY(!text.contains(QLatin1String("181.00")));
        // 160.00 would be the sum of the two actual efficiencies, 80 + 80.
        QVERIFY(!text.contains(QLatin1String("160.00")));
        QVERIFY(text.contains(QLatin1String("800.00"))); // RPM is still summed
        // The same rule without the PDF: efficiencyTotals() hands both averages on unchanged, even
        // when there are rows to add up.
        const EfficiencyTotals totals = efficiencyTotals(rowsOf(nights), "90.63", "71.60");
        QCOMPARE(totals.efficiency, QStringLiteral("90.63"));
        QCOMPARE(totals.actualEfficiency, QStringLiteral("71.60"));
    }

    // Many rows go on over several A4 pages, each under the head row again; a window wider than
    // the page still gives A4 pages with every row on them.
    void pages_data()
    {
        QTest::addColumn<QSizeF>("window");
        QTest::newRow("1280 x 800") << QSizeF(1280, 800);
        QTest::newRow("2560 x 1440") << QSizeF(2560, 1440);
        QTest::newRow("800 x 600") << QSizeF(800, 600);
    }
    void pages()
    {
        QFETCH(QSizeF, window);
        QJsonArray day, night;
        // The names also set the row height. "Day 99" has six characters and stays low, while
        // "Night item 0" has twelve and makes its row tall, so page breaks are tried with both
        // heights.
        for (int i = 0; i < 100; ++i) {
            day.append(entry(QStringLiteral("Day %1").arg(i), "1", "2"));
            night.append(entry(QStringLiteral("Night item %1").arg(i), "1", "2"));
        }
        const Pdf pdf = readPdf(
            efficiencyPdf(replyOf({{"status", 1}, {"arrFinalDataDay", day}, {"arrFinalDataNight", night}}), window));
        QVERIFY(pdf.pages > 2);
        for (int i = 0; i < pdf.pages; ++i) {
            // A4 is about 595.3 by 841.9 points, and toSize() rounds to whole ones. The window
            // size must not change the page.
            QCOMPARE(pdf.sizes.at(i).toSize(), QSize(595, 842));
            // Power Time is a column heading, so a page without it would be one where the table
            // went on without its head row.
            QVERIFY2(pdf.texts.at(i).contains(QLatin1String("PowerTime")), qPrintable(QString::number(i)));
        }
        const QString all = pdf.texts.join(QString());
        for (int i = 0; i < 100; ++i) {
            // The machine follows the item name in the page text. With it in the search,
            // "Day1L-01" cannot be satisfied by the row of Day 10.
            QVERIFY(all.contains(QStringLiteral("Day%1L-01").arg(i)));
            QVERIFY(all.contains(QStringLiteral("Nightitem%1").arg(i)));
        }
        // The totals of 100 rows with rpm 1 and meter 2 are 100.00 and 200.00, so rows spread over
        // several pages still end up in one sum.
        QVERIFY(all.contains(QLatin1String("100.00")));
        QVERIFY(all.contains(QLatin1String("200.00")));
        QVERIFY(pdf.texts.first().contains(QLatin1String("DayShift")));
        QVERIFY(pdf.texts.last().contains(QLatin1String("NightShift")) || all.contains(QLatin1String("NightShift")));
    }

    // "Generate EXCEL": the request in its order and the CSV; a PDF tap while it is in flight also
    // writes "Efficiency.pdf" and shows it, shared with the text "Efficiency".
    void fromTheReportScreen()
    {
        const QJsonObject body{{"status", 1},
                               {"totalEfficiencyAverageDay", "90.5"},
                               {"arrFinalDataDay", QJsonArray{entry("Rapier", "420", "120")}},
                               {"arrFinalDataNight", QJsonArray{}}};
        // Answers the first Generate at once. The second one further down gets the same body, but
        // held back, so the two runs differ just in the PDF tap.
        r.f.fake->reply(kUsers, kOption, body);
        auto *screen = r.open(QStringLiteral("efficiency"));
        r.excel();
        QCOMPARE(r.csv(QStringLiteral("Efficiency.csv")),
                 QStringLiteral("********** DAY SHIFT EFFICIENCY DATA **********\r\n\r\n"
                                "DATE,ITEM NAME,MACHINE,EFFICIENCY,SHIFT,USE TIME,POWER TIME\r\n"
                                "2024-03-05,Rapier,L-01,90.5,Day,7.5,8\r\n\r\n\r\n\r\n"));
        QTRY_VERIFY(r.exportDialog());
        QVERIFY(!r.viewer());
        const auto sent = r.f.fake->last(kOption);
        QCOMPARE(sent.keys(),
                 (QStringList{"option", "deviceType", "deviceId", "userId", "sessionToken", "company_id", "page",
                              "appVersion", "searchText", "jsonFilters", "shift", "unit_id"}));
        // page is "0", while searchText and shift are sent with empty values: the comparison of
        // keys above has shown that they are present.
        QCOMPARE(sent.value(QStringLiteral("page")), QStringLiteral("0"));
        QCOMPARE(sent.value(QStringLiteral("searchText")), QString());
        QCOMPARE(sent.value(QStringLiteral("shift")), QString());
        QCOMPARE(sent.value(QStringLiteral("jsonFilters")), screen->filterJson());
        // Closed so that the last check of this test is about the dialog of the second Generate
        // and not this one.
        r.f.nav->close(r.exportDialog());

        r.f.fake->script(kUsers, kOption, FakeReply::held(body));
        // The guard of 2000 ms goes through Durations, so it shrinks with the scale the tests run
        // at, and 20 ms are added as a margin. A tap inside the guard would send no request, and
        // the wait for the second one would fail.
        QTest::qWait(core::Durations::ms(2000) + 20); // the button's guard
        r.excel();
        // Makes sure the request is out before the PDF tap, which has to come while the reply is
        // still pending.
        QVERIFY(r.f.fake->waitForRequest(kOption, 2));
        r.pdf();
        r.f.fake->answerHeld();
        QTRY_VERIFY(r.viewer());
        QCOMPARE(r.viewer()->path(), r.path(QStringLiteral("Efficiency.pdf")));
        QCOMPARE(r.viewer()->shareText(), QStringLiteral("Efficiency"));
        const QString text = ReportFileFixture::squeezed(ReportFileFixture::pdfText(r.viewer()->path()));
        // 420.00 is the day total of the single row with rpm 420, so both the rows and the totals
        // of the reply have reached the file.
        QVERIFY(text.contains(QLatin1String("Rapier")) && text.contains(QLatin1String("420.00")));
        QTRY_VERIFY(r.exportDialog());
    }
};

// As the class is declared in a .cpp file, its moc output is included below, once the class is
// complete.
QTEST_MAIN(tst_EfficiencyReport)
#include "tst_EfficiencyReport.moc"
