/*
 * Checks the time wheel, the time dialog built from such wheels and the date range dialog, both by
 * their values and by what they hand to their callbacks. Most dialog tests open the dialog over a
 * page in a Window, change it through its own methods and then leave it by a button, a key or the
 * navigator. The navigator's depth tells whether the dialog is still there: 1 is the page alone, 2
 * the page with a dialog over it. Callbacks append to local lists, so a test sees how often they
 * ran as well as with what.
 */
#include "core/nav/Navigator.h"
#include "core/ui/dialogs/DateRangeDialog.h"
#include "core/ui/dialogs/TimeWheelDialog.h"
#include "support/TestEnv.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

using namespace core;

namespace {
// A shown window with a navigator and one page in it, for dialogs to open over. The order of the
// members matters: env is set up before any widget and torn down after them, and window has to
// exist before nav takes it as its parent.
struct Window
{
    testsupport::TestEnv env;
    QWidget window;
    Navigator *nav = new Navigator(&window);
    QWidget *page = new QWidget;
    Window()
    {
        window.resize(900, 700);
        nav->resize(900, 700);
        nav->push(page);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
};
} // namespace

// The time wheel and the date range dialogs.
class tst_TimeAndRangeDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Down adds one and Up takes one away, wrapping at both ends: 23 goes to 0, then back over 23
    // to 22. That makes four signals, one for setValue(23) and three for the keys. A value out of
    // range wraps as well, so -1 becomes 23.
    void wheelTurnsAndWraps()
    {
        ui::TimeWheel wheel(24);
        QSignalSpy changed(&wheel, &ui::TimeWheel::valueChanged);
        wheel.setValue(23);
        QTest::keyClick(&wheel, Qt::Key_Down);
        QCOMPARE(wheel.value(), 0);
        QTest::keyClick(&wheel, Qt::Key_Up);
        QTest::keyClick(&wheel, Qt::Key_Up);
        QCOMPARE(wheel.value(), 22);
        wheel.setValue(22); // no change, no signal
        QCOMPARE(changed.count(), 4);
        wheel.setValue(-1);
        QCOMPARE(wheel.value(), 23);
    }

