#include "reportFiles/ReportFileFixture.h"

#include "core/ui/pages/LoaderController.h"
#include "support/ShownPdf.h"
#include "support/SingleTapCheck.h"

#include <QBuffer>
#include <QLabel>
#include <QPainter>
#include <QPdfDocument>
#include <QTemporaryDir>
#include <QToolButton>

using namespace reportFiles;
using testsupport::FakeReply;

namespace {

const QString kUsers = QStringLiteral("users");
const QString kOption = QStringLiteral("getTestRows");
inline constexpr char kTestRows[] = "TestRowsResponseModel";

PdfTable testTable()
{
    PdfTable t;
    t.fileName = QStringLiteral("Test Rows.pdf");
    t.title = QStringLiteral("Test Rows");
    t.columns = {{QStringLiteral("Name"), 0.1, key(QStringLiteral("name"))},
                 {QStringLiteral("Date"), 0.08, date(QStringLiteral("datetime"))},
                 {QStringLiteral("Amount"), 0.08, key(QStringLiteral("amount"))}};
    t.rowHeight = tallWhen(0.1, {{QStringLiteral("name"), 12}});
    return t;
}

ReportFile testReport()
{
    ReportFile r;
    r.option = kOption;
    r.form = reportForm(QStringLiteral("TestRowsRequestModel"),
                        {{QStringLiteral("bookMasterId"), &ReportDataRequest::bookMasterId}});
    r.send = &sendAs<kTestRows>;
    r.csv = csvTable(QStringLiteral("Test Rows.csv"),
                     {{QStringLiteral("Name"), key(QStringLiteral("name"))},
                      {QStringLiteral("Date"), date(QStringLiteral("datetime"))},
                      {QStringLiteral("Amount"), key(QStringLiteral("amount"))}});
    r.pdf = pdfTable(testTable());
    return r;
}

QJsonArray someRows(int n)
{
    QJsonArray rows;
    for (int i = 0; i < n; ++i)
        rows.append(QJsonObject{
            {"name", QStringLiteral("Party %1").arg(i)}, {"datetime", "2024-03-05 10:00:00"}, {"amount", i}});
    return rows;
}

QList<ReportRow> reportRows(const QJsonArray &rows)
{
    QList<ReportRow> out;
    for (const QJsonValue &v : rows)
        out.append(ReportRow::fromMap(v.toObject()));
    return out;
}

} // namespace

class tst_ReportFrame : public QObject
{
    Q_OBJECT

    ReportFileFixture r;

    // A screen whose own Generate buttons ask only for the service's PDF ("grey"), so the requests
    // here come from the test alone.
    reports::GenerateReportActivity *screen()
    {
        r.f.fake->reply(kUsers, QStringLiteral("generateGreyStockPDF"), {{"status", 3}});
        return r.open(QStringLiteral("grey"));
    }
    static ReportDataRequest request()
    {
        ReportDataRequest q;
        q.kind = QStringLiteral("grey");
        q.option = kOption;
        q.filterJson = QStringLiteral("{\"date\":[]}");
        q.bookMasterId = QStringLiteral("7");
        return q;
    }

private Q_SLOTS:
    void initTestCase() { addReport(testReport()); }
    void init() { QVERIFY(r.start()); }
    void cleanup() { r.stop(); }

    // The rows come back as the exact CSV text, the request goes out in the common order, and the
    // export dialog opens on the file.
    void rowsBecomeTheCsvFile()
    {
        r.f.fake->reply(
            kUsers, kOption,
            ReportFileFixture::rows({QJsonObject{{"name", "Asha, R"}, {"datetime", "2024-03-05"}, {"amount", 12.5}},
                                     QJsonObject{{"name", "Say \"hi\""}, {"datetime", ""}, {"amount", "=1+1"}},
                                     QJsonObject{{"name", " Line\nbreak "}, {"amount", "-12.5"}},
                                     QJsonObject{{"datetime", "05/03/2024"}, {"amount", QJsonValue::Null}}}));
        auto *s = screen();
        handleReportData(s, request());
        QTRY_VERIFY(r.exportDialog());
        QCOMPARE(r.csv(QStringLiteral("Test Rows.csv")),
                 QStringLiteral("Name,Date,Amount\r\n\"Asha, R\",05-03-2024,12.5\r\n\"Say \"\"hi\"\"\",N/A,'=1+1\r\n"
                                "\"Line\nbreak\",N/A,-12.5\r\n,Invalid Date,"));
        QCOMPARE(r.exportDialog()->filePath(), r.path(QStringLiteral("Test Rows.csv")));
        QVERIFY(!r.viewer());
        const auto sent = r.f.fake->last(kOption);
        QCOMPARE(sent.keys(),
                 (QStringList{"option", "deviceType", "deviceId", "userId", "sessionToken", "company_id", "page",
                              "appVersion", "jsonFilters", "bookMasterId", "unit_id"}));
        QCOMPARE(sent.value(QStringLiteral("page")), QString());
        QCOMPARE(sent.value(QStringLiteral("jsonFilters")), QStringLiteral("{\"date\":[]}"));
        QCOMPARE(sent.value(QStringLiteral("bookMasterId")), QStringLiteral("7"));
        QCOMPARE(sent.value(QStringLiteral("unit_id")), QStringLiteral("9"));
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
    }

