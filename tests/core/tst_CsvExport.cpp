/*
 * Checks how rows of cells become CSV text and UTF-8 bytes, how save() puts those bytes in the
 * documents folder, and how the dialog shown after an export reacts to input. The text tests build
 * on one another: cell() is held against literals, text() against whole reports, and longReport()
 * then joins row() results to get the bytes expected of reports too long to write out. A slot
 * whose name ends in _data fills the table for the slot named without it, which runs once per
 * table row. The tests that save or show the dialog create a TestEnv and then install a
 * FakeDesktop.
 */
#include "core/nav/Navigator.h"
#include "core/text/CsvWriter.h"
#include "core/ui/dialogs/CsvDownloadDialog.h"
#include "support/FakeDesktop.h"
#include "support/TestEnv.h"

#include <QLabel>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace core;

// The CSV text, its file, and the export-complete dialog.
class tst_CsvExport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Two steps can change a text: an apostrophe goes in front when it starts like a formula, and
    // quotes go round the result when it holds a comma, a quote or a line break. The apostrophe
    // comes first and so lands inside the quotes: =A1,B1 turns into '=A1,B1 and then into
    // "'=A1,B1".
    void cells_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cell");
        QTest::newRow("plain") << "Asha"
                               << "Asha";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("blank inside") << "Job Card 7"
                                      << "Job Card 7";
        QTest::newRow("comma") << "Rao, Asha"
                               << "\"Rao, Asha\"";
        QTest::newRow("quote") << "5\" reed"
                               << "\"5\"\" reed\"";
        // Each of the two quotes is doubled, which makes four, and the enclosing pair brings it to
        // six.
        QTest::newRow("only quotes") << "\"\""
                                     << "\"\"\"\"\"\"";
        QTest::newRow("line feed") << "a\nb"
                                   << "\"a\nb\"";
        QTest::newRow("carriage return") << "a\rb"
                                         << "\"a\rb\"";
        QTest::newRow("formula") << "=SUM(A1:A3)"
                                 << "'=SUM(A1:A3)";
        QTest::newRow("plus formula") << "+cmd"
                                      << "'+cmd";
        QTest::newRow("minus formula") << "-2+3"
                                       << "'-2+3";
        QTest::newRow("at") << "@risk"
                            << "'@risk";
        QTest::newRow("tab") << "\tx"
                             << "'\tx";
        // A leading carriage return calls for both steps: the apostrophe for where it stands, the
        // quotes because it is a line break. The tab above needs only the apostrophe.
        QTest::newRow("leading cr") << "\rx"
                                    << "\"'\rx\"";
        QTest::newRow("formula with comma") << "=A1,B1"
                                            << "\"'=A1,B1\"";
        // A sign in front of a plain number does not make a formula, so these cells get no
        // apostrophe, which would turn the number into text.
        QTest::newRow("negative number") << "-12.5"
                                         << "-12.5";
        QTest::newRow("signed number") << "+3"
                                       << "+3";
        QTest::newRow("negative fraction") << "-.5"
                                           << "-.5";
        // Commas between digits count as grouping, in groups of two as in -1,00,000 as well as of
        // three. Such a number is quoted for its commas but gets no apostrophe.
        QTest::newRow("grouped negative") << "-8,650.00"
                                          << "\"-8,650.00\"";
        QTest::newRow("grouped signed") << "+1,240.00"
                                        << "\"+1,240.00\"";
        QTest::newRow("grouped in lakhs") << "-1,00,000"
                                          << "\"-1,00,000\"";
        // A grouping comma needs a digit on both sides. -1,,000 has an empty group, -,500 lacks
        // the digit before and -500, the one after, so these three get the apostrophe as well as
        // the quotes.
        QTest::newRow("double comma") << "-1,,000"
                                      << "\"'-1,,000\"";
        QTest::newRow("comma first") << "-,500"
                                     << "\"'-,500\"";
        QTest::newRow("comma last") << "-500,"
                                    << "\"'-500,\"";
        // The whole text has to be a number, not just its start: -1,000 alone would pass, but the
        // +2 behind it makes it a sum.
        QTest::newRow("grouped sum") << "-1,000+2"
                                     << "\"'-1,000+2\"";
        // A minus alone is left as it is although it is no number; a plus alone and two minuses
        // get the apostrophe.
        QTest::newRow("lone minus") << "-"
                                    << "-";
        QTest::newRow("lone plus") << "+"
                                   << "'+";
        QTest::newRow("double minus") << "--"
                                      << "'--";
        QTest::newRow("dash text") << "-- none --"
                                   << "'-- none --";
        // Only the start of the text is looked at for a formula, so an equals sign further on
        // changes nothing.
        QTest::newRow("number later") << "12=3"
                                      << "12=3";
        QTest::newRow("unicode") << "ताना"
                                 << "ताना";
        // Longer cells, whose UTF-8 is copied a block of characters at a time: a quoting
        // character or one of more than one byte at each place of a block, and in a last block
        // that overlaps the one before.
        QTest::newRow("four plain") << "Ravi"
                                    << "Ravi";
        QTest::newRow("comma last of four") << "Rao,"
                                            << "\"Rao,\"";
        QTest::newRow("seven plain") << "Loom 12"
                                     << "Loom 12";
        // The quote is the last of seven characters. Doubled and enclosed they make ten, so a
        // character copied twice or dropped where blocks overlap would show.
        QTest::newRow("quote in the overlap") << "Loom 1\""
                                              << "\"Loom 1\"\"\"";
        QTest::newRow("eight plain") << "Shuttles"
                                     << "Shuttles";
        QTest::newRow("line feed first of eight") << "\nShuttle"
                                                  << "\"\nShuttle\"";
        QTest::newRow("fifteen plain") << "Shuttle loom 12"
                                       << "Shuttle loom 12";
        // The comma is the thirteenth of sixteen characters, so the need for quotes shows up only
        // after a long plain start, which must still end up behind an opening quote.
        QTest::newRow("comma in the second block") << "Shuttle loom, 12"
                                                   << "\"Shuttle loom, 12\"";
        QTest::newRow("carriage return last of seventeen") << "Shuttle loom 1234\r"
                                                           << "\"Shuttle loom 1234\r\"";
        QTest::newRow("not ASCII after a block") << "Loom 1234 ताना"
                                                 << "Loom 1234 ताना";
        // The last character takes two bytes in UTF-8, so eight characters become nine bytes and
        // the two counts can't stand in for each other.
        QTest::newRow("not ASCII in the overlap") << "Loom 12é"
                                                  << "Loom 12é";
        QTest::newRow("not ASCII, then a comma") << "Loom é 12345, b"
                                                 << "\"Loom é 12345, b\"";
        QTest::newRow("not ASCII first") << "éLoom 123"
                                         << "éLoom 123";
    }
    // One expected cell serves both checks, so cell() and utf8() can't drift apart in what they
    // quote or guard.
    void cells()
    {
        QFETCH(QString, text);
        QFETCH(QString, cell);
        QCOMPARE(CsvWriter::cell(text), cell);
        // The bytes save() writes for a report of this one cell.
        QCOMPARE(CsvWriter::utf8({{text}}), cell.toUtf8());
    }

    void rows_data()
    {
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<QString>("csv");
        // CR LF stands between rows and not after the last one: no rows give an empty text, and a
        // single row has no line end.
        QTest::newRow("none") << QList<QStringList>{} << "";
        QTest::newRow("header only") << QList<QStringList>{{"Month", "Name"}} << "Month,Name";
        QTest::newRow("two rows") << QList<QStringList>{{"Name", "Salary"}, {"Rao, Asha", "200"}}
                                  << "Name,Salary\r\n\"Rao, Asha\",200";
        QTest::newRow("quoted, guarded and not ASCII")
            << QList<QStringList>{{"ताना, बाना", "5\" reed", "=1+1"}, {"-12.5", "\"\"", "a\nb"}}
            << "\"ताना, बाना\",\"5\"\" reed\",'=1+1\r\n-12.5,\"\"\"\"\"\",\"a\nb\"";
        // A surrogate without its partner has no UTF-8 form. The expected bytes come from
        // QString::toUtf8(), so utf8() has to write the same replacement as Qt, at the start of a
        // cell and at the end of one.
        QTest::newRow("lone surrogate") << QList<QStringList>{{QString(QChar(0xd800)) + "x",
                                                               QString("y") + QChar(0xdbff)}}
                                        << QString(QChar(0xd800)) + "x,y" + QChar(0xdbff);
        // Four cells give three commas even where cells are empty, which keeps the columns in
        // line. The second row has no cells and adds nothing after its CR LF.
        QTest::newRow("empty cells") << QList<QStringList>{{"Total", "", "500.0", ""}, {}} << "Total,,500.0,\r\n";
    }
    void rows()
    {
        QFETCH(QList<QStringList>, rows);
        QFETCH(QString, csv);
        QCOMPARE(CsvWriter::text(rows), csv);
        // What save() writes: the same text in UTF-8.
        QCOMPARE(CsvWriter::utf8(rows), csv.toUtf8());
    }

    // A long report is written in pieces of consecutive rows (on several threads): the bytes are
    // those of its rows one after another, each but the first after a CR LF, whatever the rows
    // that fall at the pieces' ends (a quoted cell, a guarded one, text not in ASCII, no cells).
    void longReport_data()
    {
        // The names tell the split each count is chosen for, but the test compares only bytes and
        // would not notice another number of pieces. If the piece size changes, choose the counts
        // again so that they still lie on both sides of a split.
        QTest::addColumn<int>("count");
        QTest::newRow("one piece") << 2499;
        QTest::newRow("two pieces") << 2500;
        QTest::newRow("four pieces") << 5000;
        QTest::newRow("eight pieces and a row") << 10001;
        QTest::newRow("rows of no multiple") << 12347;
    }
    void longReport()
    {
        QFETCH(int, count);
        QList<QStringList> rows;
        QString expected;
        // The kinds of row repeat every five: 0 has a quoted and a guarded cell, 1 has text not in
        // ASCII and a doubled quote, 2 has no cells, 3 and 4 end in an empty cell. Row 3, for
        // example, reads 3,-3.50, with the comma last.
        for (int i = 0; i < count; ++i) {
            QStringList cells;
            switch (i % 5) {
            case 0:
                cells = {QStringLiteral("Rao, Asha %1").arg(i), QStringLiteral("=%1").arg(i)};
                break;
            case 1:
                cells = {QStringLiteral("ताना %1").arg(i), QStringLiteral("5\" reed")};
                break;
            case 2:
                break;
            default:
                cells = {QString::number(i), QStringLiteral("-%1.50").arg(i), QString()};
                break;
            }
            rows.append(cells);
            if (i > 0)
                expected += QStringLiteral("\r\n");
            expected += CsvWriter::row(cells);
        }
        QCOMPARE(CsvWriter::utf8(rows), expected.toUtf8());

        testsupport::TestEnv env;
        testsupport::FakeDesktop::install();
        const platform::DocumentWrite w = CsvWriter::save("Labour Expense Report.csv", rows);
        QVERIFY(w.ok);
        QFile f(w.path);
        // Opened without QIODevice::Text, so the CR LF pairs are read back as they are on disk and
        // can be compared.
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), expected.toUtf8());
    }

    void savedAsUtf8WithoutBom()
    {
        testsupport::TestEnv env;
        auto *desktop = testsupport::FakeDesktop::install();
        const QList<QStringList> rows{{"Name", "Remark"}, {"ताना", "a \"b\""}};
        const platform::DocumentWrite w = CsvWriter::save("Yarn Stock.csv", rows);
        QVERIFY(w.ok);
        QCOMPARE(w.path, desktop->documentsFolder() + "/Yarn Stock.csv");
        QFile f(w.path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(bytes, CsvWriter::text(rows).toUtf8());
        // QFile::open() fails on a file that is already open, so f is closed before it is used
        // again for the new content.
        f.close();
        // A second export replaces the first.
        QVERIFY(CsvWriter::save("Yarn Stock.csv", {{"only"}}).ok);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The second report is shorter than the first, so bytes left over from the first would
        // show here.
        QCOMPARE(f.readAll(), QByteArray("only"));
        platform::setDesktop(nullptr);
    }

    void failedSaveIsReported()
    {
        testsupport::TestEnv env;
        auto *desktop = testsupport::FakeDesktop::install();
        QVERIFY(CsvWriter::save("Books.csv", {{"old"}}).ok);
        // Taken before the folder is changed, so it goes on naming the file of the first save.
        const QString path = desktop->documentsFolder() + "/Books.csv";
        desktop->folder = path; // a file where the folder should be
        const platform::DocumentWrite w = CsvWriter::save("Books.csv", {{"new"}});
        QVERIFY(!w.ok);
        QVERIFY(!w.error.isEmpty());
        desktop->folder = QString();
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("old"));
        desktop->folder = QStringLiteral(""); // no documents folder at all
        QVERIFY(!CsvWriter::save("Books.csv", {{"new"}}).ok);
        platform::setDesktop(nullptr);
    }

