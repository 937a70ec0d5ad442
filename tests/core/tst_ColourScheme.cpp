/*
 * Checks which colour scheme is in force and whether its colours can be read. Some tests set the
 * environment variable and the simulated system, call followSystemScheme() and measure pixels
 * grabbed from a small window. Others take colours straight from the palette and compare contrast
 * ratios without drawing. The scheme is shared by the whole process, so tests that depend on the
 * system's choice call followSystemScheme() after their environment is set up.
 */
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/theme/Theme.h"
#include "support/Contrast.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

using core::ui::Colour;
using core::ui::Scheme;

// QtTest stores table values in QVariant, so both enums need a metatype before addColumn and
// QFETCH can use them.
Q_DECLARE_METATYPE(Colour)
Q_DECLARE_METATYPE(Scheme)

namespace {

// Forces the scheme through the environment, as a user does, for one test.
class SchemeVariable
{
public:
    // An empty value removes the variable instead of setting it to an empty word, so a test can
    // ask for "not forced" with the same class.
    explicit SchemeVariable(const QByteArray &value)
    {
        if (value.isEmpty())
            qunsetenv("VORNA_COLOR_SCHEME");
        else
            qputenv("VORNA_COLOR_SCHEME", value);
    }
    // Runs on a failed check too, since QCOMPARE and QVERIFY return from the test function. The
    // variable is removed, not put back to an earlier value.
    ~SchemeVariable() { qunsetenv("VORNA_COLOR_SCHEME"); }
};

// A page with a plain label and an icon button in the theme's ink, as a screen builds them.
struct Page
{
    // The label, the icon and the layout are children of `window`, which is a plain member, so
    // they are deleted with it and the raw pointers need no cleanup.
    Page()
    {
        core::ui::setGround(&window, core::ui::Ground::Page);
        auto *column = new QVBoxLayout(&window);
        label = new QLabel(QStringLiteral("MMMM"), &window);
        label->setFont(core::ui::font(28, true));
        icon = new QToolButton(&window);
        icon->setAutoRaise(true);
        core::ui::setIconButton(icon, QStringLiteral("home_outlined"), core::ui::colour(Colour::Ink),
                                QStringLiteral("Home"), 32);
        column->addWidget(label);
        column->addWidget(icon);
        // The stretch takes the spare height and keeps the bottom of the window empty, which
        // ground() relies on.
        column->addStretch();
        window.resize(200, 160);
        window.show();
    }

    // grab() is not const, hence the cast. It renders the widgets anew at each call, so a picture
    // taken after a scheme change shows the new colours.
    QImage drawn() const { return const_cast<QWidget &>(window).grab().toImage(); }
    // The darkest and the lightest pixels inside `w`.
    std::pair<QColor, QColor> extremes(QWidget *w) const
    {
        const QImage image = drawn();
        // The widget's corner is moved into the window's coordinates, because the picture covers
        // the whole window.
        const QRect r(w->mapTo(&window, QPoint(0, 0)), w->size());
        // The start values are deliberately the wrong way round: any pixel darker than white or
        // lighter than black replaces them.
        QColor darkest = Qt::white, lightest = Qt::black;
        // QRect's bottom() and right() are the last row and column inside the rectangle, so the
        // loops include them.
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.lightness() < darkest.lightness())
                    darkest = c;
                if (c.lightness() > lightest.lightness())
                    lightest = c;
            }
        }
        return {darkest, lightest};
    }
    // Samples near the bottom right corner, clear of the label and the icon. In a window of 200 by
    // 160 this is the pixel (198, 158).
    QColor ground() const { return drawn().pixelColor(window.width() - 2, window.height() - 2); }

    QWidget window;
    QLabel *label;
    QToolButton *icon;
};

} // namespace

