/*
 * Drives the efficiency listing and the create and edit forms as a user would, while a fake
 * service answers their requests and records them. A test sets the replies, pushes a screen on the
 * navigator, acts on its widgets or methods, then checks both what is shown and what was sent.
 * Replies arrive through the event loop, so results are awaited with QTRY_ macros or
 * waitForRequest(), and staysAt() guards against a request too many. The fixture is shared by the
 * tests, so init() and cleanup() start and stop it around each run. Replies must be in place
 * before the action that asks for them.
 */
#include "support/ScreenFixture.h"
#include "support/Rights.h"

#include "core/prefs/AppPreferences.h"
#include "core/ui/dialogs/ConfirmationDialog.h"
#include "core/ui/dialogs/DatePickerDialog.h"
#include "core/ui/fields/ErrorField.h"
#include "core/ui/lists/PagedListView.h"
#include "core/ui/fields/SearchField.h"
#include "core/ui/buttons/Switch.h"
#include "efficiency/EfficiencyForm.h"
#include "efficiency/EfficiencyMainActivity.h"
#include "support/ButtonGap.h"
#include "support/SingleTapCheck.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>

using namespace efficiency;
using testsupport::FakeReply;

// The efficiency listing and its entry and edit forms against the loopback service.
class tst_EfficiencyScreens : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // A "0" grants a right and a "1" withholds it, the reverse of what the digits suggest.
    static QJsonArray allRights() { return {ScreenFixture::rights("0", "0", "0", "0")}; }
    // Row i gets the id 100 + i and the machine L-i, so a test can tell from a request which row
    // was acted on: row 1 is entry "101". The other values are the same in each row, which keeps
    // the column totals easy to work out.
    static QJsonObject row(int i, const QString &remarks = "late start")
    {
        return {{"efficiencyId", QString::number(100 + i)},
                {"efficiency", "97.92"},
                {"actualEfficiency", "78.33"},
                {"use_time", "7.5"},
                {"power_time", "8"},
                {"meter", "600"},
                {"rpm", "400"},
                {"remarks", remarks},
                {"item_name", "Poplin"},
                {"machine", QStringLiteral("L-%1").arg(i)}};
    }
    // With from, a second page continues the first: rows(3, 10) gives ids 110 to 112, which do not
    // clash with the ten of rows(10).
    static QJsonArray rows(int n, int from = 0)
    {
        QJsonArray a;
        for (int i = from; i < from + n; ++i)
            a.append(row(i));
        return a;
    }
    static QJsonObject listing(const QJsonArray &rows, const QJsonArray &rights = allRights())
    {
        QJsonObject o = ScreenFixture::listReply(rows, rights, "Nothing here");
        // The averages differ on purpose from the 97.92 and 78.33 in the rows, so a total showing
        // 92.50 must have been taken from the reply and not worked out from the rows.
        o["totalEfficiencyAverage"] = "92.50";
        o["totalActualEfficiencyAverage"] = "74.10";
        return o;
    }
    QString text(const QString &name) const
    {
        if (auto *l = f.find<QLabel>(name))
            return l->text();
        return QStringLiteral("<none>");
    }
    // Sets the reply first and pushes the screen after it, so the first load is answered with
    // these rows. The rows are not there yet on return; callers wait for rows().size() before they
    // touch the table.
    EfficiencyMainActivity *openListing(const QJsonArray &r = rows(3), const QJsonArray &rights = allRights())
    {
        f.fake->reply("users", "getEfficiencyListing", listing(r, rights));
        auto *screen = new EfficiencyMainActivity;
        f.nav->push(screen);
        return screen;
    }
    // Sets the higher time for whatever day is asked. The forms divide the use time by it to get
    // the actual efficiency.
    void higher(const QString &value)
    {
        f.fake->reply("users", "getEfficiencyHigherTime", {{"status", 1}, {"higherEfficiency", value}});
    }
    // Fills a create form so that it can be saved. Item and machine are handed in through the
    // calls that take a picker's result, so no picker is opened; the ids 37 and 11 are those the
    // stored entries below carry too. Meter and rpm have to be filled but do not enter the
    // efficiency figures checked here.
    static void fill(EfficiencyForm *form, const QString &use, const QString &power)
    {
        form->backToDailyCosting("Poplin", "37");
        form->backFromMachineListing("L-01", "11", 0);
        form->findChild<QLineEdit *>("useTime")->setText(use);
        form->findChild<QLineEdit *>("powerTime")->setText(power);
        form->findChild<QLineEdit *>("meter")->setText("120");
        form->findChild<QLineEdit *>("rpm")->setText("420");
    }