#ifdef Q_OS_UNIX
    // A save that fails half-way through a long report (the file size limit) keeps the earlier
    // file whole and leaves no other file in the folder; the next save replaces it whole.
    void halfWrittenSaveKeepsEarlierFile()
    {
        testsupport::TestEnv env;
        auto *desktop = testsupport::FakeDesktop::install();
        QList<QStringList> rows;
        // A row takes at least 30 bytes with its CR LF, so the report is over 300,000 bytes, far
        // above the 65,536 allowed below, and the write has to break off part-way.
        for (int i = 0; i < 10001; ++i)
            rows.append({QStringLiteral("2026-03-%1").arg(1 + i % 28), QStringLiteral("Rao, Asha %1").arg(i),
                         QString::number(i * 12.5, 'f', 2)});
        QVERIFY(CsvWriter::save("Books.csv", {{"old"}}).ok);
        const QString path = desktop->documentsFolder() + "/Books.csv";
        const QStringList only{"Books.csv"};
        // Hidden and system files are listed too, so a temporary file left beside the report would
        // be seen. The folder is read anew at each call.
        const auto files = [&] {
            return QDir(desktop->documentsFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        };

        // Writing past the file size limit raises SIGXFSZ, which by default ends the process.
        // Ignored, it lets the write fail with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit small = old;
        // Only the soft limit is lowered: an unprivileged process could not raise the hard one
        // again.
        small.rlim_cur = 64 * 1024;
        setrlimit(RLIMIT_FSIZE, &small);
        const platform::DocumentWrite failed = CsvWriter::save("Books.csv", rows);
        // The limit holds for the whole process. It is put back before the first check because a
        // failing QVERIFY leaves the test at once, and the later tests would then run under it.
        setrlimit(RLIMIT_FSIZE, &old);
        QVERIFY(!failed.ok);
        QVERIFY(!failed.error.isEmpty());
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("old"));
        f.close();
        QCOMPARE(files(), only);

        // The same rows are saved once the limit is lifted, which shows that the limit, not the
        // data, made the first try fail.
        QVERIFY(CsvWriter::save("Books.csv", rows).ok);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), CsvWriter::text(rows).toUtf8());
        QCOMPARE(files(), only);
        platform::setDesktop(nullptr);
    }
