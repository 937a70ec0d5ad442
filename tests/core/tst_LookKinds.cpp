#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/theme/LookKinds.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/pages/TopBar.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <QtTest>

#include <cstdlib>

using core::ui::Colour;
using core::ui::PickCell;

Q_DECLARE_METATYPE(PickCell)

namespace {

// Where a label stands in the look-within cases.
enum class Place {
    AddedToABar,        // added, two deep, to a bar whose kind is set
    InABarGivenItsKind, // shown in a plain bar that then takes its kind
    InAFiguresPanel,    // two deep in a figures panel
    OnAFunctionKey,     // the sign of a calculator's function key
    MovedOutOfABar,     // dressed in a bar, then moved to a plain widget
    InACardMadeAPage,   // in a card whose ground becomes a page
};

} // namespace

Q_DECLARE_METATYPE(Place)

namespace {

// `over` at `alpha` (0 to 255) laid on `ground`, as the painter blends it.
QColor blended(const QColor &over, int alpha, const QColor &ground)
{
    const auto mix = [alpha](int a, int b) { return (a * alpha + b * (255 - alpha) + 127) / 255; };
    return QColor(mix(over.red(), ground.red()), mix(over.green(), ground.green()), mix(over.blue(), ground.blue()));
}

// Whether two colours differ by no more than the painter's rounding in each channel.
bool near(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) <= 1 && std::abs(a.green() - b.green()) <= 1 &&
        std::abs(a.blue() - b.blue()) <= 1;
}

QString names(const QColor &drawn, const QColor &expected)
{
    return drawn.name() + QStringLiteral(" drawn, ") + expected.name() + QStringLiteral(" expected");
}

} // namespace

