/*
 * Runs PDF downloads end to end against a loopback service and a fake desktop, and checks what
 * reaches the documents folder, the desktop, the notices and the snackbar. The fixture puts one
 * page on a navigator; a test scripts replies by path, starts a download for that page and lets
 * the event loop run until the callback has been heard. The tests that download start the service
 * before they build an address from its base URL. Two tables apart from all this cover names: the
 * ending a title gets, and the changes that make any text fit to be a file name.
 */
#include "core/nav/Navigator.h"
#include "core/net/PdfDownload.h"
#include "core/platform/DocumentFiles.h"
#include "core/ui/dialogs/Notice.h"
#include "core/ui/dialogs/Snackbar.h"
#include "support/FakeDesktop.h"
#include "support/FakeService.h"
#include "support/TestEnv.h"

#include <QLabel>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace core;
using testsupport::FakeDesktop;
using testsupport::FakeReply;

namespace {

// Puts the PDF header and end marker around a tag, so that two bodies can be told apart by their
// bytes: the tag "one" gives the lines %PDF-1.4, % one and %%EOF.
QByteArray pdf(const QByteArray &tag)
{
    return "%PDF-1.4\n% " + tag + "\n%%EOF\n";
}

// A file that is missing or cannot be opened reads as empty, so a comparison with a pdf() body
// fails for it just as for a file with other content.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Members are built from top to bottom and destroyed in reverse. The environment therefore comes
// first and outlives the service and the widgets, and window has to stand before nav, which is
// built on it.
struct Fixture
{
    testsupport::TestEnv env{1.0}; // notices stay for their full time while the test looks
    testsupport::FakeService fake;
    FakeDesktop *desktop = FakeDesktop::install();
    QWidget window;
    Navigator *nav = new Navigator(&window);
    // Has no parent yet; the constructor hands it to nav. Popping it deletes it, which
    // closedScreenHearsNothing relies on.
    QWidget *page = new QWidget;

    // No layout is set on the window, so nav is given the same size by hand.
    Fixture()
    {
        window.resize(800, 600);
        nav->resize(800, 600);
        nav->push(page);
        window.show();
    }
    // This body runs before the members are destroyed, so the fake desktop is already withdrawn
    // when the window goes.
    ~Fixture() { platform::setDesktop(nullptr); }

    // Adds no slash after the base URL, which has to end in one. The result for "a.pdf" ends in
    // files/a.pdf, the path under which the tests script their replies.
    QString address(const QString &name) const { return fake.baseUrl() + QStringLiteral("files/") + name; }

    // Runs one download and waits for its outcome.
    PdfDownloadOutcome run(const QString &addr, const QString &fileName, const PdfDownloadTexts &texts = {})
    {
        // The callback writes to these two locals by reference, so they serve it only while this
        // function is waiting.
        PdfDownloadOutcome got;
        bool heard = false;
        PdfDownload::downloadAndOpen(page, addr, fileName, texts, [&](const PdfDownloadOutcome &o) {
            got = o;
            heard = true;
        });
        // The wait keeps the event loop turning, which the reply needs to arrive. Running out of
        // time is only logged, and the caller then gets the outcome as it was constructed; the log
        // line tells that case from a reported failure.
        if (!QTest::qWaitFor([&] { return heard; }, 5000))
            qWarning("no outcome");
        return got;
    }

    // Gives each notice as title, bar and text, such as "Failed|Error downloading PDF", so one
    // list comparison checks the number of notices, their order and their wording.
    QStringList noticeTexts() const
    {
        QStringList out;
        for (ui::Notice *n : ui::Notice::shown(nav))
            out << n->title() + u'|' + n->text();
        return out;
    }
};

} // namespace