    void noRowsWriteTheHeaderAlone()
    {
        r.f.fake->reply(kUsers, kOption, {{"status", 1}});
        handleReportData(screen(), request());
        QCOMPARE(r.csv(QStringLiteral("Test Rows.csv")), QStringLiteral("Name,Date,Amount"));
    }

    void repliesThatWriteNothing_data()
    {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<QString>("shows");
        QTest::newRow("status 0") << FakeReply::json({{"status", 0}, {"message", "No rows"}}) << "ShowInformation";
        QTest::newRow("status 2") << FakeReply::json({{"status", 2}}) << "";
        QTest::newRow("status 3") << FakeReply::json({{"status", 3}, {"arrData", someRows(2)}}) << "-";
        QTest::newRow("http 500") << FakeReply::raw("oops", 500) << "ErrorScreen";
        QTest::newRow("not json") << FakeReply::raw("<html>") << "ErrorScreen";
        QTest::newRow("rows not a list") << FakeReply::json({{"status", 1}, {"arrData", "x"}}) << "ErrorScreen";
    }
    void repliesThatWriteNothing()
    {
        QFETCH(FakeReply, reply);
        QFETCH(QString, shows);
        r.f.fake->script(kUsers, kOption, reply);
        handleReportData(screen(), request());
        QVERIFY(r.f.fake->waitForRequest(kOption));
        if (shows.isEmpty())
            QTRY_VERIFY(core::AppPreferences::getSessionToken().isEmpty());
        else if (shows != QLatin1String("-"))
            QTRY_VERIFY(r.f.find<QWidget>(shows));
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        QTest::qWait(20); // a file written late must NOT appear: nothing to wait on but the time
        QVERIFY(!QFile::exists(r.path(QStringLiteral("Test Rows.csv"))));
        QVERIFY(!r.exportDialog());
        if (shows == QLatin1String("ShowInformation"))
            QCOMPARE(r.f.find<QLabel>(QStringLiteral("informationMessage"))->text(), QStringLiteral("No rows"));
    }

    void offlineSendsNothing()
    {
        auto *s = screen();
        r.f.env->setOnline(false);
        handleReportData(s, request());
        QTRY_VERIFY(r.f.find<QWidget>(QStringLiteral("NoInternetConformationDialog")));
        QCOMPARE(r.f.fake->count(kOption), 0);
        QVERIFY(!core::ui::LoaderController::instance().isLoading());
    }

    // A reply after the screen has gone, and the screen's own start-up fetch, write nothing.
    void repliesThatAreNotForAFile()
    {
        r.f.fake->script(kUsers, kOption, FakeReply::held(ReportFileFixture::rows(someRows(1))));
        auto *s = screen();
        handleReportData(s, request());
        QVERIFY(r.f.fake->waitForRequest(kOption));
        r.f.nav->close(s);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        r.f.fake->answerHeld();
        QTRY_COMPARE(r.f.fake->heldCount(), 0);
        QTest::qWait(50); // the answer to the closed screen must write NOTHING: nothing to wait on but the time
        QVERIFY(!QFile::exists(r.path(QStringLiteral("Test Rows.csv"))));

        r.f.fake->reply(kUsers, kOption, ReportFileFixture::rows(someRows(1)));
        ReportDataRequest startUp = request();
        startUp.writes = false;
        handleReportData(screen(), startUp);
        QVERIFY(r.f.fake->waitForRequest(kOption, 2));
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        QTest::qWait(20); // a file written late must NOT appear: nothing to wait on but the time
        QVERIFY(!QFile::exists(r.path(QStringLiteral("Test Rows.csv"))));
    }

