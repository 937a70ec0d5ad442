/*
 * Drives the calculator screens as a user would and checks what they show, open and write. init()
 * starts the ScreenFixture and puts a FakeDesktop in place before each row, and cleanup() undoes
 * both, so a test pushes its screens onto f.nav and reads its files and shares from desktop. Focus
 * and navigation are mostly awaited with the QTRY macros, since they may settle only once events
 * have run. The sheet tests also call CalculatorSheet directly and look into the PDF it returns,
 * and keyMap() checks the key table without a screen.
 */
#include "support/ScreenFixture.h"

#include "core/app/Durations.h"
#include "core/ui/pages/PdfViewerPage.h"
#include "core/ui/fields/ScrollingText.h"
#include "core/ui/pages/SideDrawer.h"
#include "core/ui/theme/Theme.h"
#include "support/FakeDesktop.h"
#include "support/ShownPdf.h"
#include "support/SingleTapCheck.h"
#include "warpingCosting/CalculatorActivity.h"
#include "warpingCosting/CalculatorMainActivity.h"
#include "warpingCosting/CalculatorSheet.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>

using namespace warpingCosting;
using Kind = FormulaCalculator::Kind;

// The data tables carry Kind values through Qt's meta-type system. The macro has to stand outside
// every namespace and use the full name.
Q_DECLARE_METATYPE(warpingCosting::FormulaCalculator::Kind)

// The formula calculators, their sheets and the four-function calculator's keyboard.
class tst_Calculators : public QObject
{
    Q_OBJECT
    ScreenFixture f;
    // Set in init() and meant for use until cleanup(), which takes the desktop away from
    // core::platform.
    testsupport::FakeDesktop *desktop = nullptr;

    // The kind decides which inputs there are: the tests type into indexes 0 to 2 for Ends, 0 and
    // 1 for Gsm and Warping, and only 0 for PickProduction.
    CalculatorActivity *open(Kind kind)
    {
        auto *screen = new CalculatorActivity(kind);
        f.nav->push(screen);
        return screen;
    }
    // A tap, then the double-tap time: the calculators' controls act on a single tap.
    static void tap(QWidget *w)
    {
        ScreenFixture::click(w);
        testsupport::waitPastDoubleTap();
    }
    // Sends real key events, one per character, so that the field's filter sees each of them;
    // setText() would bypass a validator. The text goes in at the cursor, so a second call adds to
    // what is there.
    static void type(QLineEdit *edit, const QString &text)
    {
        edit->setFocus();
        QTest::keyClicks(edit, text);
    }

private Q_SLOTS:
    void init()
    {
        // If the fixture does not start, this ends init() as failed and Qt Test skips the test
        // function for that row.
        QVERIFY(f.start("1"));
        desktop = testsupport::FakeDesktop::install();
    }
    void cleanup()
    {
        // The screens are stopped while the fake desktop is still set; it is taken away only
        // afterwards.
        f.stop();
        core::platform::setDesktop(nullptr);
    }

