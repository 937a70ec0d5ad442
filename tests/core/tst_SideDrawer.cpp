#include "core/app/Durations.h"
#include "core/ui/pages/SideDrawer.h"
#include "support/PointerDrag.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using core::ui::SideDrawer;

Q_DECLARE_METATYPE(SideDrawer::Side)

// A drawer with no button of its own opens by a drag from its edge of the screen.
class tst_SideDrawer : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> window;

    // A window of 800 x 600 whose whole area is `screen`, with a drawer on `side`.
    SideDrawer *screenWithDrawer(SideDrawer::Side side, QWidget *screen)
    {
        auto *drawer = new SideDrawer(side, screen);
        drawer->setPanel(new QWidget, 70);
        return drawer;
    }
    QWidget *newWindow()
    {
        window = std::make_unique<QWidget>();
        window->resize(800, 600);
        auto *screen = new QWidget(window.get());
        screen->setObjectName("screen");
        screen->setGeometry(window->rect());
        return screen;
    }
    bool show()
    {
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }
    void drag(const QPoint &from, const QPoint &by) { testsupport::dragInWindow(window.get(), from, by); }
    void click(const QPoint &at)
    {
        QWidget *w = window->childAt(at);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFrom(window.get(), at));
    }
    static bool settled(SideDrawer *drawer, bool open)
    {
        return QTest::qWaitFor([&] { return drawer->isOpen() == open && drawer->isVisible() == open; }, 2000);
    }