// The kinds a screen sets on its own parts draw as the theme has them: a picker's month and year
// choices, marked and not, and a ruled row of a plain list.
class tst_LookKinds : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { core::ui::installTheme(); }

    void pickCellShowsItsMark_data()
    {
        QTest::addColumn<PickCell>("kind");
        QTest::addColumn<bool>("marked");
        QTest::addColumn<QColor>("ground");
        const QColor page = core::ui::colour(Colour::Page);
        QTest::newRow("month") << PickCell::Month << false << page;
        QTest::newRow("chosen month") << PickCell::Month << true << blended(core::ui::colour(Colour::Teal), 51, page);
        QTest::newRow("year") << PickCell::Year << false << core::ui::colour(Colour::Surface);
        QTest::newRow("chosen year") << PickCell::Year << true << core::ui::colour(Colour::Band);
    }
    // A month has no ground of its own and regular text until it is the chosen one; a year is a
    // white chip. The chosen one is drawn on its mark's ground in bold, and loses both as soon as
    // the mark is taken away.
    void pickCellShowsItsMark()
    {
        QFETCH(PickCell, kind);
        QFETCH(bool, marked);
        QFETCH(QColor, ground);
        QWidget holder;
        core::ui::setGround(&holder, core::ui::Ground::Page);
        auto *column = new QVBoxLayout(&holder);
        auto *cell = new QPushButton(QStringLiteral("Mar"), &holder);
        cell->setFixedSize(120, 30);
        column->addWidget(cell);
        core::ui::setPickCell(cell, kind);
        core::ui::setMarked(cell, marked);
        holder.resize(160, 60);
        holder.show();
        QVERIFY(QTest::qWaitForWindowExposed(&holder));
        // Left of the text, clear of the rounded ends.
        const QPoint inside = cell->geometry().topLeft() + QPoint(8, cell->height() / 2);
        const QColor drawn = holder.grab().toImage().pixelColor(inside);
        QVERIFY2(near(drawn, ground), qPrintable(names(drawn, ground)));
        QCOMPARE(cell->font().bold(), marked);
        if (!marked)
            return;
        core::ui::setMarked(cell, false);
        QVERIFY(!cell->font().bold());
        QVERIFY2(!near(holder.grab().toImage().pixelColor(inside), ground), "the mark stays drawn");
    }

    void labelTakesItsContainersLook_data()
    {
        QTest::addColumn<Place>("place");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<int>("pixels"); // 0: the window's size
        const QColor white = core::ui::colour(Colour::OnDark);
        const QColor plain = QApplication::palette().color(QPalette::WindowText);
        QTest::newRow("added to a bar") << Place::AddedToABar << white << true << 0;
        QTest::newRow("in a bar given its kind") << Place::InABarGivenItsKind << white << true << 0;
        QTest::newRow("in a figures panel") << Place::InAFiguresPanel << white << false << 0;
        QTest::newRow("on a function key")
            << Place::OnAFunctionKey << core::ui::colour(Colour::CalculatorOnLight) << false << 30;
        QTest::newRow("moved out of a bar") << Place::MovedOutOfABar << plain << false << 0;
        QTest::newRow("in a card made a page") << Place::InACardMadeAPage << plain << false << 0;
    }
    // A label takes the look of the containers it stands in, at any depth, whether it came before
    // or after the container's kind, and loses it when it leaves or the container changes kind.
    void labelTakesItsContainersLook()
    {
        QFETCH(Place, place);
        QFETCH(QColor, text);
        QFETCH(bool, bold);
        QFETCH(int, pixels);
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        QWidget *container = place == Place::OnAFunctionKey ? new QPushButton(&window) : new QWidget(&window);
        container->setMinimumSize(120, 80);
        column->addWidget(container);
        auto *row = new QWidget(container);
        auto *label = new QLabel(QStringLiteral("12"), row);
        switch (place) {
        case Place::AddedToABar:
            delete row;
            core::ui::setBarKind(container, core::ui::BarKind::Band);
            row = new QWidget(container);
            label = new QLabel(QStringLiteral("12"), row);
            break;
        case Place::InABarGivenItsKind:
        case Place::MovedOutOfABar:
            break;
        case Place::InAFiguresPanel:
            core::ui::setFiguresPanel(container, core::ui::FiguresPanel::Totals);
            break;
        case Place::OnAFunctionKey:
            core::ui::setCalculatorKey(static_cast<QPushButton *>(container), core::ui::CalculatorKey::Function);
            break;
        case Place::InACardMadeAPage:
            core::ui::setGround(container, core::ui::Ground::Card);
            break;
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(label->testAttribute(Qt::WA_WState_Polished));
        if (place == Place::InABarGivenItsKind || place == Place::MovedOutOfABar)
            core::ui::setBarKind(container, core::ui::BarKind::Band);
        if (place == Place::MovedOutOfABar) {
            QCOMPARE(label->palette().color(QPalette::WindowText).name(), core::ui::colour(Colour::OnDark).name());
            label->setParent(&window);
            column->addWidget(label);
        }
        if (place == Place::InACardMadeAPage) {
            QVERIFY(label->property("within").toString().contains(QLatin1String("card")));
            core::ui::setGround(container, core::ui::Ground::Page);
        }
        QCOMPARE(label->palette().color(QPalette::WindowText).name(), text.name());
        QCOMPARE(label->font().bold(), bold);
        if (pixels > 0)
            QCOMPARE(label->font().pixelSize(), pixels);
        if (place == Place::InACardMadeAPage)
            QCOMPARE(label->property("within").toString(), QString());
    }

    // Dressing a label never walks its ancestors for a rule: no rule of the sheet picks a bare
    // label by what it stands in (the containers give their labels a property instead).
    void noRulePicksALabelByItsAncestors()
    {
        const QString sheet = core::ui::applicationStyleSheet();
        static const QRegularExpression block(QStringLiteral("([^{}]+)\\{[^}]*\\}"));
        int selectors = 0;
        for (auto it = block.globalMatch(sheet); it.hasNext();) {
            for (const QString &selector : it.next().captured(1).split(u',')) {
                ++selectors;
                const QStringList parts =
                    selector.simplified().split(QRegularExpression(QStringLiteral("\\s*>\\s*|\\s+")));
                QVERIFY2(parts.size() < 2 || parts.constLast() != QLatin1String("QLabel"),
                         qPrintable(selector.simplified()));
            }
        }
        QVERIFY(selectors > 100);
    }

    // A ruled row is parted from the next by one thin line under it, in the tiles' border grey,
    // and none over it.
    void ruledRowDrawsOneLineUnderIt()
    {
        QWidget list;
        core::ui::setGround(&list, core::ui::Ground::Surface);
        auto *column = new QVBoxLayout(&list);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        QWidget *rows[2];
        for (QWidget *&row : rows) {
            row = new QWidget(&list);
            row->setFixedHeight(40);
            core::ui::setCellKind(row, core::ui::CellKind::RuledRow);
            column->addWidget(row);
        }
        list.resize(200, 80);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        const QImage shot = list.grab().toImage();
        const QColor rule = core::ui::colour(Colour::TileBorder), white = core::ui::colour(Colour::Surface);
        for (QWidget *row : rows) {
            const QRect r = row->geometry();
            QCOMPARE(shot.pixelColor(r.center().x(), r.bottom()).name(), rule.name());
            QCOMPARE(shot.pixelColor(r.center().x(), r.bottom() - 1).name(), white.name());
            QCOMPARE(shot.pixelColor(r.center().x(), r.top()).name(), white.name());
        }
    }
};

QTEST_MAIN(tst_LookKinds)
#include "tst_LookKinds.moc"
