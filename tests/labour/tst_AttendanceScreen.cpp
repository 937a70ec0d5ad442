/*
 * Drives the labour attendance screen through its own buttons, keys and public calls, with a fake
 * service answering its requests. A test sets the service's answer first, then pushes the screen,
 * since opening it loads the day; it then waits for rows before touching them. The fixture holds
 * the navigator and the fake that the helpers and tests share, and it is started before each test
 * and stopped after it. A standing reply serves repeated requests, while scripted answers are used
 * up in the order given. Checks read both the widgets and the requests that the fake recorded.
 */
#include "support/ScreenFixture.h"

#include "core/ui/dialogs/DatePickerDialog.h"
#include "core/ui/pages/LoaderController.h"
#include "core/ui/lists/PagedListView.h"
#include "labour/AttendanceListActivity.h"

#include <QCalendarWidget>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

using namespace labour;
using testsupport::FakeReply;

// The attendance screen against the loopback service: the day it asks for, the value steps,
// what Save sends and when it says so, and the days it refuses.
class tst_AttendanceScreen : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // Value and flag are separate strings, as the service sends them, so a test can pair any value
    // with either flag. The value's spelling matters too: "0.0" is shown as "0".
    static QJsonObject labourRow(const QString &id, const QString &name, const QString &value, const QString &flag)
    {
        return {{"labourId", id},     {"full_name", name}, {"company_id", "5"}, {"attendance_value", value},
                {"attendance", flag}, {"profile_pic", ""}};
    }
    // The default rights are one entry of zeros, which lets the list and Save appear. The last
    // argument of the list reply is the text the screen shows when the rows are empty.
    static QJsonObject dayReply(const QJsonArray &rows,
                                const QJsonArray &rights = {ScreenFixture::rights("0", "0", "0", "0")})
    {
        return ScreenFixture::listReply(rows, rights, "No labour found");
    }
    QString text(const QString &name) const
    {
        auto *l = f.find<QLabel>(name);
        return l ? l->text() : QStringLiteral("<none>");
    }

    // The heading of the alert that stands open.
    QString alertTitle() const
    {
        // The search for "title" starts at the alert, so a label of the same name on a screen
        // beneath it cannot be read by mistake.
        auto *alert = f.find<QWidget>("choiceAlert");
        auto *l = alert ? alert->findChild<QLabel *>("title") : nullptr;
        return l ? l->text() : QStringLiteral("<none>");
    }
    // Visibility is judged relative to the window, so the result does not depend on the window
    // itself being on display. A widget that does not exist counts as not shown.
    bool shown(const QString &name) const
    {
        auto *w = f.find<QWidget>(name);
        return w && w->isVisibleTo(w->window());
    }
    // The reply has to be in place before the push, which starts the first load. The screen is
    // returned before that load is answered, so callers wait for the rows themselves.
    AttendanceListActivity *open(const QJsonObject &reply)
    {
        f.fake->reply("users", "getAllLabors", reply);
        auto *screen = new AttendanceListActivity;
        f.nav->push(screen);
        return screen;
    }

