#include "core/ui/pages/TopBar.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QtTest>

// A band that follows the window's height: its share of the window once shown and after each
// resize, 48 px at least, and no taller where its column has room to spare.
class tst_TopBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bandFollowsTheWindow_data()
    {
        QTest::addColumn<double>("share");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("resized");
        QTest::addColumn<int>("bandResized");
        QTest::newRow("12 %, smaller") << 0.12 << 800 << 96 << 600 << 72;
        QTest::newRow("a tenth, larger") << 0.10 << 600 << 60 << 900 << 90;
        QTest::newRow("48 px at least") << 0.12 << 800 << 96 << 300 << 48;
    }
    void bandFollowsTheWindow()
    {
        QFETCH(double, share);
        QFETCH(int, height);
        QFETCH(int, band);
        QFETCH(int, resized);
        QFETCH(int, bandResized);
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        auto *bar = new QWidget(&window);
        column->addWidget(bar);
        // Nothing under the band takes the room left: the column has it to spare.
        column->addWidget(new QLabel(QStringLiteral("body"), &window));
        core::ui::followWindowHeight(bar, share);
        window.resize(400, height);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(bar->height(), band);
        window.resize(400, resized);
        QTRY_COMPARE(bar->height(), bandResized);
    }
};

QTEST_MAIN(tst_TopBar)
#include "tst_TopBar.moc"