    // Each row gives one text per input, in input order, and the result as shown: two decimals for
    // Ends, eight for the others.
    void results_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("result");
        QTest::newRow("ends empty") << Kind::Ends << QStringList{"", "", ""} << "0.00";
        // The Ends rows fit first × second + third: 72 × 48 + 24 = 3480.
        QTest::newRow("ends") << Kind::Ends << QStringList{"72", "48", "24"} << "3480.00";
        // One empty input makes the whole result zero; it does not count as 0 in the formula,
        // which would leave 3456.00.
        QTest::newRow("ends one empty") << Kind::Ends << QStringList{"72", "48", ""} << "0.00";
        QTest::newRow("ends lone point") << Kind::Ends << QStringList{"72", "48", "."} << "0.00";
        // 0.5 × 0.25 = 0.125 is exact in binary, so this is a true tie. It must round up to 0.13,
        // where rounding half to even would give 0.12.
        QTest::newRow("ends exact half") << Kind::Ends << QStringList{"0.5", "0.25", "0"} << "0.13";
        // The largest number the fields take, in all three: 9999998000.0001 + 99999.99 =
        // 10000097999.9901, to be shown in full and without an exponent.
        QTest::newRow("ends largest") << Kind::Ends << QStringList{"99999.99", "99999.99", "99999.99"}
                                      << "10000097999.99";
        // Unfinished or padded numbers still count: 5 × 0.5 + 12 = 14.50.
        QTest::newRow("ends trailing and leading point") << Kind::Ends << QStringList{"5.", ".5", "00012"} << "14.50";
        QTest::newRow("gsm") << Kind::Gsm << QStringList{"250", "44.5"} << "282.57556515";
        QTest::newRow("gsm empty") << Kind::Gsm << QStringList{"", ""} << "0.00000000";
        QTest::newRow("pick production") << Kind::PickProduction << QStringList{"100"} << "3657.60731521";
        QTest::newRow("pick production zero") << Kind::PickProduction << QStringList{"0"} << "0.00000000";
        QTest::newRow("warping") << Kind::Warping << QStringList{"500", "8"} << "62.50000000";
        // A typed zero is really divided by, and the result line shows the outcome as a word; 0 by
        // 0 gives "NaN" in the next row.
        QTest::newRow("warping by zero") << Kind::Warping << QStringList{"500", "0.00"} << "Infinity";
        QTest::newRow("warping zero by zero") << Kind::Warping << QStringList{"0", "0"} << "NaN";
        // An empty divisor is not a zero divisor: it gives the zero result, not "Infinity".
        QTest::newRow("warping spool empty") << Kind::Warping << QStringList{"500", ""} << "0.00000000";
    }
    void results()
    {
        QFETCH(Kind, kind);
        QFETCH(QStringList, texts);
        QFETCH(QString, result);
        CalculatorActivity *screen = open(kind);
        for (int i = 0; i < texts.size(); ++i)
            type(screen->input(i), texts.at(i));
        // The fields must keep the texts exactly as typed, "5." and "00012" included. This also
        // shows that the filter let each character of the row through.
        QCOMPARE(screen->texts(), texts);
        QCOMPARE(screen->resultText(), result);
        // Shown whole on its line, however long: a long result scrolls sideways.
        auto *shown = screen->findChild<core::ui::ScrollingText *>(QStringLiteral("result"));
        QVERIFY(shown);
        QCOMPARE(shown->text(), result);
    }

    // The rows pin down the filter: at most five digits before the point, one point, two digits
    // after it, and nothing but digits and the point.
    void filterRefusesEdits_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        QTest::newRow("sixth digit") << "12345"
                                     << "6"
                                     << "12345";
        QTest::newRow("third decimal") << "1.25"
                                       << "7"
                                       << "1.25";
        QTest::newRow("second point") << "1.2"
                                      << "."
                                      << "1.2";
        QTest::newRow("letter") << "1"
                                << "a"
                                << "1";
        QTest::newRow("sign") << "1"
                              << "-"
                              << "1";
        QTest::newRow("blank") << "1"
                               << " "
                               << "1";
        // The one row whose edit is accepted: five digits, the point and two decimals make eight
        // characters, the longest text possible.
        QTest::newRow("eight characters") << "12345.6"
                                          << "7"
                                          << "12345.67";
    }
    void filterRefusesEdits()
    {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        CalculatorActivity *screen = open(Kind::Ends);
        type(screen->input(0), before);
        // Typed at the end of the accepted text. A refused key must leave that text whole, not
        // clear or shorten it.
        type(screen->input(0), typed);
        QCOMPARE(screen->input(0)->text(), after);
    }

    // Return walks through the three Ends inputs and leaves the last one without focus. On the
    // Warping screen it already leaves the fields after the first input.
    void enterFollowsTheFormula()
    {
        CalculatorActivity *ends = open(Kind::Ends);
        type(ends->input(0), "1");
        QTest::keyClick(ends->input(0), Qt::Key_Return);
        QTRY_VERIFY(ends->input(1)->hasFocus());
        QTest::keyClick(ends->input(1), Qt::Key_Return);
        QTRY_VERIFY(ends->input(2)->hasFocus());
        QTest::keyClick(ends->input(2), Qt::Key_Return);
        QTRY_VERIFY(!ends->input(2)->hasFocus());
        CalculatorActivity *warping = open(Kind::Warping);
        type(warping->input(0), "1");
        QTest::keyClick(warping->input(0), Qt::Key_Return);
        QTRY_VERIFY(!warping->input(0)->hasFocus());
        // Checked only after the first input has lost focus, so the move is over and the second
        // input was not its target.
        QVERIFY(!warping->input(1)->hasFocus());
    }

    void hubOpensEachCalculator()
    {
        auto *hub = new GSMCalculationActivity;
        f.nav->push(hub);
        // Each name serves twice: with "row_" before it, it finds the hub's row, and alone it is
        // the object name of the screen that row opens.
        const QStringList rows{"GSMCalculationFormulaActivity", "EndsCalculationActivity",
                               "PickProductionFormulaActivity", "WarpingFormulaActivity"};
        for (const QString &screen : rows) {
            ScreenFixture::click(hub->findChild<QWidget *>("row_" + screen));
            QTRY_COMPARE(f.nav->top()->objectName(), screen);
            f.nav->pop();
            // The hub has to be on top again before the next row is clicked.
            QTRY_COMPARE(f.nav->top(), hub);
        }
    }

    // Nothing acts at the right end of the hub's bar: the back arrow is its one button. The hub
    // still carries the quick actions, with its own tag.
    void hubBarHoldsOnlyTheBackArrow()
    {
        QString tag;
        // The lambda writes into the local tag by reference, so the factory must not stay set once
        // this test has returned.
        core::ui::setQuickActionsFactory([&tag](const QString &callerTag) -> QWidget * {
            tag = callerTag;
            return new QWidget;
        });
        auto *hub = new GSMCalculationActivity;
        f.nav->push(hub);
        auto *bar = hub->findChild<QWidget *>(QStringLiteral("topBar"));
        QVERIFY(bar);
        QStringList buttons;
        // Asks whether a button would show if the hub did, so deliberately hidden buttons do not
        // count and the test need not wait for the hub to appear.
        for (const QAbstractButton *b : bar->findChildren<QAbstractButton *>())
            if (b->isVisibleTo(hub))
                buttons << b->objectName();
        // Opened while the factory is still set, so quick actions made on opening come from it
        // too.
        auto *drawer = hub->findChild<core::ui::SideDrawer *>();
        if (drawer)
            drawer->open();
        // Reset before the checks below, because a failed check returns from the test at once.
        core::ui::setQuickActionsFactory({});
        QCOMPARE(buttons, QStringList{QStringLiteral("backButton")});
        QVERIFY(drawer);
        QTRY_COMPARE(tag, QStringLiteral("GSMCalculations"));
    }

    // The hub rows, the back arrow, the PDF icon and an empty part of a calculator take single
    // taps only: a double tap opens, closes, writes and moves nothing.
    void doubleTapDoesNothing_data()
    {
        // The value is the control's object name, with two exceptions: "hubBack" tells the hub's
        // arrow from the calculator's, as both are named "backButton", and an empty text means the
        // calculator screen itself.
        QTest::addColumn<QString>("control");
        QTest::newRow("hub: row") << "row_EndsCalculationActivity";
        QTest::newRow("hub: back") << "hubBack";
        QTest::newRow("calculator: back") << "backButton";
        QTest::newRow("calculator: PDF") << "pdfButton";
        QTest::newRow("calculator: empty part") << "";
    }
    void doubleTapDoesNothing()
    {
        QFETCH(QString, control);
        // A page below the hub gives its back arrow somewhere to go, so an unwanted close shows as
        // a smaller depth.
        f.nav->push(new QWidget);
        auto *hub = new GSMCalculationActivity;
        f.nav->push(hub);
        QWidget *target = nullptr;
        const int routes = f.nav->depth();
        // Tells how often the control has acted: 0 while nothing has happened, 1 after one
        // opening. The branches below replace it where acting means something else.
        std::function<int()> acted = [this, routes] { return f.nav->depth() - routes; };
        if (control.startsWith(QLatin1String("row_"))) {
            target = hub->findChild<QWidget *>(control);
        } else if (control == QLatin1String("hubBack")) {
            target = hub->findChild<QWidget *>("backButton");
            // Going back lowers the depth, so the difference is taken the other way round to count
            // up from 0 as well.
            acted = [this, routes] { return routes - f.nav->depth(); };
        } else {
            CalculatorActivity *screen = open(Kind::Ends);
            // Measured again because the calculator has been pushed on top of the hub; the earlier
            // count would already read 1.
            const int shown = f.nav->depth();
            target = control.isEmpty() ? screen : screen->findChild<QWidget *>(control);
            acted = [this, shown] { return f.nav->depth() - shown; };
            if (control == QLatin1String("backButton")) {
                acted = [this, shown] { return shown - f.nav->depth(); };
            } else if (control.isEmpty()) {
                // Typing puts the focus into the second input. A tap on an empty part is then seen
                // by that input losing its focus, as the depth does not change.
                type(screen->input(1), "4");
                QVERIFY(screen->input(1)->hasFocus());
                acted = [screen] { return screen->input(1)->hasFocus() ? 0 : 1; };
            }
        }
        testsupport::singleTapsOnly(target, acted);
    }

    // The sheet goes into the documents folder under the calculator's name; one viewer at a time.
    void sheetIsWrittenAndShownOnce_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("file");
        QTest::newRow("ends") << Kind::Ends << "ENDS Formula.pdf";
        QTest::newRow("gsm") << Kind::Gsm << "GSM Formula.pdf";
        QTest::newRow("pick production") << Kind::PickProduction << "Pick Production Formula.pdf";
        QTest::newRow("warping") << Kind::Warping << "Warping Formula.pdf";
    }
    void sheetIsWrittenAndShownOnce()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, file);
        CalculatorActivity *screen = open(kind);
        // The trailing point is there on purpose: the sheet has to print the input as typed, "5."
        // and not "5", which is looked for in the page's text below.
        type(screen->input(0), "5.");
        auto *pdf = screen->findChild<QToolButton *>("pdfButton");
        // Each tap waits out the double-tap time, so these are two separate single taps and not
        // one double tap. The second must not bring up another viewer.
        tap(pdf);
        tap(pdf);
        QTRY_COMPARE(f.nav->top()->objectName(), QStringLiteral("PdfViewerPage"));
        // The cast relies on the name check just before it, which ends the test if another page is
        // on top.
        auto *viewer = static_cast<core::ui::PdfViewerPage *>(f.nav->top());
        const QString path = desktop->documentsFolder() + u'/' + file;
        QCOMPARE(viewer->path(), path);
        QVERIFY(QFile::exists(path));
        QCOMPARE(f.nav->routes().size(), 2); // the calculator and one viewer
        QCOMPARE(testsupport::shownPdf(viewer)->pageCount(), 1);
        const QString text = testsupport::shownPdf(viewer)->getAllText(0).text();
        QVERIFY2(text.contains(QStringLiteral("5.")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Download Now")), qPrintable(text));
        ScreenFixture::click(viewer->findChild<QToolButton *>("shareButton"));
        // Whole lists are compared, so exactly one share must have happened, and with the very
        // file the viewer shows.
        QTRY_COMPARE(desktop->shared, QStringList{path});
        QCOMPARE(desktop->sharedTexts, QStringList{QStringLiteral("Share PDF")});
        // Back on the calculator, a new sheet may be made.
        f.nav->pop();
        QTRY_COMPARE(f.nav->top(), screen);
        // Leaving the viewer must free the button again; a block against second viewers that
        // stayed on would fail here.
        ScreenFixture::click(pdf);
        QTRY_COMPARE(f.nav->top()->objectName(), QStringLiteral("PdfViewerPage"));
    }

    void aSheetThatCannotBeWrittenSaysSo()
    {
        QTemporaryDir dir;
        QFile blocker(dir.filePath("file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // Nothing can be created below a plain file, so writing fails whatever rights the user
        // running the test has.
        desktop->folder = dir.filePath("file"); // a file where the folder should be
        CalculatorActivity *screen = open(Kind::Gsm);
        ScreenFixture::click(screen->findChild<QToolButton *>("pdfButton"));
        // The failure has to open something on top of the calculator that is not the viewer and
        // holds a label, which is where a message can stand. Its wording is left open.
        QTRY_VERIFY(f.nav->top() != screen);
        QVERIFY(f.nav->top()->objectName() != QStringLiteral("PdfViewerPage"));
        QVERIFY(f.nav->top()->findChild<QLabel *>() != nullptr);
    }

    // The stamp has a two-digit day, a short English month and a 12-hour clock with small am or
    // pm, so the expected texts do not change with the machine's language.
    void stamp_data()
    {
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QString>("text");
        QTest::newRow("afternoon") << QDateTime(QDate(2024, 3, 5), QTime(14, 7)) << "05 Mar 2024, 02:07 pm";
        // Hour 0 is written as 12 am, and hour 12 in the next row as 12 pm; a plain hour modulo 12
        // would print 00.
        QTest::newRow("half past midnight") << QDateTime(QDate(2024, 12, 3), QTime(0, 30)) << "03 Dec 2024, 12:30 am";
        QTest::newRow("noon") << QDateTime(QDate(2025, 1, 31), QTime(12, 5)) << "31 Jan 2025, 12:05 pm";
        // Seconds are cut off, not rounded: 09:59:59 stays 09:59.
        QTest::newRow("morning") << QDateTime(QDate(2025, 7, 9), QTime(9, 59, 59)) << "09 Jul 2025, 09:59 am";
    }
    void stamp()
    {
        QFETCH(QDateTime, when);
        QFETCH(QString, text);
        QCOMPARE(CalculatorSheet::stampText(when), text);
    }

    // The stamp under the logo is drawn whole, even where it runs past half the page: all of it
    // is in the page's text, inside the margins, and its last letters are inked (not cut off).
    void stampIsWhole()
    {
        const QString stamp = QStringLiteral("05 Mar 2024, 02:07 pm");
        // The stamp is passed in as fixed text, so the sheet does not depend on the clock.
        const QByteArray pdf =
            CalculatorSheet::write(FormulaCalculator::of(Kind::Ends), {"72", "48", "24"}, stamp, QSizeF(1600, 800));
        QTemporaryDir dir;
        QFile file(dir.filePath("sheet.pdf"));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size());
        // Closed before loading, so that buffered bytes have reached the file the PDF reader opens
        // by name.
        file.close();
        QPdfDocument doc;
        QCOMPARE(doc.load(file.fileName()), QPdfDocument::Error::None);
        const QString all = doc.getAllText(0).text();
        const QString line = QStringLiteral("Generated on - ") + stamp;
        const qsizetype at = all.indexOf(line);
        QVERIFY2(at >= 0, qPrintable(all));
        // The place found in the page's text is used as a character index for the selection. The
        // comparison after it confirms that both count alike, since the boxes below depend on it.
        const QPdfSelection drawn = doc.getSelectionAtIndex(0, int(at), int(line.size()));
        QCOMPARE(drawn.text(), line);
        // The page without a margin of 56 points on each side.
        const QRectF inner = QRectF(QPointF(0, 0), doc.pagePointSize(0)).marginsRemoved(QMarginsF(56, 56, 56, 56));
        const QRectF box = drawn.boundingRectangle();
        QVERIFY2(inner.contains(box),
                 qPrintable(QStringLiteral("drawn at %1, %2 to %3, %4")
                                .arg(box.left())
                                .arg(box.top())
                                .arg(box.right())
                                .arg(box.bottom())));
        // Past half the inner width, where a cut would fall.
        QVERIFY2(box.right() > inner.center().x(), qPrintable(QString::number(box.right())));
        // The last two characters, "pm", would be the first to go if the line were cut at its
        // right end.
        const QRectF last = doc.getSelectionAtIndex(0, int(at + line.size() - 2), 2).boundingRectangle();
        QVERIFY(!last.isEmpty());
        // Text that is clipped away can still be found in a PDF's text, so only the drawn pixels
        // prove that it shows. The box in points is used directly as pixels, which needs an image
        // of one pixel per point.
        const QImage page = testsupport::firstPageImage(pdf);
        QVERIFY(!page.isNull());
        int inked = 0;
        // toAlignedRect() rounds outwards; the overlap with the image keeps pixel() within its
        // bounds.
        const QRect pixels = last.toAlignedRect() & page.rect();
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                inked += qGray(page.pixel(x, y)) < 128;
        QVERIFY2(inked > 0, "the stamp's last letters are not drawn");
    }

    // Every text of the sheet is set in the compiled-in Roboto, whatever fonts the machine has.
    void sheetUsesTheCompiledInFont()
    {
        const QByteArray pdf = CalculatorSheet::write(FormulaCalculator::of(Kind::Gsm), {"250", "44.5"},
                                                      QStringLiteral("05 Mar 2024, 02:07 pm"), QSizeF(1280, 800));
        // Finds the font names in the raw PDF. Reading the bytes as Latin-1 gives one character
        // per byte, so binary parts do not disturb the search.
        static const QRegularExpression baseFont(QStringLiteral("/BaseFont\\s*/([^\\s/<>\\[\\]]+)"));
        QStringList fonts;
        for (const QRegularExpressionMatch &m : baseFont.globalMatch(QString::fromLatin1(pdf)))
            fonts.append(m.captured(1));
        // Without a single match the loop below would pass having checked nothing.
        QVERIFY(!fonts.isEmpty());
        // Looks for the name anywhere in the entry, because an embedded subset of a font carries a
        // prefix before its name.
        for (const QString &font : std::as_const(fonts))
            QVERIFY2(font.contains(QLatin1String("Roboto")), qPrintable(fonts.join(u' ')));
    }

    // ---- the four-function calculator ----

    void keyboardAndKeypad()
    {
        auto *calc = new CalculatorMainActivity;
        f.nav->push(calc);
        // The page must take the focus by itself, without a click, or a real keyboard would not
        // reach it.
        QTRY_VERIFY(calc->hasFocus());
        QTest::keyClicks(calc, "12");
        QTest::keyClick(calc, Qt::Key_Plus);
        QTest::keyClick(calc, Qt::Key_3);
        QTest::keyClick(calc, Qt::Key_Enter);
        QCOMPARE(calc->findChild<QLabel *>("display")->text(), QStringLiteral("15"));
        QCOMPARE(calc->findChild<QLabel *>("expression")->text(), QStringLiteral("12+3"));
        ScreenFixture::click(calc->findChild<QWidget *>("key_C"));
        QCOMPARE(calc->findChild<QLabel *>("display")->text(), QStringLiteral("0"));
        // The names are UTF-8 because of the ×, hence fromUtf8(). The clicks enter 7 × 6 = on the
        // keypad.
        for (const char *k : {"key_7", "key_×", "key_6", "key_="})
            ScreenFixture::click(calc->findChild<QWidget *>(QString::fromUtf8(k)));
        QCOMPARE(calc->engine().display(), QStringLiteral("42"));
        // The same engine serves both ways of entry: a keyboard Backspace shortens the result 42
        // made by clicks to 4.
        QTest::keyClick(calc, Qt::Key_Backspace);
        QCOMPARE(calc->engine().display(), QStringLiteral("4"));
    }

    void keysAreDrawnInTheirTones_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QColor>("tone");
        QTest::newRow("digit") << "key_7" << core::ui::colour(core::ui::Colour::CalculatorDigit);
        QTest::newRow("function") << "key_C" << core::ui::colour(core::ui::Colour::CalculatorFunction);
        QTest::newRow("operator") << "key_+" << core::ui::colour(core::ui::Colour::CalculatorOperator);
    }
    // Each key is drawn in its kind's tone on the calculator's own dark page.
    void keysAreDrawnInTheirTones()
    {
        QFETCH(QString, key);
        QFETCH(QColor, tone);
        auto *calc = new CalculatorMainActivity;
        f.nav->push(calc);
        QTRY_VERIFY(calc->isVisible());
        auto *button = calc->findChild<QWidget *>(key);
        QVERIFY(button);
        // The picture covers the page with its keys, so the key's place is mapped into the page
        // before pixels are read. The offsets fit when one widget unit is one image pixel.
        const QImage shot = calc->grab().toImage();
        const QPoint origin = button->mapTo(calc, QPoint(0, 0));
        // Left of the key's sign, inside its round.
        QCOMPARE(shot.pixelColor(origin + QPoint(12, button->height() / 2)).name(), tone.name());
        // Four pixels left of the key lies the page itself, so the key's colour must end at its
        // edge.
        QCOMPARE(shot.pixelColor(origin + QPoint(-4, button->height() / 2)).name(),
                 core::ui::colour(core::ui::Colour::CalculatorPage).name());
    }

    // "acts" is the calculator key that a keyboard key and its text stand for; an empty text means
    // the key is not the calculator's.
    void keyMap_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("acts");
        QTest::newRow("enter") << int(Qt::Key_Return) << "\r"
                               << "=";
        QTest::newRow("numpad enter") << int(Qt::Key_Enter) << "\r"
                                      << "=";
        // The comma serves as decimal point too, for keyboards that have it there.
        QTest::newRow("comma") << int(Qt::Key_Comma) << ","
                               << ".";
        QTest::newRow("star") << int(Qt::Key_Asterisk) << "*"
                              << "×";
        QTest::newRow("slash") << int(Qt::Key_Slash) << "/"
                               << "÷";
        QTest::newRow("percent") << int(Qt::Key_Percent) << "%"
                                 << "%";
        QTest::newRow("minus") << int(Qt::Key_Minus) << "-"
                               << "-";
        QTest::newRow("digit") << int(Qt::Key_7) << "7"
                               << "7";
        // Backspace comes with no text here, so it has to be known by its key code.
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << ""
                                   << "Backspace";
        QTest::newRow("letter c is not clear") << int(Qt::Key_C) << "c"
                                               << "";
        QTest::newRow("escape passes") << int(Qt::Key_Escape) << ""
                                       << "";
    }
    void keyMap()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(QString, acts);
        QCOMPARE(CalculatorMainActivity::keyFor(key, text), acts);
    }
};

// These tests show widgets, so they need the full QApplication that this macro creates.
QTEST_MAIN(tst_Calculators)
#include "tst_Calculators.moc"
