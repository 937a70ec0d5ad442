/*
 * Checks the conversion between the service's date texts and QDate, and the calendar dialog in
 * which a date is picked. The DateText tests compare plain values and need no window. The dialog
 * is either opened over a page on a Navigator, where the callback and the depth of the navigator
 * show what a click on its buttons did, or built as a local object when only its calendar and
 * labels matter. In the opened cases a date is set on the calendar, confirmed with OK, put to the
 * accept function if there is one, and then handed to the callback.
 */
#include "core/nav/Navigator.h"
#include "core/text/DateText.h"
#include "core/ui/dialogs/DatePickerDialog.h"
#include "support/TestEnv.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <QtTest>

using namespace core;

// The table in pickerTexts_data() stores its texts by metatype. The macro must stand outside any
// namespace and before the type is first used that way, hence its place up here.
Q_DECLARE_METATYPE(core::ui::DatePickerTexts)

// The service's date texts and the shared date picker.
class tst_DatePickerDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A text is read when it starts with yyyy-MM-dd and then ends or goes on with a time after a
    // blank or a T; the time is dropped. Texts that can't be read give a null date, which compares
    // equal to QDate().
    void readServiceDates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        QTest::newRow("date") << "2024-03-05" << QDate(2024, 3, 5);
        QTest::newRow("with time") << "2024-03-05 10:20:00" << QDate(2024, 3, 5);
        QTest::newRow("iso time") << "2024-03-05T10:20" << QDate(2024, 3, 5);
        QTest::newRow("blanks") << " 2024-12-31 " << QDate(2024, 12, 31);
        QTest::newRow("leap day") << "2024-02-29" << QDate(2024, 2, 29);
        // The form is right but 2023 has no 29 February, so the day is refused rather than moved
        // to 1 March.
        QTest::newRow("no such day") << "2023-02-29" << QDate();
        QTest::newRow("shown form") << "05-03-2024" << QDate();
        QTest::newRow("short month") << "2024-3-05" << QDate();
        QTest::newRow("trailing letters") << "2024-03-05x" << QDate();
        QTest::newRow("empty") << "" << QDate();
        QTest::newRow("word") << "today" << QDate();
    }
    void readServiceDates()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        QCOMPARE(DateText::readServiceDate(text), date);
    }

    // A null date becomes an empty service text. showServiceDate() reads and formats in one go:
    // 2024-03-05 08:00:00 gives 05-03-2024, while a text that can't be read gives the caller's
    // fallback, such as a dash.
    void texts()
    {
        QCOMPARE(DateText::toServiceText(QDate(2024, 5, 1)), QStringLiteral("2024-05-01"));
        QCOMPARE(DateText::toServiceText(QDate()), QString());
        QCOMPARE(DateText::toDisplayText(QDate(2024, 5, 1)), QStringLiteral("01-05-2024"));
        QCOMPARE(DateText::toDisplayText(QDate(2024, 5, 1), QStringLiteral("dd/MM/yyyy")),
                 QStringLiteral("01/05/2024"));
        QCOMPARE(DateText::showServiceDate(QStringLiteral("2024-03-05 08:00:00")), QStringLiteral("05-03-2024"));
        QCOMPARE(DateText::showServiceDate(QStringLiteral("garbage"), QStringLiteral("-")), QStringLiteral("-"));
        QCOMPARE(DateText::showServiceDate(QString(), QStringLiteral("Select Date")), QStringLiteral("Select Date"));
    }

    void pickerConfirmsOrCancels_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("picked");
        QTest::newRow("ok") << "dateOk" << true;
        QTest::newRow("cancel") << "dateCancel" << false;
    }
    void pickerConfirmsOrCancels()
    {
        QFETCH(QString, button);
        QFETCH(bool, picked);
        testsupport::TestEnv env;
        QWidget window;
        window.resize(800, 600);
        auto *nav = new Navigator(&window);
        nav->resize(800, 600);
        auto *page = new QWidget;
        nav->push(page);
        window.show();
        QList<QDate> got;
        // The QPointer turns null when the dialog is deleted, so the test can see it go without
        // touching a dead object.
        QPointer<ui::DatePickerDialog> d = ui::DatePickerDialog::open(
            page, QDate(2024, 5, 10), QDate(2000, 1, 1), QDate(2100, 1, 1), [&](const QDate &x) { got << x; });
        QCOMPARE(d->calendar()->selectedDate(), QDate(2024, 5, 10));
        // The calendar is moved off the opening date, so the callback must hand on the day now
        // selected, 2 June, and not the 10 May it was opened with.
        d->calendar()->setSelectedDate(QDate(2024, 6, 2));
        QTest::mouseClick(d->findChild<QPushButton *>(button), Qt::LeftButton);
        // The deletion may need the event loop, hence the waiting check. Only then are the
        // callback's list and the depth looked at.
        QTRY_VERIFY(!d);
        QCOMPARE(got, picked ? QList<QDate>{QDate(2024, 6, 2)} : QList<QDate>{});
        QCOMPARE(nav->depth(), 1);
    }

    // The opener refuses a date: the card stays open and hands nothing on; a date it accepts
    // closes the card as usual.
    void pickerStaysOpenOnARefusedDate()
    {
        testsupport::TestEnv env;
        QWidget window;
        window.resize(800, 600);
        auto *nav = new Navigator(&window);
        nav->resize(800, 600);
        auto *page = new QWidget;
        nav->push(page);
        window.show();
        QList<QDate> got;
        QList<QDate> asked;
        QPointer<ui::DatePickerDialog> d = ui::DatePickerDialog::open(
            page, QDate(2024, 5, 10), QDate(2000, 1, 1), QDate(2100, 1, 1), [&](const QDate &x) { got << x; });
        // The limit is the opening date itself: 9 May is refused and 10 May, the first day
        // allowed, is accepted.
        d->setAccept([&](const QDate &x) {
            asked << x;
            return x >= QDate(2024, 5, 10);
        });
        d->calendar()->setSelectedDate(QDate(2024, 5, 9));
        QTest::mouseClick(d->findChild<QPushButton *>("dateOk"), Qt::LeftButton);
        QVERIFY(d);
        // A dialog already taken off the navigator might still exist for a moment, so the depth is
        // checked as well as the pointer: page and dialog make 2.
        QCOMPARE(nav->depth(), 2);
        QVERIFY(got.isEmpty());
        d->calendar()->setSelectedDate(QDate(2024, 5, 10));
        QTest::mouseClick(d->findChild<QPushButton *>("dateOk"), Qt::LeftButton);
        QTRY_VERIFY(!d);
        // The accept function is asked once per press of OK, in order, and the refused date
        // appears here but not in got. The outer parentheses are needed because the preprocessor
        // would split the macro's arguments at the comma inside the braces.
        QCOMPARE(asked, (QList<QDate>{QDate(2024, 5, 9), QDate(2024, 5, 10)}));
        QCOMPARE(got, QList<QDate>{QDate(2024, 5, 10)});
    }

    void pickerKeepsToItsRange()
    {
        // The opening date lies ten years before the range, so the calendar starts on the first
        // day allowed. Setting a date outside the range later must not get past that limit either.
        ui::DatePickerDialog d(QDate(1990, 1, 1), QDate(2000, 1, 1), QDate(2001, 1, 1), {});
        QCOMPARE(d.calendar()->minimumDate(), QDate(2000, 1, 1));
        QCOMPARE(d.calendar()->maximumDate(), QDate(2001, 1, 1));
        QCOMPARE(d.calendar()->selectedDate(), QDate(2000, 1, 1));
        d.calendar()->setSelectedDate(QDate(1999, 5, 5));
        QCOMPARE(d.calendar()->selectedDate(), QDate(2000, 1, 1));
    }

    // The opener's texts: the buttons, and a heading over the chosen day that follows the calendar.
    void pickerTexts_data()
    {
        QTest::addColumn<ui::DatePickerDialog::Texts>("texts");
        QTest::addColumn<QString>("done");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("heading"); // "" when there is none
        QTest::addColumn<QString>("day");
        QTest::newRow("default") << ui::DatePickerDialog::Texts{} << "OK"
                                 << "CANCEL"
                                 << ""
                                 << "";
        QTest::newRow("done and cancel") << ui::DatePickerDialog::doneCancel() << "Done"
                                         << "Cancel"
                                         << ""
                                         << "";
        QTest::newRow("with heading") << ui::DatePickerDialog::doneCancel("Selected Date") << "Done"
                                      << "Cancel"
                                      << "Selected Date"
                                      << "02 Jun, 2024";
        // Only the day format differs from the row above: d in place of a two-digit day shows 2
        // Jun instead of 02 Jun. The underscore keeps the name apart from the keyword short.
        ui::DatePickerDialog::Texts short_ = ui::DatePickerDialog::doneCancel("Selected Date");
        short_.dayFormat = QStringLiteral("d MMM, yyyy");
        QTest::newRow("own day format") << short_ << "Done"
                                        << "Cancel"
                                        << "Selected Date"
                                        << "2 Jun, 2024";
    }
    void pickerTexts()
    {
        QFETCH(ui::DatePickerDialog::Texts, texts);
        QFETCH(QString, done);
        QFETCH(QString, cancel);
        QFETCH(QString, heading);
        QFETCH(QString, day);
        ui::DatePickerDialog d(QDate(2024, 5, 10), QDate(2000, 1, 1), QDate(2100, 1, 1), {}, texts);
        QCOMPARE(d.findChild<QPushButton *>("dateOk")->text(), done);
        QCOMPARE(d.findChild<QPushButton *>("dateCancel")->text(), cancel);
        // findChild() gives null when there is no heading. That is turned into an empty text,
        // which matches the empty column; the day label below is treated the same way.
        auto *title = d.findChild<QLabel *>("selectedDateTitle");
        QCOMPARE(title ? title->text() : QString(), heading);
        // The day is changed after the dialog is built with 10 May, so a label filled only once at
        // the start would fail the check below.
        d.calendar()->setSelectedDate(QDate(2024, 6, 2));
        auto *shown = d.findChild<QLabel *>("selectedDate");
        QCOMPARE(shown ? shown->text() : QString(), day);
    }

    void pickerStartsTodayWithoutDate()
    {
        // Without a valid date the calendar starts on the current day, and the range is wide
        // enough not to move it.
        ui::DatePickerDialog d(QDate(), QDate(2000, 1, 1), QDate(2100, 1, 1), {});
        QCOMPARE(d.calendar()->selectedDate(), QDate::currentDate());
    }
};

QTEST_MAIN(tst_DatePickerDialog)
#include "tst_DatePickerDialog.moc"