// Downloading a PDF the service built, and opening addresses in the browser.
class tst_PdfDownload : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Only the end of the name counts, in small or capital letters. A .pdf further inside does
    // not, so a.pdf.txt still gets the ending added.
    void fileNames_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "Warping"
                               << "Warping.pdf";
        QTest::newRow("has pdf") << "Job Card.pdf"
                                 << "Job Card.pdf";
        QTest::newRow("upper case") << "Receipt.PDF"
                                    << "Receipt.PDF";
        QTest::newRow("pdf inside") << "a.pdf.txt"
                                    << "a.pdf.txt.pdf";
    }
    void fileNames()
    {
        QFETCH(QString, given);
        QFETCH(QString, name);
        QCOMPARE(PdfDownload::pdfFileName(given), name);
    }

    void cleanNames_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("clean");
        QTest::newRow("plain") << "Multiple Yarn Machine.pdf"
                               << "Multiple Yarn Machine.pdf";
        // Separators are replaced before leading dots are trimmed: the text first becomes
        // .._.._etc_passwd and then loses its first two dots. The dots further inside stay, as
        // they can no longer lead to another folder.
        QTest::newRow("slash") << "../../etc/passwd"
                               << "_.._etc_passwd";
        QTest::newRow("backslash") << "a\\b.csv"
                                   << "a_b.csv";
        QTest::newRow("refused") << "a<b>c:d\"e|f?g*h"
                                 << "a_b_c_d_e_f_g_h";
        QTest::newRow("control") << QStringLiteral("a\nb\tc") << "a_b_c";
        // Blanks and dots are trimmed together. The dots behind the name only come to the end once
        // the blank after them is gone.
        QTest::newRow("dots and blanks") << " ..name.. "
                                         << "name";
        // Whether nothing was given or trimming leaves nothing, the result is one underscore, so a
        // path built from it still names a file.
        QTest::newRow("empty") << ""
                               << "_";
        QTest::newRow("only dots") << "..."
                                   << "_";
        // The names Windows keeps for its devices, whatever the case and the extension.
        QTest::newRow("device") << "con"
                                << "_con";
        QTest::newRow("device with extension") << "PRN.pdf"
                                               << "_PRN.pdf";
        QTest::newRow("numbered device") << "lpt9.csv"
                                         << "_lpt9.csv";
        // Superscript digits count as device numbers as well, so these names get the underscore
        // like com1 or lpt9.
        QTest::newRow("device with a superscript")
            << QStringLiteral("COM\u00b9.pdf") << QStringLiteral("_COM\u00b9.pdf");
        QTest::newRow("printer with a superscript") << QStringLiteral("LPT\u00b3") << QStringLiteral("_LPT\u00b3");
        QTest::newRow("device zero") << "COM0.csv"
                                     << "_COM0.csv";
        QTest::newRow("printer zero") << "lpt0"
                                      << "_lpt0";
        // Windows drops the blanks before the dot: the name is still the device's.
        QTest::newRow("device with a blank before the dot") << "CON .txt.csv"
                                                            << "_CON .txt.csv";
        QTest::newRow("numbered device with blanks before the dot") << "com1  .pdf"
                                                                    << "_com1  .pdf";
        // A device has to fill the whole part before the first dot, blanks at its end aside.
        // Console and CON x are therefore ordinary names, and so is COM10, because a device number
        // has one digit.
        QTest::newRow("device inside a name") << "Console.pdf"
                                              << "Console.pdf";
        QTest::newRow("device and a word") << "CON x.pdf"
                                           << "CON x.pdf";
        QTest::newRow("no device ten") << "COM10.csv"
                                       << "COM10.csv";
        // The part before the extension is cut to 100 characters and 200 bytes of UTF-8, at the
        // end of a whole character.
        const QString a100 = QString(u'a').repeated(100);
        // The extension is not counted in the 100 characters, so this result is 104 characters
        // long.
        QTest::newRow("300 characters") << QString(u'a').repeated(300) + ".pdf" << a100 + ".pdf";
        QTest::newRow("100 characters kept") << a100 + ".csv" << a100 + ".csv";
        QTest::newRow("no extension") << QString(u'a').repeated(150) << a100;
        // The text behind this dot contains blanks and is not taken for an extension. If it were,
        // ". part two" would be put back behind the 100 letters.
        QTest::newRow("a dot inside is no extension") << QString(u'a').repeated(120) + ". part two" << a100;
        const QString ka = QString(u'\x0915'); // 3 bytes of UTF-8
        // The byte limit is reached first here: 66 letters take 198 bytes and a 67th would make
        // 201, although 80 letters are fewer than 100 characters.
        QTest::newRow("200 bytes of UTF-8") << ka.repeated(80) + ".csv" << ka.repeated(66) + ".csv";
        const QString face = QString::fromUcs4(U"\U0001F600"); // a surrogate pair, 4 bytes
        // 99 letters and the face make 100 characters, though 101 UTF-16 units. The face is kept
        // whole and the b behind it is dropped.
        QTest::newRow("surrogate pair at the cut")
            << QString(u'a').repeated(99) + face + "b.pdf" << QString(u'a').repeated(99) + face + ".pdf";
        // The face would bring 198 bytes to 202, so it goes as a whole; half of the pair would be
        // no valid text.
        QTest::newRow("pair past the bytes") << ka.repeated(66) + face + ".pdf" << ka.repeated(66) + ".pdf";
        // 60 faces take 240 bytes. 50 of them take exactly 200, which is still allowed.
        QTest::newRow("pairs counted as one character") << face.repeated(60) + ".pdf" << face.repeated(50) + ".pdf";
        const QString accented = QStringLiteral("e\u0301"); // e and a combining accent, kept together
        // With the e as the 100th character, a plain cut would keep it and lose its accent. Both
        // are dropped instead, which leaves 99 letters.
        QTest::newRow("combining mark at the cut")
            << QString(u'a').repeated(99) + accented + ".pdf" << QString(u'a').repeated(99) + ".pdf";
        // The 100th character is the blank, so the cut leaves a name that ends in one. Trimming
        // has to follow the cut as well, or the blank would stand before .pdf.
        QTest::newRow("blank at the cut") << QString(u'a').repeated(99) + " tail" + QString(u'x').repeated(50) + ".pdf"
                                          << QString(u'a').repeated(99) + ".pdf";
    }
    void cleanNames()
    {
        QFETCH(QString, given);
        QFETCH(QString, clean);
        QCOMPARE(platform::cleanFileName(given), clean);
    }

    void pdfIsSavedAndOpened()
    {
        Fixture f;
        QVERIFY(f.fake.start());
        f.fake.script("files/a.pdf", "", FakeReply::raw(pdf("one"), 200, "application/pdf"));
        // Put up by the test and not by the download, whose texts are left at their defaults. The
        // check at the end thus shows that a notice the screen opened earlier is closed too.
        ui::Notice::show(f.page, "Download Status", "Downloading PDF...", true);
        const PdfDownloadOutcome o = f.run(f.address("a.pdf"), "Warping");
        QVERIFY(o.saved);
        QVERIFY(o.opened);
        const QString path = f.desktop->documentsFolder() + "/Warping.pdf";
        QCOMPARE(o.path, path);
        QCOMPARE(readFile(path), pdf("one"));
        // One entry means that the file was handed to the desktop once, under the path it was
        // saved to.
        QCOMPARE(f.desktop->files, QStringList{path});
        QCOMPARE(f.fake.last().method, QStringLiteral("GET"));
        QCOMPARE(f.fake.last().endpoint, QStringLiteral("files/a.pdf"));
        QVERIFY(f.noticeTexts().isEmpty()); // "Downloading PDF..." is closed
        QVERIFY(!ui::currentSnackbar(f.nav));
    }

    // An address that begins with files/ is put behind the service's base URL by the test, and the
    // others are used as they stand. The last column tells whether the service may hear of the
    // download at all: an empty address or one of another scheme has to fail before a request is
    // sent.
    void failuresWriteNothing_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("requested");
        // The body would pass as a PDF, so only the status can make this row fail.
        QTest::newRow("http 404") << "files/a.pdf" << pdf("x") << 404 << true;
        QTest::newRow("http 500") << "files/a.pdf" << QByteArray("oops") << 500 << true;
        // The status and the content type are those of a good reply, and the body even contains
        // the PDF marker. It does not begin with it, and that has to be enough to refuse it.
        QTest::newRow("html page") << "files/a.pdf" << QByteArray("<html>%PDF-</html>") << 200 << true;
        QTest::newRow("empty body") << "files/a.pdf" << QByteArray() << 200 << true;
        QTest::newRow("empty address") << "" << QByteArray() << 200 << false;
        QTest::newRow("file address") << "file:///etc/passwd" << QByteArray() << 200 << false;
        QTest::newRow("ftp address") << "ftp://example.com/a.pdf" << QByteArray() << 200 << false;
    }
    void failuresWriteNothing()
    {
        QFETCH(QString, address);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(bool, requested);
        Fixture f;
        QVERIFY(f.fake.start());
        f.fake.script("files/a.pdf", "", FakeReply::raw(body, status, "application/pdf"));
        // A notice and a snackbar are both up before the download starts; afterwards only the
        // failure notice may be left.
        ui::Notice::show(f.page, "Download Status", "Downloading PDF...", true);
        ui::showSnackbar(f.page, "earlier message");
        const QString addr = address.startsWith("files/") ? f.fake.baseUrl() + address : address;
        const PdfDownloadOutcome o = f.run(addr, "Job Card");
        QVERIFY(!o.saved);
        QVERIFY(!o.error.isEmpty());
        // An HTTP failure has a fixed wording that ends in the status, such as "Failed to download
        // PDF: HTTP 404". For the other rows any error text will do.
        if (status != 200)
            QCOMPARE(o.error, QStringLiteral("Failed to download PDF: HTTP ") + QString::number(status));
        QVERIFY(!QFile::exists(f.desktop->documentsFolder() + "/Job Card.pdf"));
        QVERIFY(f.desktop->files.isEmpty());
        QCOMPARE(f.noticeTexts(), QStringList{"Failed|Error downloading PDF"});
        QVERIFY(!ui::currentSnackbar(f.nav));
        QCOMPARE(f.fake.count() > 0, requested);
    }

    // The titles "Receipt" and "Receipt.pdf" lead to the same file name, so the second download
    // meets the file of the first.
    void secondDownloadReplacesFirst()
    {
        Fixture f;
        QVERIFY(f.fake.start());
        f.fake.script("files/a.pdf", "", FakeReply::raw(pdf("first"), 200, "application/pdf"));
        f.fake.script("files/b.pdf", "", FakeReply::raw(pdf("second, longer than the first"), 200, "application/pdf"));
        QVERIFY(f.run(f.address("a.pdf"), "Receipt").saved);
        QVERIFY(f.run(f.address("b.pdf"), "Receipt.pdf").saved);
        const QString path = f.desktop->documentsFolder() + "/Receipt.pdf";
        QCOMPARE(readFile(path), pdf("second, longer than the first"));
        QCOMPARE(f.desktop->files, (QStringList{path, path}));
        // The folder may hold nothing beside the receipt, neither a numbered copy nor a temporary
        // file left from writing.
        QCOMPARE(QDir(f.desktop->documentsFolder()).entryList(QDir::Files), QStringList{"Receipt.pdf"});
    }

    void failedWriteKeepsEarlierFile()
    {
        Fixture f;
        QVERIFY(f.fake.start());
        // Taken before the folder is changed below, so it goes on naming the first file.
        const QString path = f.desktop->documentsFolder() + "/Warping.pdf";
        f.fake.script("files/a.pdf", "", FakeReply::raw(pdf("old"), 200, "application/pdf"));
        QVERIFY(f.run(f.address("a.pdf"), "Warping").saved);
        // A folder that cannot be written to (it is a file) refuses the new one.
        f.desktop->folder = path;
        PdfDownloadOutcome o = f.run(f.address("a.pdf"), "Warping");
        QVERIFY(!o.saved);
        QCOMPARE(readFile(path), pdf("old"));
        f.desktop->folder.clear();
#ifdef Q_OS_UNIX
        // A write that fails half-way (the file size limit) leaves the earlier file whole.
        f.fake.script("files/big.pdf", "", FakeReply::raw(pdf(QByteArray(64 * 1024, 'x')), 200, "application/pdf"));
        // Writing past the size limit raises SIGXFSZ, which ends the process by default. With the
        // signal ignored, the write returns an error that the download can report.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        // Only the soft limit is lowered. The hard one stays as it was, so the process may raise
        // the soft limit again afterwards. 4096 bytes are far less than the body of 64 KiB.
        rlimit small = old;
        small.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &small);
        PdfDownloadOutcome big;
        bool heard = false;
        // Called directly and not through run(), because the limit holds for the whole process and
        // the callback has to lift it as soon as the outcome is known.
        PdfDownload::downloadAndOpen(f.page, f.address("big.pdf"), "Warping", {}, [&](const PdfDownloadOutcome &x) {
            big = x;
            heard = true;
            setrlimit(RLIMIT_FSIZE, &old);
        });
        QTRY_VERIFY(heard);
        setrlimit(RLIMIT_FSIZE, &old);
        QVERIFY(!big.saved);
        // Had the new body been written straight over the old file, at most its first 4096 bytes
        // would be here now.
        QCOMPARE(readFile(path), pdf("old"));
        QCOMPARE(f.noticeTexts(), QStringList{"Failed|Error downloading PDF"});