private Q_SLOTS:
    // Qt Test runs this before each test and each data row. The tests compare absolute counts,
    // such as one addEfficiency, so they rely on a fresh start here. The replies are the plain
    // successes; a test that needs another outcome sets its own over them.
    void init()
    {
        QVERIFY(f.start("1"));
        f.fake->reply("users", "addEfficiency", {{"status", 1}, {"message", "ok"}});
        f.fake->reply("users", "editEfficiency", {{"status", 1}, {"message", "ok"}});
        f.fake->reply("users", "deleteEfficiency", {{"status", 1}, {"message", "ok"}});
        // With 10 as the higher time and 8 as the power time, efficiency and actual efficiency
        // come out different, so a mix-up of the two shows.
        higher("10");
    }
    void cleanup() { f.stop(); }

    void listingShowsTableAndTotals()
    {
        // Two plain rows, one with remarks "0" and one with an rpm that is not a number, so that
        // both odd cases are met in one table.
        QJsonArray r = rows(2);
        r.append(row(2, "0"));
        QJsonObject odd = row(3);
        odd["rpm"] = "n/a";
        r.append(odd);
        auto *screen = openListing(r);
        QTRY_COMPARE(screen->rows().size(), 4);
        const auto sent = f.fake->last("getEfficiencyListing");
        // Until the user moves to another day the request carries no date, although the screen
        // shows today's.
        QCOMPARE(sent.value("efficiencyDate"), QString());
        QCOMPARE(sent.value("shift"), QStringLiteral("Day"));
        QCOMPARE(sent.value("page"), QStringLiteral("0"));
        QCOMPARE(text("cell_0_0"), QStringLiteral("Poplin / L-0"));
        // Row 2 has the stored remarks "0", which stand for no remarks and are shown as a blank
        // cell.
        QCOMPARE(text("cell_2_7"), QString());
        // The rpm total is added up from the rows: 3 x 400, with "n/a" counting as nothing. The
        // meter total below takes in all four rows, 4 x 600.
        QCOMPARE(text("totalRpm"), QStringLiteral("1200.0"));
        QCOMPARE(text("totalMeter"), QStringLiteral("2400.0"));
        QCOMPARE(text("totalEfficiency"), QStringLiteral("92.50"));
        QCOMPARE(text("dateText"), QDate::currentDate().toString("dd/MM/yyyy"));
        QVERIFY(f.find<QWidget>("delete_0"));
        // isVisibleTo() asks whether the button would show if the screen did, so the answer does
        // not depend on the window being up.
        QVERIFY(f.find<QWidget>("addButton")->isVisibleTo(screen));
    }

    void rightsDecideWhatShows()
    {
        // The text shown to a user without the right is taken from the preferences, so it has to
        // be stored before the screen opens.
        core::AppPreferences::setPermissionMsg("No right to view");
        // The first entry grants everything and the second withholds three of its four rights. The
        // screen must obey the refusals, so the grants in the first entry may not win.
        auto *screen = openListing(
            rows(2), {ScreenFixture::rights("0", "0", "0", "0"), ScreenFixture::rights("1", "0", "1", "1")});
        QTRY_VERIFY(f.find<QLabel>("permissionText")->isVisibleTo(screen));
        QCOMPARE(text("permissionText"), QStringLiteral("No right to view"));
        QVERIFY(!f.find<QWidget>("dateRow")->isVisibleTo(screen));
        QVERIFY(!f.find<QWidget>("addButton")->isVisibleTo(screen));
        // The delete icon must not exist at all here, whereas the date row and the add button
        // exist and are hidden.
        QVERIFY(!f.find<QWidget>("delete_0"));
    }

    // Every change asks page 0 with the search and filter in force; later pages keep them. (Rows
    // that do not fill the list ask for the next page by themselves.)
    void changesReloadFirstPageAndPagesKeepSearch()
    {
        // Scripted replies go out in turn; the last one stays.
        f.fake->script("users", "getEfficiencyListing", FakeReply::json(listing(rows(10))));
        // The ten rows answer page 0 and these three answer page 1, which the list asks for by
        // itself: 10 + 3 = 13 rows.
        f.fake->reply("users", "getEfficiencyListing", listing(rows(3, 10)));
        auto *screen = new EfficiencyMainActivity;
        f.nav->push(screen);
        QTRY_COMPARE(screen->rows().size(), 13);
        QCOMPARE(f.fake->last("getEfficiencyListing").value("page"), QStringLiteral("1"));
        // The filter is set before the search so that the requests made by typing can be checked
        // for carrying both.
        screen->sendFilterJson("{\"machine\":[]}", true);
        QVERIFY(screen->filterMarked());
        screen->openSearch();
        // The pair of replies is set up again because the search starts over from page 0 and needs
        // a full page followed by a short one.
        f.fake->script("users", "getEfficiencyListing", FakeReply::json(listing(rows(10))));
        f.fake->reply("users", "getEfficiencyListing", listing(rows(3, 10)));
        // Taken just before typing, so the growth by two below is page 0 and page 1 of the search.
        const int before = f.fake->count("getEfficiencyListing");
        QTest::keyClicks(f.find<core::ui::SearchField>("searchBar")->edit(), "a");
        QTRY_COMPARE(f.fake->count("getEfficiencyListing"), before + 2);
        QTRY_COMPARE(screen->rows().size(), 13);
        // The list of requests counts from zero, so the index equal to the earlier count is the
        // first request made since: with 3 requests before, at(3) is the fourth.
        const auto page0 = f.fake->requests("getEfficiencyListing").at(before);
        QCOMPARE(page0.value("page"), QStringLiteral("0"));
        const auto page1 = f.fake->last("getEfficiencyListing");
        QCOMPARE(page1.value("page"), QStringLiteral("1"));
        QCOMPARE(page1.value("searchText"), QStringLiteral("a"));
        QCOMPARE(page1.value("jsonFilters"), QStringLiteral("{\"machine\":[]}"));
        QCOMPARE(f.find<QLabel>("shiftLabel")->text(), QStringLiteral("Day"));
        auto *shift = f.find<core::ui::Switch>("shiftSwitch");
        QVERIFY(shift && !shift->isChecked());
        ScreenFixture::click(shift);
        QVERIFY(shift->isChecked());
        QCOMPARE(f.find<QLabel>("shiftLabel")->text(), QStringLiteral("Night"));
        // One reply of three rows replaces the thirteen; were the new page added to the old rows,
        // the count would be 16.
        QTRY_COMPARE(screen->rows().size(), 3);
        const auto night = f.fake->last("getEfficiencyListing");
        QCOMPARE(night.value("page"), QStringLiteral("0"));
        QCOMPARE(night.value("shift"), QStringLiteral("Night"));
        QCOMPARE(night.value("searchText"), QStringLiteral("a"));
        // The shift choice is also kept in the preferences, where true stands for Night.
        QVERIFY(core::AppPreferences::getEfficiencyDayOrNight());
        // A step back and a step forward end on today again, but the date is now sent in full,
        // unlike the empty one of the first load.
        screen->previousDay();
        screen->nextDay();
        QTRY_COMPARE(f.fake->last("getEfficiencyListing").value("efficiencyDate"),
                     QDate::currentDate().toString("yyyy-MM-dd"));
        QCOMPARE(f.fake->last("getEfficiencyListing").value("page"), QStringLiteral("0"));
    }

    // The date opens the picker as its calendar icon does.
    void theDateAndItsIconOpenThePicker_data()
    {
        QTest::addColumn<QString>("tapped");
        QTest::newRow("calendar icon") << "calendarButton";
        QTest::newRow("date text") << "dateText";
    }
    void theDateAndItsIconOpenThePicker()
    {
        QFETCH(QString, tapped);
        auto *screen = openListing(rows(1));
        QTRY_COMPARE(screen->rows().size(), 1);
        // Makes sure no picker is open beforehand, so the one found at the end was opened by the
        // tap.
        QVERIFY(!f.nav->findChild<core::ui::DatePickerDialog *>());
        // Looked up as a plain QWidget because the two rows name widgets of different kinds.
        auto *target = f.find<QWidget>(tapped);
        QVERIFY(target);
        QTRY_VERIFY(target->isVisible());
        ScreenFixture::click(target);
        QTRY_VERIFY(f.nav->findChild<core::ui::DatePickerDialog *>());
    }

    // Two loads overlap and the first one asked is the last one answered. The list must keep the
    // answer to the newer question.
    void staleReplyIsDropped()
    {
        auto *screen = openListing(rows(3));
        QTRY_COMPARE(screen->rows().size(), 3);
        // The slow answer carries five rows and the quick one a single row, so the row count alone
        // tells which of them the screen took.
        f.fake->script("users", "getEfficiencyListing", FakeReply::json(listing(rows(5))).after(300));
        screen->nextDay();
        f.fake->reply("users", "getEfficiencyListing", listing(rows(1)));
        // The slow reply must be taken by the nextDay() request. Waiting until the service has
        // seen that second request keeps previousDay() from getting it.
        QVERIFY(f.fake->waitForRequest("getEfficiencyListing", 2));
        screen->previousDay();
        QTRY_COMPARE(screen->rows().size(), 1);
        f.settle(400); // the older answer comes late and must NOT replace the newer: the time is what is checked
        QCOMPARE(screen->rows().size(), 1);
    }

    void createSavesOnceAndListingReloadsOnce()
    {
        auto *screen = openListing();
        QTRY_COMPARE(screen->rows().size(), 3);
        screen->openCreate();
        auto *form = f.find<CreateEfficiencyActivity>("CreateEfficiencyActivity");
        QVERIFY(form);
        QTRY_COMPARE(form->higherTime(), QStringLiteral("10"));
        // A new entry asks for today's higher time with a space after the day. A picked day and a
        // stored day go without it, as later tests check.
        QCOMPARE(f.fake->last("getEfficiencyHigherTime").value("strDate"),
                 QDate::currentDate().toString("yyyy-MM-dd") + " ");
        fill(form, "7.5", "8");
        // The figures follow from 7.5 being read as 7 hours 50 minutes, which is 470 minutes: 470
        // / 480 gives 97.91666667 per cent of the power time, and 470 / 600 gives 78.33333333 per
        // cent of the higher time. The create form keeps eight decimals.
        QCOMPARE(form->efficiencyText(), QStringLiteral("97.91666667"));
        QCOMPARE(form->actualText(), QStringLiteral("78.33333333"));
        f.fake->clearScripts();
        f.fake->reply("users", "getEfficiencyListing", listing(rows(3)));
        // The delay keeps the first save under way while the other three attempts are made. With
        // an immediate answer the form could close before they are tried.
        f.fake->script("users", "addEfficiency", FakeReply::json({{"status", 1}}).after(200));
        const int before = f.fake->count("getEfficiencyListing");
        // Four ways to save in a row: the plain call, Save & Create New, Ctrl+S and Return. The
        // first one wins, so one entry is sent and the form closes, which Save & Create New would
        // not do.
        form->save();
        form->save(EfficiencyForm::SaveMode::SaveAndCreateNew);
        ScreenFixture::ctrl(Qt::Key_S, form->findChild<QLineEdit *>("rpm"));
        QTest::keyClick(form->findChild<QLineEdit *>("rpm"), Qt::Key_Return);
        QTRY_VERIFY(!f.find<QWidget>("CreateEfficiencyActivity"));
        QCOMPARE(f.fake->count("addEfficiency"), 1);
        const auto sent = f.fake->last("addEfficiency");
        QCOMPARE(sent.value("efficiency"), QStringLiteral("97.91666667"));
        QCOMPARE(sent.value("actual"), QStringLiteral("78.33333333"));
        // Counted from zero: device type, device id, session token and user id come first, the
        // order laid down by entryForm() in tst_EfficiencyForms.cpp.
        QCOMPARE(sent.keys().at(4), QStringLiteral("option"));
        QTRY_COMPARE(f.fake->count("getEfficiencyListing"), before + 1);
        // The wait above succeeds as soon as the count is reached, so a second reload a moment
        // later would slip through without this check.
        QVERIFY(f.fake->staysAt("getEfficiencyListing", before + 1));
    }

    // The two save buttons at the foot stand apart, not edge to edge.
    void saveButtonsStandApart()
    {
        f.nav->push(new CreateEfficiencyActivity({}, QString()));
        testsupport::saveButtonsStandApart(f.nav->top());
    }

    // Power time is what the use time is divided by, so zero has no valid result. The form shows
    // 0.0, and Save puts the error on the power time box and sends nothing.
    void zeroPowerTimeIsAnError()
    {
        auto *form = new CreateEfficiencyActivity({}, QString());
        f.nav->push(form);
        QTRY_COMPARE(form->higherTime(), QStringLiteral("10"));
        fill(form, "7.5", "0");
        QCOMPARE(form->efficiencyText(), QStringLiteral("0.0"));
        form->save();
        auto *power = form->findChild<core::ui::ErrorField *>("powerTimeBox");
        QTRY_VERIFY(power->iconShown());
        QVERIFY(power->messageShown());
        auto *message = form->findChild<QLabel *>("powerTimeError");
        QVERIFY(message);
        QCOMPARE(message->text(), QStringLiteral("Please add valid power time"));
        QCOMPARE(f.fake->count("addEfficiency"), 0);
    }

    void saveWaitsForHigherTimeOfPickedDay()
    {
        auto *form = new CreateEfficiencyActivity({}, QString());
        f.nav->push(form);
        QTRY_COMPARE(form->higherTime(), QStringLiteral("10"));
        // Use and power time are equal, so the efficiency is 100 per cent, and the actual
        // efficiency depends on the higher time alone: 80 with today's 10, but 100 when the picked
        // day's "0" makes the power time stand in.
        fill(form, "8", "8");
        // The delay leaves a gap in which the day has changed but its higher time is not yet
        // known; Save is called inside that gap.
        f.fake->script("users", "getEfficiencyHigherTime",
                       FakeReply::json({{"status", 1}, {"higherEfficiency", "0"}}).after(200));
        form->pickDate(QDate(2024, 3, 7));
        QVERIFY(f.fake->waitForRequest("getEfficiencyHigherTime", 2));
        QCOMPARE(f.fake->last("getEfficiencyHigherTime").value("strDate"), QStringLiteral("2024-03-07"));
        form->save();
        QVERIFY(f.fake->staysAt("addEfficiency", 0));
        // The held save goes out by itself once the higher time has come; it is not called again
        // here.
        QTRY_COMPARE(f.fake->count("addEfficiency"), 1);
        const auto sent = f.fake->last("addEfficiency");
        // 100 proves that the picked day's answer was used. A save sent with the old higher time
        // would carry 80.
        QCOMPARE(sent.value("actual"), QStringLiteral("100.00000000"));
        QVERIFY(sent.value("date").startsWith("2024-03-07 "));
    }

    // A day whose higher time is refused or fails counts with the power time, as "0" does: Save
    // sends once and does not ask for the higher time again.
    void refusedOrFailedHigherTimeSavesWithThePowerTime_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<FakeReply>("reply");
        // Three ways to get no higher time: a refusal with a message, an HTTP error whose body is
        // not JSON, and a status that is neither success nor the usual refusal.
        const FakeReply refused = FakeReply::json({{"status", 0}, {"message", "No higher time for the day"}});
        const FakeReply failed = FakeReply::raw("<html>down</html>", 500);
        const FakeReply other = FakeReply::json({{"status", 5}});
        QTest::newRow("create, refused") << false << refused;
        QTest::newRow("create, failed") << false << failed;
        QTest::newRow("create, other status") << false << other;
        QTest::newRow("edit, refused") << true << refused;
        QTest::newRow("edit, failed") << true << failed;
    }
    void refusedOrFailedHigherTimeSavesWithThePowerTime()
    {
        QFETCH(bool, edit);
        QFETCH(FakeReply, reply);
        // init() has set a higher time of 10, which must not answer in place of the reply under
        // test. The save replies are then given again for both forms.
        f.fake->clearScripts();
        f.fake->reply("users", "addEfficiency", {{"status", 1}, {"message", "ok"}});
        f.fake->reply("users", "editEfficiency", {{"status", 1}, {"message", "ok"}});
        f.fake->script("users", "getEfficiencyHigherTime", reply);
        // The stored entry has the same times as fill() enters, so create and edit lead to the
        // same figures. The create rows do not ask for it.
        f.fake->reply("users", "getEfficiencyDetails",
                      {{"status", 1},
                       {"arrData",
                        QJsonArray{QJsonObject{{"item_name", "Poplin"},
                                               {"item_id", "37"},
                                               {"machine", "L-01"},
                                               {"machine_id", "11"},
                                               {"date", "2024-03-05"},
                                               {"shift", "Day"},
                                               {"use_time", "7.5"},
                                               {"power_time", "8"},
                                               {"meter", "120"},
                                               {"rpm", "420"},
                                               {"remarks", "0"}}}}});
        // Both forms are handled through their common base, so the steps below are the same for
        // create and edit.
        EfficiencyForm *form = nullptr;
        if (edit)
            form = new EditEfficiencyActivity("100", testsupport::rights("0", "0"), {});
        else
            form = new CreateEfficiencyActivity({}, QString());
        f.nav->push(form);
        QVERIFY(f.fake->waitForRequest("getEfficiencyHigherTime"));
        if (edit)
            QTRY_VERIFY(form->loaded());
        else
            fill(form, "7.5", "8");
        // The two figures have different divisors, the power time and the higher time. They agree
        // here because the power time has taken the place of the missing higher time.
        QTRY_COMPARE(form->actualText(), form->efficiencyText());
        f.settle(); // a fetch of the higher time still on its way comes in first: the count below holds still
        const int asked = f.fake->count("getEfficiencyHigherTime");
        const QString option = edit ? "editEfficiency" : "addEfficiency";
        // Three saves back to back must give one request, and none of them may ask for the higher
        // time again: a failed answer counts as settled.
        for (int i = 0; i < 3; ++i)
            form->save();
        QTRY_COMPARE(f.fake->count(option), 1);
        QVERIFY(f.fake->staysAt(option, 1));
        QCOMPARE(f.fake->count("getEfficiencyHigherTime"), asked);
        const auto sent = f.fake->last(option);
        // The same 470 / 480 in two notations: the edit form sends the unrounded number, the
        // create form rounds to eight decimals.
        QCOMPARE(sent.value("actual"), edit ? QStringLiteral("97.91666666666666") : QStringLiteral("97.91666667"));
        QCOMPARE(sent.value("actual"), sent.value("efficiency"));
    }

    // The edit form shows its figures with two decimals but sends them unrounded, so what is on
    // screen cannot be compared with what goes out.
    void editShowsAndSendsShortestValues()
    {
        f.fake->reply("users", "getEfficiencyDetails",
                      {{"status", 1},
                       {"arrData",
                        QJsonArray{QJsonObject{{"item_name", "Poplin"},
                                               {"item_id", "37"},
                                               {"machine", "L-01"},
                                               {"machine_id", "11"},
                                               {"date", "2024-03-05"},
                                               {"shift", "Night"},
                                               {"use_time", "7.5"},
                                               {"power_time", "8"},
                                               {"meter", "120"},
                                               {"rpm", "420"},
                                               {"remarks", "0"},
                                               {"efficiency", "97.92"}}}}});
        auto *screen = openListing();
        QTRY_COMPARE(screen->rows().size(), 3);
        screen->openEdit(0);
        auto *form = f.find<EditEfficiencyActivity>("EditEfficiencyActivity");
        QVERIFY(form);
        QTRY_COMPARE(form->higherTime(), QStringLiteral("10"));
        // The higher time belongs to the entry's own day, not to today.
        QCOMPARE(f.fake->last("getEfficiencyHigherTime").value("strDate"), QStringLiteral("2024-03-05"));
        QCOMPARE(form->efficiencyText(), QStringLiteral("97.92"));
        // The stored entry has no actual efficiency, so this figure is worked out by the form: 470
        // / 600 gives 78.33 per cent.
        QCOMPARE(form->actualText(), QStringLiteral("78.33"));
        QCOMPARE(form->shownDate(), QStringLiteral("05/03/2024"));
        // Stored remarks of "0" mean none and must not appear as text the user would save back.
        QCOMPARE(form->findChild<QLineEdit *>("remarks")->text(), QString());
        const int before = f.fake->count("getEfficiencyListing");
        ScreenFixture::click(form->findChild<QPushButton *>("update"));
        QTRY_VERIFY(!f.find<QWidget>("EditEfficiencyActivity"));
        const auto sent = f.fake->last("editEfficiency");
        QCOMPARE(sent.value("efficiency"), QStringLiteral("97.91666666666666"));
        QCOMPARE(sent.value("actual"), QStringLiteral("78.33333333333333"));
        QCOMPARE(sent.value("shift"), QStringLiteral("Night"));
        QVERIFY(sent.value("date").startsWith("2024-03-05 "));
        QTRY_COMPARE(f.fake->count("getEfficiencyListing"), before + 1);
        QVERIFY(f.fake->staysAt("getEfficiencyListing", before + 1));
    }

    // The update keeps the entry's day and sends it with the time of the update; an entry stored
    // without a date asks for today's higher time and is updated with today.
    void editSendsTheEntrysDay_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("strDate");
        QTest::addColumn<QString>("day");
        const QString today = QDate::currentDate().toString("yyyy-MM-dd");
        QTest::newRow("date") << "2024-03-05"
                              << "2024-03-05"
                              << "2024-03-05";
        // A stored time is passed on when the higher time is asked for, but the update keeps the
        // day and puts a new time behind it.
        QTest::newRow("date and time") << "2024-03-05 09:12:00"
                                       << "2024-03-05 09:12:00"
                                       << "2024-03-05";
        // Without a stored date the form behaves like a new entry, down to the space after today's
        // day in the request.
        QTest::newRow("no date") << "" << today + " " << today;
    }
    void editSendsTheEntrysDay()
    {
        QFETCH(QString, stored);
        QFETCH(QString, strDate);
        QFETCH(QString, day);
        f.fake->reply("users", "getEfficiencyDetails",
                      {{"status", 1},
                       {"arrData",
                        QJsonArray{QJsonObject{{"item_name", "Poplin"},
                                               {"item_id", "37"},
                                               {"machine", "L-01"},
                                               {"machine_id", "11"},
                                               {"date", stored},
                                               {"shift", "Day"},
                                               {"use_time", "7.5"},
                                               {"power_time", "8"},
                                               {"meter", "120"},
                                               {"rpm", "420"},
                                               {"remarks", "0"},
                                               {"efficiency", "97.92"}}}}});
        auto *form = new EditEfficiencyActivity("100", testsupport::rights("0", "0"), {});
        f.nav->push(form);
        QTRY_COMPARE(form->higherTime(), QStringLiteral("10"));
        QCOMPARE(f.fake->last("getEfficiencyHigherTime").value("strDate"), strDate);
        ScreenFixture::click(form->findChild<QPushButton *>("update"));
        QVERIFY(f.fake->waitForRequest("editEfficiency"));
        const QString sent = f.fake->last("editEfficiency").value("date");
        // The time is that of the click and cannot be known beforehand, so its shape is checked
        // and not its value. The anchors make sure the stored time is not left in front of the new
        // one.
        QVERIFY2(QRegularExpression("^" + day + " \\d\\d:\\d\\d:\\d\\d$").match(sent).hasMatch(), qPrintable(sent));
    }

    // The edit form's back arrow, Update button, item and machine boxes and shift boxes: a double
    // tap does nothing, a single tap acts once.
    void editSingleTaps_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("edit: back") << "back";
        QTest::newRow("edit: Update") << "update";
        QTest::newRow("edit: item box") << "item";
        QTest::newRow("edit: machine box") << "machine";
        QTest::newRow("edit: Night box") << "nightRadioBox";
        QTest::newRow("edit: Night radio button") << "nightRadio";
    }
    void editSingleTaps()
    {
        QFETCH(QString, control);
        f.fake->reply("users", "getEfficiencyDetails",
                      {{"status", 1},
                       {"arrData",
                        QJsonArray{QJsonObject{{"item_name", "Poplin"},
                                               {"item_id", "37"},
                                               {"machine", "L-01"},
                                               {"machine_id", "11"},
                                               {"date", "2024-03-05"},
                                               {"shift", "Day"},
                                               {"use_time", "7.5"},
                                               {"power_time", "8"},
                                               {"meter", "120"},
                                               {"rpm", "420"},
                                               {"remarks", "0"},
                                               {"efficiency", "97.92"}}}}});
        // The stored shift is Day, so that a tap on either Night control makes a change that can
        // be counted.
        auto *form = new EditEfficiencyActivity("100", testsupport::rights("0", "0"), {});
        f.nav->push(form);
        QTRY_COMPARE(form->higherTime(), QStringLiteral("10"));
        QCOMPARE(form->shift(), QStringLiteral("Day"));
        const int depth = f.nav->depth();
        // Counts how often the control has acted since the form was ready: 0 before a tap and
        // after a double tap, 1 after a single one.
        std::function<int()> acted;
        if (control == QLatin1String("back"))
            acted = [this, depth] { return depth - f.nav->depth(); };
        else if (control == QLatin1String("update"))
            acted = [this] { return f.fake->count("editEfficiency"); };
        else if (control == QLatin1String("item") || control == QLatin1String("machine"))
            acted = [this, depth] { return f.nav->depth() - depth; };
        else
            acted = [form] { return form->shift() == QLatin1String("Night") ? 1 : 0; };
        // On false the test ends here, before the form is touched again.
        if (!testsupport::singleTapsOnly(form->findChild<QWidget *>(control), acted))
            return;
        // A tap on the box around the radio button must tick the button too, not just change the
        // value. The form is still open in these rows, so its pointer can be used.
        if (control.startsWith(QLatin1String("night")))
            QVERIFY(form->findChild<QAbstractButton *>("nightRadio")->isChecked());
    }

    // An entry kept with Save & Create New is in the listing however the form closes: Escape
    // pops it without a value.
    void createdEntriesReloadTheListingOnEscape()
    {
        auto *screen = openListing();
        QTRY_COMPARE(screen->rows().size(), 3);
        screen->openCreate();
        auto *form = f.find<CreateEfficiencyActivity>("CreateEfficiencyActivity");
        QVERIFY(form);
        QTRY_COMPARE(form->higherTime(), QStringLiteral("10"));
        fill(form, "7.5", "8");
        form->save(EfficiencyForm::SaveMode::SaveAndCreateNew);
        QVERIFY(f.fake->waitForRequest("addEfficiency"));
        // The form empties itself for the next entry after a successful save, so the blank box
        // shows that the reply has been dealt with and the entry counts as created.
        QTRY_COMPARE(form->findChild<QLineEdit *>("useTime")->text(), QString());
        // Taken after the save, so the reload counted below is the one caused by closing the form.
        const int before = f.fake->count("getEfficiencyListing");
        QVERIFY(f.nav->pop()); // what Escape does
        QTRY_COMPARE(f.fake->count("getEfficiencyListing"), before + 1);
        QVERIFY(f.fake->staysAt("getEfficiencyListing", before + 1));
    }

    void editWithoutItsEntrySaysSoAndFetchesAgain()
    {
        f.fake->reply("users", "getEfficiencyDetails", {{"status", 0}, {"message", "Not found"}});
        auto *form = new EditEfficiencyActivity("100", testsupport::rights("0", "0"), {});
        f.nav->push(form);
        QTRY_VERIFY(f.find<QWidget>("ShowInformation"));
        ScreenFixture::click(f.find<QPushButton>("okButton"));
        QTRY_VERIFY(!f.find<QWidget>("ShowInformation"));
        QVERIFY(!form->loaded());
        // Without its entry the form has nothing to update, so Save fetches the details a second
        // time. That fetch is refused as well, which brings the message back, and no update is
        // sent.
        form->save();
        QTRY_VERIFY(f.find<QWidget>("ShowInformation"));
        QTRY_COMPARE(f.fake->count("getEfficiencyDetails"), 2);
        QCOMPARE(f.fake->count("editEfficiency"), 0);
    }

    void editWithoutRightCannotSave()
    {
        f.fake->reply("users", "getEfficiencyDetails", {{"status", 1}, {"arrData", QJsonArray{}}});
        auto *form = new EditEfficiencyActivity("100", testsupport::rights("1", "1"), {});
        f.nav->push(form);
        QVERIFY(f.fake->waitForRequest("getEfficiencyDetails"));
        // The request having arrived does not mean its answer has been handled. The checks below
        // are for things that are absent and would pass too early, so the loader is awaited first.
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        // Without the rights the two controls are not hidden but missing from the form, so there
        // is nothing to press.
        QVERIFY(!form->findChild<QPushButton *>("update"));
        QVERIFY(!form->findChild<QWidget *>("delete"));
    }

    // The listing's delete icon asks first: Cancel sends nothing, the confirmation deletes the
    // row's entry and the list loads again.
    void listingDeleteGoesThroughItsDialog()
    {
        auto *screen = openListing();
        QTRY_COMPARE(screen->rows().size(), 3);
        QTRY_VERIFY(f.find<QWidget>("delete_1") && f.find<QWidget>("delete_1")->isVisible());
        ScreenFixture::click(f.find<QWidget>("delete_1"));
        core::ui::ConfirmationDialog *dialog = nullptr;
        // The macro evaluates this again until it holds, so the pointer is looked up afresh on
        // each try. The inner parentheses mark the assignment as intended.
        QTRY_VERIFY((dialog = f.nav->findChild<core::ui::ConfirmationDialog *>()));
        dialog->cancel();
        QTRY_VERIFY(!f.nav->findChild<core::ui::ConfirmationDialog *>());
        QVERIFY(f.fake->staysAt("deleteEfficiency", 0));
        const int loads = f.fake->count("getEfficiencyListing");
        // The cancelled dialog is gone, so the icon is tapped again and the pointer fetched anew
        // before it is used.
        ScreenFixture::click(f.find<QWidget>("delete_1"));
        QTRY_VERIFY((dialog = f.nav->findChild<core::ui::ConfirmationDialog *>()));
        dialog->confirm();
        QVERIFY(f.fake->waitForRequest("deleteEfficiency"));
        // Row 1 carries the id 100 + 1. A mistake between a row's position and its id would send
        // "1".
        QCOMPARE(f.fake->last("deleteEfficiency").value("efficiencyId"), QStringLiteral("101"));
        QTRY_COMPARE(f.fake->count("getEfficiencyListing"), loads + 1);
        QTRY_VERIFY(!f.nav->findChild<core::ui::ConfirmationDialog *>());
    }

    // The table is wider than the window: a row's delete icon, in the last column, lies beyond
    // the part of the list shown until the list is scrolled sideways to its end, where it asks
    // as ever.
    void tableScrollsSideways()
    {
        auto *screen = openListing();
        QTRY_COMPARE(screen->rows().size(), 3);
        QWidget *del = nullptr;
        // isVisible() stays true for a widget that is merely scrolled out of the viewport, so it
        // shows that the icon exists but not that the user can see it. The geometry check below
        // answers that.
        QTRY_VERIFY((del = f.find<QWidget>("delete_0")) && del->isVisible());
        QScrollArea *area = f.find<core::ui::PagedListView>("table")->scrollArea();
        QWidget *port = area->viewport();
        // Places the widget's rectangle in the viewport's coordinates and asks for the whole of it
        // to lie inside, so a half-shown icon counts as out of view.
        const auto inView = [port](QWidget *w) {
            return port->rect().contains(QRect(w->mapTo(port, QPoint(0, 0)), w->size()));
        };
        QVERIFY(!inView(del));
        QVERIFY(inView(f.find<QWidget>("cell_0_0")));
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
        QTRY_VERIFY(inView(del));
        // The first column has moved out on the left, which shows that the table really scrolled
        // and was not simply made to fit.
        QVERIFY(!inView(f.find<QWidget>("cell_0_0")));
        QTest::mouseClick(del, Qt::LeftButton, {}, del->rect().center());
        QTRY_VERIFY(f.nav->findChild<core::ui::ConfirmationDialog *>());
    }

    // An entry stored without its efficiency can still be updated (a departure: the described
    // form refuses it without a word, which leaves Update dead).
    void anEntryWithoutItsStoredEfficiencyUpdates()
    {
        f.fake->reply("users", "getEfficiencyDetails",
                      {{"status", 1},
                       {"arrData",
                        QJsonArray{QJsonObject{{"item_name", "Poplin"},
                                               {"item_id", "37"},
                                               {"machine", "L-01"},
                                               {"machine_id", "11"},
                                               {"date", "2024-03-05"},
                                               {"shift", "Day"},
                                               {"use_time", "7.5"},
                                               {"power_time", "8"},
                                               {"meter", "120"},
                                               {"rpm", "420"},
                                               {"remarks", "0"},
                                               {"efficiency", ""}}}}});
        auto *form = new EditEfficiencyActivity("100", testsupport::rights("0", "0"), {});
        f.nav->push(form);
        QTRY_VERIFY(form->loaded());
        QTRY_COMPARE(form->higherTime(), QStringLiteral("10"));
        ScreenFixture::click(form->findChild<QPushButton *>("update"));
        QVERIFY(f.fake->waitForRequest("editEfficiency"));
        const auto sent = f.fake->last("editEfficiency");
        QCOMPARE(sent.value("efficiencyId"), QStringLiteral("100"));
        // The efficiency is worked out again from the times, 470 / 480, so the blank stored value
        // neither blocks the update nor is sent back.
        QCOMPARE(sent.value("efficiency"), QStringLiteral("97.91666666666666"));
    }

    // Deleting from the edit form closes it, and the listing underneath then loads once more
    // because an entry has gone.
    void editDeleteClosesWithTrue()
    {
        f.fake->reply("users", "getEfficiencyDetails", {{"status", 1}, {"arrData", QJsonArray{row(0)}}});
        auto *screen = openListing();
        QTRY_COMPARE(screen->rows().size(), 3);
        screen->openEdit(1);
        auto *form = f.find<EditEfficiencyActivity>("EditEfficiencyActivity");
        // The form must have its entry before the delete, or the late details reply would come in
        // while it is closing.
        QTRY_VERIFY(form->loaded());
        const int before = f.fake->count("getEfficiencyListing");
        // Calls the delete itself with the id of row 1, without the question the listing's icon
        // asks first.
        form->deleteRecord("101");
        QTRY_VERIFY(!f.find<QWidget>("EditEfficiencyActivity"));
        QCOMPARE(f.fake->last("deleteEfficiency").value("efficiencyId"), QStringLiteral("101"));
        QTRY_COMPARE(f.fake->count("getEfficiencyListing"), before + 1);
    }
};

// Real widgets are created and clicked here, so the test needs the main that sets up a full
// application, unlike the forms test.
QTEST_MAIN(tst_EfficiencyScreens)
#include "tst_EfficiencyScreens.moc"