#endif

    // The column opens stands for two results that go together: the file is handed to the desktop
    // and the dialog closes.
    void exportDialog_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("opens");
        QTest::newRow("tap download") << "tap" << true;
        QTest::newRow("enter at once") << "enter" << true;
        QTest::newRow("tap message") << "message" << false;
        QTest::newRow("tap barrier") << "barrier" << false;
    }
    void exportDialog()
    {
        QFETCH(QString, how);
        QFETCH(bool, opens);
        testsupport::TestEnv env;
        auto *desktop = testsupport::FakeDesktop::install();
        desktop->canOpen = false; // no program for the type: the dialog closes all the same
        QWidget window;
        window.resize(1000, 700);
        auto *nav = new Navigator(&window);
        nav->resize(1000, 700);
        auto *page = new QWidget;
        nav->push(page);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString message = QStringLiteral("CSV file exported. Tap to download and Save on your device.");
        ui::showExportDialog(page, "/docs/Labour Expense Report.csv", message);
        // The cast gives null for any other kind of widget, so this also checks that the dialog
        // went on top of the navigator that holds page.
        auto *dialog = qobject_cast<ui::CSVDownloadDialog *>(nav->top());
        QVERIFY(dialog);
        QCOMPARE(dialog->findChild<QLabel *>("exportMessage")->text(), message);
        QLabel *bar = dialog->findChild<QLabel *>("exportDownload");
        QCOMPARE(bar->text(), QStringLiteral("Download"));
        QCOMPARE(dialog->width(), 400);
        // Focus may arrive only after some events have run, hence the waiting check. keyClick()
        // below sends its key straight to bar, so it is this line that shows Enter works without a
        // click first.
        QTRY_COMPARE(QApplication::focusWidget(), bar);
        if (how == "tap")
            QTest::mouseClick(bar, Qt::LeftButton);
        else if (how == "enter")
            QTest::keyClick(bar, Qt::Key_Return);
        else if (how == "message")
            QTest::mouseClick(dialog->findChild<QLabel *>("exportMessage"), Qt::LeftButton);
        else
            QTest::mouseClick(nav->routes().isEmpty() ? nav : dialog->parentWidget(), Qt::LeftButton, {}, QPoint(5, 5));
        // Nothing waits here, so the file must be passed on and the dialog taken off while the
        // click or key is being handled. Depth 1 is page alone, 2 is page with the dialog still
        // over it.
        QCOMPARE(desktop->files, opens ? QStringList{"/docs/Labour Expense Report.csv"} : QStringList{});
        QCOMPARE(nav->depth(), opens ? 1 : 2);
        platform::setDesktop(nullptr);
    }
};

// The Q_OBJECT class is declared in a .cpp, so the output of moc is included after it.
QTEST_MAIN(tst_CsvExport)
#include "tst_CsvExport.moc"
