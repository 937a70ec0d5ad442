/*
 * Drives the daily costing listing, the create and edit forms and the filter dialog against a fake
 * service, checking both the requests sent and the widgets shown. A test sets the fake's replies,
 * pushes a screen on the fixture's navigator, acts through named widgets or the screen's own
 * methods, and waits for requests or texts. Preferences such as the khata id are set before the
 * screen is built. Replies arrive through the event loop, so results are polled with the QTRY
 * macros; where nothing should happen, a short wait precedes the check.
 */
#include "support/ScreenFixture.h"
#include "support/Rights.h"

#include "core/app/Durations.h"
#include "core/prefs/AppPreferences.h"
#include "core/text/NumberText.h"
#include "core/ui/dialogs/DatePickerDialog.h"
#include "core/ui/lists/PagedListView.h"
#include "core/ui/lists/SwipeActionRow.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/pages/TutorialOverlay.h"
#include "dailyCosting/DailyCostingActivity.h"
#include "dailyCosting/EditMultipleCostingActivity.h"
#include "dailyCosting/FilterDialog.h"
#include "dailyCosting/MultipleCostingActivity.h"
#include "core/ui/dialogs/ConfirmationDialog.h"
#include "core/nav/ScreenRegistry.h"
#include "core/nav/UnitWarpingFormulaListingInterface.h"
#include "support/PointerDrag.h"
#include "support/SingleTapCheck.h"
#include "support/DialogHeaderCheck.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace dailyCosting;
using testsupport::FakeReply;

// The daily costing screens against the loopback service: what they send, what they show, and
// the sound behaviour where a save, a page or a reply could go wrong.
class tst_DailyCostingScreens : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // "0" grants a right and "1" denies it, so four zeros allow everything. The fourth argument is
    // the view right.
    static QJsonArray allRights() { return {ScreenFixture::rights("0", "0", "0", "0")}; }
    // One machine row as the service sends it, used for the listing's days and, with an id added,
    // for the edit form. The listing tests rely on its figures: pick 30 and meter 50 give 1500.0,
    // and saree 10, waste 2.5 and cut 5.5 feed the rapier total.
    static QJsonObject machineRow(const QString &date, const QString &pick, const QString &meter)
    {
        return {{"daily_costing_date", date},
                {"machine_no", "M1"},
                {"item_name", "Silk"},
                {"pick", pick},
                {"meter_production", meter},
                {"serial_number", "12"},
                {"item_prefix", "AB"},
                {"final_dcv", "1.5"},
                {"saree", "10"},
                {"cut", "5.5"},
                {"wastage", "2.5"}};
    }
    // A day group holding a single machine row with pick 30 and meter 50. The day total and the
    // monthly total are given freely and need not match that row.
    static QJsonObject day(const QString &date, const QString &total, const QString &monthly = "100")
    {
        return {{"daily_costing_date", date},
                {"dailyTotal", total},
                {"monthlyTotal", monthly},
                {"item_id", "7"},
                {"expenseData", QJsonArray{machineRow(date, "30", "50")}}};
    }
    // Counts backwards from the given date, so the array is already newest first. Ten days are
    // enough for the listing to ask for a further page when it is scrolled to its end.
    static QJsonArray days(int n, const QDate &from)
    {
        QJsonArray a;
        for (int i = 0; i < n; ++i)
            a.append(day(from.addDays(-i).toString("yyyy-MM-dd"), "10"));
        return a;
    }
    // The day's totals as the service gives them. The default totalPick of 20 is added to the
    // form's own picks, and itemChangeMessage is the question asked before a chosen item is
    // replaced. monthyExpenses is already formatted text and is shown and sent back as it stands.
    static QJsonObject totals(const QString &perDay = "1000", const QString &till = "500")
    {
        return {{"status", 1},
                {"monthyExpenses", "12,500.00"},
                {"perDayExpense", perDay},
                {"perDayExpenseTillNow", till},
                {"meterProduction", "10"},
                {"totalPick", "20"},
                {"todayTotalPick", "0"},
                {"previousDatePick", "5"},
                {"itemChangeMessage", "Change item?"}};
    }
    QString text(const QString &name) const
    {
        if (auto *l = f.find<QLabel>(name))
            return l->text();
        if (auto *b = f.find<QPushButton>(name))
            return b->text();
        return QStringLiteral("<none>");
    }
    bool shown(const QString &name) const
    {
        auto *w = f.find<QWidget>(name);
        // Visibility is judged relative to the window, so the result does not depend on the window
        // itself being on screen. A widget that does not exist counts as not shown, so a negated
        // check passes for a hidden widget and for an absent one.
        return w && w->isVisibleTo(w->window());
    }
    // Returns as soon as the form is pushed, while its request for the day's totals is still out.
    // Tests that save, or that read a total, first wait for that reply.
    MultipleCostingActivity *openCreate()
    {
        auto *form = new MultipleCostingActivity;
        f.nav->push(form);
        return form;
    }
    // The item most create form tests pick. Its pick of 40 fills the rows, its cut of 5.5 fills
    // the rapier cut cell, and prefix "R-" with "00120" becomes "R-120", because the leading zeros
    // are dropped.
    static items::PickedItem silk()
    {
        items::PickedItem item;
        item.itemName = "Silk";
        item.itemId = "7";
        item.totalPick = "40";
        item.serialNo = "00120";
        item.itemPrefix = "R-";
        item.cut = "5.5";
        return item;
    }