private Q_SLOTS:
    void initTestCase() { core::Durations::setScale(0.01); }
    void cleanup() { window.reset(); }

    void edgeDrag_data()
    {
        QTest::addColumn<SideDrawer::Side>("side");
        QTest::addColumn<int>("fromEdge");  // where the press is, from the drawer's edge
        QTest::addColumn<QPoint>("inward"); // the drag, positive x towards the middle
        QTest::addColumn<bool>("opens");
        const auto end = SideDrawer::Side::End;
        QTest::newRow("from the end edge, past half") << end << 5 << QPoint(320, 0) << true;
        QTest::newRow("from the end edge, a little down too") << end << 5 << QPoint(320, 40) << true;
        QTest::newRow("from the end edge, less than half") << end << 5 << QPoint(100, 0) << false;
        QTest::newRow("away from the end edge") << end << 40 << QPoint(320, 0) << false;
        QTest::newRow("up and down at the end edge") << end << 5 << QPoint(4, 200) << false;
        QTest::newRow("outward") << end << 5 << QPoint(-320, 0) << false;
        QTest::newRow("from the start edge") << SideDrawer::Side::Start << 5 << QPoint(320, 0) << true;
        QTest::newRow("away from the start edge") << SideDrawer::Side::Start << 40 << QPoint(320, 0) << false;
    }
    void edgeDrag()
    {
        QFETCH(SideDrawer::Side, side);
        QFETCH(int, fromEdge);
        QFETCH(QPoint, inward);
        QFETCH(bool, opens);
        QWidget *screen = newWindow();
        SideDrawer *drawer = screenWithDrawer(side, screen);
        QVERIFY(show());
        QSignalSpy opened(drawer, &SideDrawer::opened);
        const bool start = side == SideDrawer::Side::Start;
        const QPoint from(start ? fromEdge : 800 - 1 - fromEdge, 300);
        drag(from, start ? inward : QPoint(-inward.x(), inward.y()));
        QVERIFY(settled(drawer, opens));
        QCOMPARE(opened.count(), opens ? 1 : 0);
        if (opens)
            QTRY_COMPARE(drawer->panel()->geometry().width(), 560);
    }

    // A button under the press lets go without a click when the press becomes the drawer's drag;
    // a plain tap on it is a click and leaves the drawer shut.
    void aControlAtTheEdge()
    {
        QWidget *screen = newWindow();
        SideDrawer *drawer = screenWithDrawer(SideDrawer::Side::End, screen);
        auto *button = new QPushButton("Go", screen);
        button->setGeometry(770, 280, 30, 40);
        QVERIFY(show());
        QSignalSpy clicked(button, &QPushButton::clicked);
        drag(QPoint(790, 300), QPoint(-320, 0));
        QVERIFY(settled(drawer, true));
        QCOMPARE(clicked.count(), 0);
        QVERIFY(!button->isDown());
        drawer->close();
        QVERIFY(settled(drawer, false));
        click(QPoint(790, 300));
        QCOMPARE(clicked.count(), 1);
        QVERIFY(!drawer->isOpen());
    }

    // Of two screens with drawers, one inside the other, the inner one takes the drag; a page over
    // the screen takes it from both.
    void theInnermostScreenTakesTheDrag()
    {
        QWidget *outer = newWindow();
        SideDrawer *outerDrawer = screenWithDrawer(SideDrawer::Side::End, outer);
        auto *inner = new QWidget(outer);
        inner->setGeometry(100, 100, 700, 500);
        SideDrawer *innerDrawer = screenWithDrawer(SideDrawer::Side::End, inner);
        outerDrawer->raise(); // beneath the inner screen all the same while closed: it is hidden
        QVERIFY(show());
        drag(QPoint(795, 300), QPoint(-400, 0));
        QVERIFY(settled(innerDrawer, true));
        QVERIFY(!outerDrawer->isOpen());
        innerDrawer->close();
        QVERIFY(settled(innerDrawer, false));
        // Above the inner screen, the outer one's edge is its own.
        drag(QPoint(795, 50), QPoint(-400, 0));
        QVERIFY(settled(outerDrawer, true));
        QVERIFY(!innerDrawer->isOpen());
        outerDrawer->close();
        QVERIFY(settled(outerDrawer, false));
        auto *page = new QWidget(window.get());
        page->setGeometry(window->rect());
        page->show();
        drag(QPoint(795, 300), QPoint(-400, 0));
        QTest::qWait(20); // a drawer would open now; nothing else shows that none did
        QVERIFY(!outerDrawer->isOpen());
        QVERIFY(!innerDrawer->isOpen());
    }
    // The click that opens the drawer acts on nothing the panel brings under the pointer: the
    // second click of a quick double click on the opener lands on the panel's row and does
    // nothing (nor does a press on the barrier close the drawer again); a click made after the
    // double-click time acts.
    void theOpeningClickDoesNotGoOn_data()
    {
        QTest::addColumn<int>("after");
        QTest::addColumn<bool>("acts");
        QTest::newRow("the same double click") << 120 << false;
        QTest::newRow("a click of its own") << QApplication::doubleClickInterval() + 100 << true;
    }
    void theOpeningClickDoesNotGoOn()
    {
        QFETCH(int, after);
        QFETCH(bool, acts);
        QWidget *screen = newWindow();
        auto *drawer = new SideDrawer(SideDrawer::Side::Start, screen);
        auto *panel = new QWidget;
        auto *row = new QPushButton("Notifications", panel);
        row->setGeometry(0, 0, 400, 100);
        drawer->setPanel(panel, 70);
        auto *menu = new QPushButton("Menu", screen);
        menu->setGeometry(20, 20, 60, 40);
        connect(menu, &QPushButton::clicked, drawer, &SideDrawer::open);
        int rowTaps = 0;
        connect(row, &QPushButton::clicked, this, [&rowTaps] { ++rowTaps; });
        QVERIFY(show());
        // Sent as the window system sends them, with their times.
        const QPoint at(50, 40);
        const auto send = [this, &at](QEvent::Type type, quint64 time) {
            QWidget *under = window->childAt(at);
            const QPoint local = under->mapFrom(window.get(), at);
            QMouseEvent e(type, local, under->mapToGlobal(local), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            e.setTimestamp(time);
            QApplication::sendEvent(under, &e);
        };
        send(QEvent::MouseButtonPress, 10000);
        send(QEvent::MouseButtonRelease, 10060);
        QVERIFY(drawer->isOpen());
        QVERIFY(settled(drawer, true));
        QTRY_COMPARE(window->childAt(at), row);
        send(QEvent::MouseButtonPress, 10000 + after);
        send(QEvent::MouseButtonRelease, 10000 + after + 60);
        QCOMPARE(rowTaps, acts ? 1 : 0);
        QVERIFY(drawer->isOpen());
        if (acts)
            return;
        // A later click on the row is the user's own.
        send(QEvent::MouseButtonPress, 20000);
        send(QEvent::MouseButtonRelease, 20060);
        QCOMPARE(rowTaps, 1);
    }

    // Tab and Shift+Tab go round the open panel's controls, never to the dimmed screen behind.
    void tabStaysInTheOpenPanel()
    {
        QWidget *screen = newWindow();
        auto *behind = new QPushButton("Behind", screen);
        behind->setGeometry(600, 20, 100, 40);
        auto *drawer = new SideDrawer(SideDrawer::Side::Start, screen);
        auto *panel = new QWidget;
        QList<QPushButton *> rows;
        for (int i = 0; i < 3; ++i) {
            rows << new QPushButton(QString("Row %1").arg(i), panel);
            rows.last()->setGeometry(0, 50 * i, 300, 40);
        }
        drawer->setPanel(panel, 70);
        QVERIFY(show());
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        drawer->open();
        QVERIFY(settled(drawer, true));
        QList<QWidget *> seen;
        for (int i = 0; i < 7; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seen << QApplication::focusWidget();
        }
        for (int i = 0; i < 7; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            seen << QApplication::focusWidget();
        }
        for (QWidget *w : seen)
            QVERIFY2(w && panel->isAncestorOf(w),
                     qPrintable(QString("the focus went to %1")
                                    .arg(w ? QString(w->metaObject()->className()) : QString("nothing"))));
        QCOMPARE(seen.at(0), rows.at(0));
        QCOMPARE(seen.at(3), rows.at(0)); // round again
        QCOMPARE(seen.at(7), rows.at(2));
    }
};

QTEST_MAIN(tst_SideDrawer)
#include "tst_SideDrawer.moc"