    // "Generate PDF" while the request is in flight: the reply writes its CSV and also the local
    // PDF, shown in the viewer; the share button hands the file over with its text.
    void pdfTapDuringTheRequestAddsThePdf()
    {
        r.f.fake->script(kUsers, kOption, FakeReply::held(ReportFileFixture::rows(someRows(3))));
        auto *s = screen();
        handleReportData(s, request());
        QVERIFY(r.f.fake->waitForRequest(kOption));
        r.pdf();
        QCOMPARE(s->pdfTaps(), 1);
        r.f.fake->answerHeld();
        QTRY_VERIFY(r.viewer());
        QTRY_VERIFY(r.exportDialog());
        QVERIFY(QFile::exists(r.path(QStringLiteral("Test Rows.csv"))));
        core::ui::PdfViewerPage *viewer = r.viewer();
        QCOMPARE(viewer->path(), r.path(QStringLiteral("Test Rows.pdf")));
        QCOMPARE(testsupport::shownPdf(viewer)->pageCount(), 1);
        const QString text = ReportFileFixture::pdfText(viewer->path());
        QVERIFY2(text.contains(QStringLiteral("Party 2")) && text.contains(QStringLiteral("Download Now")),
                 qPrintable(text));
        // The export dialog is on top; once it is closed the viewer's share button works.
        r.f.nav->close(r.exportDialog());
        QTRY_COMPARE(r.f.nav->top(), viewer);
        auto *share = viewer->findChild<QToolButton *>(QStringLiteral("shareButton"));
        QVERIFY(share && !share->toolTip().isEmpty());
        ScreenFixture::click(share);
        QTRY_COMPARE(r.desktop->shared, QStringList{viewer->path()});
        QCOMPARE(r.desktop->sharedTexts, QStringList{QStringLiteral("Share PDF")});
        // A double tap shares nothing.
        QTest::mouseDClick(share, Qt::LeftButton);
        testsupport::waitPastDoubleTap();
        QCOMPARE(r.desktop->shared.size(), 1);
    }

    // A PDF tap before the request, or none, gives the CSV alone.
    void onlyATapInFlightAddsThePdf()
    {
        r.f.fake->reply(kUsers, kOption, ReportFileFixture::rows(someRows(1)));
        auto *s = screen();
        r.pdf();
        handleReportData(s, request());
        QTRY_VERIFY(r.exportDialog());
        QVERIFY(!r.viewer());
        QVERIFY(!QFile::exists(r.path(QStringLiteral("Test Rows.pdf"))));
    }

