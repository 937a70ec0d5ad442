#include "core/app/Durations.h"
#include "core/nav/Navigator.h"
#include "core/ui/buttons/SingleTap.h"
#include "support/SingleTapCheck.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

// What becomes of a single tap that waits out the double-tap time when its button goes (a row
// that a reply builds again) or its screen goes.
class tst_SingleTap : public QObject
{
    Q_OBJECT

    static void waitPastDoubleTap() { testsupport::waitPastDoubleTap(); }
    static int timers(QObject *o) { return int(o->findChildren<QTimer *>(QStringLiteral("singleTapTimer")).size()); }

private Q_SLOTS:
    // The double-tap time as a test shortens it.
    void initTestCase() { core::Durations::setScale(0.05); }

    void waitingTapWhenTheButtonGoes_data()
    {
        QTest::addColumn<bool>("screenGoes");
        QTest::addColumn<int>("acts");
        QTest::newRow("the row is built again") << false << 1;
        QTest::newRow("the screen closes") << true << 0;
    }
    void waitingTapWhenTheButtonGoes()
    {
        QFETCH(bool, screenGoes);
        QFETCH(int, acts);
        auto screen = std::make_unique<QWidget>();
        auto *button = new QPushButton(screen.get());
        int acted = 0;
        core::ui::onSingleTap(button, screen.get(), [&acted] { ++acted; });
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
        QTest::mouseClick(button, Qt::LeftButton);
        delete button;
        if (screenGoes)
            screen.reset();
        waitPastDoubleTap();
        QCOMPARE(acted, acts);
        // Nothing of the gone button is left waiting with the screen.
        if (screen)
            QCOMPARE(timers(screen.get()), 0);
    }

    // A tap that still waits out the double-tap time when the navigator closes its route acts
    // first, while its screen is still there, and once: the route a tap closed itself is the
    // close, a route it opened is the one that goes.
    void waitingTapActsBeforeItsRouteCloses_data()
    {
        QTest::addColumn<QString>("closing");    // how the route is closed
        QTest::addColumn<QString>("tap");        // what the tap does
        QTest::addColumn<QStringList>("routes"); // the routes left, bottom first
        const QStringList below{"below"};
        QTest::newRow("pop") << "pop"
                             << "count" << below;
        QTest::newRow("close") << "close"
                               << "count" << below;
        QTest::newRow("pop of a pop-up") << "popup"
                                         << "count" << below;
        QTest::newRow("a barrier tap") << "barrier"
                                       << "count" << below;
        QTest::newRow("pop, the tap closes its page") << "pop"
                                                      << "back" << below;
        QTest::newRow("close, the tap closes its page") << "close"
                                                        << "back" << below;
        QTest::newRow("pop, the tap opens a page") << "pop"
                                                   << "open" << QStringList{"below", "page"};
        QTest::newRow("close, the tap opens a page") << "close"
                                                     << "open" << QStringList{"below", "opened"};
    }
    void waitingTapActsBeforeItsRouteCloses()
    {
        QFETCH(QString, closing);
        QFETCH(QString, tap);
        QFETCH(QStringList, routes);
        QWidget window;
        window.resize(600, 400);
        auto *nav = new core::Navigator(&window);
        nav->resize(600, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *below = new QWidget;
        below->setObjectName(QStringLiteral("below"));
        nav->push(below);
        auto *page = new QWidget;
        page->setObjectName(QStringLiteral("page"));
        auto *button = new QPushButton(QStringLiteral("Save"), page);
        button->resize(120, 40);
        int acted = 0;
        bool pageStood = false;
        core::ui::onSingleTap(button, page, [&, page] {
            ++acted;
            pageStood = !core::Navigator::inClosedRoute(page);
            if (tap == QLatin1String("back")) {
                nav->close(page);
            } else if (tap == QLatin1String("open")) {
                auto *opened = new QWidget;
                opened->setObjectName(QStringLiteral("opened"));
                nav->push(opened);
            }
        });
        const bool popup = closing == QLatin1String("popup") || closing == QLatin1String("barrier");
        if (popup) {
            core::Navigator::PopupOptions options;
            options.animate = false;
            options.barrierDismissible = true;
            nav->pushPopup(page, options);
        } else {
            nav->push(page);
        }
        QTRY_VERIFY(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(acted, 0); // it waits out the double-tap time
        if (closing == QLatin1String("close")) {
            QVERIFY(nav->close(button));
        } else if (closing == QLatin1String("barrier")) {
            QWidget *frame = page->parentWidget();
            QVERIFY(frame);
            QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(3, 3));
        } else {
            QVERIFY(nav->pop());
        }
        QCOMPARE(acted, 1);
        QVERIFY(pageStood);
        QStringList names;
        for (QWidget *r : nav->routes())
            names << (r ? r->objectName() : QString());
        QCOMPARE(names, routes);
        waitPastDoubleTap();
        QCOMPARE(acted, 1);
    }

    // Buttons built and dropped again and again leave no timers behind with their screen.
    void droppedButtonsLeaveNoTimers()
    {
        QWidget screen;
        for (int i = 0; i < 20; ++i) {
            auto *button = new QPushButton(&screen);
            core::ui::onSingleTap(button, &screen, [] {});
            delete button;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(timers(&screen), 0);
    }
};

QTEST_MAIN(tst_SingleTap)
#include "tst_SingleTap.moc"
