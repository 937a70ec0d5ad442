#include "core/app/Durations.h"
#include "core/ui/pages/PageSwipe.h"
#include "core/ui/fields/ScrollingText.h"
#include "support/PointerDrag.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

using core::ui::PageSwipe;

// Pages turned by a drag or a wheel turn, as a swipe turns them, and by the tabs with the slide.
class tst_PageSwipe : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> window;
    QWidget *area = nullptr;
    QPointer<QWidget> page;
    QPushButton *button = nullptr; // on every page, in its middle
    PageSwipe *swipe = nullptr;
    int index = -1;
    int clicks = 0;

    // Page `i` as the screens make them: the one leaving goes, the one coming is new.
    void showPage(int i)
    {
        delete page;
        page = new QWidget(area);
        page->setObjectName(QStringLiteral("page_%1").arg(i));
        auto *column = new QVBoxLayout(page);
        column->addWidget(new QLabel(QStringLiteral("Page %1").arg(i), page));
        // A strip of tabs wider than the page, which scrolls sideways.
        auto *strip = new QScrollArea(page);
        strip->setObjectName(QStringLiteral("strip"));
        strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        strip->setFixedHeight(80);
        auto *tabs = new QWidget(strip);
        tabs->setFixedSize(2400, 50);
        strip->setWidget(tabs);
        column->addWidget(strip);
        // A line of text far wider than the page, which scrolls sideways within its place.
        auto *line = new core::ui::ScrollingText(QStringLiteral("1234567890 ").repeated(60), page);
        line->setObjectName(QStringLiteral("line"));
        line->setFixedHeight(30);
        column->addWidget(line);
        button = new QPushButton(QStringLiteral("Row"), page);
        connect(button, &QPushButton::clicked, this, [this] { ++clicks; });
        column->addWidget(button);
        area->layout()->addWidget(page);
        index = i;
    }
    bool open(int pages = 3)
    {
        window = std::make_unique<QWidget>();
        window->resize(800, 600);
        area = new QWidget(window.get());
        area->setGeometry(0, 100, 800, 500);
        auto *column = new QVBoxLayout(area);
        column->setContentsMargins(0, 0, 0, 0);
        swipe = new PageSwipe(
            area, pages, [this] { return index; }, [this](int i) { showPage(i); });
        showPage(0);
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }
    bool settled()
    {
        return QTest::qWaitFor([this] { return !swipe->moving() && !cover(); }, 2000);
    }
    QWidget *cover() const { return area->findChild<QWidget *>("pageSwipeCover"); }
    QScrollArea *strip() const { return page->findChild<QScrollArea *>("strip"); }
    core::ui::ScrollingText *line() const { return page->findChild<core::ui::ScrollingText *>("line"); }
    QPoint inWindow(QWidget *w, const QPoint &at) const { return w->mapTo(window.get(), at); }

