#include "core/app/Durations.h"
#include "core/ui/SingleTap.h"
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
        core::onSingleTap(button, screen.get(), [&acted] { ++acted; });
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

    // Buttons built and dropped again and again leave no timers behind with their screen.
    void droppedButtonsLeaveNoTimers()
    {
        QWidget screen;
        for (int i = 0; i < 20; ++i) {
            auto *button = new QPushButton(&screen);
            core::onSingleTap(button, &screen, [] {});
            delete button;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(timers(&screen), 0);
    }
};

QTEST_MAIN(tst_SingleTap)
#include "tst_SingleTap.moc"