#endif
    }

    // Saving and opening are reported apart: a desktop that refuses the file does not make the
    // download a failure, and the file is not removed.
    void fileThatCannotBeOpenedStays()
    {
        Fixture f;
        QVERIFY(f.fake.start());
        f.desktop->canOpen = false;
        f.fake.script("files/a.pdf", "", FakeReply::raw(pdf("one"), 200, "application/pdf"));
        const PdfDownloadOutcome o = f.run(f.address("a.pdf"), "Multiple Yarn Machine");
        QVERIFY(o.saved);
        QVERIFY(!o.opened);
        QVERIFY(QFile::exists(f.desktop->documentsFolder() + "/Multiple Yarn Machine.pdf"));
        // This message goes to the snackbar, while failed downloads use a notice. Only its
        // beginning is compared, as the detail after the colon is left open.
        QLabel *bar = ui::currentSnackbar(f.nav);
        QVERIFY(bar);
        QVERIFY(bar->text().startsWith("Could not open the PDF: "));
        QVERIFY(f.noticeTexts().isEmpty());
    }

    void callerTextsAndProgress()
    {
        Fixture f;
        QVERIFY(f.fake.start());
        f.fake.script("files/a.pdf", "", FakeReply::raw(pdf("one"), 200).after(200));
        PdfDownloadTexts texts;
        texts.progressTitle = "Download Status";
        texts.progressText = "Downloading PDF...";
        texts.failedTitle = "Oops";
        texts.failedText = "No receipt";
        bool heard = false;
        PdfDownload::downloadAndOpen(f.page, f.fake.baseUrl() + "files/missing.pdf", "R", texts,
                                     [&](const PdfDownloadOutcome &) { heard = true; });
        // Checked with no turn of the event loop after the call, so the progress notice has to be
        // up before downloadAndOpen returns.
        QCOMPARE(f.noticeTexts(), QStringList{"Download Status|Downloading PDF..."});
        QVERIFY(ui::Notice::shown(f.nav).first()->hasProgress());
        QTRY_VERIFY(heard); // not scripted: a JSON body, which is no PDF
        // The failure notice takes the place of the progress one; with both still up the list
        // would have two entries.
        QCOMPARE(f.noticeTexts(), QStringList{"Oops|No receipt"});
    }

    void closedScreenHearsNothing()
    {
        Fixture f;
        QVERIFY(f.fake.start());
        f.fake.script("files/a.pdf", "", FakeReply::held());
        bool heard = false;
        // run() would not do here, since it waits for an outcome and this test expects none.
        PdfDownload::downloadAndOpen(f.page, f.address("a.pdf"), "Warping", {},
                                     [&](const PdfDownloadOutcome &) { heard = true; });
        // The request has to reach the service before the page goes, or there would be no answer
        // under way to be ignored.
        QVERIFY(f.fake.waitForRequest(""));
        // Turns null when the page is deleted, which the plain pointer in the fixture does not.
        // The wait below allows for a deletion that comes some time after the pop.
        QPointer<QWidget> page(f.page);
        f.nav->pop();
        QTRY_VERIFY(!page);
        f.fake.answerHeld();
        QTest::qWait(50); // the late answer would be heard now; nothing else shows that it was not
        QVERIFY(!heard);
        QVERIFY(f.noticeTexts().isEmpty());
        QVERIFY(f.desktop->files.isEmpty());
    }

    void browser()
    {
        Fixture f;
        ui::Notice::show(f.page, "Download Status", "Downloading PDF...", true);
        // Blanks around the address are trimmed before it is opened. The call is given no page,
        // yet the notice that is up has to be closed.
        QVERIFY(PdfDownload::openInBrowser(" https://example.com/x.pdf "));
        QCOMPARE(f.desktop->urls, QList<QUrl>{QUrl("https://example.com/x.pdf")});
        QVERIFY(f.noticeTexts().isEmpty());
        // These addresses are refused as they are for downloads, but here the caller learns of it
        // from the return value.
        QVERIFY(!PdfDownload::openInBrowser("file:///etc/passwd"));
        QVERIFY(!PdfDownload::openInBrowser(""));
        QVERIFY(!ui::currentSnackbar(f.nav)); // the user sees nothing
    }
};

// The widgets need an application object, which this macro creates before it runs the tests. The
// moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tst_PdfDownload)
#include "tst_PdfDownload.moc"