private Q_SLOTS:
    void initTestCase() { core::Durations::setScale(0.01); }
    void init() { clicks = 0; }
    void cleanup()
    {
        window.reset();
        page = nullptr;
    }

    void drag_data()
    {
        QTest::addColumn<int>("startPage");
        QTest::addColumn<QPoint>("from"); // in the window; the area starts at y 100
        QTest::addColumn<QPoint>("by");
        QTest::addColumn<int>("endPage");
        QTest::newRow("to the left past half") << 0 << QPoint(600, 300) << QPoint(-450, 10) << 1;
        QTest::newRow("to the right past half") << 1 << QPoint(200, 300) << QPoint(450, -10) << 0;
        QTest::newRow("a little") << 0 << QPoint(600, 300) << QPoint(-60, 0) << 0;
        QTest::newRow("before the first page") << 0 << QPoint(200, 300) << QPoint(450, 0) << 0;
        QTest::newRow("beyond the last page") << 2 << QPoint(600, 300) << QPoint(-450, 0) << 2;
        QTest::newRow("up and down") << 0 << QPoint(600, 200) << QPoint(-8, 300) << 0;
        QTest::newRow("from the drawer's edge") << 0 << QPoint(795, 300) << QPoint(-450, 0) << 0;
        QTest::newRow("above the pages") << 0 << QPoint(600, 50) << QPoint(-450, 0) << 0;
    }
    void drag()
    {
        QFETCH(int, startPage);
        QFETCH(QPoint, from);
        QFETCH(QPoint, by);
        QFETCH(int, endPage);
        QVERIFY(open());
        showPage(startPage);
        testsupport::dragInWindow(window.get(), from, by, 6);
        QCOMPARE(index, endPage);
        QVERIFY(settled());
        QCOMPARE(index, endPage);
        QCOMPARE(page->objectName(), QStringLiteral("page_%1").arg(endPage));
    }

    // A release while the pointer still moves fast flings the page on the way it moves, however
    // short the drag; a slower one turns it only past half the width (the area is 800 px wide).
    // Each stretch is (pixels to the right, milliseconds); the events carry their times, so
    // nothing waits.
    void flingOrPastHalf_data()
    {
        QTest::addColumn<int>("startPage");
        QTest::addColumn<QList<QPoint>>("stretches");
        QTest::addColumn<int>("endPage");
        using L = QList<QPoint>;
        QTest::newRow("44 % in 0.3 s") << 0 << L{{-352, 300}} << 1;
        QTest::newRow("44 % in 1.5 s") << 0 << L{{-352, 1500}} << 0;
        QTest::newRow("past half in 3 s") << 0 << L{{-450, 3000}} << 1;
        QTest::newRow("an eighth in 0.08 s") << 0 << L{{-100, 80}} << 1;
        QTest::newRow("just below the fling speed") << 0 << L{{-380, 400}} << 0; // 950 px/s
        QTest::newRow("just above the fling speed") << 0 << L{{-380, 350}} << 1; // 1086 px/s
        QTest::newRow("quick, to the right") << 1 << L{{300, 200}} << 0;
        QTest::newRow("quick, within the drag distance") << 0 << L{{-8, 10}} << 0;
        QTest::newRow("quick, then held before the release") << 0 << L{{-352, 300}, {0, 300}} << 0;
        QTest::newRow("slow, then flicked") << 0 << L{{-200, 2000}, {-120, 80}} << 1;
        QTest::newRow("flicked back towards the page") << 0 << L{{-300, 1500}, {120, 80}} << 0;
        QTest::newRow("past half, flicked back") << 0 << L{{-600, 1500}, {150, 80}} << 0;
        QTest::newRow("quick, before the first page") << 0 << L{{352, 300}} << 0;
        QTest::newRow("quick, beyond the last page") << 2 << L{{-352, 300}} << 2;
    }
    void flingOrPastHalf()
    {
        QFETCH(int, startPage);
        QFETCH(QList<QPoint>, stretches);
        QFETCH(int, endPage);
        QVERIFY(open());
        showPage(startPage);
        QWidget *under = window->childAt(QPoint(500, 250));
        QVERIFY(under);
        QPoint at = under->mapFrom(window.get(), QPoint(500, 250));
        QTest::mousePress(under, Qt::LeftButton, {}, at);
        // A move every 10 ms, as a pointer reports it.
        for (const QPoint &stretch : stretches) {
            const int moves = qMax(1, stretch.y() / 10);
            const QPoint from = at;
            for (int i = 1; i <= moves; ++i)
                QTest::mouseMove(under, from + QPoint(stretch.x() * i / moves, 0), stretch.y() / moves);
            at = from + QPoint(stretch.x(), 0);
        }
        QTest::mouseRelease(under, Qt::LeftButton, {}, at, 1);
        QCOMPARE(index, endPage);
        QVERIFY(settled());
        QCOMPARE(index, endPage);
    }

    // The page that leaves slides out over the turn's time and uncovers the page that came.
    void theLeavingPageSlidesOut()
    {
        QVERIFY(open());
        swipe->slideTo(1);
        QCOMPARE(index, 1);
        QVERIFY(swipe->moving());
        QVERIFY(cover() && cover()->isVisible());
        QVERIFY(settled());
        swipe->slideTo(1); // shown already: nothing moves
        QVERIFY(!swipe->moving());
        QCOMPARE(index, 1);
    }

    // A drag that starts on a control of the page turns the page without a click on it.
    void aDragFromAControlIsNoClick()
    {
        QVERIFY(open());
        const QPoint on = button->mapTo(window.get(), button->rect().center());
        testsupport::dragInWindow(window.get(), on, QPoint(-450, 0), 6);
        QCOMPARE(index, 1);
        QCOMPARE(clicks, 0);
        QVERIFY(settled());
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        QCOMPARE(clicks, 1);
    }

    // Over a strip that can still scroll that way, a wheel turn or a drag scrolls the strip and
    // leaves the page; at the strip's end the page turns.
    void aStripScrollsFirst_data()
    {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<bool>("stripAtItsEnd");
        QTest::addColumn<int>("endPage");
        QTest::addColumn<bool>("stripMoved");
        QTest::newRow("sideways wheel") << "sideways" << false << 1 << true;
        QTest::newRow("wheel with shift") << "shift" << false << 1 << true;
        QTest::newRow("sideways wheel, strip at its end") << "sideways" << true << 2 << false;
        QTest::newRow("wheel with shift, strip at its end") << "shift" << true << 2 << false;
        QTest::newRow("drag on the strip") << "drag" << false << 1 << false;
        QTest::newRow("drag on the strip, strip at its end") << "drag" << true << 2 << false;
        QTest::newRow("drag of its scroll bar") << "bar" << false << 1 << true;
    }
    void aStripScrollsFirst()
    {
        QFETCH(QString, gesture);
        QFETCH(bool, stripAtItsEnd);
        QFETCH(int, endPage);
        QFETCH(bool, stripMoved);
        QVERIFY(open());
        showPage(1);
        QTRY_VERIFY(strip()->isVisible() && strip()->horizontalScrollBar()->maximum() > 0);
        QPointer<QScrollBar> bar = strip()->horizontalScrollBar(); // goes with its page
        if (stripAtItsEnd)
            bar->setValue(bar->maximum());
        const int before = bar->value();
        QWidget *port = strip()->viewport();
        const QPoint middle = inWindow(port, port->rect().center());
        // A turn of the wheel that the window system sends goes on from the strip's tabs to its
        // viewport; a test's turn would not, so it goes to the viewport.
        const auto turn = [port](const QPoint &delta, Qt::KeyboardModifiers modifiers) {
            const QPointF at = port->rect().center();
            QWheelEvent e(at, port->mapToGlobal(at), QPoint(), delta, Qt::NoButton, modifiers, Qt::NoScrollPhase,
                          false);
            QApplication::sendEvent(port, &e);
        };
        if (gesture == QLatin1String("sideways"))
            turn(QPoint(-120, 0), {});
        else if (gesture == QLatin1String("shift"))
            turn(QPoint(0, -120), Qt::ShiftModifier);
        else if (gesture == QLatin1String("drag"))
            testsupport::dragInWindow(window.get(), middle, QPoint(-450, 0), 6);
        else // the handle, from the left end of the bar to the right
            testsupport::dragInWindow(window.get(), inWindow(bar, QPoint(30, bar->height() / 2)), QPoint(450, 0), 6);
        QCOMPARE(index, endPage);
        QCOMPARE(bar && bar->value() != before, stripMoved);
        QVERIFY(settled());
    }

    // Over a line of text that can still scroll that way, a drag or a wheel turn scrolls the text
    // and leaves the page; at the line's end the page turns.
    void aScrollingTextScrollsFirst_data()
    {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<bool>("lineAtItsEnd");
        QTest::addColumn<int>("endPage");
        QTest::newRow("drag") << "drag" << false << 1;
        QTest::newRow("sideways wheel") << "sideways" << false << 1;
        QTest::newRow("wheel with shift") << "shift" << false << 1;
        QTest::newRow("drag, line at its end") << "drag" << true << 2;
        QTest::newRow("wheel with shift, line at its end") << "shift" << true << 2;
    }
    void aScrollingTextScrollsFirst()
    {
        QFETCH(QString, gesture);
        QFETCH(bool, lineAtItsEnd);
        QFETCH(int, endPage);
        QVERIFY(open());
        showPage(1);
        QTRY_VERIFY(line()->isVisible() && line()->maxOffset() > 0);
        if (lineAtItsEnd)
            line()->setOffset(line()->maxOffset());
        const int before = line()->offset();
        const QPoint middle = inWindow(line(), line()->rect().center());
        if (gesture == QLatin1String("drag"))
            testsupport::dragInWindow(window.get(), middle, QPoint(-450, 0), 6);
        else
            testsupport::wheelInWindow(window.get(), middle,
                                       gesture == QLatin1String("shift") ? QPoint(0, -120) : QPoint(-120, 0),
                                       gesture == QLatin1String("shift") ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(index, endPage);
        if (endPage == 1)
            QVERIFY(line()->offset() > before);
        QVERIFY(settled());
    }

    void wheel_data()
    {
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("endPage");
        QTest::newRow("shift, turned down") << QPoint(0, -120) << int(Qt::ShiftModifier) << 2;
        QTest::newRow("shift, turned up") << QPoint(0, 120) << int(Qt::ShiftModifier) << 0;
        QTest::newRow("sideways") << QPoint(-120, 0) << 0 << 2;
        QTest::newRow("without shift") << QPoint(0, -120) << 0 << 1;
        QTest::newRow("half a step") << QPoint(0, -60) << int(Qt::ShiftModifier) << 1;
    }
    void wheel()
    {
        QFETCH(QPoint, delta);
        QFETCH(int, modifiers);
        QFETCH(int, endPage);
        QVERIFY(open());
        showPage(1);
        testsupport::wheelInWindow(window.get(), QPoint(400, 300), delta, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(index, endPage);
        QVERIFY(settled());
    }
};

QTEST_MAIN(tst_PageSwipe)
#include "tst_PageSwipe.moc"
