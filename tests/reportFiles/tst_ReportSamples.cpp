/*
 * Feeds stored JSON replies to the reports' CSV functions and checks the outcome cell by cell. One
 * data row of csvCells names a request; sampleReply loads the reply stored for its option,
 * findReport picks the report, and the report turns the reply into a file name and rows. CsvWriter
 * makes text of those rows, and readCsv, a separate small parser, turns the text back into cells.
 * The cells must equal the rows given to the writer, and one of them must also equal literal
 * values, so a wrong value that survives the round trip still fails.
 */
#include "core/text/CsvWriter.h"
#include "reportFiles/ReportFile.h"

#include <QFile>
#include <QJsonDocument>
#include <QtTest>

using namespace reportFiles;

namespace {

// The cells of CSV text as a spreadsheet reads them (RFC 4180: quoted cells, doubled quotes).
QList<QStringList> readCsv(const QString &text)
{
    // Starts with one empty row, so rows.last() is valid before any line break has been read.
    QList<QStringList> rows{QStringList()};
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // Looks one character ahead, since a quote inside a quoted cell either ends it or is
            // the first of a doubled pair. With "a""b" the pair adds one quote and the extra ++i
            // skips its second half, giving a"b.
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"')
                cell += c, ++i;
            else if (c == u'"')
                quoted = false;
            else
                cell += c;
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            rows.last() << cell;
            cell.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            // Only CR followed by LF, outside quotes, ends a row. A lone CR or LF falls through to
            // the last branch and stays in the cell, and line breaks within quotes never get here.
            rows.last() << cell;
            cell.clear();
            rows.append(QStringList());
            ++i;
        } else {
            cell += c;
        }
    }
    // The last cell has no separator after it, so it is added here. Empty text therefore gives one
    // row with one empty cell, and text ending in CR LF gives an extra row, which the row count
    // check in csvCells would reject.
    rows.last() << cell;
    return rows;
}