private Q_SLOTS:
    void init() { QVERIFY(f.start("1")); }
    void cleanup() { f.stop(); }

    // A pull on the list asks for the day again, without the loader, however short the list.
    void pullAsksForTheDayAgain()
    {
        auto *screen = open(dayReply({labourRow("31", "Ramesh", "1", "1")}));
        QTRY_COMPARE(screen->rows().size(), 1);
        // The opening load's loader must be gone first; otherwise the check after the pull could
        // not tell which load it belongs to.
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        // Replaces the standing reply, so the second row can come only from the pull.
        f.fake->reply("users", "getAllLabors",
                      dayReply({labourRow("31", "Ramesh", "1", "1"), labourRow("32", "Suresh", "0", "0")}));
        screen->findChild<core::ui::PagedListView *>()->pullToRefresh();
        // The count includes the opening load: request 1 was the open, request 2 is the pull.
        QVERIFY(f.fake->waitForRequest("getAllLabors", 2));
        QVERIFY(!core::ui::LoaderController::instance().isLoading());
        QCOMPARE(f.fake->last("getAllLabors").value("attendanceDate"), QDate::currentDate().toString("yyyy-MM-dd"));
        QTRY_COMPARE(screen->rows().size(), 2);
        QTRY_COMPARE(text("rowName_1"), QString("Suresh"));
    }

    // A long day: a step changes its row where the reader is, and a row out of view shows its
    // step once it is built.
    void stepsKeepTheReadersPlace()
    {
        QJsonArray rows;
        for (int i = 0; i < 200; ++i)
            rows.append(labourRow(QString::number(100 + i), QStringLiteral("Labour %1").arg(i), "1", "1"));
        auto *screen = open(dayReply(rows));
        QTRY_COMPARE(screen->rows().size(), 200);
        auto *list = screen->findChild<core::ui::PagedListView *>();
        QTRY_VERIFY(!list->builtRows().isEmpty());
        // Row 190 must not have widgets yet, or the step below would not cover a change made to
        // data alone.
        QVERIFY(!list->builtRows().contains(190));
        screen->incrementValue(190);
        QVERIFY(testsupport::shownRow(screen, 150));
        QScrollBar *bar = list->scrollArea()->verticalScrollBar();
        const int place = bar->value();
        // A position of zero would prove nothing, because a list thrown back to its top would then
        // look as if it had stayed in place.
        QVERIFY(place > 0);
        ScreenFixture::click(f.find<QToolButton>("plus_150"));
        QCOMPARE(text("value_150"), QString("1.5"));
        QCOMPARE(bar->value(), place);
        // Row 190 is built only now, after its step from 1 to 1.5, so its label has to come from
        // the stored row.
        QVERIFY(testsupport::shownRow(screen, 190));
        QCOMPARE(text("value_190"), QString("1.5"));
    }

    // A step is 0.5 and the value stays within limits: 2.5 goes to 3.0 and a further plus leaves
    // 3.0, 1 goes to 1.5, and a minus at 0 leaves the row's attendance flag at "0".
    void stepsAndSaveTheDay()
    {
        auto *screen = open(dayReply({labourRow("31", "Ramesh", "0.0", "0"), labourRow("32", "Suresh", "2.5", "1"),
                                      labourRow("33", "Mahesh", "1", "1")}));
        QTRY_COMPARE(screen->rows().size(), 3);
        QCOMPARE(f.fake->last("getAllLabors").value("attendanceDate"), QDate::currentDate().toString("yyyy-MM-dd"));
        QTRY_COMPARE(text("value_0"), QString("0"));
        ScreenFixture::click(f.find<QToolButton>("plus_1"));
        QCOMPARE(text("value_1"), QString("3.0"));
        ScreenFixture::click(f.find<QToolButton>("plus_1"));
        QCOMPARE(text("value_1"), QString("3.0"));
        ScreenFixture::click(f.find<QToolButton>("plus_2"));
        QCOMPARE(text("value_2"), QString("1.5"));
        ScreenFixture::click(f.find<QToolButton>("minus_0"));
        QCOMPARE(screen->rows().at(0).attendance, QString("0"));

        // The 150 ms delay keeps the first save under way while the second click and Ctrl+S
        // arrive; the count below shows that they sent nothing.
        f.fake->script("users", "markAttendance", FakeReply::json(QJsonObject{{"status", 1}}).after(150));
        ScreenFixture::click(f.find<QPushButton>("save"));
        ScreenFixture::click(f.find<QPushButton>("save"));
        ScreenFixture::ctrl(Qt::Key_S, screen);
        QVERIFY(f.fake->waitForRequest("markAttendance"));
        // No confirmation before the service has answered, and no loader over the day's rows.
        QVERIFY(!f.find<QLabel>("informationMessage"));
        QVERIFY(!core::ui::LoaderController::of(screen).isLoading());
        QTRY_COMPARE(text("informationMessage"), QString("Labour attendance has been marked successfully."));
        // Counted after the confirmation, when the save has run its course, so a repeated request
        // would have been recorded.
        QCOMPARE(f.fake->count("markAttendance"), 1);
        // The rows travel as JSON text inside one request field, so that field is parsed before it
        // is examined.
        const QJsonArray sent =
            QJsonDocument::fromJson(f.fake->last("markAttendance").value("attendanceJson").toUtf8()).array();
        // The whole day is sent, including the row that still stands at 0, and not just the rows
        // that were stepped.
        QCOMPARE(sent.size(), 3);
        QCOMPARE(sent.at(1).toObject().value("attendance_value").toString(), QString("3.0"));
        QCOMPARE(sent.at(2).toObject().value("attendance_date_time").toString(),
                 QDate::currentDate().toString("yyyy-MM-dd"));
    }

    // A 502 with a body that is not JSON has to bring up a page above the attendance screen,
    // making the depth 2, and must not show the success message.
    void aFailedSaveIsShown()
    {
        auto *screen = open(dayReply({labourRow("31", "Ramesh", "1", "1")}));
        QTRY_COMPARE(screen->rows().size(), 1);
        f.fake->script("users", "markAttendance", FakeReply::raw("<html>", 502));
        ScreenFixture::click(f.find<QPushButton>("save"));
        QVERIFY(f.fake->waitForRequest("markAttendance"));
        QTRY_VERIFY(f.nav->depth() == 2);
        QVERIFY(!f.find<QLabel>("informationMessage"));
    }

    void daysMoveAndTheFutureIsRefused()
    {
        auto *screen = open(dayReply({labourRow("31", "Ramesh", "1", "1")}));
        QTRY_COMPARE(screen->rows().size(), 1);
        // The opening moment lies after today's midnight: forward is armed and refuses.
        ScreenFixture::click(f.find<QToolButton>("nextDay"));
        QTRY_COMPARE(alertTitle(), QString("Invalid Selection"));
        QCOMPARE(text("alertText"), QString("You cannot select a future date."));
        // Closes the alert, so that the next click works on the attendance screen again.
        f.nav->pop();
        ScreenFixture::click(f.find<QToolButton>("previousDay"));
        // The opening load was request 1. The step back is request 2, so the refused step forward
        // must not have asked for a day.
        QVERIFY(f.fake->waitForRequest("getAllLabors", 2));
        QCOMPARE(f.fake->last("getAllLabors").value("attendanceDate"),
                 QDate::currentDate().addDays(-1).toString("yyyy-MM-dd"));
        QTRY_COMPARE(screen->rows().size(), 1);
        ScreenFixture::click(f.find<QToolButton>("nextDay"));
        QVERIFY(f.fake->waitForRequest("getAllLabors", 3));
        QCOMPARE(f.fake->last("getAllLabors").value("attendanceDate"), QDate::currentDate().toString("yyyy-MM-dd"));

        screen->openCalendar();
        QTRY_VERIFY(f.nav->findChild<core::ui::DatePickerDialog *>());
        auto *picker = f.nav->findChild<core::ui::DatePickerDialog *>();
        QCOMPARE(picker->findChild<QLabel *>("selectedDateTitle")->text(), QString("Selected Date"));
        QCOMPARE(picker->findChild<QPushButton *>("dateCancel")->text(), QString("Cancel"));
        QCOMPARE(picker->findChild<QPushButton *>("dateOk")->text(), QString("Done"));
        // Selecting a day only updates the picker's label, here 5 March 2024 as "05 Mar, 2024";
        // the attendance screen takes the day when the picker is confirmed.
        picker->calendar()->setSelectedDate(QDate(2024, 3, 5));
        QCOMPARE(picker->findChild<QLabel *>("selectedDate")->text(), QString("05 Mar, 2024"));
        // Tomorrow can be selected in the calendar; the refusal comes at confirmation.
        picker->calendar()->setSelectedDate(QDate::currentDate().addDays(1));
        picker->confirm();
        QTRY_COMPARE(alertTitle(), QString("Invalid Selection"));
        // Enter presses its "OK": the alert closes and the calendar stays.
        QTRY_VERIFY(f.find<QPushButton>("alertButton_0") && f.find<QPushButton>("alertButton_0")->hasFocus());
        QCOMPARE(f.find<QPushButton>("alertButton_0")->text(), QString("OK"));
        QTest::keyClick(f.find<QPushButton>("alertButton_0"), Qt::Key_Return);
        QTRY_VERIFY(!f.find<QWidget>("choiceAlert"));
        QVERIFY(f.nav->findChild<core::ui::DatePickerDialog *>());
        picker->calendar()->setSelectedDate(QDate::currentDate());
        picker->confirm();
        // Once today has been confirmed in the calendar, forward is disabled, unlike at opening,
        // where it was armed and answered with the alert.
        QTRY_VERIFY(!f.find<QToolButton>("nextDay")->isEnabled());
        QCOMPARE(text("dateText"), QDate::currentDate().toString("dd/MM/yyyy"));
    }

    void anEarlierDaysReplyIsDropped()
    {
        // The first answer is delayed by 300 ms and holds a row, so if it were wrongly accepted
        // later it would be visible against the empty day.
        f.fake->script("users", "getAllLabors",
                       FakeReply::json(dayReply({labourRow("31", "Ramesh", "1", "1")})).after(300));
        auto *screen = new AttendanceListActivity;
        f.nav->push(screen);
        // The first request has to arrive before the next answer is scripted and the day changes,
        // so that the slow answer belongs to the opening day.
        QVERIFY(f.fake->waitForRequest("getAllLabors"));
        f.fake->script("users", "getAllLabors", FakeReply::json(dayReply({})));
        screen->previousDay();
        QVERIFY(f.fake->waitForRequest("getAllLabors", 2));
        QTRY_VERIFY(shown("noDataText"));
        QTest::qWait(400); // the older answer would arrive by now; it must not replace the rows
        QVERIFY(screen->rows().isEmpty());
        QCOMPARE(text("noDataText"), QString("No labour found"));
    }

    // Another day's rows have to come before that day can be saved: Save, Ctrl+S and Enter do
    // nothing meanwhile, and after a failed load until it is asked for again and answered.
    void saveWaitsForTheDaysRows()
    {
        auto *screen = open(dayReply({labourRow("31", "Ramesh", "1", "1")}));
        QTRY_COMPARE(screen->rows().size(), 1);
        QVERIFY(f.find<QPushButton>("save")->isEnabled());
        const QString yesterday = QDate::currentDate().addDays(-1).toString("yyyy-MM-dd");
        // A held answer stays back until answerHeld() is called, which keeps the screen between
        // two days for as long as the checks need.
        f.fake->script("users", "getAllLabors", FakeReply::held(dayReply({labourRow("32", "Suresh", "2", "1")})));
        screen->previousDay();
        QVERIFY(f.fake->waitForRequest("getAllLabors", 2));
        auto *save = f.find<QPushButton>("save");
        QVERIFY(shown("save"));
        QVERIFY(!save->isEnabled());
        QVERIFY(!screen->canSave());
        // Qt ignores click() on a disabled button, so this covers the button alone. The keys and
        // the direct sendDataToServer() call below test the other ways to a save.
        save->click();
        ScreenFixture::ctrl(Qt::Key_S, screen);
        QTest::keyClick(screen, Qt::Key_Return);
        screen->sendDataToServer();
        QTest::qWait(50); // a request would be sent now; nothing else shows that none was
        QCOMPARE(f.fake->count("markAttendance"), 0);
        f.fake->answerHeld();
        QTRY_COMPARE(screen->rows().size(), 1);
        QVERIFY(save->isEnabled());
        f.fake->reply("users", "markAttendance", QJsonObject{{"status", 1}});
        save->click();
        QVERIFY(f.fake->waitForRequest("markAttendance"));
        const QJsonArray sent =
            QJsonDocument::fromJson(f.fake->last("markAttendance").value("attendanceJson").toUtf8()).array();
        QCOMPARE(sent.size(), 1);
        // The saved rows carry the day on display, not the day on which they are saved.
        QCOMPARE(sent.at(0).toObject().value("attendance_date_time").toString(), yesterday);

        // A failed load leaves saving off; TRY AGAIN asks for the day again, and its rows arm it.
        f.fake->script("users", "getAllLabors", FakeReply::raw("<html>", 502));
        // The two scripted answers are taken in order: the failure goes to request 3, the step
        // back, and Mahesh's row to request 4, the retry.
        f.fake->script("users", "getAllLabors", FakeReply::json(dayReply({labourRow("33", "Mahesh", "1", "1")})));
        const int depth = f.nav->depth();
        screen->previousDay();
        QVERIFY(f.fake->waitForRequest("getAllLabors", 3));
        QTRY_VERIFY(f.nav->depth() > depth); // the error screen
        // Pops whatever lies above the attendance screen, however many pages that is, because the
        // retry button is on the screen itself.
        while (f.nav->top() != screen)
            f.nav->pop();
        QVERIFY(!save->isEnabled());
        auto *retry = f.find<QPushButton>("retryButton");
        QTRY_VERIFY(retry && !retry->isHidden());
        retry->click();
        QVERIFY(f.fake->waitForRequest("getAllLabors", 4));
        QTRY_COMPARE(screen->rows().size(), 1);
        QVERIFY(save->isEnabled());
        QCOMPARE(screen->rows().at(0).fullName, QString("Mahesh"));
    }

    void rightsDecideListAndSave()
    {
        core::AppPreferences::setPermissionMsg("No access");
        // The first rights entry equals the default that shows the list, so it is the second entry
        // that withholds it. The reply still contains a row, which shows that the rights outweigh
        // the data.
        open(dayReply({labourRow("31", "Ramesh", "1", "1")},
                      {ScreenFixture::rights("0", "0", "0", "0"), ScreenFixture::rights("1", "1", "0", "1")}));
        QTRY_VERIFY(shown("permissionText"));
        QCOMPARE(text("permissionText"), QString("No access"));
        QVERIFY(!shown("dateText"));
        QVERIFY(!shown("save"));
        // With the button hidden, the shortcut is the remaining way to save, and it has to obey
        // the rights as well.
        ScreenFixture::ctrl(Qt::Key_S, f.nav->top());
        QTest::qWait(50); // a request would be sent now; nothing else shows that none was
        QCOMPARE(f.fake->count("markAttendance"), 0);
    }
};

// Qt Test runs the private slots as tests, apart from init and cleanup. The class is declared in
// this source file, so its moc output has to be included after it.
QTEST_MAIN(tst_AttendanceScreen)
#include "tst_AttendanceScreen.moc"
