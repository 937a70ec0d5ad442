/*
 * Opens the home date filter over a plain page in a fixture navigator, ends it by tap or key, and
 * checks what came back. The dialog reports through a callback that appends to a shared list, so a
 * test can tell "handed back empty dates" from "handed back nothing". Other tests cover the
 * calendars behind the date fields and the wait that separates a single tap from a double one. The
 * dialog's keyboard guard is looked up by screen name rather than through the dialog, so init
 * resets it, along with the list, before a dialog exists.
 */
#include "support/ScreenFixture.h"

#include "core/app/Durations.h"
#include "core/keyboard/NavigationStateManager.h"
#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/ui/dialogs/DatePickerDialog.h"
#include "shell/HomeFilterDialog.h"
#include "support/SingleTapCheck.h"
#include "support/DialogHeaderCheck.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

using namespace shell;

// The home date filter: what it hands back to the home tab for each way it ends.
class tst_HomeFilterDialog : public QObject
{
    Q_OBJECT
    ScreenFixture f;
    // One entry of {start, end} per callback call: the size counts the calls, and an empty list
    // means the dialog reported nothing.
    QList<QStringList> saved;

    // Puts a page named "home" underneath so that topName() can show where the dialog leaves the
    // user. The result is a QPointer because the tests wait for it to turn null, which happens
    // once the dialog is destroyed.
    QPointer<HomeFilterDialog> open(const QString &start, const QString &end)
    {
        auto *page = new QWidget;
        page->setObjectName("home");
        f.nav->push(page);
        auto *d = new HomeFilterDialog(
            [this](const QString &s, const QString &e) {
                saved.append({s, e});
            },
            start, end);
        core::ui::showSafeDialog(page, d, false);
        return d;
    }

    QString shown(const QString &name) const { return f.find<QLabel>(name)->text(); }
    QString topName() const { return f.nav->top() ? f.nav->top()->objectName() : QString(); }

    core::NavigationStateManager &guard() const
    {
        return core::ScreenShortcutHandler::forScreen("HomeFilterDialog").guard();
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(f.start());
        saved.clear();
        guard().reset();
    }
    void cleanup() { f.stop(); }