// The window's scheme follows the system's, or the one VORNA_COLOR_SCHEME forces; every role
// reads on its ground in both.
class tst_ColourScheme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void followsTheSystemUnlessForced_data()
    {
        QTest::addColumn<bool>("systemDark");
        QTest::addColumn<QByteArray>("forced");
        QTest::addColumn<Scheme>("expected");
        QTest::newRow("light system") << false << QByteArray() << Scheme::Light;
        QTest::newRow("dark system") << true << QByteArray() << Scheme::Dark;
        QTest::newRow("dark forced on a light system") << false << QByteArray("dark") << Scheme::Dark;
        QTest::newRow("light forced on a dark system") << true << QByteArray("light") << Scheme::Light;
        // The system is dark here, so a result of Dark shows that "sepia" was passed over and not
        // taken as light.
        QTest::newRow("an unknown word is no force") << true << QByteArray("sepia") << Scheme::Dark;
    }
    // What is drawn: the page's ground, a plain label's text and an icon in the ink, all in the
    // scheme, and the text and the icon read on the ground.
    void followsTheSystemUnlessForced()
    {
        QFETCH(bool, systemDark);
        QFETCH(QByteArray, forced);
        QFETCH(Scheme, expected);
        // Declared before the environment and the page, so it is destroyed after them and the
        // forced value holds for as long as the widgets live.
        const SchemeVariable variable(forced);
        testsupport::TestEnv env;
        env.colourScheme().dark = systemDark;
        core::ui::followSystemScheme();
        QCOMPARE(core::ui::scheme(), expected);

        Page page;
        QVERIFY(QTest::qWaitForWindowExposed(&page.window));
        // name() gives "#rrggbb", so the comparison covers red, green and blue but not alpha.
        QCOMPARE(page.ground().name(), core::ui::colour(Colour::Page, expected).name());
        const auto [labelDark, labelLight] = page.extremes(page.label);
        // Text is lighter than its ground in the dark scheme and darker in the light one. The
        // extreme on the text's side is the pixel least blended with the ground by antialiasing.
        const QColor text = expected == Scheme::Dark ? labelLight : labelDark;
        QVERIFY2(testsupport::contrast(text, page.ground()) >= 4.5, qPrintable(text.name()));
        const auto [iconDark, iconLight] = page.extremes(page.icon);
        const QColor drawnIcon = expected == Scheme::Dark ? iconLight : iconDark;
        QVERIFY2(testsupport::contrast(drawnIcon, page.ground()) >= 4.5, qPrintable(drawnIcon.name()));
    }

    // The system changes its scheme while the window is open: the same widgets are dressed again.
    void aChangeOfTheSystemDressesTheWindowAgain()
    {
        // The empty value clears the variable, so the system's setting alone decides in this test.
        const SchemeVariable variable({});
        testsupport::TestEnv env;
        core::ui::followSystemScheme();
        Page page;
        QVERIFY(QTest::qWaitForWindowExposed(&page.window));
        QCOMPARE(page.ground().name(), core::ui::colour(Colour::Page, Scheme::Light).name());

        env.colourScheme().set(true);
        QCOMPARE(core::ui::scheme(), Scheme::Dark);
        // scheme() has already changed by now, but the drawn ground is polled, which runs the
        // event loop and gives the widgets time to be restyled and repainted.
        QTRY_COMPARE(page.ground().name(), core::ui::colour(Colour::Page, Scheme::Dark).name());
        // Lightness runs from 0 to 255. On a dark ground only a light icon can exceed 180; an icon
        // left in the light scheme's ink would fail. The check below 80 further down is the mirror
        // case.
        QVERIFY(page.extremes(page.icon).second.lightness() > 180);

        env.colourScheme().set(false);
        QTRY_COMPARE(page.ground().name(), core::ui::colour(Colour::Page, Scheme::Light).name());
        QVERIFY(page.extremes(page.icon).first.lightness() < 80);
    }

    // A scheme the gallery or a test chose stays whatever the system says.
    void aChosenSchemeStays()
    {
        const SchemeVariable variable({});
        testsupport::TestEnv env;
        // Replaces following the system by a fixed choice. The light signal sent next would turn
        // the scheme to Light if it were still followed.
        core::ui::setScheme(Scheme::Dark);
        env.colourScheme().set(false);
        QCOMPARE(core::ui::scheme(), Scheme::Dark);
        // Following again drops the choice and takes up the system's present state at once, with
        // no new change signal.
        core::ui::followSystemScheme();
        QCOMPARE(core::ui::scheme(), Scheme::Light);
    }

    void everyRoleReadsOnItsGround_data()
    {
        QTest::addColumn<Colour>("text");
        QTest::addColumn<Colour>("ground");
        QTest::addColumn<double>("least");
        // Adds two rows per call, for example "ink on the page, light" and "ink on the page,
        // dark". The test reads the scheme back from the end of the tag, so the scheme word must
        // stay last. The least contrast is 4.5 unless a row passes a lower one.
        const auto row = [](const char *name, Colour text, Colour ground, double least = 4.5) {
            for (const Scheme s : {Scheme::Light, Scheme::Dark}) {
                const char *scheme = s == Scheme::Light ? "light" : "dark";
                QTest::addRow("%s, %s", name, scheme) << text << ground << least;
            }
        };
        row("ink on the page", Colour::Ink, Colour::Page);
        row("ink on a card", Colour::Ink, Colour::Surface);
        row("ink on a read-only box", Colour::Ink, Colour::ReadOnlyGround);
        row("ink on a chosen row", Colour::Ink, Colour::Chosen);
        row("a quiet line on a card", Colour::Quiet, Colour::Surface);
        row("a tab's label", Colour::Unmarked, Colour::Surface);
        row("an error on a card", Colour::Error, Colour::Surface);
        row("an error on its tint", Colour::Error, Colour::ErrorTint);
        row("a positive figure", Colour::Positive, Colour::Surface);
        row("a text button", Colour::ActionInk, Colour::Surface);
        row("a band-coloured figure", Colour::BandInk, Colour::Surface);
        row("the items' colour as text", Colour::TealInk, Colour::Surface);
        row("white on the band", Colour::OnDark, Colour::Band);
        row("white on a pushed bar", Colour::OnDark, Colour::Action);
        row("white on the items' bar", Colour::OnDark, Colour::Teal);
        row("white on an error banner", Colour::OnDark, Colour::ErrorFill);
        row("white on a tag", Colour::OnDark, Colour::PositiveFill);
        row("white on a snackbar", Colour::OnDark, Colour::NoteGround);
        // Hint is used on several grounds: a new value must reach 3.0 here and 4.5 on the page,
        // the dialog and both cash tints below.
        row("a hint on a card", Colour::Hint, Colour::Surface, 3.0);
        row("a field's border on a card", Colour::Border, Colour::Surface, 1.5);
        row("white on the home bar", Colour::OnDark, Colour::HomeBand);
        row("the foot bar's current tab", Colour::CurrentTab, Colour::Surface, 3.0);
        row("a home tile's label", Colour::Ink, Colour::HomeTile);
        row("a home tile's icon", Colour::HomeTileInk, Colour::HomeTile, 3.0);
        row("a sum in on its card", Colour::CashIn, Colour::CashInTint);
        row("a sum out on its card", Colour::CashOut, Colour::CashOutTint);
        row("ink on a card in", Colour::Ink, Colour::CashInTint);
        row("ink on a card out", Colour::Ink, Colour::CashOutTint);
        // A hint-grey line of text (a caption, an entry's byline) reads as text does.
        row("a hint-grey line on the page", Colour::Hint, Colour::Page);
        row("a hint-grey line on a dialog", Colour::Hint, Colour::DialogGround);
        row("a hint-grey line on a card in", Colour::Hint, Colour::CashInTint);
        row("a hint-grey line on a card out", Colour::Hint, Colour::CashOutTint);
        row("white on a pink bar", Colour::OnDark, Colour::Pink);
        row("white on the totals panel's light end", Colour::OnDark, Colour::TotalsGlow);
        row("white on the totals panel's deep end", Colour::OnDark, Colour::TotalsDeep);
        // The calculator's key labels are large type (30 px), which reads at 3:1.
        row("white on a calculator operator key", Colour::OnDark, Colour::CalculatorOperator, 3.0);
        row("white on a calculator digit key", Colour::OnDark, Colour::CalculatorDigit);
    }
    void everyRoleReadsOnItsGround()
    {
        QFETCH(Colour, text);
        QFETCH(Colour, ground);
        QFETCH(double, least);
        // A tag that does not end in "dark" counts as light.
        const Scheme s =
            QString::fromLatin1(QTest::currentDataTag()).endsWith(QLatin1String("dark")) ? Scheme::Dark : Scheme::Light;
        const QColor fg = core::ui::colour(text, s), bg = core::ui::colour(ground, s);
        const double measured = testsupport::contrast(fg, bg);
        // The two names are filled in by one arg() call and the ratio by the next, so a failure
        // reports both colours and the measured value.
        QVERIFY2(measured >= least, qPrintable(QStringLiteral("%1 on %2: %3").arg(fg.name(), bg.name()).arg(measured)));
    }

    // A hint stays lighter than a value in the light scheme and darker (less bright) in the dark
    // one: it reads as a hint beside a value in both.
    void aHintStandsBackFromAValue()
    {
        for (const Scheme s : {Scheme::Light, Scheme::Dark}) {
            const QColor ground = core::ui::colour(Colour::Surface, s);
            // Comparing contrast instead of lightness lets one condition serve both schemes. If
            // ink measures 12 on the card, the hint must stay below 10.
            QVERIFY(testsupport::contrast(core::ui::colour(Colour::Hint, s), ground) <
                    testsupport::contrast(core::ui::colour(Colour::Ink, s), ground) - 2.0);
        }
    }
};

QTEST_MAIN(tst_ColourScheme)
#include "tst_ColourScheme.moc"