// A file that can't be opened or isn't a JSON object gives an empty object. Its "status" then
// reads as 0, so csvCells stops at the status check instead of comparing cells.
QJsonObject sampleReply(const QString &option)
{
    // VORNA_SAMPLE_DATA has to be a string literal from the build, because it is joined to the
    // next literal at compile time.
    QFile file(QStringLiteral(VORNA_SAMPLE_DATA "/users/") + option + QStringLiteral(".json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace

// Every report's CSV writer run over the sample service's reply: the file holds each cell exactly
// as the report gives it (signed and grouped amounts stay numbers), and one row reads as the
// sample's own values.
class tst_ReportSamples : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the first test function, so the reports are installed before
    // csvCells looks one up.
    void initTestCase() { installReportFiles(); }

    void csvCells_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("beamLoadType");
        QTest::addColumn<QString>("file");
        // A 0-based index into the rows read back, with headings counted: 2 means the third row of
        // the file.
        QTest::addColumn<int>("line");
        QTest::addColumn<QStringList>("cells");

        // The two empty cells are the lot and the stock-in amount. An outgoing entry fills only
        // the stock-out column, here 80.50.
        QTest::newRow("yarn stock entries")
            << "getAllYarnStocksAllEntries" << 1 << ""
            << "Yarn Stock.csv" << 2
            << QStringList{"14-12-2026", "Stock Out", "Shree Ganesh Weaving Mills", "40s विस्कोस", "", "",
                           "80.50",      "1,159.50"};
        // The balance stays -80.50 with nothing put before the minus sign, so a spreadsheet still
        // takes it for a number.
        QTest::newRow("yarn stock party wise")
            << "getAllYarnStocksPDF" << 2 << ""
            << "Yarn Stock Party Wise.csv" << 2 << QStringList{"Shree Ganesh Weaving Mills", "0", "80.50", "-80.50"};
        QTest::newRow("yarn stock listing")
            << "getAllYarnStocks" << 0 << ""
            << "Yarn Stock.csv" << 1 << QStringList{"14-12-2026",  "Stock In", "Mehta Textiles", "30s Cotton Combed",
                                                    "LOT-2026-14", "250.00",   "1,240.00"};
        QTest::newRow("yarn stock quality wise")
            << "getAllYarnStocksQualityWise" << 3 << ""
            << "Yarn Stock Quality Wise.csv" << 2 << QStringList{"40s विस्कोस", "0", "80.50", "-80.50"};
        QTest::newRow("yarn stock lot wise")
            << "getAllYarnStocksLotWise" << 4 << ""
            << "Yarn Stock Lot Wise.csv" << 2 << QStringList{"लॉट-2026-12", "1,200.00", "0", "1,200.00"};
        QTest::newRow("book entries") << "getAllBooksData" << 1 << ""
                                      << "Cash Book.csv" << 3
                                      << QStringList{"13-12-2026", "Cash Out",       "",      "",
                                                     "Cash",       "Tea and snacks", "650.00"};
        QTest::newRow("book party wise") << "getAllBooksDataPartyWise" << 2 << ""
                                         << "Cash Book.csv" << 2
                                         << QStringList{"Shree Ganesh Weaving Mills", "Supplier", "0", "8,650.00",
                                                        "-8,650.00"};
        QTest::newRow("book payment mode wise")
            << "getAllBooksDataPaymentModeWise" << 3 << ""
            << "Cash Book.csv" << 2 << QStringList{"Bank Transfer & RTGS", "0", "8,650.00", "-8,650.00"};
        QTest::newRow("book category wise")
            << "getAllBooksDataCategoryWise" << 4 << ""
            << "Cash Book.csv" << 2 << QStringList{"Yarn Purchase & Sizing", "0", "8,650.00", "-8,650.00"};
        QTest::newRow("paid payments") << "getAllPaidPayments" << 0 << ""
                                       << "Payment Report.csv" << 1
                                       << QStringList{"Ramesh Patel", "31", "22.5", "12000", "12000"};
        QTest::newRow("payment history") << "getLabourPaymentHistory" << 0 << ""
                                         << "Payment Report.csv" << 1
                                         << QStringList{"Suresh D'Souza", "2026-12-03", "15000"};
        QTest::newRow("beam stock entries")
            << "getAllBeamStock" << 1 << ""
            << "Beam Stock.csv" << 1
            << QStringList{"02-12-2026", "SN001", "1025", "Cotton Saree 2 & Blouse", "Warp 60s & 2/40", "1", "0",
                           "0",          "0",     "0"};
        QTest::newRow("beam stock serial wise")
            << "getAllBeamStockSerialNumberWise" << 2 << ""
            << "Beam Stock Serial Number wise.csv" << 1 << QStringList{"SN001", "1", "0", "0", "0"};
        QTest::newRow("beam stock quality wise")
            << "getAllBeamStockQualityWise" << 3 << ""
            << "Beam Stock Quality Wise.csv" << 1 << QStringList{"Cotton Saree 2 & Blouse", "4", "1", "0", "2"};
        QTest::newRow("beam stock warp/other wise")
            << "getAllBeamStockWarpOtherWise" << 4 << ""
            << "Beam Stock Warp Other wise.csv" << 1 << QStringList{"Warp 60s & 2/40", "5", "1", "0", "1"};
        QTest::newRow("efficiency, night")
            << "getEfficiencyListingPDF" << 0 << ""
            << "Efficiency.csv" << 14 << QStringList{"2026-12-15", "Silk", "L-04", "87.50", "Night", "7", "8"};
        // This row and the next share option and type; beamLoadType alone decides between the two
        // files.
        QTest::newRow("beam load, under production")
            << "getBeamLoadDataForPDF" << 0 << "1"
            << "Under Production.csv" << 4
            << QStringList{"Cotton Saree 2 & Blouse", "R&D L-03", "2026-12-05 08:15:00", "2026-12-14 17:45:00",
                           "1,150"};
        QTest::newRow("beam load, bhiran")
            << "getBeamLoadDataForPDF" << 0 << "2"
            << "Bhiran.csv" << 3 << QStringList{"Silk", "L-02", "2026-12-03 10:30:00", "980"};
    }
    void csvCells()
    {
        // Each QFETCH must repeat the name and type of a column added in csvCells_data; a mismatch
        // shows only when the test runs.
        QFETCH(QString, option);
        QFETCH(int, type);
        QFETCH(QString, beamLoadType);
        QFETCH(QString, file);
        QFETCH(int, line);
        QFETCH(QStringList, cells);

        ReportDataRequest request;
        request.option = option;
        request.reportType = type;
        // The title is the same for every data row, but only the book reports are expected to use
        // it in their file name.
        request.title = QStringLiteral("Cash Book");
        request.beamLoadType = beamLoadType;
        const ReportFile *report = findReport(request);
        // QVERIFY leaves the function on failure, so neither a null report nor an empty csv
        // function is reached by the call below.
        QVERIFY(report && report->csv);

        const QJsonObject sample = sampleReply(option);
        QCOMPARE(sample.value("status").toInt(), 1);
        ReportReply reply;
        reply.fromMap(sample);
        const CsvFile csv = report->csv(request, reply);
        QCOMPARE(csv.fileName, file);

        // What a spreadsheet reads back is what the report wrote, cell for cell.
        const QList<QStringList> read = readCsv(core::CsvWriter::text(csv.rows));
        // Equal sizes are required first, because the loop uses one index for both lists.
        QCOMPARE(read.size(), csv.rows.size());
        for (qsizetype i = 0; i < read.size(); ++i) {
            // Works on a copy, since the expected row may have to be adjusted. Rows {a}, {}, {b}
            // become a, an empty line and b, and the empty line can't show whether it held no cell
            // or one empty cell.
            QStringList expected = csv.rows.at(i);
            if (expected.isEmpty())
                expected << QString(); // an empty row reads as one empty cell
            QCOMPARE(read.at(i), expected);
        }
        // Guards the at() below, which requires an index inside the list.
        QVERIFY(line < read.size());
        QCOMPARE(read.at(line), cells);
    }
};

// Creates only a QCoreApplication, so the csv functions run here must not need a GUI application
// or widgets.
QTEST_GUILESS_MAIN(tst_ReportSamples)
#include "tst_ReportSamples.moc"
