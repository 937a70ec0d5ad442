/*
 * Builds themed buttons and judges them by grabbed pixels, laid out geometry and a simulated
 * click. The theme is installed once, before the first test, and each data row then makes its own
 * widgets, so rows share nothing but that theme.
 */
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/theme/Theme.h"

#include <QHBoxLayout>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QtTest>

using core::ui::ButtonKind;

Q_DECLARE_METATYPE(ButtonKind)

// A tab shows its mark as soon as it is set, and loses it as soon as it is taken away. Buttons
// along a card's foot round the card's lower corners only, and a choice tile answers a tap
// anywhere on it.
class tst_ButtonKinds : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { core::ui::installTheme(); }

    void markRedrawsTheTab_data()
    {
        QTest::addColumn<ButtonKind>("kind");
        QTest::newRow("tab of a strip") << ButtonKind::Tab;
        QTest::newRow("tab over a page view") << ButtonKind::PageTab;
    }
    void markRedrawsTheTab()
    {
        QFETCH(ButtonKind, kind);
        QPushButton tab(QStringLiteral("Units"));
        core::ui::setButtonKind(&tab, kind);
        // Fixed before the first grab so that the three pictures have one size and can be compared
        // whole.
        tab.resize(120, 36);
        const QImage unmarked = tab.grab().toImage();
        core::ui::setMarked(&tab, true);
        QVERIFY(tab.property("marked").toBool());
        // The property alone would not show that the look followed it, so the pixels are compared
        // as well.
        QVERIFY(tab.grab().toImage() != unmarked);
        core::ui::setMarked(&tab, false);
        QCOMPARE(tab.grab().toImage(), unmarked);
    }

    void cardFootRoundsOnlyTheCardsCorners_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("a pair") << 2;
        QTest::newRow("three") << 3;
        QTest::newRow("one alone") << 1;
    }
    void cardFootRoundsOnlyTheCardsCorners()
    {
        QFETCH(int, count);
        // Red shows through wherever a button leaves its corner unpainted, which is how rounding
        // is detected below.
        const QColor card(Qt::red);
        QWidget frame;
        frame.setAutoFillBackground(true);
        QPalette palette = frame.palette();
        palette.setColor(QPalette::Window, card);
        frame.setPalette(palette);
        auto *column = new QVBoxLayout(&frame);
        column->setContentsMargins(0, 0, 0, 0);
        // Pushes the row down to the frame's lower edge; with the margins at zero it also reaches
        // both sides.
        column->addStretch(1);
        QList<QAbstractButton *> buttons;
        for (int i = 0; i < count; ++i) {
            auto *b = new QPushButton(QStringLiteral("Button"), &frame);
            core::ui::setButtonKind(b, i == 0 ? ButtonKind::Bar : ButtonKind::Grey);
            b->setFixedHeight(48);
            buttons.append(b);
        }
        column->addLayout(core::ui::cardFootRow(buttons, 20));
        // The width is a multiple of the count, so equal shares are whole pixels: three buttons in
        // 360 get 120 each.
        frame.resize(120 * count, 80);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        const QImage shot = frame.grab().toImage();
        auto isCard = [&](const QPoint &p) { return shot.pixelColor(p) == card; };
        for (int i = 0; i < count; ++i) {
            const QRect r = buttons.at(i)->geometry();
            // QRect's bottom is the last row inside it: in a frame 80 high, a button 48 high runs
            // from 32 to 79.
            QCOMPARE(r.bottom(), frame.height() - 1);
            QCOMPARE(r.width(), buttons.first()->width());
            if (i > 0)
                QCOMPARE(r.left(), buttons.at(i - 1)->geometry().right() + 1);
            QVERIFY2(!isCard(r.topLeft()) && !isCard(r.topRight()), "an upper corner is rounded");
            // Only the first button shows the card at its lower left, and only the last at its
            // lower right. Of three, the middle one shows neither; one alone shows both.
            QCOMPARE(isCard(r.bottomLeft()), i == 0);
            QCOMPARE(isCard(r.bottomRight()), i == count - 1);
        }
        QCOMPARE(buttons.first()->geometry().left(), 0);
        QCOMPARE(buttons.last()->geometry().right(), frame.width() - 1);
    }

    void choiceTileAnswersAnywhere_data()
    {
        QTest::addColumn<double>("across");
        QTest::addColumn<double>("down");
        QTest::newRow("on its name") << 0.15 << 0.5;
        // Far from the text, where a plain radio button may ignore a click. In a tile 250 wide the
        // two rows click at x 37 and 242.
        QTest::newRow("at its far end") << 0.97 << 0.5;
    }
    void choiceTileAnswersAnywhere()
    {
        QFETCH(double, across);
        QFETCH(double, down);
        QWidget frame;
        auto *row = new QHBoxLayout(&frame);
        QRadioButton *daily = core::ui::choiceTile(QStringLiteral("Daily"), QStringLiteral("typeDaily"), &frame);
        QRadioButton *monthly = core::ui::choiceTile(QStringLiteral("Monthly"), QStringLiteral("typeMonthly"), &frame);
        row->addWidget(daily, 1);
        row->addWidget(monthly, 1);
        // Starts with the other tile chosen, so the click has to move the choice and not just set
        // it.
        monthly->setChecked(true);
        frame.resize(600, 80);
        frame.show();
        // The tiles get their final widths from the layout, and the click point is worked out from
        // those.
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QTest::mouseClick(daily, Qt::LeftButton, {}, QPoint(int(daily->width() * across), int(daily->height() * down)));
        QVERIFY(daily->isChecked());
        QVERIFY(!monthly->isChecked());
        QCOMPARE(daily->property("buttonKind").toString(), QStringLiteral("choiceTile"));
    }
};

QTEST_MAIN(tst_ButtonKinds)
#include "tst_ButtonKinds.moc"
