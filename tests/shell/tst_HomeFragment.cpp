/*
 * Opens the home tab on a fixture navigator with a scripted service behind it, then checks the
 * requests it sends and what the replies put on screen. Most tests start from openLoaded(), script
 * a further answer, trigger a reload and wait for a request by its running number; the load sent
 * on opening is number 1. Preferences, loader and navigation state are shared by the whole
 * process, so values a test needs are stored before the tab is opened, and the navigation state is
 * reset around each test.
 */
#include "support/ScreenFixture.h"

#include "core/keyboard/NavigationStateManager.h"
#include "core/ui/pages/LoaderController.h"
#include "core/ui/pages/TutorialOverlay.h"
#include "shell/BarGraph.h"
#include "shell/HomeCarousel.h"
#include "shell/HomeFilterDialog.h"
#include "shell/HomeFragment.h"
#include "shell/HomePanels.h"
#include "shell/QuickActionsActivity.h"

#include <QApplication>
#include <QLabel>
#include <QToolButton>
#include <QWidget>

using namespace shell;
using testsupport::FakeReply;

// The home tab against the loopback service: what it sends, what a reply puts on screen, the
// filter round trip, dropped stale replies, and the guarded pages behind its tiles and shortcuts.
class tst_HomeFragment : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // A full reply with awkward values mixed in: a number among texts, "x" and "abc" where amounts
    // belong, an empty stock_other, and a second bhidan row lacking two keys. The title is a
    // parameter so that a test can tell two replies apart.
    static QJsonObject reply(const QString &title = QStringLiteral("Last six months"))
    {
        return QJsonObject{
            {"status", 1},
            {"chartTitle", title},
            {"flagNoData", "1"},
            {"arrFinal",
             QJsonArray{QJsonObject{{"totalExpensesOfCurrentMonth", "184250"},
                                    {"totalExpensesTillNow", 1500},
                                    {"totalCurrentMonthMeterProduction", "21480"},
                                    {"totalCurrentMonthTotalPick", "1632000"}}}},
            {"arrCharts",
             QJsonArray{QJsonObject{{"monthName", "November"},
                                    {"totalExpenseMonthWise", "211050"},
                                    {"totalPickChart", "171900"},
                                    {"totalMeterProduction", "24390"}},
                        QJsonObject{{"monthName", "December"},
                                    {"totalExpenseMonthWise", "184250"},
                                    {"totalPickChart", "149600"},
                                    {"totalMeterProduction", "21480"}}}},
            {"arrBeamStockReportForHome",
             QJsonArray{QJsonObject{{"item_name", "Satin"},
                                    {"stock", "2.4"},
                                    {"bp", "1.5"},
                                    {"br", "x"},
                                    {"bc", "3"},
                                    {"stock_other", ""}},
                        QJsonObject{{"item_name", "Poplin"},
                                    {"stock", "2.4"},
                                    {"bp", "1"},
                                    {"br", "2"},
                                    {"bc", "4"},
                                    {"stock_other", "1"}}}},
            {"arrReportYarnData",
             QJsonArray{
                 QJsonObject{
                     {"quality_name", "30s"}, {"cashInAmount", "7"}, {"cashOutAmount", "7"}, {"balance", "10.5"}},
                 QJsonObject{
                     {"quality_name", "40s"}, {"cashInAmount", "1"}, {"cashOutAmount", "abc"}, {"balance", "abc"}}}},
            {"arrBhidanList",
             QJsonArray{QJsonObject{{"machine", "L-4"},
                                    {"item_name", "Satin"},
                                    {"start_date", "2024-03-05 09:30:00"},
                                    {"bhidanEndDate", "2024-03-09"}},
                        QJsonObject{{"machine", "L-5"}, {"start_date", "soon"}}}},
            {"arrGreyStockData", QJsonArray{QJsonObject{{"name", "Satin"}, {"stock", "3420"}}}},
            {"totalEfficiencyAverageDay", "86.4"},
            {"totalActualEfficiencyAverageDay", "82.1"},
            {"totalEfficiencyAverageNight", "83.9"},
            {"totalActualEfficiencyAverageNight", "79.6"},
            {"totalEfficiencyAverageMonthlyDay", "86.0"},
            {"totalActualEfficiencyAverageMonthlyDay", "81.7"},
            {"totalEfficiencyAverageMonthlyNight", "84.1"},
            {"totalActualEfficiencyAverageMonthlyNight", "80.2"},
            {"strMonthName", "December"},
            {"permissionMessage", "Ask your admin"},
        };
    }

    // The khata id is stored before the tab is built because it decides which carousel pages and
    // tiles the tab gets.
    QPointer<HomeFragment> open(const QString &khata = QStringLiteral("1"))
    {
        core::AppPreferences::setKhataId(khata);
        auto *home = new HomeFragment;
        f.nav->push(home);
        return home;
    }

    // The answer is scripted first, since opening the tab already sends the load.
    QPointer<HomeFragment> openLoaded(const QString &khata = QStringLiteral("1"))
    {
        f.fake->reply("users", "home", reply());
        QPointer<HomeFragment> home = open(khata);
        // On failure QTRY_VERIFY leaves with a bare return, which does not compile in a function
        // that returns a value, so it sits in a void lambda. A failure therefore ends only the
        // lambda: the test is marked failed, but the caller still gets the tab and runs on.
        [&] { QTRY_VERIFY(home->isDataLoaded()); }();
        return home;
    }

    QString text(const QString &name) const
    {
        auto *l = f.find<QLabel>(name);
        return l ? l->text() : QStringLiteral("<none>");
    }

    // Hands the key straight to the keyboard dispatcher with the current focus widget, and returns
    // whether something took it.
    static bool key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        core::KeyEvent e;
        e.key = k;
        e.modifiers = mods;
        e.focus = QApplication::focusWidget();
        return core::HardwareKeyboard::instance().dispatch(e);
    }

    QString topName() const { return f.nav->top() ? f.nav->top()->objectName() : QString(); }

