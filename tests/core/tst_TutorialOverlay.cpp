/*
 * Each test builds a fresh window of three stacked buttons, starts an overlay over it and reads
 * the state back through the overlay's labels, its hole rectangle and its lifetime. The first
 * argument of start leads the overlay to the window it covers, and the list pairs each target with
 * its message. Steps advance either by a mouse click on the overlay or by calling next directly.
 */
#include "core/ui/pages/TutorialOverlay.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>

using namespace core;

// The first-run coach marks: steps in order, a tap for each, and steps that cannot be shown.
class tst_TutorialOverlay : public QObject
{
    Q_OBJECT

    struct Screen
    {
        // Held by value, so the buttons, and an overlay still open when a test ends, are destroyed
        // with it as its children.
        QWidget window;
        QPushButton *a;
        QPushButton *b;
        QPushButton *c;
        Screen()
        {
            auto *column = new QVBoxLayout(&window);
            a = new QPushButton("a", &window);
            b = new QPushButton("b", &window);
            c = new QPushButton("c", &window);
            column->addWidget(a);
            column->addWidget(b);
            column->addWidget(c);
            window.resize(600, 500);
            window.show();
        }
    };

    static QString message(ui::TutorialOverlay *o) { return o->findChild<QLabel *>("tutorialMessage")->text(); }

private Q_SLOTS:
    void stepsInOrderThenCloses()
    {
        Screen s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        // The QPointer turns null once the overlay is deleted, which the last check relies on.
        QPointer<ui::TutorialOverlay> o =
            ui::TutorialOverlay::start(s.a, {{s.a, "first"}, {s.b, "second"}, {s.c, "third"}});
        QVERIFY(o);
        QCOMPARE(o->parentWidget(), &s.window);
        QCOMPARE(o->geometry(), s.window.rect());
        QCOMPARE(message(o), QStringLiteral("first"));
        QCOMPARE(o->findChild<QLabel *>("tutorialNext")->text(), QStringLiteral("Tap to continue"));
        QVERIFY(o->holeRect().contains(s.a->geometry()));
        QSignalSpy finished(o, &ui::TutorialOverlay::finished);
        QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(message(o), QStringLiteral("second"));
        QVERIFY(o->holeRect().contains(s.b->geometry()));
        QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(message(o), QStringLiteral("third"));
        QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(finished.count(), 1);
        // Waits, since the deletion may need a turn of the event loop after finished was emitted.
        QTRY_VERIFY(!o);
    }

    void columnPlacement()
    {
        Screen s;
        ui::TutorialOverlay *o = ui::TutorialOverlay::start(s.a, {{s.a, "only"}});
        QVERIFY(o);
        auto *message = o->findChild<QLabel *>("tutorialMessage");
        const QWidget *column = message->parentWidget();
        // These numbers belong to the 600 by 500 window set up in Screen.
        QCOMPARE(column->pos(), QPoint(50, 200));
        QCOMPARE(column->width(), 480);
    }

    void stepsThatCannotShowArePassedOver()
    {
        Screen s;
        s.b->hide();
        // Deleting the button nulls the pointer, so the first step has no target.
        QPointer<QWidget> gone = new QPushButton("gone", &s.window);
        delete gone.data();
        ui::TutorialOverlay *o =
            ui::TutorialOverlay::start(s.a, {{gone, "gone"}, {s.a, "first"}, {s.b, "hidden"}, {s.c, "last"}});
        QVERIFY(o);
        QCOMPARE(message(o), QStringLiteral("first"));
        // From the first button this skips the hidden second one and lands on the third.
        o->next();
        QCOMPARE(message(o), QStringLiteral("last"));
    }

    void nothingToShow()
    {
        Screen s;
        s.a->hide();
        QVERIFY(!ui::TutorialOverlay::start(s.a, {{s.a, "hidden"}}));
        // The step's own button is visible here, so the null first argument alone prevents the
        // start.
        QVERIFY(!ui::TutorialOverlay::start(nullptr, {{s.b, "x"}}));
    }
};

QTEST_MAIN(tst_TutorialOverlay)
#include "tst_TutorialOverlay.moc"