private Q_SLOTS:
    // Runs before every test function and every data row, so each starts with a fresh fixture. A
    // failure here skips the test itself.
    void init()
    {
        QVERIFY(f.start("1"));
        // The create and edit forms ask for the day's totals when they open, so an answer is set
        // for every test; those that need other figures add their own.
        f.fake->reply("users", "getCostingTotals", totals());
    }
    // Runs after each test, also after one that failed.
    void cleanup() { f.stop(); }

    // ---- listing ----

    void listingGroupsDaysNewestFirstWithTotalsAndMonthLines()
    {
        // Given out of order on purpose, so the order shown must come from the listing. Sorted
        // newest first they stand as 5 December 2026, 30 November 2026 and 2 December 2025. The
        // total "abc" checks text that is not a number.
        QJsonArray a{day("2025-12-02", "abc"), day("2026-12-05", "1234.56"), day("2026-11-30", "10")};
        f.fake->reply("users", "getAllDailyCosting", ScreenFixture::listReply(a, allRights()));
        auto *listing = new DailyCostingActivity;
        f.nav->push(listing);
        QTRY_COMPARE(listing->rows().size(), 3);
        QCOMPARE(f.fake->last("getAllDailyCosting").keys(),
                 (QStringList{"option", "userId", "deviceType", "deviceId", "sessionToken", "appVersion", "page",
                              "fromDate", "toDate", "company_id", "searchText", "item_name", "machine_no", "unit_id"}));
        // Nothing is filtered before a filter is chosen.
        QCOMPARE(f.fake->last("getAllDailyCosting").value("fromDate"), QString());
        QCOMPARE(text("date_0"), QStringLiteral("05 December 2026"));
        QCOMPARE(text("date_2"), QStringLiteral("02 December 2025"));
        // Day totals are shown with one decimal, so 1234.56 rounds to 1234.6, while the unreadable
        // "abc" falls back to "0.00".
        QCOMPARE(text("dayTotal_0"), QStringLiteral("1234.6"));
        QCOMPARE(text("dayTotal_2"), QStringLiteral("0.00"));
        // Cells are named by day, row and column. The seventh column is the total pick: 30 x 50 =
        // 1500.0.
        QCOMPARE(text("cell_0_0_6"), QStringLiteral("1500.0"));
        // The first cell joins the item prefix "AB" and the serial number "12".
        QCOMPARE(text("cell_0_0_0"), QStringLiteral("AB12"));
        // December of two years: each gets its month line.
        QTRY_VERIFY(shown("monthTotal_0Line"));
        // The November day is alone in its month, so it carries a month line as well.
        QVERIFY(shown("monthTotal_1Line"));
        QVERIFY(shown("monthTotal_2Line"));
        QCOMPARE(text("monthTotal_0Label"), QStringLiteral("December Total"));
        QVERIFY(shown("addButton"));
        QVERIFY(shown("filter"));
        QCOMPARE(text("headerCell_5"), QStringLiteral("Meter Prod."));
    }

    // The stored flag set (by sign-up) is written false at once and gives the two steps a second
    // after the listing opens.
    void tutorialOnceAfterSignUp()
    {
        // The second long enough for the first page to be in: the filter shows once it is.
        core::Durations::setScale(core::Durations::scale() * 50);
        // Set before the listing exists, because the flag is consumed while the listing opens.
        core::AppPreferences::setIsShowTutorialForForDailyCosting(true);
        f.fake->reply("users", "getAllDailyCosting",
                      ScreenFixture::listReply(days(2, QDate(2026, 12, 5)), allRights()));
        // Started before the listing is built, so the measured time cannot come out shorter than
        // the listing's own wait.
        QElapsedTimer clock;
        clock.start();
        auto *listing = new DailyCostingActivity;
        f.nav->push(listing);
        // Read straight after the push, before any event is processed: the flag is cleared on
        // opening and not when the steps end, so an abandoned tutorial does not come back.
        QVERIFY(!core::AppPreferences::getIsShowTutorialForDailyCosting());
        // The overlay goes away after the last tap. The guarded pointer then turns null, which is
        // what the end of the test waits for and what keeps the loop from using a deleted widget.
        QPointer<core::ui::TutorialOverlay> o;
        QTRY_VERIFY_WITH_TIMEOUT((o = f.window->findChild<core::ui::TutorialOverlay *>()), 10000);
        // The wait is a coarse timer's, which may end up to 5 % early.
        QVERIFY(clock.elapsed() >= core::Durations::ms(950));
        // The page is in by the time the overlay appears, so the filter that the first step speaks
        // of is there.
        QCOMPARE(listing->rows().size(), 2);
        const QStringList steps{"Here, you can refine your expense data to view specific information.",
                                "Here, you can easily track your daily costs."};
        QStringList messages;
        // The loop stops early if the overlay closes too soon; the comparison after it then
        // reports the missing message instead of crashing.
        for (int i = 0; i < steps.size() && o; ++i) {
            messages << o->findChild<QLabel *>("tutorialMessage")->text();
            QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(5, 5));
        }
        QCOMPARE(messages, steps);
        QTRY_VERIFY(!o); // the last tap ends it
    }

    // The day groups are ordered newest first over every page held: a later page's newer day
    // goes to the top, and the month lines follow the order shown.
    void listingOrdersTheDaysOfAllPagesHeld()
    {
        // The first page holds 20 down to 11 December. The second brings 30 November and, out of
        // order, 25 December, which has to move above the days already held.
        f.fake->script("users", "getAllDailyCosting",
                       FakeReply::json(ScreenFixture::listReply(days(10, QDate(2026, 12, 20)), allRights())));
        f.fake->reply("users", "getAllDailyCosting",
                      ScreenFixture::listReply({day("2026-11-30", "1"), day("2026-12-25", "2")}, allRights()));
        auto *listing = new DailyCostingActivity;
        f.nav->push(listing);
        QTRY_COMPARE(listing->rows().size(), 10);
        auto *bar = f.find<QScrollArea>("pagedList")->verticalScrollBar();
        // Without a scroll range, setting the value would change nothing and the next page would
        // not be asked for.
        QTRY_VERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
        QVERIFY(f.fake->waitForRequest("getAllDailyCosting", 2));
        QTRY_COMPARE(listing->rows().size(), 12);
        auto *view = listing->findChild<core::ui::PagedListView *>();
        // Reads a label inside the group at the given position of the list. The position also
        // fills the name pattern, so the check fails if a group moved without its widgets being
        // renamed to the new position.
        auto label = [view](int position, const QString &name) {
            QWidget *group = view->rowWidget(position);
            auto *l = group ? group->findChild<QLabel *>(name.arg(position)) : nullptr;
            return l ? l->text() : QStringLiteral("<none>");
        };
        // Tests whether the line was hidden explicitly, so a group that is merely scrolled out of
        // view still counts as having its line.
        auto monthLineShown = [view](int position) {
            QWidget *group = view->rowWidget(position);
            auto *line =
                group ? group->findChild<QWidget *>(QStringLiteral("monthTotal_%1Line").arg(position)) : nullptr;
            return line && !line->isHidden();
        };
        QCOMPARE(label(0, "date_%1"), QStringLiteral("25 December 2026"));
        // The group moved as a whole: position 0 shows the total of the day that came with the
        // second page.
        QCOMPARE(label(0, "dayTotal_%1"), QStringLiteral("2.0"));
        QCOMPARE(label(1, "date_%1"), QStringLiteral("20 December 2026"));
        // Positions 1 to 10 hold the ten days of the first page, 20 down to 11 December, so the
        // November day lands at 11.
        QCOMPARE(label(10, "date_%1"), QStringLiteral("11 December 2026"));
        QCOMPARE(label(11, "date_%1"), QStringLiteral("30 November 2026"));
        // 25 December is now the first day but not the last of its month in the order shown, so it
        // has no month line.
        QVERIFY(!monthLineShown(0));
        QVERIFY(monthLineShown(10)); // the last December day shown
        QVERIFY(monthLineShown(11));
    }

    void listingOfRapierUnitShowsSareeAndCut()
    {
        // Set before the listing is built; with this id the columns become Saree and Cut and an
        // eighth one is added.
        core::AppPreferences::setKhataId("3");
        f.fake->reply("users", "getAllDailyCosting", ScreenFixture::listReply({day("2026-12-05", "1")}, allRights()));
        auto *listing = new DailyCostingActivity;
        f.nav->push(listing);
        QTRY_COMPARE(listing->rows().size(), 1);
        QCOMPARE(text("headerCell_4"), QStringLiteral("Saree"));
        QCOMPARE(text("headerCell_6"), QStringLiteral("Cut"));
        // In the other layout column 6 holds the total pick; here it holds the cut and the total
        // moves to column 7.
        QCOMPARE(text("cell_0_0_6"), QStringLiteral("5.5"));
        QCOMPARE(text("cell_0_0_7"), QStringLiteral("1320.0")); // (10 - 2.5 -> 8) x 30 x 5.5
    }

    // The header's cells stand over the rows' cells, with the list's scroll bar shown or not.
    void headerColumnsStandOverTheRows_data()
    {
        QTest::addColumn<QString>("khata");
        QTest::addColumn<int>("dayCount");
        QTest::addColumn<int>("columns");
        // Expected state of the scroll bar. The bar takes width from the rows, so the header has
        // to line up in both states.
        QTest::addColumn<bool>("barShown");
        QTest::newRow("one day, no scroll bar") << "1" << 1 << 7 << false;
        QTest::newRow("ten days, scroll bar") << "1" << 10 << 7 << true;
        // The saree and cut layout has one column more, eight in place of seven.
        QTest::newRow("saree and cut, scroll bar") << "3" << 10 << 8 << true;
    }
    void headerColumnsStandOverTheRows()
    {
        QFETCH(QString, khata);
        QFETCH(int, dayCount);
        QFETCH(int, columns);
        QFETCH(bool, barShown);
        core::AppPreferences::setKhataId(khata);
        f.fake->reply("users", "getAllDailyCosting",
                      ScreenFixture::listReply(days(dayCount, QDate(2026, 12, 20)), allRights()));
        auto *listing = new DailyCostingActivity;
        f.nav->push(listing);
        QTRY_COMPARE(listing->rows().size(), dayCount);
        auto *area = f.find<QScrollArea>("pagedList");
        // The bar appears only after the rows have been laid out. Waiting for its final state, and
        // then processing the pending events, keeps the geometry below from being read halfway
        // through a layout.
        QTRY_COMPARE(area->verticalScrollBar()->isVisible(), barShown);
        QApplication::processEvents();
        for (int c = 0; c < columns; ++c) {
            auto *head = f.find<QLabel>(QStringLiteral("headerCell_%1").arg(c));
            auto *cell = f.find<QLabel>(QStringLiteral("cell_0_0_%1").arg(c));
            QVERIFY(head && cell);
            // Header and rows have different parents, so both are mapped to global coordinates.
            // Left and right edges are compared separately, which also catches a column that
            // starts right but has the wrong width.
            const QRect h(head->mapToGlobal(QPoint(0, 0)), head->size());
            const QRect r(cell->mapToGlobal(QPoint(0, 0)), cell->size());
            QVERIFY2(h.left() == r.left() && h.right() == r.right(),
                     qPrintable(QStringLiteral("column %1: header %2..%3, row %4..%5")
                                    .arg(c)
                                    .arg(h.left())
                                    .arg(h.right())
                                    .arg(r.left())
                                    .arg(r.right())));
        }
    }

    void filterTravelsWithEveryPageAndRefresh()
    {
        const QDate today = QDate::currentDate();
        // The first page holds today and the nine days before it. The filtered reply begins ten
        // days back, so the first date alone tells the two apart.
        f.fake->script("users", "getAllDailyCosting",
                       FakeReply::json(ScreenFixture::listReply(days(10, today), allRights())));
        // The filtered pages start ten days back, so that their arrival shows.
        const QDate back = today.addDays(-10);
        f.fake->reply("users", "getAllDailyCosting", ScreenFixture::listReply(days(10, back), allRights()));
        auto *listing = new DailyCostingActivity;
        f.nav->push(listing);
        QTRY_COMPARE(listing->rows().size(), 10);
        // The machine is left at its placeholder text. The listing keeps that text in its filter
        // but sends an empty machine_no, as checked below.
        listing->saveFilter("2026-03-01", "Silk", "Select Machine No.", "2026-03-09", false);
        QVERIFY(f.fake->waitForRequest("getAllDailyCosting", 2));
        auto r = f.fake->last("getAllDailyCosting");
        QCOMPARE(r.value("fromDate"), QString("2026-03-01"));
        QCOMPARE(r.value("item_name"), QString("Silk"));
        QCOMPARE(r.value("machine_no"), QString());
        // The filtered page replaces the first.
        QTRY_COMPARE(listing->rows().constFirst().dailyCostingDate, back.toString("yyyy-MM-dd"));
        // Ten and not twenty rows: a new filter starts the list again instead of adding to it.
        QCOMPARE(listing->rows().size(), 10);
        auto *bar = f.find<QScrollArea>("pagedList")->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
        QVERIFY(f.fake->waitForRequest("getAllDailyCosting", 3));
        r = f.fake->last("getAllDailyCosting");
        // Pages count from 0, so the first one after scrolling is page 1. It has to carry the
        // filter too, or unfiltered days would be mixed in.
        QCOMPARE(r.value("page"), QString("1"));
        QCOMPARE(r.value("toDate"), QString("2026-03-09"));
        QTRY_COMPARE(listing->rows().size(), 20);
        // A refresh goes back to page 0 but keeps the filter.
        listing->refreshList();
        QVERIFY(f.fake->waitForRequest("getAllDailyCosting", 4));
        QCOMPARE(f.fake->last("getAllDailyCosting").value("item_name"), QString("Silk"));
        QCOMPARE(f.fake->last("getAllDailyCosting").value("page"), QString("0"));
        // The dialog opens with the choice, placeholder and all.
        QCOMPARE(listing->filter().machineNo, QString("Select Machine No."));
    }

    void viewDeniedShowsTheMessageAndCtrlFStillFilters()
    {
        core::AppPreferences::setPermissionMsg("You have no access");
        // Only the view right is denied. Adding is allowed by its own flag, yet the add button has
        // to go as well.
        f.fake->reply("users", "getAllDailyCosting",
                      ScreenFixture::listReply({}, {ScreenFixture::rights("0", "0", "0", "1")}));
        auto *listing = new DailyCostingActivity;
        f.nav->push(listing);
        QTRY_VERIFY(shown("permissionText"));
        QCOMPARE(text("permissionText"), QString("You have no access"));
        QVERIFY(!shown("addButton"));
        QVERIFY(!shown("filter"));
        // With viewing denied this shortcut must open nothing, just as the add button is hidden;
        // the filter shortcut below keeps working.
        ScreenFixture::ctrl(Qt::Key_I, listing);
        QTest::qWait(20); // a route would open now; nothing else shows that none did
        QCOMPARE(f.nav->top(), listing);
        QVERIFY(ScreenFixture::ctrl(Qt::Key_F, listing));
        QTRY_VERIFY(f.nav->findChild<FilterDialog *>());
    }

    // Before the first reply there is no filter icon yet, and Ctrl+F opens the filter all the same.
    void ctrlFOpensTheFilterBeforeTheFirstReply()
    {
        // The delayed reply leaves time to press the keys while the listing knows neither rows nor
        // rights.
        f.fake->script("users", "getAllDailyCosting",
                       FakeReply::json(ScreenFixture::listReply({}, allRights())).after(500));
        auto *listing = new DailyCostingActivity;
        f.nav->push(listing);
        // The request is out but unanswered from here on, so the hidden filter icon reflects the
        // state before any reply.
        QVERIFY(f.fake->waitForRequest("getAllDailyCosting"));
        QVERIFY(!shown("filter"));
        QVERIFY(ScreenFixture::ctrl(Qt::Key_F, listing));
        QTRY_VERIFY(f.nav->findChild<FilterDialog *>());
    }

    void rowOpensTheDayOnceAndItsCloseReloads()
    {
        f.fake->reply("users", "getAllDailyCosting", ScreenFixture::listReply({day("2026-12-05", "1")}, allRights()));
        // The day opens without rows; this test is about the route and the requests, not the
        // content of the form.
        f.fake->reply("users", "getDailyCostingDetails", QJsonObject{{"status", 1}, {"arrData", QJsonArray{}}});
        auto *listing = new DailyCostingActivity;
        f.nav->push(listing);
        QTRY_COMPARE(listing->rows().size(), 1);
        auto *row = f.find<QWidget>("row_0_0");
        ScreenFixture::click(row);
        // The second click comes before the first one's route is handled by the event loop. A
        // depth of 2, the listing and one form, shows that only one was opened.
        ScreenFixture::click(row);
        QTRY_VERIFY(qobject_cast<EditMultipleCostingActivity *>(f.nav->top()));
        QCOMPARE(f.nav->depth(), 2);
        QVERIFY(f.fake->waitForRequest("getDailyCostingDetails"));
        const auto r = f.fake->last("getDailyCostingDetails");
        // The day is looked up by the date of its group and the item id of that day.
        QCOMPARE(r.value("daily_costing_date"), QString("2026-12-05"));
        QCOMPARE(r.value("item_id"), QString("7"));
        ScreenFixture::click(f.find<QToolButton>("close"));
        // Closing the form loads the listing again although nothing was changed in it.
        QVERIFY(f.fake->waitForRequest("getAllDailyCosting", 2));
    }

    // ---- create form ----

    // Once an item is chosen, its box asks before the rows go; a tap beside the question closes
    // it as Cancel does and keeps the rows.
    void itemChangeQuestionClosesByATapBeside()
    {
        auto *form = openCreate();
        QVERIFY(f.fake->waitForRequest("getCostingTotals"));
        // The question's wording comes with the totals reply, so that reply has to be in before
        // the item box is tapped.
        QTRY_COMPARE(text("totalExpenses"), QString("12,500.00"));
        // Hands the item to the form directly, without going through the picker.
        form->addItemsList(silk());
        const int rows = int(form->rows().size());
        QVERIFY(rows > 0);
        ScreenFixture::click(f.find<QWidget>("itemBox"));
        QWidget *alert = nullptr;
        QTRY_VERIFY((alert = f.nav->findChild<QWidget *>("choiceAlert")));
        QCOMPARE(alert->findChild<QLabel *>("title")->text(), QString("Change item?"));
        // The area around the alert is the parent of the topmost route's widget. A point 2 px from
        // its corner lies beside the alert's box.
        QWidget *barrier = f.nav->top()->parentWidget();
        QTest::mouseClick(barrier, Qt::LeftButton, {}, QPoint(2, 2));
        QTRY_VERIFY(!f.nav->findChild<QWidget *>("choiceAlert"));
        // Compared with the count taken before the question, so the dismissal removed no row.
        QCOMPARE(form->rows().size(), rows);
    }

    void itemPickNumbersRowsAndSaveSendsOneRequest()
    {
        auto *form = openCreate();
        QVERIFY(f.fake->waitForRequest("getCostingTotals"));
        QCOMPARE(f.fake->last("getCostingTotals").keys(),
                 (QStringList{"option", "userId", "deviceType", "deviceId", "sessionToken", "pushKey", "strDate",
                              "company_id", "unit_id"}));
        QTRY_COMPARE(text("totalExpenses"), QString("12,500.00"));
        // The service sends "1000" and the form shows two decimals, while "12,500.00" is shown as
        // received.
        QCOMPARE(text("perDayExpense"), QString("1000.00"));
        // With a single row there is nothing that may be removed, so the button is hidden until a
        // second row exists.
        QVERIFY(!shown("removeLast"));
        form->addMoreFunction(); // a row before the item
        form->addItemsList(silk());
        QCOMPARE(text("serial_0"), QString("R-120"));
        // The row added before the pick takes the item too.
        QCOMPARE(form->rows().at(1).itemId, QString("7"));
        // The item reaches both rows, but the pick's serial number goes to the first one only;
        // numbering further rows begins with those added after the pick.
        QCOMPARE(form->rows().at(1).serialNo, QString());
        ScreenFixture::click(f.find<QPushButton>("removeLast"));
        // Back to one row, so the button hides again.
        QTRY_COMPARE(form->rows().size(), 1);
        QVERIFY(!shown("removeLast"));
        ScreenFixture::click(f.find<QPushButton>("addMore"));
        QTRY_COMPARE(form->rows().size(), 2);
        // A row added after the pick counts on from the row before it: "R-120" is followed by
        // "R-121", and the item's pick of 40 is filled in.
        QCOMPARE(text("serial_1"), QString("R-121"));
        QCOMPARE(f.find<QLineEdit>("pick_1")->text(), QString("40"));
        // Takes the machine's name, its id and the index of the row it was picked for, so a pick
        // lands on its own row and not on the latest.
        form->backFromMachineListing("M1", "4", 0);
        form->backFromMachineListing("M2", "5", 1);
        form->backFromMachineListing("M9", "6", 5); // a row that is not there changes nothing
        QCOMPARE(form->rows().size(), 2);
        QTest::keyClicks(f.find<QLineEdit>("meter_0"), "5");
        QTest::keyClicks(f.find<QLineEdit>("pick_1"), "8"); // 408 typed over the item's 40
        // 40 x 5 = 200.0.
        QCOMPARE(text("totalPick_0"), QString("200.0"));
        // The second row still lacks its serial number part and meter production.
        ScreenFixture::click(f.find<QPushButton>("saveButton"));
        // Row 1 has no meter production yet, so the tap shows the message and sends nothing.
        QTRY_VERIFY(shown("requiredMessage"));
        QCOMPARE(f.fake->count("addDailyCostingMultiple"), 0);
        QTest::keyClicks(f.find<QLineEdit>("meter_1"), "1");
        // The message goes as soon as the last missing value is typed, without another try at
        // saving.
        QVERIFY(!shown("requiredMessage"));
        // The delay keeps the first save unanswered while Return is pressed twice and Ctrl+S once,
        // so three triggers meet one running save.
        f.fake->script("users", "addDailyCostingMultiple", FakeReply::json({{"status", 1}}).after(100));
        auto *meter = f.find<QLineEdit>("meter_1");
        meter->setFocus();
        QTest::keyClick(meter, Qt::Key_Return);
        QTest::keyClick(meter, Qt::Key_Return);
        ScreenFixture::ctrl(Qt::Key_S, meter);
        QVERIFY(f.fake->waitForRequest("addDailyCostingMultiple"));
        QTest::qWait(150); // a second request would follow now; nothing else shows that none did
        QCOMPARE(f.fake->count("addDailyCostingMultiple"), 1);
        const auto r = f.fake->last("addDailyCostingMultiple");
        QCOMPARE(r.value("daily_costing_date"), QDate::currentDate().toString("yyyy-MM-dd"));
        // Row 0 gives 40 x 5 = 200 and row 1 gives 408 x 1 = 408, together 608.0.
        QCOMPARE(r.value("per_day_pick_total"), QString("608.0"));
        QCOMPARE(r.value("total_pick"), QString("20.0"));
        // The day's picks in the form plus the 20 from the service: 608 + 20 = 628.0. The 20
        // itself is sent beside it as total_pick.
        QCOMPARE(r.value("total_pick_avg"), QString("628.0"));
        // Sent with its thousands separator, exactly as the service gave it.
        QCOMPARE(r.value("total_expenses"), QString("12,500.00"));
        // jsonData is itself a JSON text, an object whose "items" array holds one object per row,
        // so it has to be parsed a second time.
        const QJsonArray items =
            QJsonDocument::fromJson(r.value("jsonData").toUtf8()).object().value("items").toArray();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items.at(1).toObject().value("pick").toString(), QString("408"));
        // The rows carry the full serial number with its prefix, unlike the serial number check,
        // which sends the bare number.
        QCOMPARE(items.at(1).toObject().value("serial_number").toString(), QString("R-121"));
        QCOMPARE(items.at(1).toObject().value("item_name").toString(), QString("Silk"));
        // A save answered with status 1 closes the form.
        QTRY_VERIFY(f.nav->top() != form);
    }

    // A double click on SAVE starts no save, also where the form would close on its reply; one
    // click after it saves once.
    void doubleClickOnSaveSavesNothing()
    {
        auto *form = openCreate();
        QVERIFY(f.fake->waitForRequest("getCostingTotals"));
        QTRY_COMPARE(text("totalExpenses"), QString("12,500.00"));
        // With the item, a machine and a meter production the form is complete, so a missing save
        // can only be due to the way the button was tapped.
        form->addItemsList(silk());
        form->backFromMachineListing("M1", "4", 0);
        QTest::keyClicks(f.find<QLineEdit>("meter_0"), "5");
        f.fake->reply("users", "addDailyCostingMultiple", {{"status", 1}});
        // The helper gets the button and a function that counts the saves sent so far, so it can
        // compare the count around its clicks.
        testsupport::singleTapsOnly(f.find<QPushButton>("saveButton"),
                                    [&] { return f.fake->count("addDailyCostingMultiple"); });
    }

    void formWithoutItemIsNotSent()
    {
        auto *form = openCreate();
        // A save also waits while the totals are out. With them in, the missing item is the one
        // reason left for sending nothing.
        QTRY_VERIFY(!form->totalsPending());
        // Machine, pick and meter are given by hand, which leaves the item as the missing part.
        form->backFromMachineListing("M1", "4", 0);
        QTest::keyClicks(f.find<QLineEdit>("pick_0"), "40");
        QTest::keyClicks(f.find<QLineEdit>("meter_0"), "5");
        ScreenFixture::click(f.find<QPushButton>("saveButton"));
        QTRY_VERIFY(shown("requiredMessage"));
        QTest::qWait(20); // a request would be sent now; nothing else shows that none was
        QCOMPARE(f.fake->count("addDailyCostingMultiple"), 0);
    }

    void onlyTheFormDatesTotalsApplyAndWhole()
    {
        // Removes the answer set in init, so the opening request gets the figure queued on the
        // next line.
        f.fake->clearScripts();
        f.fake->script("users", "getCostingTotals", FakeReply::json(totals("1000")));
        auto *form = openCreate();
        QTRY_COMPARE(text("perDayExpense"), QString("1000.00"));
        // Two picks: the reply to the first arrives last and is dropped.
        f.fake->script("users", "getCostingTotals", FakeReply::json(totals("300")).after(200));
        f.fake->script("users", "getCostingTotals", FakeReply::json(totals("700")));
        // Two dates in a row without processing events between them. The first request is answered
        // with 300 after a delay and the second with 700 at once, so the replies come back in
        // reverse order.
        form->setDate(QDate(2026, 3, 1));
        form->setDate(QDate(2026, 3, 2));
        // The opening request counts as the first, so the two dates make three.
        QVERIFY(f.fake->waitForRequest("getCostingTotals", 3));
        QCOMPARE(f.fake->last("getCostingTotals").value("strDate"), QString("2026-03-02"));
        QTRY_COMPARE(text("perDayExpense"), QString("700.00"));
        // The pending state ends with the reply for the current date; it does not wait for the
        // older one.
        QTRY_VERIFY(!form->totalsPending());
        QTest::qWait(300); // the older answer would arrive by now; it must not replace the figure
        QCOMPARE(text("perDayExpense"), QString("700.00"));
        // A reply with an unreadable figure changes none.
        f.fake->script("users", "getCostingTotals", FakeReply::json(totals("900", "")));
        form->setDate(QDate(2026, 3, 3));
        QTRY_VERIFY(!form->totalsPending());
        // The reply holds a readable 900 for this figure but an empty text for the other. Taking
        // over 900 alone would mix two dates, so the reply is dropped whole and both old figures
        // stay.
        QCOMPARE(text("perDayExpense"), QString("700.00"));
        QCOMPARE(text("perDayExpenseTillNow"), QString("500.00"));
    }

    // An edit works out its own row and the day's figures; they equal the figures of every row
    // worked out from scratch.
    void editedRowAndDayFigures_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("keys"); // '<' is a backspace
        QTest::addColumn<bool>("removeLastFirst");
        // Typed after the existing digits, so the pick of 40 becomes 405.
        QTest::newRow("first row's pick") << "pick_0"
                                          << "5" << false;
        // Row 3 starts with meter 4, which becomes 42 and then 427; the figures have to follow
        // both keys.
        QTest::newRow("middle row's meter") << "meter_3"
                                            << "27" << false;
        // Two backspaces erase both digits of 40 and leave the pick empty, so the row's share has
        // to come out of the day again.
        QTest::newRow("last row's pick cleared") << "pick_5"
                                                 << "<<" << false;
        // The meter passes through an empty text: 3, nothing, then 9. The row's total goes from
        // 120 to 360.
        QTest::newRow("meter cleared, then given again") << "meter_2"
                                                         << "<9" << false;
        // Row 5 and its 240 leave the day first, then row 4's meter goes from 5 to 51. The day
        // becomes 400 for rows 0 to 3 plus 40 x 51 = 2040, together 2440.
        QTest::newRow("after the last row is removed") << "meter_4"
                                                       << "1" << true;
    }
    void editedRowAndDayFigures()
    {
        QFETCH(QString, input);
        QFETCH(QString, keys);
        QFETCH(bool, removeLastFirst);
        auto *form = openCreate();
        // The second totals (of the date picked) are the ones without picks.
        QVERIFY(f.fake->waitForRequest("getCostingTotals"));
        form->setDate(QDate::currentDate().addDays(-1));
        QVERIFY(f.fake->waitForRequest("getCostingTotals", 2));
        QTRY_VERIFY(!form->totalsPending());
        form->addItemsList(silk());
        // Added after the item was picked, so each of these rows starts with the item's pick of
        // 40.
        for (int i = 1; i < 6; ++i)
            form->addMoreFunction();
        for (int i = 0; i < 6; ++i)
            QTest::keyClicks(f.find<QLineEdit>(QStringLiteral("meter_%1").arg(i)), QString::number(i + 1));
        QCOMPARE(text("perDayPickTotal"), QString("840")); // 40 x (1 + ... + 6)
        if (removeLastFirst)
            form->removeLast();
        auto *edit = f.find<QLineEdit>(input);
        QVERIFY(edit);
        edit->setFocus();
        // Puts the cursor behind the last character without selecting, so keys append and
        // backspaces erase from the end.
        edit->end(false);
        // One key at a time, because each is an edit of its own and the displayed figures are
        // updated from the state the previous one left.
        for (const QChar c : keys) {
            if (c == u'<')
                QTest::keyClick(edit, Qt::Key_Backspace);
            else
                QTest::keyClicks(edit, QString(c));
        }

        namespace A = DailyCostingArithmetic;
        namespace N = core::NumberText;
        const QList<CostingRow> &rows = form->rows();
        for (int i = 0; i < rows.size(); ++i)
            QCOMPARE(text(QStringLiteral("totalPick_%1").arg(i)), N::toShortest(A::rowTotalPick(rows.at(i), false)));
        // Works the day out again from the form's rows and totals. Any drift in what the form
        // carries along from edit to edit shows as a difference from these figures.
        const A::DayFigures day = A::dayFigures(rows, false, form->totals(), false);
        QCOMPARE(text("perDayPickTotal"), N::toFixed(day.dayPickTotal, 0));
        // The figures per pick come from a division and go through finiteText, which replaces a
        // result that is not finite.
        QCOMPARE(text("perPickExpense"), A::finiteText(day.perPickExpense));
        QCOMPARE(text("totalPick"), N::toFixed(day.totalPick, 0));
        QCOMPARE(text("perPickExpenseAvg"), A::finiteText(day.perPickExpenseAvg));
        // The same sum as perDayPickTotal, shown in another place with one decimal instead of
        // none.
        QCOMPARE(text("totalAmount"), N::toFixed(day.dayPickTotal, 1));
        // Makes sure that the edit counted at all. Had the keys not reached the field, the form
        // would still agree with its own unchanged rows and the checks above would pass.
        QVERIFY(text("perDayPickTotal") != QString("840"));
    }

    void pendingMeterWarningIsPerRow()
    {
        // Two machines with different limits: the first has a beam and 150 pending, the second has
        // no beam and only 10 pending.
        f.fake->script("users", "getMachineMeterProductionData",
                       FakeReply::json({{"status", 1}, {"pendingMeterProduction", "150"}, {"isBhidan", "1"}}));
        f.fake->script("users", "getMachineMeterProductionData",
                       FakeReply::json({{"status", 1}, {"pendingMeterProduction", "10"}, {"isBhidan", "0"}}));
        auto *form = openCreate();
        form->addItemsList(silk());
        form->addMoreFunction();
        form->backFromMachineListing("M1", "4", 0);
        // The first request has to be out before the second machine is picked, so that each
        // scripted reply goes to the row it is meant for.
        QVERIFY(f.fake->waitForRequest("getMachineMeterProductionData"));
        form->backFromMachineListing("M2", "5", 1);
        QVERIFY(f.fake->waitForRequest("getMachineMeterProductionData", 2));
        QTRY_COMPARE(form->rows().at(1).isBhidan, QString("0"));
        // The second reply must not overwrite what the first row learned about its own machine.
        QCOMPARE(form->rows().at(0).pendingMeterProduction, QString("150"));
        // Row 1's machine has no beam: 151 there raises nothing; on row 0 it does.
        QTest::keyClicks(f.find<QLineEdit>("meter_1"), "151");
        QTest::qWait(20); // the warning would open now; nothing else shows that none did
        QVERIFY(!f.nav->findChild<QWidget *>("pendingMeterWarning"));
        // Exactly 150 is still within the limit; only a value above it asks.
        QTest::keyClicks(f.find<QLineEdit>("meter_0"), "150");
        QTest::qWait(20); // the warning would open now; nothing else shows that none did
        QVERIFY(!f.nav->findChild<QWidget *>("pendingMeterWarning"));
        // Appended to 150, which makes 1501 and exceeds the limit.
        QTest::keyClicks(f.find<QLineEdit>("meter_0"), "1");
        QTRY_VERIFY(f.nav->findChild<QWidget *>("pendingMeterWarning"));
        auto *warning = f.nav->findChild<QWidget *>("pendingMeterWarning");
        QCOMPARE(warning->findChild<QLabel *>("title")->text(), QString("Exceeding Pending Meter Production"));
        QCOMPARE(warning->findChild<QLabel *>("alertText")->text(),
                 QString("You are trying to enter more than the pending meter production (150). Proceed?"));
        // The first button accepts the value: the warning closes and 1501 stays in the row.
        ScreenFixture::click(f.nav->findChild<QPushButton *>("alertButton_0"));
        QTRY_VERIFY(!f.nav->findChild<QWidget *>("pendingMeterWarning"));
        QCOMPARE(form->rows().at(0).meterProduction, QString("1501"));
    }

    void serialNumberDialogChecksTheFormThenTheService()
    {
        auto *form = openCreate();
        // The two rows now hold R-120 and R-121. The second one is there to collide with the first
        // number tried below.
        form->addItemsList(silk());
        form->addMoreFunction();
        // Both replies have status 1, so the form has to tell a used number from a free one by the
        // message.
        f.fake->script("users", "checkItemSerialNoAlreadyInUsed",
                       FakeReply::json({{"status", 1}, {"message", "This serial number is already used."}}));
        f.fake->script("users", "checkItemSerialNoAlreadyInUsed",
                       FakeReply::json({{"status", 1}, {"message", "This serial number is available for use."}}));
        form->openSerialDialog(0);
        QTRY_VERIFY(f.nav->findChild<QLineEdit *>("serialNumberField"));
        // The prefix is shown beside the field and cannot be typed over; the field holds the
        // number without its leading zeros.
        QCOMPARE(f.nav->findChild<QLabel *>("serialPrefix")->text(), QString("R-"));
        auto *field = f.nav->findChild<QLineEdit *>("serialNumberField");
        QCOMPARE(field->text(), QString("120"));
        // The field counts its characters against its limit of 10.
        QCOMPARE(f.nav->findChild<QLabel *>("serialCounter")->text(), QString("3/10"));
        // The number of row 1. The form finds the clash itself and shows a message without asking
        // the service.
        field->setText("121");
        QCOMPARE(f.nav->findChild<QLabel *>("serialCounter")->text(), QString("3/10"));
        field->setText("1");
        QCOMPARE(f.nav->findChild<QLabel *>("serialCounter")->text(), QString("1/10"));
        field->setText("121");
        ScreenFixture::click(f.nav->findChild<QPushButton *>("serialUpdate"));
        QTest::qWait(30); // a request would be sent now; nothing else shows that none was
        QCOMPARE(f.fake->count("checkItemSerialNoAlreadyInUsed"), 0); // another row holds it
        // The message is the topmost route. It has to go before the dialog below it can be used
        // again.
        core::Navigator::of(form)->pop();                             // the message
        field->setText("20");
        ScreenFixture::click(f.nav->findChild<QPushButton *>("serialUpdate"));
        QVERIFY(f.fake->waitForRequest("checkItemSerialNoAlreadyInUsed"));
        // The service gets the bare number; the prefix is not part of the request.
        QCOMPARE(f.fake->last("checkItemSerialNoAlreadyInUsed").value("serial_number"), QString("20"));
        QCOMPARE(f.fake->last("checkItemSerialNoAlreadyInUsed").value("item_id"), QString("7"));
        QTest::qWait(50); // the answer is in; nothing else shows that the row kept its number
        // The first reply says that the number is in use, so the row keeps its old one.
        QCOMPARE(form->rows().at(0).serialNo, QString("R-120"));
        core::Navigator::of(form)->pop(); // the message; the dialog stays
        QVERIFY(f.nav->findChild<QLineEdit *>("serialNumberField"));
        // The same 20 is tried again and now gets the second reply, which says that it is free.
        ScreenFixture::click(f.nav->findChild<QPushButton *>("serialUpdate"));
        QVERIFY(f.fake->waitForRequest("checkItemSerialNoAlreadyInUsed", 2));
        // An accepted number is stored with the prefix put back in front, and the dialog closes.
        QTRY_COMPARE(form->rows().at(0).serialNo, QString("R-20"));
        QTRY_VERIFY(!f.nav->findChild<QLineEdit *>("serialNumberField"));
    }

    // The labour picker is opened by name and closes with {labourId, fullName, salary}; the chosen
    // labour is shown and saved with the day, and a picker closed without a choice keeps it.
    void labourPickedByNameIsShownAndSent()
    {
        // The form finds the picker by this registered name, so a plain button that closes with a
        // result is all the picker this test needs.
        core::ScreenRegistry::add(QStringLiteral("LaboursListingForPaymentTrack"), []() {
            auto *picker = new QPushButton(QStringLiteral("Ramesh"));
            picker->setObjectName(QStringLiteral("standInPicker"));
            QObject::connect(picker, &QPushButton::clicked, picker, [picker] {
                // Closing with a map hands the result to whoever opened the route. The form shows
                // fullName and sends labourId.
                core::Navigator::of(picker)->close(
                    picker, QVariantMap{{"labourId", "31"}, {"fullName", "Ramesh"}, {"salary", "12000"}});
            });
            return static_cast<QWidget *>(picker);
        });
        f.fake->reply("users", "addDailyCostingMultiple", QJsonObject{{"status", 1}});
        auto *form = openCreate();
        QTRY_VERIFY(!form->totalsPending());
        QCOMPARE(text("labourBox"), QString("Select Labour"));
        ScreenFixture::click(f.find<QWidget>("labourBox"));
        QTRY_VERIFY(f.find<QPushButton>("standInPicker"));
        ScreenFixture::click(f.find<QPushButton>("standInPicker"));
        QTRY_COMPARE(text("labourBox"), QString("Ramesh"));
        QTRY_VERIFY(!f.find<QPushButton>("standInPicker"));
        testsupport::waitPastDoubleTap(); // the box takes single taps
        ScreenFixture::click(f.find<QWidget>("labourBox"));
        // The form and the picker above it. Waiting for the depth makes sure that the pop below
        // removes the picker and not the form.
        QTRY_COMPARE(f.nav->depth(), 2);
        // Leaves the picker without a result, which must not clear the earlier choice.
        f.nav->pop(); // back without a choice
        QTRY_VERIFY(!f.find<QPushButton>("standInPicker"));
        QCOMPARE(text("labourBox"), QString("Ramesh"));
        form->addItemsList(silk());
        form->backFromMachineListing("M1", "4", 0);
        QTest::keyClicks(f.find<QLineEdit>("pick_0"), "10");
        QTest::keyClicks(f.find<QLineEdit>("meter_0"), "5");
        QTest::keyClicks(f.find<QLineEdit>("rateField"), "2.5");
        ScreenFixture::click(f.find<QPushButton>("saveButton"));
        QVERIFY(f.fake->waitForRequest("addDailyCostingMultiple"));
        // The id comes from the first visit to the picker, so it also survived the second one.
        QCOMPARE(f.fake->last("addDailyCostingMultiple").value("labour_id"), QString("31"));
    }

    void rapierRowsSendFifteenKeys()
    {
        // Set before the form is built, since the id decides which cells the rows have.
        core::AppPreferences::setKhataId("3");
        f.fake->reply("users", "addDailyCostingMultiple", QJsonObject{{"status", 1}});
        auto *form = openCreate();
        QTRY_VERIFY(!form->totalsPending());
        QCOMPARE(text("columnTitle_3"), QString("Waste"));
        form->addItemsList(silk());
        form->backFromMachineListing("M1", "4", 0);
        QTest::keyClicks(f.find<QLineEdit>("saree_0"), "10");
        QTest::keyClicks(f.find<QLineEdit>("wastage_0"), "3");
        // The cut comes from the item, 5.5 here, and cannot be typed.
        QVERIFY(f.find<QLineEdit>("cut_0")->isReadOnly());
        QCOMPARE(text("totalPick_0"), QString("1540.0")); // (10 - 3) x 5.5 x 40
        ScreenFixture::click(f.find<QPushButton>("saveButton"));
        QVERIFY(f.fake->waitForRequest("addDailyCostingMultiple"));
        const QJsonObject item =
            QJsonDocument::fromJson(f.fake->last("addDailyCostingMultiple").value("jsonData").toUtf8())
                .object()
                .value("items")
                .toArray()
                .at(0)
                .toObject();
        // The count guards the row's shape in this layout: a key added to or lost from the row
        // fails here.
        QCOMPARE(item.size(), 15);
        // No meter was typed. It is worked out as (10 - 3) x 5.5 = 38.5, and the total pick above
        // is this figure times 40.
        QCOMPARE(item.value("meterProduction").toString(), QString("38.5"));
    }

    // ---- edit form ----

    // The edit form's date box opens the calendar; its item box takes no taps.
    void editFormPicksTheDateButNotTheItem()
    {
        f.fake->reply("users", "getDailyCostingDetails", QJsonObject{{"status", 1}, {"arrData", QJsonArray{}}});
        // The form is given the day's date, the user's rights and the item id, which together
        // identify the saved day to load.
        auto *form = new EditMultipleCostingActivity({"2026-12-05", testsupport::rights("0"), "7"});
        f.nav->push(form);
        QVERIFY(f.fake->waitForRequest("getDailyCostingDetails"));
        // Taken before the tap, so the check does not depend on how many routes the fixture starts
        // with.
        const int depth = f.nav->depth();
        ScreenFixture::click(f.find<QWidget>("itemBox"));
        QTest::qWait(50); // a picker would open now; nothing else shows that none did
        QCOMPARE(f.nav->depth(), depth);
        ScreenFixture::click(f.find<QPushButton>("dateBox"));
        QTRY_VERIFY(f.nav->findChild<core::ui::DatePickerDialog *>());
    }

    // A saved day changes only by deleting its rows: the serial number and machine cells take no
    // taps, a serial dialog or machine pick that reaches the form changes nothing and asks nothing,
    // and opening asks for the day's rows and totals only.
    void editFormRowCellsAreInert()
    {
        QJsonObject o = machineRow("2026-12-05", "40", "5");
        // The id marks the row as saved; a row of the listing has none.
        o.insert("dailyCostingId", "11");
        o.insert("item_id", "7");
        f.fake->reply("users", "getDailyCostingDetails", QJsonObject{{"status", 1}, {"arrData", QJsonArray{o}}});
        auto *form = new EditMultipleCostingActivity({"2026-12-05", testsupport::rights("0"), "7"});
        f.nav->push(form);
        QTRY_COMPARE(form->rows().size(), 1);
        QTRY_VERIFY(f.find<QWidget>("serial_0"));
        const int depth = f.nav->depth();
        ScreenFixture::click(f.find<QWidget>("serial_0"));
        ScreenFixture::click(f.find<QWidget>("machine_0"));
        QTest::qWait(50); // a route would open now; nothing else shows that none did
        QCOMPARE(f.nav->depth(), depth);
        QVERIFY(!f.nav->findChild<QWidget *>("serialDialog"));
        // Called directly, past the cells that take no taps, to show that the form itself refuses
        // the change.
        form->openSerialDialog(0);
        form->backFromMachineListing("M9", "9", 0);
        QTest::qWait(50); // the dialog would open now; nothing else shows that none did
        QVERIFY(!f.nav->findChild<QWidget *>("serialDialog"));
        QCOMPARE(form->rows().at(0).machineName, QString("M1"));
        // The saved prefix and number are joined on loading, "AB" and "12".
        QCOMPARE(form->rows().at(0).serialNo, QString("AB12"));
        // A machine pick on the create form asks for the pending meter production and a new serial
        // number asks for a check. Neither request may leave the edit form.
        QCOMPARE(f.fake->count("getMachineMeterProductionData"), 0);
        QCOMPARE(f.fake->count("checkItemSerialNoAlreadyInUsed"), 0);
        QCOMPARE(f.fake->count("getItemNames"), 0);
        // One request each for the rows and the totals, both from opening; the ignored calls above
        // caused no reload.
        QCOMPARE(f.fake->count("getDailyCostingDetails"), 1);
        QCOMPARE(f.fake->count("getCostingTotals"), 1);
        // A drag that starts on an inert cell still reveals the row's Delete.
        QWidget *serial = f.find<QWidget>("serial_0");
        const QPoint at(serial->width() / 2, serial->height() / 2);
        const QPoint g = serial->mapToGlobal(at);
        // Sends a mouse event straight to the cell. The local position stays at the press point
        // and only the global one moves, so the swipe has to follow the global position.
        auto send = [serial, at](QEvent::Type type, const QPoint &global, Qt::MouseButton button,
                                 Qt::MouseButtons held) {
            QMouseEvent e(type, at, global, button, held, Qt::NoModifier);
            QApplication::sendEvent(serial, &e);
        };
        send(QEvent::MouseButtonPress, g, Qt::LeftButton, Qt::LeftButton);
        // Ten moves of 30 px to the left, 300 px in all, so the swipe sees a continuous drag and
        // not one jump.
        for (int step = 1; step <= 10; ++step)
            send(QEvent::MouseMove, g - QPoint(30 * step, 0), Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, g - QPoint(300, 0), Qt::LeftButton, Qt::NoButton);
        // The cell ignores taps but must not swallow the drag, or a saved row could not be deleted
        // from there.
        QVERIFY(f.find<core::ui::SwipeActionRow>("swipeRow_0")->isRevealed());
    }

    // The cells of every row stand under their column titles (within 2 px), however long the names
    // in them: the longest sample machine name is cut with an ellipsis in its cell, on two lines on
    // the create form and on one on the edit form, and the cell keeps its column's share.
    void rowCellsStandUnderTheirTitles_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("khata");
        QTest::addColumn<int>("width");
        // Two widths, two khata ids and two forms make eight rows, since the layouts have
        // different columns and share out the width differently.
        for (const int width : {1280, 1000}) {
            for (const char *khata : {"3", "1"}) {
                QTest::addRow("create form, khata %s, %d px", khata, width) << false << QString(khata) << width;
                QTest::addRow("edit form, khata %s, %d px", khata, width) << true << QString(khata) << width;
            }
        }
    }
    void rowCellsStandUnderTheirTitles()
    {
        QFETCH(bool, edit);
        QFETCH(QString, khata);
        QFETCH(int, width);
        const QString longest = "Dornier Rapier M-03 with a Jacquard Head, Hall B, Row 2, North Bay";
        core::AppPreferences::setKhataId(khata);
        // Window and navigator are sized before the form is pushed, so it is laid out at the
        // tested width from the start.
        f.window->resize(width, 800);
        f.nav->resize(width, 800);
        // On the create form a machine pick asks for this. The answer reports no beam, so no
        // warning can cover the form.
        f.fake->reply("users", "getMachineMeterProductionData",
                      QJsonObject{{"status", 1}, {"pendingMeterProduction", "0"}, {"isBhidan", "0"}});
        if (edit) {
            QJsonArray rows;
            for (const QString &machine : {longest, QString("M1")}) {
                QJsonObject o = machineRow("2026-12-05", "40", "5");
                // The array grows by one each time round, which gives the rows the ids 11 and 12.
                o.insert("dailyCostingId", QString::number(11 + rows.size()));
                o.insert("item_id", "7");
                // Replaces the machine that machineRow has set; the long name goes to row 0 and
                // the short one to row 1.
                o.insert("machine_no", machine);
                o.insert("item_prefix", "<B>");
                rows.append(o);
            }
            f.fake->reply("users", "getDailyCostingDetails", QJsonObject{{"status", 1}, {"arrData", rows}});
            auto *form = new EditMultipleCostingActivity({"2026-12-05", testsupport::rights("0"), "7"});
            f.nav->push(form);
            QTRY_COMPARE(form->rows().size(), 2);
        } else {
            auto *form = openCreate();
            form->addItemsList(silk());
            // The long name is set on the first row before the second exists, so the new row is
            // laid out beside an already crowded one.
            form->backFromMachineListing(longest, "13", 0);
            form->addMoreFunction();
            form->backFromMachineListing("M1", "4", 1);
            QTRY_COMPARE(form->rows().size(), 2);
        }
        QTRY_VERIFY(f.find<QWidget>("machine_1"));
        // Each row's cells, left to right, against the titles.
        const auto misplaced = [this] {
            QStringList out;
            QWidget *header = f.find<QWidget>("rowHeader");
            if (!header)
                return QStringList{"no header"};
            QList<QRect> titles;
            // Titles are numbered from 0 without gaps, and the loop ends at the first number that
            // has no widget. Their positions are taken relative to the navigator, as those of the
            // cells are, so the two can be compared.
            for (int i = 0; QWidget *t = f.find<QWidget>(QStringLiteral("columnTitle_%1").arg(i)); ++i)
                titles << QRect(t->mapTo(f.nav, QPoint(0, 0)), t->size());
            for (int r = 0; r < 2; ++r) {
                // The serial cell's parent is the row, and the row's visible direct children are
                // its cells.
                QWidget *row = f.find<QWidget>(QStringLiteral("serial_%1").arg(r))->parentWidget();
                QList<QRect> cells;
                for (QWidget *c : row->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                    if (c->isVisibleTo(row))
                        cells << QRect(c->mapTo(f.nav, QPoint(0, 0)), c->size());
                // Children come in the order they were added, not in the order they stand, so they
                // are sorted from left to right before they are paired with the titles.
                std::sort(cells.begin(), cells.end(), [](const QRect &a, const QRect &b) { return a.x() < b.x(); });
                // With differing counts the pairs would be meaningless, so only the counts are
                // reported and the row is skipped.
                if (cells.size() != titles.size()) {
                    out << QStringLiteral("row %1 has %2 cells under %3 titles")
                               .arg(r)
                               .arg(cells.size())
                               .arg(titles.size());
                    continue;
                }
                for (int c = 0; c < cells.size(); ++c) {
                    // Both edges may be off by up to 2 px, which leaves room for rounding when the
                    // width is shared among the columns.
                    if (std::abs(cells.at(c).left() - titles.at(c).left()) > 2 ||
                        std::abs(cells.at(c).right() - titles.at(c).right()) > 2)
                        out << QStringLiteral("row %1, cell %2 stands at %3..%4, its title at %5..%6")
                                   .arg(r)
                                   .arg(c)
                                   .arg(cells.at(c).left())
                                   .arg(cells.at(c).right())
                                   .arg(titles.at(c).left())
                                   .arg(titles.at(c).right());
                }
            }
            return out;
        };
        // Retried until the list is empty; on a timeout the failure names the misplaced cells.
        QTRY_COMPARE(misplaced(), QStringList());
        // The long name is cut within its lines; the short one stands whole.
        QWidget *cut = f.find<QWidget>("machine_0");
        // The property gives the text as drawn, after cutting, and not the full name.
        const QString shown = cut->property("text").toString();
        QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
        // Lines are separated by a line break, so their number is the breaks plus one: two on the
        // create form, one on the edit form.
        QCOMPARE(int(shown.count(u'\n')) + 1, edit ? 1 : 2);
        QCOMPARE(f.find<QWidget>("machine_1")->property("text").toString(), QString("M1"));
    }

    // The edit form draws its saved values in the ink of a value, not in the grey of a control
    // that cannot be used: the serial number, the machine, the item and the labour.
    void editFormDrawsSavedValuesInInk_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::newRow("serial number") << "serial_0";
        QTest::newRow("machine") << "machine_0";
        QTest::newRow("item") << "itemBox";
        QTest::newRow("labour") << "labourBox";
    }
    void editFormDrawsSavedValuesInInk()
    {
        QFETCH(QString, cell);
        QJsonObject o = machineRow("2026-12-05", "40", "5");
        o.insert("dailyCostingId", "11");
        o.insert("item_id", "7");
        // The labour box needs a saved name, or it would show its prompt instead of a value.
        o.insert("labour_name", "Ramesh");
        f.fake->reply("users", "getDailyCostingDetails", QJsonObject{{"status", 1}, {"arrData", QJsonArray{o}}});
        auto *form = new EditMultipleCostingActivity({"2026-12-05", testsupport::rights("0"), "7"});
        f.nav->push(form);
        QTRY_COMPARE(form->rows().size(), 1);
        // The box shows the name once the row has been read, so the picture is taken after the
        // values are in place.
        QTRY_COMPARE(text("labourBox"), QString("Ramesh"));
        QWidget *w = f.find<QWidget>(cell);
        QVERIFY(w);
        // The darkest pixel inside the cell's border is its text's.
        const QImage image = w->grab().toImage();
        QColor darkest(Qt::white);
        // Two pixels are left out on each side, so a dark border is not taken for text.
        for (int y = 2; y < image.height() - 2; ++y)
            for (int x = 2; x < image.width() - 2; ++x)
                if (qGray(image.pixel(x, y)) < qGray(darkest.rgb()))
                    darkest = image.pixelColor(x, y);
        // The sum of the differences in red, green and blue.
        const auto distance = [&darkest](const QColor &c) {
            return std::abs(darkest.red() - c.red()) + std::abs(darkest.green() - c.green()) +
                std::abs(darkest.blue() - c.blue());
        };
        const QColor ink = core::ui::colour(core::ui::Colour::Ink);
        const QColor grey = core::ui::colour(core::ui::Colour::Disabled);
        // Smoothed letters may not contain the exact ink colour, so the test asks which of the two
        // colours the darkest pixel is nearer to, and not for equality.
        QVERIFY2(distance(ink) < distance(grey),
                 qPrintable(
                     QStringLiteral("drawn in %1; ink %2, disabled %3").arg(darkest.name(), ink.name(), grey.name())));
    }

    // A day without picks makes the per-pick figures not finite: they are sent as "0", never as
    // "Infinity" or "NaN", in the request as in its rows.
    void aDayWithoutPicksSendsZeroPerPick()
    {
        QJsonObject noPicks = totals();
        // Replaces the default 20, so the picks from the service add nothing to those of the form.
        noPicks.insert("totalPick", "0");
        f.fake->script("users", "getCostingTotals", FakeReply::json(noPicks));
        f.fake->reply("users", "addDailyCostingMultiple", QJsonObject{{"status", 1}});
        auto *form = openCreate();
        // The second totals (of the date picked) are the ones without picks.
        QVERIFY(f.fake->waitForRequest("getCostingTotals"));
        form->setDate(QDate::currentDate().addDays(-1));
        QVERIFY(f.fake->waitForRequest("getCostingTotals", 2));
        QTRY_VERIFY(!form->totalsPending());
        form->addItemsList(silk());
        form->backFromMachineListing("M1", "4", 0);
        // A typed 0 counts as given, so the form can be saved, yet 40 x 0 leaves the day without
        // picks.
        QTest::keyClicks(f.find<QLineEdit>("meter_0"), "0");
        ScreenFixture::click(f.find<QPushButton>("saveButton"));
        QVERIFY(f.fake->waitForRequest("addDailyCostingMultiple"));
        const auto r = f.fake->last("addDailyCostingMultiple");
        QCOMPARE(r.value("per_day_pick_total"), QString("0.0"));
        // An expense divided by zero picks is not a finite number, and such a figure is sent as a
        // plain "0" without decimals. The pick totals are real zeros and keep their "0.0".
        QCOMPARE(r.value("per_pick_expense"), QString("0"));
        QCOMPARE(r.value("total_pick_avg"), QString("0.0"));
        QCOMPARE(r.value("per_pick_expense_avg"), QString("0"));
        const QJsonObject row =
            QJsonDocument::fromJson(r.value("jsonData").toUtf8()).object().value("items").toArray().at(0).toObject();
        // Each row carries the two per-pick figures as well, and the same replacement has to
        // happen there.
        QCOMPARE(row.value("perPickExpense").toString(), QString("0"));
        QCOMPARE(row.value("perPickExpenseAvg").toString(), QString("0"));
    }

    void editFormDimsSoldRowsAndDeletesSavedOnes()
    {
        // Builds a saved row whose id also serves as machine number and serial number, so the two
        // rows are easy to tell apart.
        auto saved = [](const QString &id, const QString &sold) {
            QJsonObject o = machineRow("2026-12-05", "40", "5");
            o.insert("dailyCostingId", id);
            o.insert("machine_no", QString("M" + id));
            o.insert("item_id", "7");
            o.insert("serial_number", id);
            o.insert("sold", sold);
            o.insert("labour_name", "Ramesh");
            o.insert("labour_rates", "2.5");
            return o;
        };
        f.fake->reply("users", "getDailyCostingDetails",
                      QJsonObject{{"status", 1},
                                  {"arrData", QJsonArray{QJsonValue(saved("11", "0")), QJsonValue(saved("12", "1"))}}});
        f.fake->reply("users", "deleteDailyCosting", QJsonObject{{"status", 1}});
        auto *form = new EditMultipleCostingActivity({"2026-12-05", testsupport::rights("0"), "7"});
        f.nav->push(form);
        QTRY_COMPARE(form->rows().size(), 2);
        QTRY_VERIFY(f.nav->findChild<QWidget *>("choiceAlert")); // the sold items notice
        QCOMPARE(f.nav->findChild<QWidget *>("choiceAlert")->findChild<QLabel *>("title")->text(),
                 QString("Sold Items Notice"));
        QCOMPARE(f.nav->findChild<QLabel *>("alertText")->text(),
                 QString("Some items in this list have been sold. These items are grayed out and cannot be modified."));
        // The notice lies over the form. It has to be closed before the hit test below, which
        // would otherwise find the notice.
        ScreenFixture::click(f.nav->findChild<QPushButton *>("alertButton_0"));
        QWidget *sold = f.find<QWidget>("soldRow_1");
        QVERIFY(sold);
        // No press reaches a cell of the sold row.
        QWidget *serial = f.find<QWidget>("serial_1");
        QTRY_VERIFY(serial->isVisible());
        // Asks the navigator which widget lies under the centre of the cell, as a real press
        // would. Qt passes over widgets that are transparent for the mouse, so the answer must be
        // neither the sold row nor anything inside it.
        const QWidget *hit = f.nav->childAt(f.nav->mapFromGlobal(serial->mapToGlobal(serial->rect().center())));
        QVERIFY(hit != sold && !sold->isAncestorOf(hit));
        // The unsold row cannot be edited either; it differs from the sold one in that it can
        // still be swiped and deleted.
        QVERIFY(f.find<QLineEdit>("pick_0")->isReadOnly());
        // The edit form has no save button at all, whereas its add button may exist as long as it
        // is hidden.
        QVERIFY(!f.find<QWidget>("saveButton"));
        QVERIFY(!shown("addMore"));
        QCOMPARE(text("labourBox"), QString("Ramesh"));
        // This total is the expense up to now, 500 in the totals reply, and not the 1000 of the
        // whole day.
        QCOMPARE(text("totalExpense"), QString("500.00"));
        // The totals are asked for the opened day and not for today.
        QCOMPARE(f.fake->last("getCostingTotals").value("strDate"), QString("2026-12-05"));
        auto *swipe = f.find<core::ui::SwipeActionRow>("swipeRow_0");
        QVERIFY(swipe);
        // Runs the row's swipe action, which first opens a confirmation instead of deleting.
        swipe->trigger();
        QTRY_VERIFY(f.nav->findChild<core::ui::ConfirmationDialog *>());
        // Deletes by calling the form directly with the row's id; the dialog's own button is not
        // pressed here.
        form->deleteRecord("11");
        QVERIFY(f.fake->waitForRequest("deleteDailyCosting"));
        QCOMPARE(f.fake->last("deleteDailyCosting").value("dailyCostingId"), QString("11"));
        // After a successful delete the rows and the totals are both loaded again, since the
        // remaining figures depend on the row that went.
        QVERIFY(f.fake->waitForRequest("getDailyCostingDetails", 2));
        QVERIFY(f.fake->waitForRequest("getCostingTotals", 2));
    }

    // The edit form changes a day only by deleting rows: with the edit right or without, it shows
    // no SAVE, "Add More" or "Remove Last", also while its last row is incomplete.
    void editFormOffersNoSaveNorRowActions_data()
    {
        QTest::addColumn<QString>("editPermission");
        // In the rights "0" allows and "1" denies.
        QTest::newRow("edit allowed") << "0";
        QTest::newRow("edit denied") << "1";
    }
    void editFormOffersNoSaveNorRowActions()
    {
        QFETCH(QString, editPermission);
        QJsonObject complete = machineRow("2026-12-05", "40", "5");
        complete.insert("dailyCostingId", "11");
        // The empty meter makes the last row incomplete, a state in which the edit form must still
        // offer no row actions.
        QJsonObject incomplete = machineRow("2026-12-05", "40", "");
        incomplete.insert("dailyCostingId", "12");
        f.fake->reply("users", "getDailyCostingDetails",
                      QJsonObject{{"status", 1}, {"arrData", QJsonArray{complete, incomplete}}});
        auto *form = new EditMultipleCostingActivity({"2026-12-05", testsupport::rights(editPermission), "7"});
        f.nav->push(form);
        QTRY_COMPARE(form->rows().size(), 2);
        // The rows' widgets have to exist before their absent buttons mean anything.
        QTRY_VERIFY(f.find<QWidget>("serial_1"));
        QVERIFY(!f.find<QWidget>("saveButton"));
        QVERIFY(!shown("addMore"));
        QVERIFY(!shown("removeLast"));
    }

    // The rapier rows' hints: the edit form has its own for the saree and cut cells.
    void rapierHintsPerForm()
    {
        core::AppPreferences::setKhataId("3");
        auto *create = openCreate();
        create->addItemsList(silk());
        QCOMPARE(f.find<QLineEdit>("saree_0")->placeholderText(), QString("Enter Saree"));
        QCOMPARE(f.find<QLineEdit>("cut_0")->placeholderText(), QString("Enter Cut"));
        // Closes the create form before the edit form is opened on the same navigator.
        f.nav->pop();
        QJsonObject o = machineRow("2026-12-05", "40", "5");
        o.insert("dailyCostingId", "11");
        o.insert("item_id", "7");
        f.fake->reply("users", "getDailyCostingDetails", QJsonObject{{"status", 1}, {"arrData", QJsonArray{o}}});
        auto *edit = new EditMultipleCostingActivity({"2026-12-05", testsupport::rights("0"), "7"});
        f.nav->push(edit);
        QTRY_COMPARE(edit->rows().size(), 1);
        // Both forms name their cells alike, so the search starts at the edit form and cannot find
        // a cell of the create form.
        QTRY_VERIFY(edit->findChild<QLineEdit *>("saree_0"));
        QCOMPARE(edit->findChild<QLineEdit *>("saree_0")->placeholderText(), QString("Saree.."));
        QCOMPARE(edit->findChild<QLineEdit *>("cut_0")->placeholderText(), QString("Cut.."));
    }

    // ---- filter dialog ----

    void filterDateOrder_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("accepted");
        // Three rows depend on today's date, because an empty date counts as today; the others use
        // fixed dates.
        const QString today = QDate::currentDate().toString("yyyy-MM-dd");
        const QString past = QDate::currentDate().addDays(-3).toString("yyyy-MM-dd");
        const QString future = QDate::currentDate().addDays(3).toString("yyyy-MM-dd");
        QTest::newRow("in order") << "2025-03-09"
                                  << "2025-03-10" << true;
        QTest::newRow("same day") << today << today << true;
        QTest::newRow("reversed") << "2025-03-10"
                                  << "2025-03-09" << false;
        // Today as the start and three days ago as the end is a reversed range, so it is refused.
        QTest::newRow("empty from is today, before an earlier to") << "" << past << false;
        QTest::newRow("empty to is today, after a later from") << future << "" << false;
        QTest::newRow("both empty") << ""
                                    << "" << true;
    }
    void filterDateOrder()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, accepted);
        // Stays without a value until the dialog hands a filter back, which tells a refusal apart
        // from a filter with empty fields.
        std::optional<CostingFilter> got;
        CostingFilter start;
        start.fromDate = from;
        start.toDate = to;
        // The order of two dates matters only in range mode.
        start.isSingleDate = false;
        auto *dialog = FilterDialog::open(f.nav, start, [&got](const CostingFilter &c) { got = c; });
        ScreenFixture::click(dialog->findChild<QPushButton *>("save"));
        if (accepted)
            QTRY_VERIFY(got.has_value());
        else
            QTest::qWait(20); // the filter would be handed back now; nothing else shows that it was not
        QCOMPARE(got.has_value(), accepted);
        if (got) {
            // An accepted filter comes back with both dates filled in, also where they were empty
            // at the start.
            QVERIFY(!got->fromDate.isEmpty());
            QVERIFY(!got->toDate.isEmpty());
            // The placeholder stays in the filter for display, while sentItemName turns it into
            // the empty text that the request needs.
            QCOMPARE(got->itemName, QString("Select Item Name"));
            QCOMPARE(got->sentItemName(), QString());
        }
    }

    // The title row heads the white card: the dialog title at the left, the cross at the right.
    void filterHeaderIsTheDialogTitle()
    {
        auto *dialog = FilterDialog::open(f.nav, CostingFilter{}, {});
        testsupport::titleLeftCrossRight(dialog, QStringLiteral("Filter"), QStringLiteral("close"));
    }

    void filterResetClearsAndKeepsTheMode()
    {
        std::optional<CostingFilter> got;
        CostingFilter start;
        // A date, an item and the range mode are set, so the test shows which of them the reset
        // clears and which it keeps.
        start.fromDate = "2025-03-09";
        start.itemName = "Silk";
        start.isSingleDate = false;
        auto *dialog = FilterDialog::open(f.nav, start, [&got](const CostingFilter &c) { got = c; });
        QCOMPARE(dialog->findChild<QPushButton *>("itemNameBox")->text(), QString("Silk"));
        // Reset hands the filter back by itself, without a tap on Save.
        ScreenFixture::click(dialog->findChild<QPushButton *>("reset"));
        QTRY_VERIFY(got.has_value());
        QCOMPARE(got->fromDate, QString());
        // Empty and not the placeholder, unlike the name that Save hands back when no item was
        // chosen.
        QCOMPARE(got->itemName, QString());
        QVERIFY(!got->isSingleDate);
    }

    // The machine picker has the Close bar under its list: it closes the picker and leaves the
    // filter as it was.
    void machinePickerClosesByItsCloseBar()
    {
        // An empty list is enough, since the Close bar does not depend on any rows.
        f.fake->reply("users", "getMachinNos", QJsonObject{{"status", 1}, {"arrData", QJsonArray{}}});
        auto *dialog = FilterDialog::open(f.nav, CostingFilter{}, {});
        ScreenFixture::click(dialog->findChild<QPushButton *>("machineNoBox"));
        QVERIFY(f.fake->waitForRequest("getMachinNos"));
        auto *picker = f.nav->findChild<QWidget *>("MachineNumberDialog");
        QVERIFY(picker);
        auto *close = picker->findChild<QPushButton *>("close");
        QVERIFY(close);
        QCOMPARE(close->text(), QString("Close"));
        ScreenFixture::click(close);
        QTRY_VERIFY(!f.nav->findChild<QWidget *>("MachineNumberDialog"));
        // The filter dialog is on top again, so closing the picker did not close the dialog under
        // it.
        QCOMPARE(f.nav->top(), dialog);
        QCOMPARE(dialog->choice().machineNo, QString("Select Machine No."));
    }

    void itemNamePickerSearchesAndHandsBack()
    {
        f.fake->reply(
            "users", "getItemNames",
            QJsonObject{{"status", 1}, {"arrData", QJsonArray{QJsonObject{{"itemId", "7"}, {"item_name", "Silk"}}}}});
        auto *dialog = FilterDialog::open(f.nav, CostingFilter{}, {});
        ScreenFixture::click(dialog->findChild<QPushButton *>("itemNameBox"));
        QVERIFY(f.fake->waitForRequest("getItemNames"));
        QCOMPARE(f.fake->last("getItemNames").keys(),
                 (QStringList{"option", "userId", "deviceType", "deviceId", "sessionToken", "appVersion", "company_id",
                              "searchText", "unit_id"}));
        auto *search = f.nav->findChild<QLineEdit *>("searchField");
        // The field does not take the hyphen, so "A-1" arrives as "A1" in the field and in the
        // request.
        QTest::keyClicks(search, "A-1");
        QCOMPARE(search->text(), QString("A1"));
        // The opening request had an empty search text, so this waits for the later one that
        // carries the typed text.
        QTRY_COMPARE(f.fake->last("getItemNames").value("searchText"), QString("A1"));
        QTRY_VERIFY(f.nav->findChild<QWidget *>("rowName_0"));
        // Only the name takes the tap: the empty rest of the row hands nothing back.
        auto *row = f.nav->findChild<QWidget *>("row_0");
        // Three quarters across the row at half its height, to the right of the short name.
        const QPoint beside = row->mapTo(row->window(), QPoint(row->width() * 3 / 4, row->height() / 2));
        // A drag of no length is a tap. It goes through the window, so it reaches whichever widget
        // really lies at that point and not one chosen by the test.
        testsupport::dragInWindow(row->window(), beside, QPoint(0, 0), 1);
        QCOMPARE(dialog->choice().itemName, QString("Select Item Name"));
        ScreenFixture::click(f.nav->findChild<QWidget *>("rowName_0"));
        // The name is shown in the filter dialog and the picker closes itself after the choice.
        QTRY_COMPARE(dialog->choice().itemName, QString("Silk"));
        QTRY_VERIFY(!f.nav->findChild<QWidget *>("ItemNameDialog"));
    }

    // The picker's clear icon empties the search, hides itself, asks for the whole list again at
    // once and leaves the focus in the field.
    void itemNamePickerClearAsksAgain()
    {
        f.fake->reply("users", "getItemNames", QJsonObject{{"status", 1}, {"arrData", QJsonArray{}}});
        auto *dialog = FilterDialog::open(f.nav, CostingFilter{}, {});
        ScreenFixture::click(dialog->findChild<QPushButton *>("itemNameBox"));
        QVERIFY(f.fake->waitForRequest("getItemNames"));
        auto *picker = f.nav->findChild<QWidget *>("ItemNameDialog");
        QVERIFY(picker);
        auto *search = picker->findChild<QLineEdit *>("searchField");
        QTest::keyClicks(search, "Silk");
        // Lets the typed search go out first, so the count taken below is not raised by a late
        // request.
        QTRY_COMPARE(f.fake->last("getItemNames").value("searchText"), QString("Silk"));
        auto *clear = picker->findChild<QWidget *>("searchClear");
        QTRY_VERIFY(clear->isVisibleTo(picker));
        const int before = f.fake->count("getItemNames");
        ScreenFixture::click(clear);
        // The short limit of 200 ms is the point: the clear asks at once and does not wait for
        // typing to settle.
        QVERIFY(f.fake->waitForRequest("getItemNames", before + 1, 200));
        QCOMPARE(f.fake->last("getItemNames").value("searchText"), QString());
        QCOMPARE(search->text(), QString());
        // With the field empty there is nothing left to clear, so the icon hides.
        QVERIFY(!clear->isVisibleTo(picker));
        QVERIFY(search->hasFocus());
        // Nothing else follows the clear: no second request once a search would have settled.
        QTest::qWait(testsupport::timeLimit(400));
        // Emptying the field changes its text, which could start a delayed search as typing does;
        // that would show as a second request here.
        QCOMPARE(f.fake->count("getItemNames"), before + 1);
    }

    // Save and Ctrl+S wait while the day's totals are out; once they are in, the form is sent.
    void saveWaitsForTheTotals()
    {
        auto *form = openCreate();
        // The totals from opening are in, so the pending state further down belongs to the date
        // picked by the test.
        QTRY_VERIFY(!form->totalsPending());
        form->addItemsList(silk());
        form->backFromMachineListing("M1", "4", 0);
        QTest::keyClicks(f.find<QLineEdit>("meter_0"), "5");
        // The delay holds the totals back while the save is tried by button and by shortcut.
        f.fake->script("users", "getCostingTotals", FakeReply::json(totals("300")).after(200));
        f.fake->reply("users", "addDailyCostingMultiple", QJsonObject{{"status", 1}});
        form->setDate(QDate(2026, 3, 1));
        // Pending from the moment the date changes, before any event is processed, so not even an
        // immediate save slips through with the old day's figures.
        QVERIFY(form->totalsPending());
        ScreenFixture::click(f.find<QPushButton>("saveButton"));
        ScreenFixture::ctrl(Qt::Key_S, f.find<QLineEdit>("meter_0"));
        QTest::qWait(50); // a request would be sent now; nothing else shows that none was
        QCOMPARE(f.fake->count("addDailyCostingMultiple"), 0);
        QTRY_VERIFY(!form->totalsPending());
        QTRY_COMPARE(text("perDayExpense"), QString("300.00"));
        // The form was complete all along; once the totals are in, the same tap sends it under the
        // picked date.
        ScreenFixture::click(f.find<QPushButton>("saveButton"));
        QVERIFY(f.fake->waitForRequest("addDailyCostingMultiple"));
        QCOMPARE(f.fake->last("addDailyCostingMultiple").value("daily_costing_date"), QString("2026-03-01"));
    }

    // Under a host (the dashboard) the first page shows the host's loader; a later page and a pull
    // show none.
    void laterPagesShowNoLoader()
    {
        // A host that counts how often it is asked to show its loader; requests to hide it add
        // nothing.
        struct Host : QWidget, core::UnitWarpingFormulaListingInterface
        {
            int shown = 0;
            void isLoaderShow(bool show) override { shown += show ? 1 : 0; }
        };
        QJsonArray days;
        for (int i = 0; i < 10; ++i)
            days.append(day(QDate(2026, 3, 20).addDays(-i).toString(Qt::ISODate), "1"));
        f.fake->reply("users", "getAllDailyCosting", ScreenFixture::listReply(days, allRights()));
        auto *host = new Host;
        auto *layout = new QVBoxLayout(host);
        // The host is passed as the parent, and it is the host that goes on the navigator with the
        // listing inside it.
        auto *listing = new DailyCostingActivity(QString(), host);
        layout->addWidget(listing);
        f.nav->push(host);
        QTRY_COMPARE(listing->rows().size(), 10);
        // The first page has asked for the loader exactly once; the count must stay there until
        // the end.
        QCOMPARE(host->shown, 1);
        auto *bar = f.find<QScrollArea>("pagedList")->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
        QVERIFY(f.fake->waitForRequest("getAllDailyCosting", 2));
        QCOMPARE(f.fake->last("getAllDailyCosting").value("page"), QString("1"));
        // The same ten days answer page 1 as well and are appended, so the rows double to 20.
        QTRY_COMPARE(listing->rows().size(), 20);
        listing->refreshList();
        QVERIFY(f.fake->waitForRequest("getAllDailyCosting", 3));
        QCOMPARE(f.fake->last("getAllDailyCosting").value("page"), QString("0"));
        // Back to ten rows, so the refresh replaced both pages and the reply had been handled
        // before the loader count is read.
        QTRY_COMPARE(listing->rows().size(), 10);
        QCOMPARE(host->shown, 1);
    }
};

// Starts a full widget application, which the screens need. The moc include below belongs to the
// Q_OBJECT class declared in this source file.
QTEST_MAIN(tst_DailyCostingScreens)
#include "tst_DailyCostingScreens.moc"
#include "core/nav/Navigator.h"