private Q_SLOTS:
    // Runs once for the whole class. The login route gives an ended session a page to land on.
    void initTestCase()
    {
        core::KeyboardShortcutHandler::instance().init();
        core::Navigator::registerRoute("/loginActivity", [] {
            auto *login = new QWidget;
            login->setObjectName("LoginPage");
            return login;
        });
    }

    void init()
    {
        QVERIFY(f.start());
        core::NavigationStateManager::instance().reset();
    }
    void cleanup()
    {
        f.stop();
        // Reset again after the stop, so that nothing the closing pages did to this process-wide
        // state reaches the next test.
        core::NavigationStateManager::instance().reset();
    }

    void startSendsUnfilteredLoad()
    {
        open();
        QVERIFY(f.fake->waitForRequest("home"));
        const auto r = f.fake->last("home");
        QCOMPARE(r.endpoint, QStringLiteral("users"));
        // The list comparison also fixes the order of the keys. It shows that datetime and endDate
        // are sent even when empty, which the value checks alone would not prove if an absent key
        // also read as empty.
        QCOMPARE(r.keys(),
                 (QStringList{"option", "sessionToken", "deviceType", "deviceId", "appVersion", "userId", "company_id",
                              "datetime", "endDate", "isFilter", "unit_id"}));
        QCOMPARE(r.value("sessionToken"), QStringLiteral("tok"));
        QCOMPARE(r.value("userId"), QStringLiteral("42"));
        QCOMPARE(r.value("company_id"), QStringLiteral("5"));
        QCOMPARE(r.value("unit_id"), QStringLiteral("9"));
        QCOMPARE(r.value("datetime"), QString());
        QCOMPARE(r.value("endDate"), QString());
        QCOMPARE(r.value("isFilter"), QStringLiteral("0"));
    }

    // The unit is cleared before the tab opens. Without one the load must stop early, and it must
    // not leave the loader showing for a request that never goes out.
    void noUnitSendsNothing()
    {
        core::AppPreferences::setUnitId(QString());
        QPointer<HomeFragment> home = open();
        QTest::qWait(50); // a request would be sent now; nothing else shows that none was
        QCOMPARE(f.fake->count("home"), 0);
        QVERIFY(!core::ui::LoaderController::instance().isLoading());
    }

    void offlineOpensTheDialogAndSendsNothing()
    {
        // Must come before open(), because the tab tries to load as soon as it is pushed.
        f.env->setOnline(false);
        QPointer<HomeFragment> home = open();
        QTRY_COMPARE(topName(), QStringLiteral("NoInternetConformationDialog"));
        QTest::qWait(30); // a request would be sent now; nothing else shows that none was
        QCOMPARE(f.fake->count("home"), 0);
        QVERIFY(!core::ui::LoaderController::instance().isLoading());
        QVERIFY(!home->isDataLoaded());
    }

    // The loader belongs to the application, not to the tab. The reply is held until the tab is
    // destroyed and then released; if hiding the loader depended on the tab being alive, it would
    // stay over the next page.
    void closedTabStillHidesTheLoader()
    {
        f.fake->script("users", "home", FakeReply::held(reply()));
        QPointer<HomeFragment> home = open();
        QVERIFY(f.fake->waitForRequest("home"));
        QVERIFY(core::ui::LoaderController::instance().isLoading());
        f.nav->replace(new QWidget);
        QTRY_VERIFY(!home);
        f.fake->answerHeld();
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
    }

    void replyFillsTheTab()
    {
        QPointer<HomeFragment> home = openLoaded();
        // Counts: the reply's texts as received, numbers as their decimal text.
        QCOMPARE(text("countValue_0"), QStringLiteral("184250"));
        QCOMPARE(text("countValue_1"), QStringLiteral("1500"));
        QCOMPARE(text("countValue_2"), QStringLiteral("21480"));
        QCOMPARE(text("countValue_3"), QStringLiteral("1632000"));
        // Efficiency table: today's shifts, then the month's.
        const QString today = QDate::currentDate().toString("dd-MM-yyyy");
        // Row 0 holds the headings, and the indexes match the row and column in the label names.
        // The month rows take their name from strMonthName in the reply, while today's rows use
        // the current date.
        const QStringList expected[] = {{"Date", "Shift", "Efficiency", "Actual Eff."},
                                        {today, "Day", "86.4", "82.1"},
                                        {today, "Night", "83.9", "79.6"},
                                        {"December", "Day", "86.0", "81.7"},
                                        {"December", "Night", "84.1", "80.2"}};
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 4; ++c)
                QCOMPARE(text(QStringLiteral("efficiency_%1_%2").arg(r).arg(c)), expected[r].at(c));
        // Panels
        HomePanel *beams = home->panel("beamStockPanel");
        QCOMPARE(beams->headers(), (QStringList{"Quality", "Stock", "BP", "BR", "BL", "Other"}));
        QCOMPARE(beams->rowCount(), 2);
        QCOMPARE(beams->cell(0, 3), QStringLiteral("x"));
        // Sums are rounded after adding, not before: stock is 2.4 + 2.4 = 4.8, shown as 5, where
        // rounding first would give 4. BP is 1.5 + 1 = 2.5, shown as 3, so halves go up. Text that
        // is no number counts as zero: "x" + 2 gives 2, and an empty stock_other + 1 gives 1.
        QCOMPARE(beams->totals(), (QStringList{"Total", "5", "3", "2", "7", "1"}));
        HomePanel *yarn = home->panel("yarnStockPanel");
        // The reply has "7" for both amounts, yet column 1 shows it as received and column 2 with
        // three decimals.
        QCOMPARE(yarn->cell(0, 1), QStringLiteral("7"));
        QCOMPARE(yarn->cell(0, 2), QStringLiteral("7.000"));
        QCOMPARE(yarn->cell(0, 3), QStringLiteral("10.500"));
        // A balance that is not a number is passed through as it came.
        QCOMPARE(yarn->cell(1, 3), QStringLiteral("abc"));
        // The total uses two decimals where the cells use three, and the "abc" row adds nothing:
        // 10.5 + 0 gives 10.50.
        QCOMPARE(yarn->totals().last(), QStringLiteral("10.50"));
        HomePanel *bhidan = home->panel("bhidanPanel");
        // The title on screen is spelt with an r, while the panel name and the reply keys have a
        // d. The two must not be swapped when looking a panel up.
        QCOMPARE(bhidan->title(), QStringLiteral("Bhiran"));
        // The start date loses its time and is turned round to dd-MM-yyyy; the end date in the
        // next column stays exactly as received.
        QCOMPARE(bhidan->cell(0, 2), QStringLiteral("05-03-2024"));
        QCOMPARE(bhidan->cell(0, 3), QStringLiteral("2024-03-09"));
        QCOMPARE(bhidan->cell(1, 2), QStringLiteral("-")); // not a date: a placeholder
        QCOMPARE(home->panel("greyStockPanel")->cell(0, 1), QStringLiteral("3420"));
        // With rows present the panel reports no empty text at all.
        QCOMPARE(home->panel("greyStockPanel")->emptyTextShown(), QString());
        // Chart
        QCOMPARE(home->graph()->groups().size(), 2);
        QCOMPARE(text("chartTitle"), QStringLiteral("Last six months"));
        // The chart title and the date range take turns: without a filter the title shows and the
        // range is hidden. filterRoundTrip() checks the other side.
        QVERIFY(f.find<QWidget>("chartTitle")->isVisible());
        QVERIFY(!f.find<QWidget>("dateRange")->isVisible());
        QCOMPARE(core::AppPreferences::getPermissionMsg(), QStringLiteral("Ask your admin"));
        QVERIFY(!core::ui::LoaderController::instance().isLoading());
    }

    // Loads full figures first, then a reply with nothing but a status. Keys missing from a good
    // reply must clear what the earlier one filled in, not leave old figures standing.
    void emptyReplyEmptiesEverything()
    {
        QPointer<HomeFragment> home = openLoaded();
        f.fake->reply("users", "home", QJsonObject{{"status", 1}});
        home->callGetHomeCountsAPI(true, "0");
        // The wait is on a text that only the second reply can bring. The checks after it need no
        // wait of their own, since the same reply updates the rest.
        QTRY_COMPARE(home->panel("yarnStockPanel")->emptyTextShown(), QStringLiteral("No Yarn stock added yet."));
        QCOMPARE(home->panel("yarnStockPanel")->totals().last(), QStringLiteral("0.00"));
        QCOMPARE(home->panel("beamStockPanel")->totals(), (QStringList{"Total", "0", "0", "0", "0", "0"}));
        QCOMPARE(home->panel("bhidanPanel")->emptyTextShown(), QStringLiteral("No bhiran added yet."));
        QCOMPARE(home->panel("greyStockPanel")->emptyTextShown(), QStringLiteral("No Grey stock added yet."));
        QVERIFY(home->graph()->groups().isEmpty());
        // isVisibleTo() asks whether the label would show within the tab, so it finds one hidden
        // by itself or by a parent below the tab, whatever the state of the window.
        QVERIFY(!f.find<QWidget>("countValue_0")->isVisibleTo(home));
        QCOMPARE(text("chartTitle"), QString());
        // The stored permission message is overwritten with an empty one too, so the text from the
        // first reply does not outlive it.
        QCOMPARE(core::AppPreferences::getPermissionMsg(), QString());
    }

    void failuresKeepTheFigures_data()
    {
        QTest::addColumn<FakeReply>("answer");
        QTest::addColumn<QString>("dialog"); // the route on top afterwards, empty: the home tab
        QTest::newRow("http 500") << FakeReply::raw("oops", 500) << "";
        // The status has to be a JSON number: the text "1" is not taken as success, and it raises
        // no dialog either.
        QTest::newRow("status as text") << FakeReply::json(QJsonObject{{"status", "1"}}) << "";
        QTest::newRow("status 0") << FakeReply::json(QJsonObject{{"status", 0}, {"message", "Try later"}})
                                  << "ShowInformation";
        // A missing status is handled like 0, so the message is shown.
        QTest::newRow("no status") << FakeReply::json(QJsonObject{{"message", "Try later"}}) << "ShowInformation";
        // The status is good but an entry of arrFinal is a plain number. The whole reply is
        // dropped, not applied in part, which is why the beam rows must still be there afterwards.
        QTest::newRow("row not an object")
            << FakeReply::json(QJsonObject{{"status", 1}, {"arrFinal", QJsonArray{1}}}) << "";
    }
    void failuresKeepTheFigures()
    {
        QFETCH(FakeReply, answer);
        QFETCH(QString, dialog);
        QPointer<HomeFragment> home = openLoaded();
        f.fake->script("users", "home", answer);
        home->callGetHomeCountsAPI(true, "0");
        // Waiting for the second request first matters: checked straight away, the loader test
        // could pass before the reload had begun.
        QVERIFY(f.fake->waitForRequest("home", 2));
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        if (dialog.isEmpty()) {
            QTest::qWait(30); // a dialog would open now; nothing else shows that none did
            QCOMPARE(topName(), QStringLiteral("HomeFragment"));
        } else {
            QTRY_COMPARE(topName(), dialog);
        }
        // These are the values of the first load, so a failed reload has changed neither the
        // counts nor the panels.
        QCOMPARE(text("countValue_0"), QStringLiteral("184250"));
        QCOMPARE(home->panel("beamStockPanel")->rowCount(), 2);
    }

    // Uses open() and not openLoaded(), because with status 2 the tab never counts as loaded and
    // the wait would run out.
    void sessionEndedGoesToLogin()
    {
        f.fake->reply("users", "home", QJsonObject{{"status", 2}});
        open();
        QVERIFY(f.fake->waitForRequest("home"));
        QTRY_COMPARE(topName(), QStringLiteral("LoginPage"));
        // Login replaces the whole stack, so going back cannot return to the home tab; the stored
        // user id is cleared as well.
        QCOMPARE(f.nav->depth(), 1);
        QCOMPARE(core::AppPreferences::getUserId(), QString());
    }

    // One date is enough to make isFilter "1"; the missing one is still sent, as an empty text,
    // and shows "Select Date" for start and end alike. In the cleared row the shown texts are not
    // compared, since the range is hidden.
    void filterRoundTrip_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("isFilter");
        QTest::addColumn<QString>("startShown");
        QTest::addColumn<QString>("endShown");
        QTest::newRow("both") << "2024-05-10"
                              << "2024-05-01"
                              << "1"
                              << "10-05-2024"
                              << "01-05-2024";
        QTest::newRow("start only") << "2024-05-10"
                                    << ""
                                    << "1"
                                    << "10-05-2024"
                                    << "Select Date";
        QTest::newRow("end only") << ""
                                  << "2024-05-01"
                                  << "1"
                                  << "Select Date"
                                  << "01-05-2024";
        QTest::newRow("cleared") << ""
                                 << ""
                                 << "0"
                                 << ""
                                 << "";
    }
    void filterRoundTrip()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, isFilter);
        QFETCH(QString, startShown);
        QFETCH(QString, endShown);
        QPointer<HomeFragment> home = openLoaded();
        // Another filter is put in force first, so that every row is a real change. For "cleared"
        // this shows that old dates are removed, not merely that none were ever set.
        home->saveFilter("2023-01-01", "2023-02-01");
        QVERIFY(f.fake->waitForRequest("home", 2));
        home->saveFilter(start, end);
        // Third request: the opening load, the 2023 filter, then the filter of this row.
        QVERIFY(f.fake->waitForRequest("home", 3));
        const auto r = f.fake->last("home");
        QCOMPARE(r.value("isFilter"), isFilter);
        QCOMPARE(r.value("datetime"), start);
        QCOMPARE(r.value("endDate"), end);
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        const bool filtered = isFilter == QLatin1String("1");
        QCOMPARE(f.find<QWidget>("dateRange")->isVisible(), filtered);
        QCOMPARE(f.find<QWidget>("chartTitle")->isVisible(), !filtered);
        if (filtered) {
            QCOMPARE(text("rangeStart"), startShown);
            QCOMPARE(text("rangeEnd"), endShown);
        }
    }

    // In the first row the two loads differ in their dates. In the second they ask for the same
    // thing, so the late reply cannot be told by its filter, only by which load was started last.
    void staleRepliesAreDropped_data()
    {
        QTest::addColumn<bool>("changeFilter");
        QTest::newRow("older filter") << true;
        QTest::newRow("older load of the same filter") << false;
    }
    void staleRepliesAreDropped()
    {
        QFETCH(bool, changeFilter);
        QPointer<HomeFragment> home = openLoaded();
        // The first answer is delayed by 200 ms and the second is not, so the replies arrive in
        // the opposite order to the requests.
        f.fake->script("users", "home", FakeReply::json(reply("old")).after(200));
        f.fake->script("users", "home", FakeReply::json(reply("new")));
        home->callGetHomeCountsAPI(true, "0");
        // The older load has to reach the service before the newer one is sent, otherwise the two
        // could pick up each other's answers.
        QVERIFY(f.fake->waitForRequest("home", 2));
        if (changeFilter)
            home->saveFilter("2024-05-01", QString());
        else
            home->callGetHomeCountsAPI(true, "0");
        QVERIFY(f.fake->waitForRequest("home", 3));
        QTRY_COMPARE(home->data().chartTitle, QStringLiteral("new"));
        QTest::qWait(300); // the older reply has come by now
        QCOMPARE(home->data().chartTitle, QStringLiteral("new"));
    }

    // Pull-to-refresh shows its own indicator, waits a moment before sending, and reuses the
    // filter in force. The application loader must stay hidden throughout.
    void refreshWaitsAndShowsNoLoader()
    {
        QPointer<HomeFragment> home = openLoaded();
        home->saveFilter("2024-05-01", "2024-05-31");
        QVERIFY(f.fake->waitForRequest("home", 2));
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        f.fake->script("users", "home", FakeReply::held(reply()));
        home->refreshList();
        // This check and the count after it run before the event loop turns again: the indicator
        // is already up while the count is still 2, so the request is sent later and not by
        // refreshList() itself.
        QVERIFY(f.find<QWidget>("refreshIndicator")->isVisible());
        QCOMPARE(f.fake->count("home"), 2);
        QVERIFY(f.fake->waitForRequest("home", 3));
        QVERIFY(!core::ui::LoaderController::instance().isLoading());
        QCOMPARE(f.fake->last("home").value("datetime"), QStringLiteral("2024-05-01"));
        QCOMPARE(f.fake->last("home").value("isFilter"), QStringLiteral("1"));
        // The reply is still held here, so the indicator goes away when the request is sent, not
        // when the answer comes.
        QVERIFY(!f.find<QWidget>("refreshIndicator")->isVisible());
        f.fake->answerHeld();
    }

    // Only khata "6" gets the single-page carousel and two tiles. The ids "3", "123" and "1" share
    // the six-page layout with four tiles.
    void carouselByKhataType_data()
    {
        QTest::addColumn<QString>("khata");
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("fourTiles");
        QTest::newRow("warping unit") << "6" << 1 << false;
        QTest::newRow("cut and saree") << "3" << 6 << true;
        QTest::newRow("absent") << "123" << 6 << true;
        QTest::newRow("other") << "1" << 6 << true;
    }
    void carouselByKhataType()
    {
        QFETCH(QString, khata);
        QFETCH(int, pages);
        QFETCH(bool, fourTiles);
        QPointer<HomeFragment> home = openLoaded(khata);
        HomeCarousel *c = home->carousel();
        QCOMPARE(c->pageCount(), pages);
        QVERIFY(f.find<QWidget>("yarnStockTile")->isVisible());
        QVERIFY(f.find<QWidget>("beamStockTile")->isVisible());
        // Compares existence, not visibility: for khata "6" these two tiles are not built at all.
        QCOMPARE(bool(f.find<QWidget>("beamLoadTile")), fourTiles);
        QCOMPARE(bool(f.find<QWidget>("efficiencyTile")), fourTiles);
        auto *back = f.find<QWidget>("carouselBack");
        auto *forward = f.find<QWidget>("carouselForward");
        // With one page there is nothing to turn, so both arrows stay hidden and the paging checks
        // below are skipped.
        if (pages == 1) {
            QCOMPARE(c->page(0)->objectName(), QStringLiteral("warpingOrderPanel"));
            QVERIFY(!back->isVisible() && !forward->isVisible());
            return;
        }
        QCOMPARE(c->page(0)->objectName(), QStringLiteral("countsPage"));
        QCOMPARE(c->page(5)->objectName(), QStringLiteral("efficiencyTable"));
        // Walks from page 0 to page 5 with the forward arrow. Back is hidden only on the first
        // page and forward only on the last, so the final round makes no click and the loop ends
        // on page 5.
        for (int i = 0; i < pages; ++i) {
            QCOMPARE(c->currentPage(), i);
            QCOMPARE(back->isVisible(), i > 0);
            QCOMPARE(forward->isVisible(), i < pages - 1);
            if (forward->isVisible())
                ScreenFixture::click(forward);
        }
        // One step back from page 5 gives page 4, which is pages - 2. A page in the middle is used
        // because a carousel that was reset by the reload would be at 0.
        ScreenFixture::click(back);
        QCOMPARE(c->currentPage(), pages - 2);
        // The page stays across a reload.
        home->callGetHomeCountsAPI(true, "0");
        QVERIFY(f.fake->waitForRequest("home", 2));
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        QCOMPARE(c->currentPage(), pages - 2);
    }

    // Covers the panel's two empty states, blank before a reply and a message after it, and then
    // the page behind it. Closing that page with false keeps the figures; closing it with true
    // loads them again.
    void warpingOrdersPanel()
    {
        f.fake->script("users", "home", FakeReply::held(QJsonObject{{"status", 1}}));
        QPointer<HomeFragment> home = open("6");
        QVERIFY(f.fake->waitForRequest("home"));
        HomePanel *orders = home->panel("warpingOrderPanel");
        QCOMPARE(orders->emptyTextShown(), QString()); // nothing heard yet: blank
        f.fake->answerHeld();
        QTRY_COMPARE(orders->emptyTextShown(), QStringLiteral("No Order added yet."));
        f.fake->reply("users", "home", QJsonObject{{"status", 1}});
        // Taps the viewport of the table, which is the widget that receives mouse input in a Qt
        // scroll area. The tap must still reach the panel around it; the later click on the panel
        // itself covers the direct way.
        ScreenFixture::click(
            orders->findChild<QWidget *>("panelTable")->findChild<QWidget *>("qt_scrollarea_viewport"));
        QTRY_COMPARE(topName(), QStringLiteral("placeholder:Warping Orders"));
        f.nav->pop(false);
        QTest::qWait(30); // a reload would be sent now; nothing else shows that none was
        QCOMPARE(f.fake->count("home"), 1);
        ScreenFixture::click(orders);
        QTRY_COMPARE(topName(), QStringLiteral("placeholder:Warping Orders"));
        f.nav->pop(true);
        QVERIFY(f.fake->waitForRequest("home", 2));
    }

    // Each row ties one Ctrl shortcut and one tile to the same page, so both ways in are checked
    // against a single target.
    void guardedPages_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("tile");
        QTest::addColumn<QString>("page");
        QTest::newRow("yarn stock") << int(Qt::Key_Y) << "yarnStockTile"
                                    << "placeholder:Yarn Stock";
        QTest::newRow("beam stock") << int(Qt::Key_B) << "beamStockTile"
                                    << "placeholder:Beam Stock";
        QTest::newRow("beam load") << int(Qt::Key_L) << "beamLoadTile"
                                   << "placeholder:Beam Load";
        QTest::newRow("efficiency") << int(Qt::Key_E) << "efficiencyTile"
                                    << "placeholder:Efficiency";
    }
    void guardedPages()
    {
        QFETCH(int, key);
        QFETCH(QString, tile);
        QFETCH(QString, page);
        openLoaded();
        // The shortcut, twice: one page.
        QVERIFY(ScreenFixture::ctrl(key, QApplication::focusWidget()));
        // The second press comes before the page is awaited. It is refused because the first press
        // has already marked the navigation as busy; if that happened only once the page was up,
        // two pages would open.
        QVERIFY(!ScreenFixture::ctrl(key, QApplication::focusWidget()));
        QTRY_COMPARE(topName(), page);
        QCOMPARE(f.nav->depth(), 2);
        // The state stays busy as long as the page is open, not just during the push.
        QVERIFY(core::NavigationStateManager::instance().isNavigating());
        // Left by the back key: nothing reloads.
        f.nav->pop();
        // Checked without waiting: closing the page frees the state at once. If it stayed busy,
        // the tile click below would open nothing.
        QVERIFY(core::NavigationStateManager::instance().isIdle());
        QTest::qWait(30); // a reload would be sent now; nothing else shows that none was
        // Still only the opening load. A close without a result is treated as "nothing changed".
        QCOMPARE(f.fake->count("home"), 1);
        // The tile opens it too; closed with true, the figures reload with the filter in force.
        ScreenFixture::click(f.find<QWidget>(tile));
        QTRY_COMPARE(topName(), page);
        f.nav->pop(true);
        QVERIFY(f.fake->waitForRequest("home", 2));
        QCOMPARE(f.fake->last("home").value("isFilter"), QStringLiteral("0"));
    }

    // For khata "6" the L and E keys have no tile behind them and must do nothing. They must not
    // leave the navigation state busy either, or Ctrl+B at the end would be refused.
    void warpingUnitHasNoBeamLoadOrEfficiencyShortcut()
    {
        openLoaded("6");
        ScreenFixture::ctrl(Qt::Key_L, QApplication::focusWidget());
        ScreenFixture::ctrl(Qt::Key_E, QApplication::focusWidget());
        QTest::qWait(30); // a route would open now; nothing else shows that none did
        QCOMPARE(f.nav->depth(), 1);
        QVERIFY(core::NavigationStateManager::instance().isIdle());
        QVERIFY(ScreenFixture::ctrl(Qt::Key_B, QApplication::focusWidget()));
        QTRY_COMPARE(topName(), QStringLiteral("placeholder:Beam Stock"));
    }

    // Three stages: covered by another page the tab's shortcuts are refused, back in front they
    // work, and after the tab is destroyed neither Ctrl+Y nor F1 is taken.
    void shortcutsOnlyWhileHomeIsInFront()
    {
        QPointer<HomeFragment> home = openLoaded();
        auto *cover = new QWidget;
        cover->setObjectName("cover");
        f.nav->push(cover);
        QCoreApplication::processEvents(); // runs what the push left queued
        QVERIFY(!ScreenFixture::ctrl(Qt::Key_B, QApplication::focusWidget()));
        QCOMPARE(topName(), QStringLiteral("cover"));
        f.nav->pop();
        QCoreApplication::processEvents(); // runs what the pop left queued
        // Created only now, so it counts just the signal raised by the F1 press below.
        QSignalSpy drawer(home.data(), &HomeFragment::openDrawerRequested);
        QVERIFY(key(Qt::Key_F1));
        QCOMPARE(drawer.count(), 1);
        // A closed home tab leaves no shortcut behind.
        f.nav->replace(new QWidget);
        // Runs pending deleteLater() calls directly, since processEvents() by itself does not
        // carry out deferred deletes. The checks below need the tab to be really gone, not only
        // off the stack.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_VERIFY(!home);
        // The navigation state and the key handlers outlive the tab, so the tab has to take back
        // its registration when it closes.
        QVERIFY(!core::NavigationStateManager::instance().isOnHomeScreen());
        QVERIFY(!ScreenFixture::ctrl(Qt::Key_Y, QApplication::focusWidget()));
        QVERIFY(!key(Qt::Key_F1));
    }

    // A filter is put in force first, to show that the dialog opens with the tab's current dates
    // and that its reset travels back: a third request with isFilter "0" and the tab's own filter
    // equal to a default one.
    void filterShortcutOpensTheDialog()
    {
        QPointer<HomeFragment> home = openLoaded();
        home->saveFilter("2024-05-01", "2024-05-31");
        QVERIFY(f.fake->waitForRequest("home", 2));
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        QVERIFY(ScreenFixture::ctrl(Qt::Key_F, QApplication::focusWidget()));
        QTRY_COMPARE(topName(), QStringLiteral("HomeFilterDialog"));
        // The guard is free again at once; the dialog, on top, keeps the shortcuts quiet.
        QVERIFY(core::NavigationStateManager::instance().isIdle());
        auto *dialog = qobject_cast<HomeFilterDialog *>(f.nav->top());
        QCOMPARE(dialog->startDate(), QStringLiteral("2024-05-01"));
        QCOMPARE(dialog->endDate(), QStringLiteral("2024-05-31"));
        // Refused although the state is idle, as just checked: the home tab not being on top is
        // enough to silence its shortcuts.
        QVERIFY(!ScreenFixture::ctrl(Qt::Key_Y, QApplication::focusWidget()));
        ScreenFixture::click(dialog->findChild<QWidget *>("resetButton"));
        QVERIFY(f.fake->waitForRequest("home", 3));
        QCOMPARE(f.fake->last("home").value("isFilter"), QStringLiteral("0"));
        QCOMPARE(home->filter(), HomeFilter());
        QTRY_COMPARE(topName(), QStringLiteral("HomeFragment"));
    }

    void filterIconIgnoresADoubleTap()
    {
        openLoaded();
        QTest::mouseDClick(f.find<QWidget>("filterButton"), Qt::LeftButton);
        QTest::qWait(50); // the second tap would open the dialog now; nothing else shows that it did not
        QCOMPARE(topName(), QStringLiteral("HomeFragment"));
        // A single tap afterwards must still open the dialog, so the ignored double tap has not
        // left the icon stuck.
        ScreenFixture::click(f.find<QWidget>("filterButton"));
        QTRY_COMPARE(topName(), QStringLiteral("HomeFilterDialog"));
    }

    // The tab only emits a signal and opens no drawer itself; the test listens in place of whoever
    // owns the drawer.
    void menuIconAsksForTheDrawer()
    {
        QPointer<HomeFragment> home = openLoaded();
        QSignalSpy drawer(home.data(), &HomeFragment::openDrawerRequested);
        ScreenFixture::click(f.find<QWidget>("menuButton"));
        QTRY_COMPARE(drawer.count(), 1);
    }

    // "View All" pushes the quick actions as a page of their own; its back arrow closes only it.
    void viewAllOpensTheQuickActionsPage()
    {
        QPointer<HomeFragment> home = openLoaded();
        ScreenFixture::click(f.find<QWidget>("viewAll"));
        QTRY_COMPARE(topName(), QStringLiteral("QuickActionsActivity"));
        auto *quick = qobject_cast<shell::QuickActionsActivity *>(f.nav->top());
        // The page is told which screen opened it.
        QCOMPARE(quick->callerTag(), QStringLiteral("Home"));
        ScreenFixture::click(quick->findChild<QWidget *>("back"));
        // Compares the object and not its name: the same home tab must come back, not a newly
        // built one.
        QTRY_COMPARE(f.nav->top(), home.data());
    }

    // The stored flag set (by sign-up) gives the three steps once and is cleared; unset, nothing.
    void tutorialOnceAfterSignUp_data()
    {
        QTest::addColumn<bool>("flag");
        QTest::newRow("flag set") << true;
        QTest::newRow("no flag") << false;
    }
    void tutorialOnceAfterSignUp()
    {
        QFETCH(bool, flag);
        core::AppPreferences::setIsShowTutorialForHome(flag);
        QPointer<HomeFragment> home = openLoaded();
        // The flag is already cleared once the data has loaded, before a step has been dismissed.
        // A tutorial that is cut short is therefore not offered again.
        QVERIFY(!core::AppPreferences::getIsShowTutorialForHome());
        if (!flag) {
            QTest::qWait(50); // the tutorial would show now; nothing else shows that it did not
            QVERIFY(!f.window->findChild<core::ui::TutorialOverlay *>());
            return;
        }
        // The overlay destroys itself after its last step, so a plain pointer would dangle in the
        // loop and in the wait after it.
        QPointer<core::ui::TutorialOverlay> o;
        // The search sits inside the condition so that it is repeated on every retry; a search
        // made once beforehand could miss an overlay that appears later.
        QTRY_VERIFY((o = f.window->findChild<core::ui::TutorialOverlay *>()));
        QStringList messages;
        // Reads the message before the click that moves to the next step. Should the overlay close
        // early, the loop stops and the short list fails the comparison, instead of a null pointer
        // being used.
        for (int i = 0; i < 3 && o; ++i) {
            messages << o->findChild<QLabel *>("tutorialMessage")->text();
            // The click goes to the overlay near its corner, so tapping away from the message is
            // enough to move on.
            QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(5, 5));
        }
        QCOMPARE(messages,
                 (QStringList{"There is our Menu, you can see several things on it",
                              "By tapping a filter, you can refine your results and find what you need "
                              "more easily.",
                              "You can see the last 6 months expenses and meter production on the graph"}));
        // The third click must have closed the overlay; a fourth step would keep it alive and fail
        // here.
        QTRY_VERIFY(!o);
        // A new home tab offers it no more.
        f.nav->replace(new HomeFragment);
        QTest::qWait(30); // the tutorial would show now; nothing else shows that it did not
        QVERIFY(!f.window->findChild<core::ui::TutorialOverlay *>());
    }
};

QTEST_MAIN(tst_HomeFragment)
#include "tst_HomeFragment.moc"