    // Dates go in as yyyy-MM-dd and are shown as dd-MM-yyyy. The start here is later than the end,
    // and both are still expected as given: the fields do not reorder or reject them.
    void fieldsShowTheDatesInForce_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("startShown");
        QTest::addColumn<QString>("endShown");
        QTest::newRow("none") << ""
                              << ""
                              << "Select Date"
                              << "Select End Date";
        QTest::newRow("both") << "2024-05-10"
                              << "2024-05-01"
                              << "10-05-2024"
                              << "01-05-2024";
        QTest::newRow("start only") << "2024-05-10"
                                    << ""
                                    << "10-05-2024"
                                    << "Select End Date";
        // Text that does not parse as a date gives the same prompt as an empty one, not the raw
        // text.
        QTest::newRow("not a date") << "soon"
                                    << ""
                                    << "Select Date"
                                    << "Select End Date";
    }
    void fieldsShowTheDatesInForce()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, startShown);
        QFETCH(QString, endShown);
        open(start, end);
        QCOMPARE(shown("startDateText"), startShown);
        QCOMPARE(shown("endDateText"), endShown);
    }

    // The expected value is the whole list of callback calls. Save and reset expect one call,
    // reset with two empty strings; the close icon expects an empty list, so the caller's filter
    // stays untouched.
    void endings_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QList<QStringList>>("handed");
        const QList<QStringList> dates{{"2024-05-10", "2024-05-01"}};
        const QList<QStringList> cleared{{"", ""}};
        QTest::newRow("save") << "saveButton" << dates;
        QTest::newRow("reset") << "resetButton" << cleared;
        QTest::newRow("close icon") << "closeFilter" << QList<QStringList>{};
        QTest::newRow("ctrl+s") << "ctrl+s" << dates;
        QTest::newRow("ctrl+r") << "ctrl+r" << cleared;
        QTest::newRow("enter") << "enter" << dates;
    }
    void endings()
    {
        QFETCH(QString, how);
        QFETCH(QList<QStringList>, handed);
        QPointer<HomeFilterDialog> d = open("2024-05-10", "2024-05-01");
        // The key rows send their keys to the dialog, so it must hold the focus first.
        QTRY_VERIFY(d->hasFocus());
        if (how == "ctrl+s")
            QVERIFY(ScreenFixture::ctrl(Qt::Key_S, d));
        else if (how == "ctrl+r")
            QVERIFY(ScreenFixture::ctrl(Qt::Key_R, d));
        else if (how == "enter")
            QTest::keyClick(d, Qt::Key_Return);
        else
            ScreenFixture::click(f.find<QWidget>(how));
        // Waiting for the dialog to be destroyed before reading the list means a second report
        // made while closing would show up as an extra entry.
        QTRY_VERIFY(!d);
        QCOMPARE(saved, handed);
        QCOMPARE(topName(), QStringLiteral("home"));
        QVERIFY(guard().isIdle());
    }

    // "Filter" in the dialog title at the left, the close icon at the right.
    void headerHasTheTitleLeftAndTheCrossRight()
    {
        testsupport::titleLeftCrossRight(open("", ""), QStringLiteral("Filter"), QStringLiteral("closeFilter"));
    }

    // With both fields empty, save still calls back once with two empty strings, the same result
    // as the reset row of endings().
    void saveWithoutDatesClearsLikeReset()
    {
        QPointer<HomeFilterDialog> d = open("", "");
        ScreenFixture::click(f.find<QWidget>("saveButton"));
        QTRY_VERIFY(!d);
        QCOMPARE(saved, (QList<QStringList>{{"", ""}}));
    }

    // A busy guard blocks the shortcut as well as direct calls to saveFilter() and resetFilter().
    // The same saveFilter() call goes through after returnToHome(), which shows that the guard was
    // what held it back.
    void busyGuardRefusesSaveAndReset()
    {
        QPointer<HomeFilterDialog> d = open("2024-05-10", "");
        guard().startNavigation("save");
        QVERIFY(!ScreenFixture::ctrl(Qt::Key_S, d));
        d->saveFilter();
        d->resetFilter();
        QTest::qWait(20); // a save would be reported now; nothing else shows that none was
        QVERIFY(saved.isEmpty());
        QVERIFY(d);
        guard().returnToHome();
        d->saveFilter();
        // Compared without waiting: saveFilter() runs the callback before it returns.
        QCOMPARE(saved, (QList<QStringList>{{"2024-05-10", ""}}));
    }

    void calendars_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("handed");
        QTest::newRow("start picked") << "startDateField"
                                      << "dateOk" << QStringList{"2024-06-02", "2024-05-01"};
        QTest::newRow("start cancelled") << "startDateField"
                                         << "dateCancel" << QStringList{"2024-05-10", "2024-05-01"};
        QTest::newRow("end picked") << "endDateField"
                                    << "dateOk" << QStringList{"2024-05-10", "2024-06-02"};
        QTest::newRow("end cancelled") << "endDateField"
                                       << "dateCancel" << QStringList{"2024-05-10", "2024-05-01"};
    }
    // Opens one field's calendar, always selects 2 June 2024, then presses OK or Cancel. In the
    // cancel rows that selection must be thrown away, so field and callback keep the dates the
    // dialog was opened with.
    void calendars()
    {
        QFETCH(QString, field);
        QFETCH(QString, button);
        QFETCH(QStringList, handed);
        QPointer<HomeFilterDialog> d = open("2024-05-10", "2024-05-01");
        // The tap lands on a label inside the field, not on the field itself, so it also checks
        // that a child does not swallow the tap.
        ScreenFixture::click(f.find<QWidget>(field)->findChildren<QLabel *>().first());
        QTRY_COMPARE(topName(), QStringLiteral("datePicker"));
        auto *picker = qobject_cast<core::ui::DatePickerDialog *>(f.nav->top());
        // The calendar must open on the date of the field that was tapped: 10 May for the start, 1
        // May for the end.
        const QDate inForce = field == "startDateField" ? QDate(2024, 5, 10) : QDate(2024, 5, 1);
        QCOMPARE(picker->calendar()->selectedDate(), inForce);
        QCOMPARE(picker->calendar()->minimumDate(), QDate::currentDate().addDays(-36500));
        QCOMPARE(picker->calendar()->maximumDate(), QDate::currentDate().addDays(36500));
        picker->calendar()->setSelectedDate(QDate(2024, 6, 2));
        ScreenFixture::click(picker->findChild<QWidget *>(button));
        QTRY_COMPARE(topName(), QStringLiteral("HomeFilterDialog"));
        const QString shownNow = shown(field == "startDateField" ? "startDateText" : "endDateText");
        // Converts the expected date to the form on screen. For "end picked", index 1 holds
        // 2024-06-02, so the end field must read 02-06-2024.
        QCOMPARE(shownNow,
                 QDate::fromString(handed.at(field == "startDateField" ? 0 : 1), "yyyy-MM-dd").toString("dd-MM-yyyy"));
        ScreenFixture::click(f.find<QWidget>("saveButton"));
        QTRY_VERIFY(!d);
        QCOMPARE(saved, (QList<QStringList>{handed}));
    }

    // The date fields and the buttons act on a single tap only; a quick double tap does nothing.
    void doubleTapDoesNothing_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("start date") << "startDateField";
        QTest::newRow("end date") << "endDateField";
        QTest::newRow("Reset") << "resetButton";
        QTest::newRow("SAVE") << "saveButton";
    }
    void doubleTapDoesNothing()
    {
        QFETCH(QString, control);
        open("2024-05-10", "2024-05-01");
        // Taken after the dialog is open, so the page and the dialog do not count: an opened
        // calendar makes the difference 1.
        const int depth = f.nav->depth();
        // A field opens its calendar; a button hands the dates back and closes the dialog.
        const auto acted = control.endsWith(QLatin1String("Field"))
            ? std::function<int()>([&] { return f.nav->depth() - depth; })
            : std::function<int()>([&] { return int(saved.size()); });
        testsupport::singleTapsOnly(f.find<QWidget>(control), acted);
    }

    // A key while a tap on SAVE waits hands the dates back once: the waiting tap finds the dialog
    // closed.
    void keyDuringATapWaitHandsBackOnce_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("ctrl+s") << "ctrl+s";
        QTest::newRow("enter") << "enter";
    }
    void keyDuringATapWaitHandsBackOnce()
    {
        QFETCH(QString, key);
        QPointer<HomeFilterDialog> d = open("2024-05-10", "2024-05-01");
        QTRY_VERIFY(d->hasFocus());
        // A bare click with no wait after it, so SAVE is still holding the tap back when the key
        // arrives.
        QTest::mouseClick(f.find<QWidget>("saveButton"), Qt::LeftButton);
        if (key == "ctrl+s")
            QVERIFY(ScreenFixture::ctrl(Qt::Key_S, d));
        else
            QTest::keyClick(d, Qt::Key_Return);
        // The key alone has handed the dates back by now; the size check after the wait catches a
        // second report from the held tap.
        QCOMPARE(saved, (QList<QStringList>{{"2024-05-10", "2024-05-01"}}));
        testsupport::waitPastDoubleTap();
        QCOMPARE(saved.size(), 1);
        QVERIFY(guard().isIdle());
    }
};

QTEST_MAIN(tst_HomeFilterDialog)
#include "tst_HomeFilterDialog.moc"