    // Done and Enter hand over the picked time; any other way out changes nothing.
    void timeDialogAccepts_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("done") << "done" << true;
        QTest::newRow("enter") << "enter" << true;
        // Enter on the keypad is a key of its own in Qt, Key_Enter and not Key_Return. Here it
        // neither accepts nor closes: the dialog stays open with its turns kept.
        QTest::newRow("keypad enter") << "keypad" << false;
        QTest::newRow("escape") << "escape" << false;
    }
    void timeDialogAccepts()
    {
        QFETCH(QString, how);
        QFETCH(bool, accepted);
        Window w;
        QList<QTime> done;
        QList<QTime> turns;
        ui::TimeWheelDialog::Options options;
        options.onChanged = [&](const QTime &t) { turns << t; };
        // The QPointer turns null when the dialog is deleted, which is how the end of the test
        // sees that an accepted dialog is gone.
        QPointer<ui::TimeWheelDialog> d = ui::TimeWheelDialog::open(
            w.page, QTime(9, 5, 0), [&](const QTime &t) { done << t; }, options);
        QCOMPARE(d->value(), QTime(9, 5, 0));
        QVERIFY(turns.isEmpty()); // the start is no turn
        QCOMPARE(w.nav->depth(), 2);
        d->hours()->setValue(14);
        d->minutes()->setValue(30);
        d->seconds()->setValue(15);
        // Every wheel reports the whole time, so the last turn holds all three new values.
        QCOMPARE(turns.last(), QTime(14, 30, 15));
        // The keys below are sent to the focused widget, so the test waits until the focus has
        // arrived inside the dialog.
        QTRY_VERIFY(d->isAncestorOf(QApplication::focusWidget()));
        if (how == "done")
            QTest::mouseClick(d->findChild<QPushButton *>("timeDone"), Qt::LeftButton);
        else if (how == "enter")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        else if (how == "keypad")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
        else
            w.nav->pop();
        QCOMPARE(done, accepted ? QList<QTime>{QTime(14, 30, 15)} : QList<QTime>{});
        // Closed without "Done", the turns heard are undone: the start is told once more.
        QCOMPARE(turns.last(), how == "escape" ? QTime(9, 5, 0) : QTime(14, 30, 15));
        // The deletion may come only after the event loop has run, so it is waited for and not
        // checked at once.
        if (accepted)
            QTRY_VERIFY(!d);
        // Accepting and popping both lead back to the page, depth 1; after keypad Enter the dialog
        // is still on top, depth 2.
        QCOMPARE(w.nav->depth(), accepted || how == "escape" ? 1 : 2);
    }

    // Opens the dialog without a seconds wheel and with Enter switched off as a way to accept.
    // Return then leaves it open with nothing handed over, and only the button accepts.
    void timeDialogVariants()
    {
        Window w;
        ui::TimeWheelDialog::Options options;
        options.seconds = false;
        options.enterAccepts = false;
        QList<QTime> done;
        ui::TimeWheelDialog *d = ui::TimeWheelDialog::open(
            w.page, QTime(8, 15, 42), [&](const QTime &t) { done << t; }, options);
        QVERIFY(!d->seconds());
        QVERIFY(!d->findChild<ui::TimeWheel *>("secondWheel"));
        d->minutes()->setValue(20);
        QTRY_VERIFY(d->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(done.isEmpty());
        QCOMPARE(w.nav->depth(), 2);
        QTest::mouseClick(d->findChild<QPushButton *>("timeDone"), Qt::LeftButton);
        QCOMPARE(done, QList<QTime>{QTime(8, 20, 42)}); // seconds kept as they were
        // A null QTime starts the dialog at midnight.
        ui::TimeWheelDialog *fresh = ui::TimeWheelDialog::open(w.page, QTime(), {});
        QCOMPARE(fresh->value(), QTime(0, 0, 0));
    }

    // Two null dates give a range from today to seven days later, with the start being edited
    // first. The dialog is built directly, without a navigator, as only its opening state is read.
    void rangeStartsAWeekFromToday()
    {
        ui::DateRangeDialog d(QDate(), QDate(), {});
        QCOMPARE(d.start(), QDate::currentDate());
        QCOMPARE(d.end(), QDate::currentDate().addDays(7));
        QVERIFY(!d.editingEnd());
        QCOMPARE(d.findChild<QLabel *>("rangeTitle")->text(), QStringLiteral("Select Start Date"));
        QCOMPARE(d.calendar()->minimumDate(), QDate(2015, 1, 1));
        QCOMPARE(d.calendar()->maximumDate(), QDate(2100, 1, 1));
    }

    void rangePicks_data()
    {
        QTest::addColumn<bool>("end");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("finish");
        QTest::addColumn<bool>("alert");
        // The range starts as 1 to 10 March 2024.
        QTest::newRow("start inside") << false << QDate(2024, 3, 5) << QDate(2024, 3, 5) << QDate(2024, 3, 10) << false;
        // A start picked past the end pushes the end to the day after it: 20 March moves the end
        // from the 10th to the 21st. A start on the end itself, as in the next row, moves nothing
        // and leaves a range of one day.
        QTest::newRow("start after end") << false << QDate(2024, 3, 20) << QDate(2024, 3, 20) << QDate(2024, 3, 21)
                                         << false;
        QTest::newRow("start on end") << false << QDate(2024, 3, 10) << QDate(2024, 3, 10) << QDate(2024, 3, 10)
                                      << false;
        QTest::newRow("end later") << true << QDate(2024, 4, 2) << QDate(2024, 3, 1) << QDate(2024, 4, 2) << false;
        QTest::newRow("end on start") << true << QDate(2024, 3, 1) << QDate(2024, 3, 1) << QDate(2024, 3, 1) << false;
        // An end before the start is refused: both dates stay as they were and an alert opens.
        QTest::newRow("end before start")
            << true << QDate(2024, 2, 27) << QDate(2024, 3, 1) << QDate(2024, 3, 10) << true;
    }
    // Picks one day for either side of the range and checks the dates, the button texts and
    // whichever dialog is on top afterwards.
    void rangePicks()
    {
        QFETCH(bool, end);
        QFETCH(QDate, day);
        QFETCH(QDate, start);
        QFETCH(QDate, finish);
        QFETCH(bool, alert);
        Window w;
        QList<QPair<QDate, QDate>> applied;
        ui::DateRangeDialog *d = ui::DateRangeDialog::open(w.page, QDate(2024, 3, 1), QDate(2024, 3, 10),
                                                           [&](const QDate &a, const QDate &b) {
                                                               applied.append({a, b});
                                                           });
        // The dialog opens on the start, so only the rows for the end have to switch sides. The
        // title and the calendar's selected day follow the switch.
        if (end)
            QTest::mouseClick(d->findChild<QPushButton *>("rangeEnd"), Qt::LeftButton);
        QCOMPARE(d->editingEnd(), end);
        QCOMPARE(d->findChild<QLabel *>("rangeTitle")->text(),
                 end ? QStringLiteral("Select End Date") : QStringLiteral("Select Start Date"));
        QCOMPARE(d->calendar()->selectedDate(), end ? QDate(2024, 3, 10) : QDate(2024, 3, 1));
        d->pick(day);
        QCOMPARE(d->start(), start);
        QCOMPARE(d->end(), finish);
        QCOMPARE(d->editingEnd(), end); // the end does not become active by itself
        QCOMPARE(d->findChild<QPushButton *>("rangeStart")->text(), "Start Date\n" + start.toString("dd/MM/yyyy"));
        QCOMPARE(d->findChild<QPushButton *>("rangeEnd")->text(), "End Date\n" + finish.toString("dd/MM/yyyy"));
        // The alert is a popup of its own above the range dialog, so the navigator's top tells the
        // two cases apart.
        QWidget *top = w.nav->top();
        QCOMPARE(top->objectName(), alert ? QStringLiteral("rangeAlert") : QStringLiteral("dateRangeDialog"));
        if (alert) {
            QCOMPARE(top->findChild<QLabel *>("rangeAlertTitle")->text(), QStringLiteral("Invalid Date Selection"));
            QCOMPARE(top->findChild<QLabel *>("rangeAlertText")->text(),
                     QStringLiteral("End date cannot be before start date."));
            // OK closes just the alert and brings back the same range dialog.
            QTest::mouseClick(top->findChild<QPushButton *>("rangeAlertOk"), Qt::LeftButton);
            QCOMPARE(w.nav->top(), d);
        }
        // Picking alone hands nothing over, whether the day was taken or refused.
        QVERIFY(applied.isEmpty());
    }

    // Except for "enter" and "escape", how is the object name of the button to click.
    void rangeApplyOrLeave_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("applied");
        QTest::newRow("apply") << "rangeApply" << true;
        QTest::newRow("enter") << "enter" << true;
        QTest::newRow("cancel") << "rangeCancel" << false;
        QTest::newRow("close icon") << "rangeClose" << false;
        QTest::newRow("escape") << "escape" << false;
    }
    void rangeApplyOrLeave()
    {
        QFETCH(QString, how);
        QFETCH(bool, applied);
        Window w;
        QList<QPair<QDate, QDate>> got;
        ui::DateRangeDialog *d = ui::DateRangeDialog::open(w.page, QDate(2024, 3, 1), QDate(2024, 3, 4),
                                                           [&](const QDate &a, const QDate &b) {
                                                               got.append({a, b});
                                                           });
        d->setEditingEnd(true);
        // Moves the end from the 4th to the 10th, so an applied range shows the edited dates and
        // not those the dialog was opened with.
        d->pick(QDate(2024, 3, 10));
        QVERIFY(d->findChild<QToolButton *>("rangeClose")->toolTip().size() > 0);
        // Return goes to the focused widget, so the Apply button must have the focus before any
        // key is sent.
        QTRY_COMPARE(QApplication::focusWidget(), d->findChild<QPushButton *>("rangeApply"));
        if (how == "enter")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        else if (how == "escape")
            w.nav->pop();
        else
            QTest::mouseClick(d->findChild<QAbstractButton *>(how), Qt::LeftButton);
        QCOMPARE(w.nav->depth(), 1);
        using Ranges = QList<QPair<QDate, QDate>>;
        // Applying hands the range over exactly once; the other ways out leave the list empty.
        const Ranges want = applied ? Ranges{{QDate(2024, 3, 1), QDate(2024, 3, 10)}} : Ranges{};
        QCOMPARE(got, want);
    }
};

QTEST_MAIN(tst_TimeAndRangeDialogs)
#include "tst_TimeAndRangeDialogs.moc"