    void aFileThatCannotBeWrittenIsTold()
    {
        QTemporaryDir dir;
        QFile blocker(dir.filePath(QStringLiteral("file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        r.desktop->folder = dir.filePath(QStringLiteral("file")); // a file where the folder should be
        r.f.fake->script(kUsers, kOption, FakeReply::held(ReportFileFixture::rows(someRows(1))));
        auto *s = screen();
        handleReportData(s, request());
        QVERIFY(r.f.fake->waitForRequest(kOption));
        r.pdf();
        r.f.fake->answerHeld();
        QTRY_VERIFY(r.f.find<QWidget>(QStringLiteral("ShowInformation")));
        QTest::qWait(20); // neither the export dialog nor the viewer may follow: nothing to wait on but the time
        QVERIFY(!r.exportDialog());
        QVERIFY(!r.viewer());
    }

    // Rows past the body box go on further pages, each under the head; a table wider than the
    // page still gives A4 pages.
    void pages_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QSizeF>("window");
        QTest::addColumn<int>("minPages");
        QTest::addColumn<int>("maxPages");
        QTest::newRow("none") << 0 << QSizeF(1280, 800) << 1 << 1;
        QTest::newRow("a few") << 5 << QSizeF(1280, 800) << 1 << 1;
        QTest::newRow("100") << 100 << QSizeF(1280, 800) << 3 << 10;
        QTest::newRow("wider and taller than A4") << 100 << QSizeF(4000, 2400) << 2 << 10;
    }
    // The text of a report reads back as it was written: no "ﬃ" in "Office" or "Efficiency",
    // so a copy or a search finds the words.
    void textReadsWithoutLigatures()
    {
        QJsonArray rows;
        rows.append(
            QJsonObject{{"name", "Office fluff"}, {"datetime", "2024-03-05 10:00:00"}, {"amount", "Efficiency"}});
        const QByteArray pdf = drawTable(testTable(), reportRows(rows), QSizeF(1280, 800));
        QBuffer buffer;
        buffer.setData(pdf);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QPdfDocument doc;
        doc.load(&buffer);
        QCOMPARE(doc.pageCount(), 1);
        const QString text = doc.getAllText(0).text();
        for (const char *word : {"Office", "fluff", "Efficiency"})
            QVERIFY2(text.contains(QLatin1String(word)), word);
        QVERIFY(!ReportFileFixture::unicodeMaps(pdf).isEmpty());
        QVERIFY(!ReportFileFixture::hasLigatureGlyphs(pdf));
    }

    void pages()
    {
        QFETCH(int, rows);
        QFETCH(QSizeF, window);
        QFETCH(int, minPages);
        QFETCH(int, maxPages);
        const QByteArray pdf = drawTable(testTable(), reportRows(someRows(rows)), window);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.pdf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(pdf);
        file.close();
        QPdfDocument doc;
        doc.load(path);
        QVERIFY(doc.pageCount() >= minPages && doc.pageCount() <= maxPages);
        QString all;
        for (int i = 0; i < doc.pageCount(); ++i) {
            const QString text = doc.getAllText(i).text();
            QVERIFY2(text.contains(QStringLiteral("Amount")), qPrintable(QString::number(i)));
            const QSizeF size = doc.pagePointSize(i);
            QVERIFY(qAbs(size.width() - 595.28) < 1 && qAbs(size.height() - 841.89) < 1);
            all += text;
        }
        for (int i = 0; i < rows; ++i)
            QVERIFY2(all.contains(QStringLiteral("Party %1\n").arg(i)) ||
                         all.contains(QStringLiteral("Party %1").arg(i)),
                     qPrintable(QString::number(i)));
        // The credit line and its link are on the first page only.
        QVERIFY(doc.getAllText(0).text().contains(QStringLiteral("Generated by Vorna - Download Now")));
        QVERIFY(pdf.contains("/URI"));
    }

    // A text too long for its row is cut at the row's cell; one that fits is drawn whole.
    void textIsKeptInItsCell_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("cut");
        QTest::newRow("fits") << QStringLiteral("WW") << false;
        QTest::newRow("wraps past the row") << QString(40, u'W') << true;
    }
    void textIsKeptInItsCell()
    {
        QFETCH(QString, text);
        QFETCH(bool, cut);
        PdfTable t;
        t.columns = {{QStringLiteral("Name"), 0.05, key(QStringLiteral("name"))}};
        t.columns[0].textColor = Qt::red;
        const QList<ReportRow> rows =
            reportRows({QJsonObject{{"name", ""}}, QJsonObject{{"name", text}}, QJsonObject{{"name", ""}}});
        // 1000 × 700 points: the table fits the page unscaled, each row 0.03 × 700 = 21 points.
        const QImage page = testsupport::firstPageImage(drawTable(t, rows, QSizeF(1000, 700)));
        QVERIFY(!page.isNull());
        int top = page.height();
        int bottom = -1;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                const QColor px = page.pixelColor(x, y);
                if (px.red() > 150 && px.green() < 100 && px.blue() < 100) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        QVERIFY2(bottom >= top, "the text was not drawn");
        // The rows start under the logo (100 points) and the head (0.035 × 700 points).
        const double rowTop = 100 + 0.035 * 700 + 21;
        QVERIFY2(top >= rowTop - 1 && bottom <= rowTop + 21 + 1,
                 qPrintable(QStringLiteral("drawn from %1 to %2").arg(top).arg(bottom)));
        if (!cut)
            QVERIFY(bottom - top < 14); // one line, drawn whole
    }

    // The body grid: a line under every row across the table and a line down every column edge,
    // from the head to the page's last row, on the first page and on the next, for rows of two
    // heights. A window of 1000 × 700 points keeps the table unscaled: columns of 100 and 150
    // points centred on the A4 page (edges at 172.64, 272.64 and 422.64), rows of 21 and 70 points
    // under the logo (100) and the head (24.5), a first page of 350 points of rows.
    void gridLinesOfEveryPage()
    {
        PdfTable t;
        t.columns = {{QStringLiteral("Name"), 0.1, key(QStringLiteral("name"))},
                     {QStringLiteral("Note"), 0.15, key(QStringLiteral("note")), true, 0, 0, 0, false, true}};
        t.rowHeight = [](const ReportRow &row, QSizeF) {
            return row.text(QStringLiteral("tall")).isEmpty() ? 0.03 : 0.1;
        };
        QList<ReportRow> rows;
        for (int i = 0; i < 10; ++i)
            rows.append(
                ReportRow::fromMap({{"name", QStringLiteral("Row %1").arg(i)}, {"tall", (i % 2 && i < 8) ? "1" : ""}}));
        const QByteArray pdf = drawTable(t, rows, QSizeF(1000, 700));
        QBuffer buffer;
        buffer.setData(pdf);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QPdfDocument doc;
        doc.load(&buffer);
        QCOMPARE(doc.pageCount(), 2);
        // Rows 0 to 6 fill 294 of the first page's 350 points; row 7 (70 more) opens the next page.
        QVERIFY(doc.getAllText(0).text().contains(QStringLiteral("Row 6")));
        QVERIFY(!doc.getAllText(0).text().contains(QStringLiteral("Row 7")));
        QVERIFY(doc.getAllText(1).text().contains(QStringLiteral("Row 7")));

        struct Page
        {
            double top;               // under the head
            QList<double> rowBottoms; // points
        };
        const QList<Page> pages = {{124.5, {145.5, 215.5, 236.5, 306.5, 327.5, 397.5, 418.5}},
                                   {24.5, {94.5, 115.5, 136.5}}};
        const QList<double> edges = {172.64, 272.64, 422.64};
        constexpr double kScale = 4; // pixels a point
        for (int i = 0; i < pages.size(); ++i) {
            const Page &page = pages.at(i);
            QImage image(doc.pagePointSize(i).toSize() * kScale, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter(&image).drawImage(0, 0, doc.render(i, image.size()));
            auto inked = [&](double x, double y) { return qGray(image.pixel(int(x * kScale), int(y * kScale))) < 235; };
            const QString where = QStringLiteral("page %1").arg(i + 1);
            double rowTop = page.top;
            for (const double bottom : page.rowBottoms) {
                const double middle = (rowTop + bottom) / 2;
                for (const double edge : edges)
                    QVERIFY2(inked(edge, middle),
                             qPrintable(where + QStringLiteral(": the edge at %1 by row at %2").arg(edge).arg(middle)));
                for (const double x : {edges.at(0) + 4, edges.at(1) - 4, edges.at(1) + 4, edges.at(2) - 4}) {
                    QVERIFY2(inked(x, bottom),
                             qPrintable(where + QStringLiteral(": the line under %1 at %2").arg(bottom).arg(x)));
                    QVERIFY2(!inked(x, middle - 3),
                             qPrintable(where + QStringLiteral(": ink inside the row at %1").arg(middle)));
                }
                rowTop = bottom;
            }
            // Nothing runs on past the page's last row, nor outside the table.
            for (const double edge : edges)
                QVERIFY2(!inked(edge, rowTop + 3),
                         qPrintable(where + QStringLiteral(": the edge at %1 goes on").arg(edge)));
            QVERIFY(!inked(edges.first() - 3, rowTop));
            QVERIFY(!inked(edges.last() + 3, rowTop));
        }
    }

    void rowsReadAsTexts()
    {
        const ReportRow row = ReportRow::fromMap(QJsonObject{{"a", " x "},
                                                             {"n", 1250},
                                                             {"f", 12.5},
                                                             {"z", QJsonValue::Null},
                                                             {"o", QJsonObject{{"k", 1}}},
                                                             {"l", QJsonArray{1}}});
        QCOMPARE(row.text(QStringLiteral("a")), QStringLiteral("x"));
        QCOMPARE(row.text(QStringLiteral("n")), QStringLiteral("1250"));
        QCOMPARE(row.text(QStringLiteral("f")), QStringLiteral("12.5"));
        QCOMPARE(row.text(QStringLiteral("z")), QString());
        QCOMPARE(row.text(QStringLiteral("o")), QString());
        QCOMPARE(row.text(QStringLiteral("l")), QString());
        QCOMPARE(row.text(QStringLiteral("missing")), QString());
    }

    void rowsByReportType()
    {
        ReportFile typed = testReport();
        typed.option = QStringLiteral("getTypedRows");
        typed.reportTypes = {2};
        typed.csv = csvTable(QStringLiteral("Two.csv"), {});
        ReportFile other = testReport();
        other.option = typed.option;
        addReport(other);
        addReport(typed);
        ReportDataRequest q;
        q.option = typed.option;
        q.reportType = 2;
        QCOMPARE(findReport(q)->csv(q, {}).fileName, QStringLiteral("Two.csv"));
        q.reportType = 0;
        QCOMPARE(findReport(q)->csv(q, {}).fileName, QStringLiteral("Test Rows.csv"));
        q.option = QStringLiteral("nothing");
        QVERIFY(!findReport(q));
    }
};

QTEST_MAIN(tst_ReportFrame)
#include "tst_ReportFrame.moc"
