/*
 * Drives the real screens through a fixture that holds a window, a navigation stack and a fake
 * service. A test first sets the reply for an operation, then pushes a screen or acts on it, waits
 * for the request to be counted, and checks both the fields sent and the widgets, which are found
 * by object name. Work runs through the event loop, so results that arrive later are polled with
 * the QTRY macros, while staysAt checks that no further request comes. Preferences such as the
 * unit and the stored filter are shared with the screens, and some tests change them to steer a
 * case.
 */
#include "support/ScreenFixture.h"

#include "core/keyboard/NavigationStateManager.h"
#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/ui/fields/ErrorField.h"
#include "core/ui/lists/PagedListView.h"
#include "core/ui/fields/SearchField.h"
#include "core/ui/dialogs/DatePickerDialog.h"
#include "core/ui/dialogs/TimeWheelDialog.h"
#include "core/ui/dialogs/ConfirmationDialog.h"
#include "support/ButtonGap.h"
#include "support/Rights.h"
#include "support/SingleTapCheck.h"
#include "yarnStock/MenuYarnStockListing.h"
#include "yarnStock/YarnStockDetailActivity.h"
#include "yarnStock/YarnStockForm.h"
#include "yarnStock/YarnViewEditHistory.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QCalendarWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

using namespace yarnStock;
using testsupport::FakeReply;

namespace {

// "0" grants a right and "1" withholds it. The rights test shows that the first place is adding
// and the last is viewing.
QJsonArray allRights()
{
    return {ScreenFixture::rights("0", "0", "0", "0")};
}

// One row as the service sends it, every value a text. The user_id "42" is the one the screens
// show as "you", and a daily costing of "0" makes the entry one made by hand, so tests change
// these two to reach the other cases.
QJsonObject entry(int i, const QString &when = QStringLiteral("2024-03-05 10:30:15"), const QString &dailyCosting = "0")
{
    return {{"yarn_stock_id", QString::number(i)},
            {"user_id", "42"},
            {"amount", "25"},
            {"entry_type", "1"},
            {"datetime", when},
            {"datetimefilter", when},
            {"created_on", when},
            {"updated_on", "2024-03-06 18:00:00"},
            {"party_name", "Mehta"},
            {"party_id", "8"},
            {"quality", "31"},
            {"quality_name", "30s Cotton"},
            {"lot_number", "71"},
            {"lot_number_name", "LOT-14"},
            {"rates", "185"},
            {"balance", "125"},
            {"daily_costing_id", dailyCosting},
            {"enteredByFirstName", "Asha"},
            {"updatedByFirstName", "Ravi"}};
}

// Rows with the ids from to from + n - 1. The day is 28 - i % 20, so it runs from 28 down to 09
// and starts again: i = 0 gives 28, i = 19 gives 09, i = 20 gives 28. Each date is therefore a
// real day of March, written with two digits.
QJsonArray entries(int from, int n)
{
    QJsonArray a;
    for (int i = from; i < from + n; ++i)
        a.append(entry(i, QStringLiteral("2024-03-%1 10:00:00").arg(28 - i % 20, 2, 10, QLatin1Char('0'))));
    return a;
}

// The message set here is what an empty list shows when no search is active, which
// noResultsClearSearch relies on. The balance object fills the three totals at the head.
QJsonObject stockReply(const QJsonArray &rows, const QJsonArray &rights = allRights())
{
    QJsonObject o = ScreenFixture::listReply(rows, rights, QStringLiteral("No yarn stock found"));
    o.insert("arrNetBalance", QJsonArray{QJsonObject{{"totalIn", "500"}, {"totalOut", "200"}, {"netBalance", "300"}}});
    return o;
}

QJsonObject ok()
{
    return {{"status", 1}, {"message", "Done"}};
}

} // namespace

// The yarn stock screens against the loopback service: the requests they send, what they show,
// and the sound behaviour where a save, a page, a filter or a delete could go wrong.
class tst_YarnStockScreens : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    QString text(const QString &name) const
    {
        if (auto *l = f.find<QLabel>(name))
            return l->text();
        if (auto *b = f.find<QPushButton>(name))
            return b->text();
        return QStringLiteral("<none>");
    }
    // Asks whether the widget would show if the window did, so the answer depends on its own
    // hiding and that of its parents up to the window. A widget that does not exist counts as not
    // shown.
    bool shown(const QString &name) const
    {
        auto *w = f.find<QWidget>(name);
        return w && w->isVisibleTo(f.window.get());
    }
    static void enter(QWidget *w) { QTest::keyClick(w, Qt::Key_Return); }
    QLineEdit *edit(const QString &name) const { return f.find<QLineEdit>(name); }
    // The error pair around the line edit `name`.
    core::ui::ErrorField *field(const QString &name) const
    {
        // Starts at the line edit itself and climbs through its parents until an ErrorField turns
        // up. An unknown name gives a null pointer at once, because the loop never starts.
        for (QWidget *w = edit(name); w; w = w->parentWidget())
            if (auto *e = qobject_cast<core::ui::ErrorField *>(w))
                return e;
        return nullptr;
    }

    MenuYarnStockListing *openListing(const QJsonObject &first)
    {
        // The reply has to be in place before the push, because the listing asks for its first
        // page by itself once it is opened.
        f.fake->script("users", "getAllYarnStocks", FakeReply::json(first));
        auto *list = new MenuYarnStockListing;
        f.nav->push(list);
        // QVERIFY returns from the enclosing function without a value, which a function returning
        // a pointer cannot do. The lambda takes that return, so a failure is recorded but the
        // helper still hands back the list.
        [&] { QVERIFY(f.fake->waitForRequest("getAllYarnStocks")); }();
        return list;
    }

    YarnStockForm *openAddForm()
    {
        auto *form = addYarnStockForm();
        f.nav->push(form);
        // The form puts the focus on the amount by itself after opening. Waiting for that keeps
        // the keys a test sends from arriving before the form is ready.
        [&] { QTRY_VERIFY(edit("amount")->hasFocus()); }();
        return form;
    }

    // A form with every value a save needs.
    void fill(YarnStockForm *form)
    {
        // Amount and rate are typed and so pass the input filters; party and quality arrive
        // through the calls that take a picked name and id. The lot stays empty, as a save does
        // not need it.
        QTest::keyClicks(edit("amount"), "12.5");
        QTest::keyClicks(edit("rate"), "190");
        form->backToSetPartyName("Mehta", "8", "1");
        form->backToDailyCosting("30s Cotton", "31");
        edit("amount")->setFocus();
    }

    // Opens the edit form directly, without listing or details behind it. The day comes from the
    // first ten characters of the row's date, while the time text is passed separately, so a test
    // can hand over a time with or without seconds.
    YarnStockForm *openEditForm(const QJsonObject &row, const QString &entryTime, bool *detailsTold = nullptr)
    {
        const auto r = GetAllYarnStocksArrData::fromMap(row);
        // The callback runs when an edit has been saved. It keeps the caller's pointer, so the
        // bool must still exist when the reply to the save arrives.
        auto *form = EditYarnStockActivity({r}, 0, r.datetimefilter.left(10), entryTime,
                                           [detailsTold](const GetAllYarnStocksArrData &) {
                                               if (detailsTold)
                                                   *detailsTold = true;
                                           });
        f.nav->push(form);
        [&] { QTRY_VERIFY(edit("amount")->hasFocus()); }();
        return form;
    }

private Q_SLOTS:
    // QtTest runs this before each test function and again for each row of a data table, so every
    // row starts with a fresh window and service.
    void init()
    {
        QVERIFY(f.start());
        core::AppPreferences::setPermissionMsg(QStringLiteral("You are not allowed"));
        // The shortcut handlers are looked up by screen name and do not belong to the fixture.
        // Their guards are reset so that a shortcut pressed in one test cannot hold back the same
        // one in the next.
        for (const char *screen : {"MenuYarnStockListing", "YarnStockListingActivity"})
            core::ScreenShortcutHandler::forScreen(screen).guard().reset();
    }
    void cleanup() { f.stop(); }

    // ---- listing ----

    void listingFieldsAndCards()
    {
        auto *list = openListing(stockReply(QJsonArray{
            entry(1, "2024-03-05 10:30:15"), entry(2, "2024-03-05 16:00:00", "12"), entry(3, "2024-03-04 09:00:00")}));
        const auto r = f.fake->last("getAllYarnStocks");
        QCOMPARE(r.keys(),
                 (QStringList{"option", "deviceType", "deviceId", "userId", "sessionToken", "company_id", "page",
                              "appVersion", "searchText", "jsonFilters", "unit_id"}));
        QCOMPARE(r.value("page"), QStringLiteral("0"));
        QTRY_COMPARE(list->rows().size(), 3);
        QCOMPARE(text("netBalance"), QStringLiteral("300"));
        QCOMPARE(text("totalIn"), QStringLiteral("500"));
        QCOMPARE(text("totalOut"), QStringLiteral("200"));
        QCOMPARE(text("countLine"), QStringLiteral("Showing 3 entries"));
        QCOMPARE(text("party_0"), QStringLiteral("Party: Mehta"));
        QCOMPARE(text("quality_0"), QStringLiteral("Quality: 30s Cotton"));
        QCOMPARE(text("rates_0"), QStringLiteral("Rates: 185"));
        // The name is replaced by "you" because the row's user_id is the user signed in, and the
        // time is that of created_on without its seconds.
        QCOMPARE(text("entryBy_0"), QStringLiteral("Entry by you at 10:30 AM"));
        QCOMPARE(text("balance_0"), QStringLiteral("Balance:125"));
        // Two entries of one day with different times each get the day's header, newest first.
        QCOMPARE(text("day_0"), QStringLiteral("05 March 2024"));
        QCOMPARE(text("day_1"), QStringLiteral("05 March 2024"));
        QCOMPARE(text("day_2"), QStringLiteral("04 March 2024"));
        // Rows added to a shown list show from the next turn of the event loop.
        QTRY_VERIFY(shown("delete_0"));
        // Entries of daily costing are not deleted from here.
        QVERIFY(!f.find<QWidget>("delete_1"));
        // Three rows were the last page.
        Q_EMIT f.nav->findChild<core::ui::PagedListView *>()->endReached();
        // The signal is sent by hand, as if the user had scrolled to the end. Three rows end the
        // paging, whereas the ten rows per page in pagingKeepsTheSearch let it go on.
        QVERIFY(f.fake->staysAt("getAllYarnStocks", 1));
    }

    void balanceFallsBackToAmount()
    {
        QJsonObject e = entry(1);
        // Three fallbacks in one row: an empty balance shows the amount 25, a user other than the
        // one signed in shows the first name, and a created_on that cannot be read shows "-" for
        // the time.
        e["balance"] = "";
        e["user_id"] = "7";
        e["created_on"] = "not a time";
        openListing(stockReply(QJsonArray{e}));
        QTRY_COMPARE(text("balance_0"), QStringLiteral("Balance:25"));
        QCOMPARE(text("entryBy_0"), QStringLiteral("Entry by Asha at -"));
    }

    // Later pages keep the search; a search after page 3 starts from page 0 again.
    void pagingKeepsTheSearch()
    {
        auto *list = openListing(stockReply(entries(0, 10)));
        QTRY_COMPARE(list->rows().size(), 10);
        auto *view = f.nav->findChild<core::ui::PagedListView *>();
        for (int page = 1; page <= 3; ++page) {
            // Set before the signal so that it is there when the request arrives. Page 1 brings
            // the ids 10 to 19 and makes 20 rows. The opening was request 1, so page n is request
            // n + 1.
            f.fake->reply("users", "getAllYarnStocks", stockReply(entries(page * 10, 10)));
            Q_EMIT view->endReached();
            QVERIFY(f.fake->waitForRequest("getAllYarnStocks", page + 1));
            QCOMPARE(f.fake->last("getAllYarnStocks").value("page"), QString::number(page));
            QTRY_COMPARE(list->rows().size(), (page + 1) * 10);
        }
        f.fake->reply("users", "getAllYarnStocks", stockReply(entries(100, 10)));
        list->openSearch();
        QTRY_VERIFY(shown("searchBar"));
        QTest::keyClicks(f.find<core::ui::SearchField>("searchBar")->edit(), "cot");
        // Request 5 follows the opening and three further pages. It must ask for page 0, not page
        // 4, since the pages loaded so far belong to the list without a search.
        QVERIFY(f.fake->waitForRequest("getAllYarnStocks", 5));
        QCOMPARE(f.fake->last("getAllYarnStocks").value("page"), QStringLiteral("0"));
        QCOMPARE(f.fake->last("getAllYarnStocks").value("searchText"), QStringLiteral("cot"));
        // The count falls from 40 to 10: the first page of a search replaces the rows, while later
        // pages are added to them.
        QTRY_COMPARE(list->rows().size(), 10);
        Q_EMIT view->endReached();
        QVERIFY(f.fake->waitForRequest("getAllYarnStocks", 6));
        QCOMPARE(f.fake->last("getAllYarnStocks").value("page"), QStringLiteral("1"));
        QCOMPARE(f.fake->last("getAllYarnStocks").value("searchText"), QStringLiteral("cot"));
    }

    // The red dot shows while this list sends a filter, whatever an earlier visit stored.
    void filterMarker()
    {
        // Stands for a filter left by an earlier visit. The new list must neither show the mark
        // nor send a filter because of it.
        core::AppPreferences::setIsFilterShow(true);
        auto *list = openListing(stockReply(QJsonArray{entry(1)}));
        QTRY_COMPARE(list->rows().size(), 1);
        QVERIFY(!list->filterMarked());
        QCOMPARE(f.fake->last("getAllYarnStocks").value("jsonFilters"), QString());
        // The text is sent on as it stands in jsonFilters, and the mark follows what this list
        // holds, not the stored flag set above.
        list->sendFilterJson(R"({"party":["8"]})", true);
        list->reload();
        QVERIFY(f.fake->waitForRequest("getAllYarnStocks", 2));
        QCOMPARE(f.fake->last("getAllYarnStocks").value("jsonFilters"), QStringLiteral(R"({"party":["8"]})"));
        QVERIFY(list->filterMarked());
    }

    // An empty reply after a search offers to clear it, which also drops the filter this list
    // sends; a filter stored by an earlier visit (maybe of another list) and not sent here stays.
    void noResultsClearSearch_data()
    {
        QTest::addColumn<bool>("sent");
        QTest::newRow("filter sent by this list") << true;
        QTest::newRow("filter stored earlier, not sent") << false;
    }
    void noResultsClearSearch()
    {
        QFETCH(bool, sent);
        // A chosen party as the filter keeps it in the preferences. It lies under "party" in both
        // rows, and only the row where this list sends a filter may lose it.
        const QString stored = QStringLiteral(R"([{"id":"8","name":"Mehta","isSelected":true}])");
        core::AppPreferences::setIsFilterShow(true);
        core::AppPreferences::setText("party", stored);
        auto *list = openListing(stockReply(QJsonArray{entry(1)}));
        QTRY_COMPARE(list->rows().size(), 1);
        if (sent)
            list->sendFilterJson(R"({"lot":["7"]})", true);
        // This empty reply serves the search and also the reload after clearing it, so the list
        // stays empty and the two empty states can be told apart at the end.
        f.fake->reply("users", "getAllYarnStocks", stockReply(QJsonArray{}));
        list->openSearch();
        QTest::keyClicks(f.find<core::ui::SearchField>("searchBar")->edit(), "zz");
        QVERIFY(f.fake->waitForRequest("getAllYarnStocks", 2));
        QTRY_VERIFY(shown("searchNoData"));
        QCOMPARE(text("searchNoDataText"), QStringLiteral("Sorry, no results found. Clear your search and try again"));
        QCOMPARE(text("clearSearch"), QStringLiteral(" CLEAR SEARCH"));
        ScreenFixture::click(f.find<QPushButton>("clearSearch"));
        QVERIFY(f.fake->waitForRequest("getAllYarnStocks", 3));
        QCOMPARE(f.fake->last("getAllYarnStocks").value("searchText"), QString());
        QCOMPARE(f.fake->last("getAllYarnStocks").value("jsonFilters"), QString());
        QVERIFY(!list->filterMarked());
        // With a filter sent, clearing also resets the stored flag; without one the flag stays
        // true.
        QCOMPARE(core::AppPreferences::getIsFilterShow(), !sent);
        // The default "none" comes back only if nothing is stored under the key, so it shows that
        // the party was removed.
        QCOMPARE(core::AppPreferences::text("party", "none"), sent ? QStringLiteral("none") : stored);
        // With no search left, the plain empty state with the service's message takes the place of
        // the one that offers to clear.
        QTRY_VERIFY(shown("noData"));
        QCOMPARE(text("noData"), QStringLiteral("No yarn stock found"));
    }

    // A shortcut obeys the right of the control it stands for.
    void rights_data()
    {
        QTest::addColumn<QString>("add");
        QTest::addColumn<QString>("view");
        QTest::newRow("all") << "0"
                             << "0";
        QTest::newRow("no add") << "1"
                                << "0";
        QTest::newRow("no view") << "0"
                                 << "1";
    }
    void rights()
    {
        QFETCH(QString, add);
        QFETCH(QString, view);
        auto *list = openListing(stockReply(QJsonArray{entry(1)}, {ScreenFixture::rights(add, "0", "0", view)}));
        const bool canView = view == "0";
        // Rights arrive with the reply, so the checks below wait until the list has received it.
        QTRY_VERIFY(f.nav->findChild<core::ui::PagedListView *>()->received());
        QCOMPARE(shown("permissionText"), !canView);
        QCOMPARE(shown("addStock"), add == "0");
        QCOMPARE(shown("pagedList"), canView);
        for (const char *name : {"searchButton", "filterButton", "pdfButton"})
            QCOMPARE(shown(name), canView);
        // The shortcuts need a widget as their focus, and the back button is there whatever the
        // rights are.
        QWidget *focus = f.find<QWidget>("back");
        // Ctrl+F opens the filter and Ctrl+P the report, both only with the view right.
        const QList<std::pair<int, QString>> opens{{Qt::Key_F, QStringLiteral("placeholder:Filter")},
                                                   {Qt::Key_P, QStringLiteral("placeholder:Report")}};
        for (const auto &[key, page] : opens) {
            ScreenFixture::ctrl(key, focus);
            if (canView) {
                QTRY_COMPARE(f.nav->top()->objectName(), page);
                f.nav->pop();
                QTRY_COMPARE(f.nav->top(), static_cast<QWidget *>(list));
            } else {
                // Nothing visible happens when a shortcut is refused, so there is no change to
                // wait for. The pause gives a page that should not open time to appear.
                testsupport::waitPastDoubleTap();
                QCOMPARE(f.nav->top(), static_cast<QWidget *>(list));
            }
        }
        // ScreenFixture::ctrl takes just the key and the focus, so the event with Shift is built
        // by hand and given to the keyboard directly.
        core::KeyEvent shiftS;
        shiftS.key = Qt::Key_S;
        shiftS.modifiers = Qt::ControlModifier | Qt::ShiftModifier;
        shiftS.focus = focus;
        core::HardwareKeyboard::instance().dispatch(shiftS);
        QCOMPARE(list->searchOpen(), canView);
        ScreenFixture::ctrl(Qt::Key_I, focus);
        QTRY_COMPARE(f.nav->top()->objectName(),
                     add == "0" ? QStringLiteral("YarnStockListingActivity") : QStringLiteral("MenuYarnStockListing"));
    }

    void replies_data()
    {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<QString>("shows");
        // Status 0 is a refusal with a message, an HTTP error has a screen of its own, and status
        // 2 ends the session, which shows as an emptied session token. The empty text in the last
        // row selects that check.
        QTest::newRow("status 0") << FakeReply::json({{"status", 0}, {"message", "No"}}) << "ShowInformation";
        QTest::newRow("http 500") << FakeReply::raw("oops", 500) << "ErrorScreen";
        QTest::newRow("status 2") << FakeReply::json({{"status", 2}}) << "";
    }
    void replies()
    {
        QFETCH(FakeReply, reply);
        QFETCH(QString, shows);
        f.fake->script("users", "getAllYarnStocks", reply);
        // Pushed directly because openListing accepts only a JSON body and could not script the
        // HTTP 500.
        f.nav->push(new MenuYarnStockListing);
        QVERIFY(f.fake->waitForRequest("getAllYarnStocks"));
        if (shows.isEmpty())
            QTRY_VERIFY(core::AppPreferences::getSessionToken().isEmpty());
        else
            QTRY_VERIFY(f.find<QWidget>(shows));
        // Whatever the outcome, the loader must come down, or the app would stay blocked behind
        // it.
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
    }

    // The delete asks first; one confirmation sends one delete, and the list reloads from page 0.
    void deleteFromListing()
    {
        auto *list = openListing(stockReply(QJsonArray{entry(1), entry(2, "2024-03-04 10:00:00")}));
        QTRY_COMPARE(list->rows().size(), 2);
        f.fake->reply("users", "deleteYarnStock", ok());
        // The shorter list is set before the confirmation, since the reload follows the delete
        // without further action by the user.
        f.fake->reply("users", "getAllYarnStocks", stockReply(QJsonArray{entry(2, "2024-03-04 10:00:00")}));
        ScreenFixture::click(f.find<QToolButton>("delete_0"));
        // The second click comes straight after the first, as in a double tap, and must not open a
        // second dialog.
        ScreenFixture::click(f.find<QToolButton>("delete_0"));
        auto *confirm = f.nav->findChild<core::ui::ConfirmationDialog *>();
        QTRY_VERIFY(confirm);
        QCOMPARE(f.nav->findChildren<core::ui::ConfirmationDialog *>().size(), 1);
        QCOMPARE(f.fake->count("deleteYarnStock"), 0);
        confirm->confirm();
        QVERIFY(f.fake->waitForRequest("deleteYarnStock"));
        QCOMPARE(f.fake->last("deleteYarnStock").value("yarn_stock_id"), QStringLiteral("1"));
        QVERIFY(f.fake->waitForRequest("getAllYarnStocks", 2));
        QCOMPARE(f.fake->last("getAllYarnStocks").value("page"), QStringLiteral("0"));
        QTRY_COMPARE(list->rows().size(), 1);
        // Counted only after the list has reloaded, so a second delete sent along with the first
        // would be noticed.
        QCOMPARE(f.fake->count("deleteYarnStock"), 1);
    }

    // ---- details ----

    void detailsOfDailyCosting_data()
    {
        QTest::addColumn<QString>("dailyCosting");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("del");
        QTest::addColumn<bool>("menu");
        QTest::addColumn<bool>("editButton");
        // The menu depends on the delete right and the edit button on the edit right, each on its
        // own. An entry from daily costing loses both, even for a user who holds both rights.
        QTest::newRow("by hand") << "0"
                                 << "0"
                                 << "0" << true << true;
        QTest::newRow("daily costing") << "12"
                                       << "0"
                                       << "0" << false << false;
        QTest::newRow("no edit right") << "0"
                                       << "1"
                                       << "0" << true << false;
        QTest::newRow("no delete right") << "0"
                                         << "0"
                                         << "1" << false << true;
    }
    void detailsOfDailyCosting()
    {
        QFETCH(QString, dailyCosting);
        QFETCH(QString, edit);
        QFETCH(QString, del);
        QFETCH(bool, menu);
        QFETCH(bool, editButton);
        const auto r = GetAllYarnStocksArrData::fromMap(entry(1, "2024-03-05 10:30:15", dailyCosting));
        f.nav->push(new YarnStockDetailActivity({r}, 0, "2024-03-05", "10:30 AM", testsupport::rights(edit, del)));
        QTRY_VERIFY(shown("entryCard"));
        QCOMPARE(shown("entryMenu"), menu);
        QCOMPARE(shown("editEntry"), editButton);
        QCOMPARE(text("amount"), QStringLiteral("25"));
        QCOMPARE(text("rates"), QStringLiteral("Rates: 185"));
        QCOMPARE(text("createdByName"), QStringLiteral("You"));
        QCOMPARE(text("createdByOn"), QStringLiteral("On 05 March 2024, 10:30 AM"));
        // The edited line comes from updated_on, with 18:00 written as 06:00 PM, whereas the
        // created line above uses created_on.
        QCOMPARE(text("editedByOn"), QStringLiteral("On 06 March 2024, 06:00 PM"));
    }

    // The details' delete asks first, like the listing's; a delete done closes it and the listing reloads.
    void detailsDeleteConfirmsFirst()
    {
        auto *list = openListing(stockReply(QJsonArray{entry(1)}));
        QTRY_COMPARE(list->rows().size(), 1);
        // navigateToEdit opens the details of the row; the edit form is one step further, behind
        // the details' editEntry button.
        list->navigateToEdit(0);
        QTRY_COMPARE(f.nav->top()->objectName(), QStringLiteral("YarnStockDetailActivity"));
        f.fake->reply("users", "deleteYarnStock", ok());
        // The action is triggered directly, so the menu does not have to be opened on screen.
        f.nav->top()->findChild<QAction *>("deleteEntry")->trigger();
        auto *confirm = f.nav->findChild<core::ui::ConfirmationDialog *>();
        QTRY_VERIFY(confirm);
        QCOMPARE(f.fake->count("deleteYarnStock"), 0);
        confirm->confirm();
        QVERIFY(f.fake->waitForRequest("deleteYarnStock"));
        // The details close by themselves once the delete has succeeded, and the same listing
        // comes back on top.
        QTRY_COMPARE(f.nav->top(), list);
        QVERIFY(f.fake->waitForRequest("getAllYarnStocks", 2));
        QCOMPARE(f.fake->last("getAllYarnStocks").value("page"), QStringLiteral("0"));
    }

    // A saved edit closes the form and the details; the listing reloads from page 0. The entry's
    // stored moment goes back as it was, in whichever shape the service wrote it.
    void editFromTheListing_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("sent");
        QTest::newRow("with seconds") << "2024-03-05 14:07:33"
                                      << "2024-03-05 14:07:33";
        QTest::newRow("date alone") << "2024-03-05"
                                    << "2024-03-05 00:00:00";
        // The moment is sent in whole seconds, so .250 is dropped. In the other rows a bare date
        // becomes midnight and the T becomes a space.
        QTest::newRow("with milliseconds") << "2024-03-05 14:07:33.250"
                                           << "2024-03-05 14:07:33";
        QTest::newRow("with a T") << "2024-03-05T14:07:33"
                                  << "2024-03-05 14:07:33";
    }
    void editFromTheListing()
    {
        QFETCH(QString, stored);
        QFETCH(QString, sent);
        auto *list = openListing(stockReply(QJsonArray{entry(1, stored)}));
        QTRY_COMPARE(list->rows().size(), 1);
        list->navigateToEdit(0);
        QTRY_VERIFY(f.find<QPushButton>("editEntry"));
        ScreenFixture::click(f.find<QPushButton>("editEntry"));
        QTRY_COMPARE(f.nav->top()->objectName(), QStringLiteral("EditYarnStockActivity"));
        QTRY_VERIFY(edit("amount")->hasFocus());
        f.fake->reply("users", "editYarnStock", ok());
        // Return in the amount field saves the form just as the update button does. Nothing was
        // changed, so the datetime sent comes from the stored text alone.
        enter(edit("amount"));
        QVERIFY(f.fake->waitForRequest("editYarnStock"));
        const auto r = f.fake->last("editYarnStock");
        QCOMPARE(r.value("datetime"), sent);
        QCOMPARE(r.value("yarn_stock_id"), QStringLiteral("1"));
        QTRY_COMPARE(f.nav->top(), list);
        QVERIFY(f.fake->waitForRequest("getAllYarnStocks", 2));
    }

    // A saved edit stands in the listing's row: a reload that fails does not bring the old one back.
    void savedEditStaysWhenTheReloadFails()
    {
        auto *list = openListing(stockReply(QJsonArray{entry(1), entry(2)}));
        QTRY_COMPARE(list->rows().size(), 2);
        list->navigateToEdit(1);
        QTRY_VERIFY(f.find<QPushButton>("editEntry"));
        ScreenFixture::click(f.find<QPushButton>("editEntry"));
        QTRY_COMPARE(f.nav->top()->objectName(), QStringLiteral("EditYarnStockActivity"));
        auto *form = qobject_cast<YarnStockForm *>(f.nav->top());
        QVERIFY(form);
        QTRY_VERIFY(edit("amount")->hasFocus());
        edit("amount")->clear();
        QTest::keyClicks(edit("amount"), "40.5");
        edit("rate")->clear();
        QTest::keyClicks(edit("rate"), "190");
        form->backToSetPartyName("Shah", "9", "1");
        f.fake->reply("users", "editYarnStock", ok());
        // The reload that follows the save gets an HTTP 500, so the new values in the row cannot
        // have come from the service.
        f.fake->script("users", "getAllYarnStocks", FakeReply::raw("down", 500));
        ScreenFixture::click(f.find<QPushButton>("update"));
        QVERIFY(f.fake->waitForRequest("getAllYarnStocks", 2));
        QTRY_VERIFY(f.nav->top() != form);
        // The row must have taken over the form's values by itself. Amount, rate and party are the
        // new ones, the lot name that was not touched is kept, and row 0 still has its 25.
        const GetAllYarnStocksArrData &saved = list->rows().at(1);
        QCOMPARE(saved.yarnStockId, QStringLiteral("2"));
        QCOMPARE(saved.amount, QStringLiteral("40.5"));
        QCOMPARE(saved.rates, QStringLiteral("190"));
        QCOMPARE(saved.partyId, QStringLiteral("9"));
        QCOMPARE(saved.partyName, QStringLiteral("Shah"));
        QCOMPARE(saved.lotNumberName, QStringLiteral("LOT-14"));
        QCOMPARE(list->rows().at(0).amount, QStringLiteral("25"));
        // The card on screen has to be drawn again as well; a changed row in memory alone would
        // leave the old party showing.
        QTRY_COMPARE(text("party_1"), QStringLiteral("Party: Shah"));
    }

    void history()
    {
        // One day with four kinds of change: a quality with names for old and new, a lot and a
        // rate with plain values, and a field the screen does not know. The created entry has an
        // unreadable date and a lot name without a lot id.
        f.fake->reply(
            "users", "getYarnStockEditHistory",
            QJsonObject{
                {"status", 1},
                {"totalRecordCounts", "3"},
                {"arrData",
                 QJsonArray{QJsonObject{
                     {"datetimeGroup", "2024-03-05"},
                     {"dateWiseData",
                      QJsonArray{
                          QJsonObject{{"field_name", "quality"}, {"old_quality_name", "A"}, {"new_quality_name", "B"}},
                          QJsonObject{{"field_name", "lot_number"}, {"old_value", "L1"}, {"new_value", "L2"}},
                          QJsonObject{{"field_name", "rates"}, {"old_value", "1"}, {"new_value", "2"}},
                          QJsonObject{{"field_name", "odd"}, {"old_payment_mode_name", "x"}}}}}}},
                {"arrInitialData",
                 QJsonArray{QJsonObject{{"amount", "10"},
                                        {"lot_number", ""},
                                        {"lot_number_name", "L1"},
                                        {"entry_type_name", "Stock Out"},
                                        {"party_name", "Mehta"},
                                        {"datetime", "bad"}}}}});
        f.nav->push(new YarnViewEditHistory("501"));
        QVERIFY(f.fake->waitForRequest("getYarnStockEditHistory"));
        QCOMPARE(f.fake->last("getYarnStockEditHistory").keys(),
                 (QStringList{"option", "userId", "deviceType", "deviceId", "sessionToken", "company_id",
                              "yarn_stock_id", "unit_id"}));
        QTRY_COMPARE(text("countLine"), QStringLiteral("Showing 4 activities"));
        // For the quality the text is taken from the name keys, because the change carries no
        // plain old or new value.
        QCOMPARE(text("change_0_0Field"), QStringLiteral("Quality"));
        QCOMPARE(text("change_0_0To"), QStringLiteral("To: B"));
        QCOMPARE(text("change_0_1Field"), QStringLiteral("Lot Number"));
        QCOMPARE(text("change_0_1From"), QStringLiteral("From: L1"));
        QCOMPARE(text("change_0_2Field"), QStringLiteral("Rates"));
        // An unknown field gets an empty heading, yet its old value is still shown, here read from
        // the payment mode name.
        QCOMPARE(text("change_0_3Field"), QString());
        QCOMPARE(text("change_0_3From"), QStringLiteral("From: x"));
        QCOMPARE(text("createdHeading_0"), QStringLiteral("Created Entry"));
        // A date that cannot be read shows as "-" and does not keep the rest of the created entry
        // from appearing.
        QCOMPARE(text("created_0When"), QStringLiteral("-"));
        QCOMPARE(text("created_0Party"), QStringLiteral("Party Name: Mehta"));
        // The lot line follows the lot's id, not its name.
        QVERIFY(!f.find<QLabel>("created_0Lot"));
    }

    // The back arrows of the listing, the details and the edit history, and the listing's clear
    // icon: a double tap does nothing, a single tap acts once.
    void singleTaps_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("control");
        QTest::newRow("listing: back") << "MenuYarnStockListing"
                                       << "back";
        QTest::newRow("listing: clear icon") << "MenuYarnStockListing"
                                             << "searchClear";
        QTest::newRow("details: back") << "YarnStockDetailActivity"
                                       << "back";
        QTest::newRow("edit history: back") << "YarnViewEditHistory"
                                            << "back";
    }
    void singleTaps()
    {
        QFETCH(QString, screen);
        QFETCH(QString, control);
        QWidget *page = nullptr;
        if (screen == QLatin1String("MenuYarnStockListing")) {
            auto *list = openListing(stockReply(QJsonArray{entry(1)}));
            QTRY_COMPARE(list->rows().size(), 1);
            page = list;
        } else if (screen == QLatin1String("YarnStockDetailActivity")) {
            const auto r = GetAllYarnStocksArrData::fromMap(entry(1));
            page = new YarnStockDetailActivity({r}, 0, "2024-03-05", "10:30 AM", testsupport::rights("0", "0"));
            f.nav->push(page);
        } else {
            f.fake->reply("users", "getYarnStockEditHistory",
                          QJsonObject{{"status", 1},
                                      {"totalRecordCounts", "0"},
                                      {"arrData", QJsonArray{}},
                                      {"arrInitialData", QJsonArray{}}});
            page = new YarnViewEditHistory("501");
            f.nav->push(page);
            QVERIFY(f.fake->waitForRequest("getYarnStockEditHistory"));
            // The tap checks start only when the loader is down, so that it cannot swallow the
            // taps they count.
            QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        }
        QCOMPARE(f.nav->top(), page);
        // Tells how often the control has acted so far. The tap helper needs a number, because a
        // double tap that acts twice must differ from one that acts once.
        std::function<int()> acted;
        if (control == QLatin1String("back")) {
            const int depth = f.nav->depth();
            // The depth is copied before any tap. Going from 3 pages to 2 gives 1, and closing two
            // pages would give 2.
            acted = [this, depth] { return depth - f.nav->depth(); };
        } else {
            auto *list = qobject_cast<MenuYarnStockListing *>(page);
            list->openSearch();
            auto *search = f.find<core::ui::SearchField>("searchBar");
            QTest::keyClicks(search->edit(), "cot");
            // The typed search sends a request of its own. It is awaited first, so that the tap
            // checks do not run into it.
            QVERIFY(f.fake->waitForRequest("getAllYarnStocks", 2));
            QTRY_VERIFY(shown("searchClear"));
            acted = [search] { return search->text().isEmpty() ? 1 : 0; };
        }
        testsupport::singleTapsOnly(page->findChild<QWidget *>(control), acted);
    }

    // ---- add form ----

    void addValidation()
    {
        openAddForm();
        ScreenFixture::click(f.find<QPushButton>("save"));
        // With every field empty nothing may be sent; all four errors must show together and not
        // just the first.
        QVERIFY(f.fake->staysAt("addYarkStock", 0));
        const QList<QPair<QString, QString>> errors{{"amount", "Please enter amount"},
                                                    {"party", "Please select party"},
                                                    {"quality", "Please select item name"},
                                                    {"rate", "Please enter rate"}};
        for (const auto &[name, message] : errors) {
            QVERIFY2(field(name)->iconShown(), qPrintable(name));
            QCOMPARE(text(name + "Error"), message);
        }
        // The lot is optional, so an empty one is not marked.
        QVERIFY(!field("lotNumber")->iconShown());
    }

    // The amount and rate filters, and what a save refuses: a lone "." on both forms, a text
    // ending with "." on the add form only.
    void amountAndRate_data()
    {
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // An amount holds up to ten digits and a rate up to eight, each with two decimals. A
        // character that breaks the rule is dropped while the rest stays, so "12345678901" loses
        // only its last digit.
        QTest::newRow("amount 11th digit") << "amount"
                                           << "12345678901"
                                           << "1234567890";
        QTest::newRow("amount 3rd decimal") << "amount"
                                            << "1.234"
                                            << "1.23";
        QTest::newRow("amount two points") << "amount"
                                           << "1..2"
                                           << "1.2";
        QTest::newRow("amount letters") << "amount"
                                        << "a1b"
                                        << "1";
        QTest::newRow("rate 9th digit") << "rate"
                                        << "123456789"
                                        << "12345678";
        QTest::newRow("rate 3rd decimal") << "rate"
                                          << "9.999"
                                          << "9.99";
        QTest::newRow("rate letters") << "rate"
                                      << "x5"
                                      << "5";
    }
    void amountAndRate()
    {
        QFETCH(QString, fieldName);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        openAddForm();
        // The text goes in key by key, so the filter judges each character against what is already
        // there. In "1..2" the second point is refused and the 2 still follows, leaving "1.2".
        QTest::keyClicks(edit(fieldName), typed);
        QCOMPARE(edit(fieldName)->text(), shown);
    }

    void pointEndings_data()
    {
        QTest::addColumn<bool>("editForm");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("sent");
        QTest::newRow("add 12.") << false << "12." << false;
        QTest::newRow("add .") << false << "." << false;
        QTest::newRow("edit 12.") << true << "12." << true;
        QTest::newRow("edit .") << true << "." << false;
    }
    void pointEndings()
    {
        QFETCH(bool, editForm);
        QFETCH(QString, amount);
        QFETCH(bool, sent);
        const QString op = editForm ? "editYarnStock" : "addYarkStock";
        // Status 0 means the save is refused, which keeps the form open so that its error icon can
        // still be read afterwards.
        f.fake->reply("users", op, QJsonObject{{"status", 0}, {"message", "No"}});
        YarnStockForm *form = editForm ? openEditForm(entry(1), "2024-03-05 10:30:15") : openAddForm();
        if (!editForm)
            fill(form);
        edit("amount")->clear();
        QTest::keyClicks(edit("amount"), amount);
        QCOMPARE(edit("amount")->text(), amount);
        // The add form marks a point at the end at once.
        QCOMPARE(field("amount")->iconShown(), !editForm);
        // Return tries to save. On the edit form "12." goes out with its point, exactly as typed,
        // while a lone "." is held back and marked only now.
        enter(edit("amount"));
        if (sent)
            QVERIFY(f.fake->waitForRequest(op));
        QVERIFY(f.fake->staysAt(op, sent ? 1 : 0, 100));
        QTRY_COMPARE(field("amount")->iconShown(), !sent);
        if (sent)
            QCOMPARE(f.fake->last(op).value("amount"), amount);
    }

    void addSends()
    {
        auto *form = openAddForm();
        // A QPointer becomes null when the form is deleted, so the last line can wait for the form
        // to be gone after a successful save without touching a dead object.
        QPointer<YarnStockForm> shut(form);
        fill(form);
        form->changeToStockOut();
        f.fake->reply("users", "addYarkStock", ok());
        ScreenFixture::click(f.find<QPushButton>("save"));
        QVERIFY(f.fake->waitForRequest("addYarkStock"));
        const auto r = f.fake->last("addYarkStock");
        // On the add form the option is the fifth key, unlike the listing, where it comes first.
        QCOMPARE(r.keys().at(4), QStringLiteral("option"));
        QCOMPARE(r.value("entry_type"), QStringLiteral("2"));
        // No lot was chosen in fill, and the model turns that into "0".
        QCOMPARE(r.value("lot_number"), QStringLiteral("0"));
        QCOMPARE(r.value("party_id"), QStringLiteral("8"));
        QCOMPARE(r.value("quality"), QStringLiteral("31"));
        QCOMPARE(r.value("amount"), QStringLiteral("12.5"));
        QCOMPARE(r.value("rates"), QStringLiteral("190"));
        QTRY_VERIFY(!shut);
    }

    // The two save buttons at the foot stand apart, not edge to edge.
    void saveButtonsStandApart()
    {
        openAddForm();
        // The namespace has to be written out: inside the class the bare name would find this test
        // function, which takes no arguments.
        testsupport::saveButtonsStandApart(f.nav->top());
    }

    // One request for a double tap, for Enter with Ctrl+Shift+S, and Save works again after a failure.
    void addSavesOnce()
    {
        auto *form = openAddForm();
        fill(form);
        // The delay keeps the first save under way while the other button, Return and both
        // shortcuts are tried. Without it the failure could arrive early and a later attempt would
        // rightly be sent.
        f.fake->script("users", "addYarkStock", FakeReply::raw("oops", 500).after(150));
        ScreenFixture::click(f.find<QPushButton>("save"));
        ScreenFixture::click(f.find<QPushButton>("saveAndCreateNew"));
        enter(edit("amount"));
        QTest::keyClick(edit("amount"), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        ScreenFixture::ctrl(Qt::Key_S, edit("amount"));
        QVERIFY(f.fake->waitForRequest("addYarkStock"));
        QTRY_VERIFY(f.find<QWidget>("ErrorScreen"));
        // Counted once the error screen is up, when all five attempts have had their chance.
        QCOMPARE(f.fake->count("addYarkStock"), 1);
        f.nav->pop();
        QTRY_COMPARE(f.nav->top(), form);
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        QVERIFY(f.find<QPushButton>("save")->isEnabled());
        // After the failure the form is still filled in, so the user can save again without typing
        // anew.
        QCOMPARE(edit("amount")->text(), QStringLiteral("12.5"));
        f.fake->reply("users", "addYarkStock", QJsonObject{{"status", 0}, {"message", "Refused"}});
        ScreenFixture::click(f.find<QPushButton>("save"));
        QVERIFY(f.fake->waitForRequest("addYarkStock", 2));
        QTRY_VERIFY(f.find<QWidget>("ShowInformation"));
        f.nav->pop();
        QTRY_COMPARE(f.nav->top(), form);
        QCOMPARE(edit("rate")->text(), QStringLiteral("190"));
        edit("amount")->setFocus();
        QTRY_VERIFY(edit("amount")->hasFocus());
        // The second save went through the button. This third one shows that the shortcut is
        // released after a refusal as well.
        QTest::keyClick(edit("amount"), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(f.fake->waitForRequest("addYarkStock", 3));
    }

    // A form the request model refuses (no unit chosen) sends nothing, takes the loader down and
    // leaves the save usable.
    void refusedFormReleases_data()
    {
        QTest::addColumn<bool>("editForm");
        QTest::newRow("add") << false;
        QTest::newRow("edit") << true;
    }
    void refusedFormReleases()
    {
        QFETCH(bool, editForm);
        YarnStockForm *form = editForm ? openEditForm(entry(1), "2024-03-05 10:30:15") : openAddForm();
        if (!editForm)
            fill(form);
        // Cleared only after the form is open and filled, so its own field checks pass and it is
        // the request model that refuses, over the empty unit_id.
        core::AppPreferences::setUnitId(QString());
        const QString button = editForm ? "update" : "save";
        const QString op = editForm ? "editYarnStock" : "addYarkStock";
        ScreenFixture::click(f.find<QPushButton>(button));
        QVERIFY(f.fake->staysAt(op, 0));
        QVERIFY(!core::ui::LoaderController::instance().isLoading());
        QVERIFY(f.find<QPushButton>(button)->isEnabled());
        // The unit is read when saving, not when the form opens, so the same form can send as soon
        // as one is set.
        core::AppPreferences::setUnitId(QStringLiteral("9"));
        f.fake->reply("users", op, QJsonObject{{"status", 0}, {"message", "No"}});
        ScreenFixture::click(f.find<QPushButton>(button));
        QVERIFY(f.fake->waitForRequest(op));
    }

    // The add form's keys: Ctrl+I and Ctrl+O choose the entry type.
    void addEntryTypeKeys()
    {
        auto *form = openAddForm();
        QCOMPARE(form->entryType(), QStringLiteral("1"));
        ScreenFixture::ctrl(Qt::Key_O, edit("amount"));
        QCOMPARE(form->entryType(), QStringLiteral("2"));
        ScreenFixture::ctrl(Qt::Key_I, edit("amount"));
        QCOMPARE(form->entryType(), QStringLiteral("1"));
    }

    // A time picked on the add form sends its seconds; one not picked sends the clock's.
    void addPickedTimeKeepsSeconds()
    {
        auto *form = openAddForm();
        // Nothing has been picked yet, so the 42 of the clock passed in must appear at the end.
        QVERIFY(form->dateTimeToSend(QTime(1, 2, 42)).endsWith(":42"));
        ScreenFixture::click(f.find<QPushButton>("timeRow"));
        auto *wheel = f.find<core::ui::TimeWheelDialog>("timeWheelDialog");
        QTRY_VERIFY(wheel);
        wheel->setValue(QTime(9, 30, 15));
        wheel->done();
        QCOMPARE(text("timeRow"), QStringLiteral("09:30 AM"));
        // The row shows only 09:30 AM, but the 15 seconds of the picked time are kept and win over
        // the 42 of the clock.
        QVERIFY(form->dateTimeToSend(QTime(1, 2, 42)).endsWith(" 09:30:15"));
    }

    // ---- edit form ----

    void editOpensOnTheEntry()
    {
        // The row's own 14:07:33 does not decide the time. The form reads the text it is handed,
        // and "02:07 PM" has no seconds, so the 33 is not used.
        auto *form = openEditForm(entry(1, "2024-03-05 14:07:33"), "02:07 PM");
        QCOMPARE(text("dateRow"), QStringLiteral("05/03/2024"));
        QCOMPARE(text("timeRow"), QStringLiteral("02:07 PM"));
        QCOMPARE(edit("amount")->text(), QStringLiteral("25"));
        QCOMPARE(edit("rate")->text(), QStringLiteral("185"));
        QCOMPARE(form->entryType(), QStringLiteral("1"));
        // Only a time of hours and minutes came: the clock's seconds stand in.
        QCOMPARE(form->dateTimeToSend(QTime(1, 1, 42)), QStringLiteral("2024-03-05 14:07:42"));
        // The add form's keys do nothing here.
        ScreenFixture::ctrl(Qt::Key_O, edit("amount"));
        QCOMPARE(form->entryType(), QStringLiteral("1"));
    }

    // The time dialog of the edit form moves the clock at once; closed without "Done" it puts
    // the time that is sent back on show.
    void editTimeRevertsWithoutDone()
    {
        auto *form = openEditForm(entry(1, "2024-03-05 14:07:33"), "2024-03-05 14:07:33");
        ScreenFixture::click(f.find<QPushButton>("timeRow"));
        auto *wheel = f.find<core::ui::TimeWheelDialog>("timeWheelDialog");
        QTRY_VERIFY(wheel);
        // This dialog has no wheel for seconds, so a time picked with it never carries any.
        QVERIFY(!wheel->seconds());
        wheel->hours()->setValue(9);
        QCOMPARE(text("timeRow"), QStringLiteral("09:07 AM"));
        // Taking the dialog off the stack closes it without "Done". Until then 09:07 AM was a
        // preview, and the time to send never changed.
        f.nav->pop();
        QTRY_COMPARE(text("timeRow"), QStringLiteral("02:07 PM"));
        // The entry's own 33 seconds survive the abandoned pick; the 1 of the clock is not used.
        QCOMPARE(form->dateTimeToSend(QTime(1, 1, 1)), QStringLiteral("2024-03-05 14:07:33"));
        ScreenFixture::click(f.find<QPushButton>("timeRow"));
        // The old pointer belongs to the dialog that was closed. It is cleared, and the next line
        // looks the new dialog up again on each try.
        wheel = nullptr;
        QTRY_VERIFY((wheel = f.find<core::ui::TimeWheelDialog>("timeWheelDialog")));
        wheel->hours()->setValue(9);
        wheel->minutes()->setValue(30);
        wheel->done();
        QTRY_COMPARE(text("timeRow"), QStringLiteral("09:30 AM"));
        // A picked time of hours and minutes takes the clock's seconds.
        QCOMPARE(form->dateTimeToSend(QTime(1, 1, 5)), QStringLiteral("2024-03-05 09:30:05"));
    }

    void editValidationAndLot()
    {
        // Declared before the form opens, because the form's callback writes to it after the save.
        bool told = false;
        openEditForm(entry(1), "2024-03-05 10:30:15", &told);
        edit("rate")->clear();
        ScreenFixture::click(f.find<QToolButton>("qualityClear"));
        // Removing the lot is allowed and does not stop the update; it is sent as "0" further
        // down.
        ScreenFixture::click(f.find<QToolButton>("lotNumberClear"));
        ScreenFixture::click(f.find<QPushButton>("update"));
        QVERIFY(f.fake->staysAt("editYarnStock", 0));
        QVERIFY(field("rate")->iconShown());
        QVERIFY(field("quality")->iconShown());
        // The edit form has its own wording here, where the add form says "Please select item
        // name".
        QCOMPARE(text("qualityError"), QStringLiteral("Please select quality"));
        QVERIFY(!field("amount")->iconShown());
        QTest::keyClicks(edit("rate"), "7");
        f.find<YarnStockForm>("EditYarnStockActivity")->backToDailyCosting("40s Viscose", "33");
        f.fake->reply("users", "editYarnStock", ok());
        ScreenFixture::click(f.find<QPushButton>("stockOut"));
        ScreenFixture::click(f.find<QPushButton>("update"));
        QVERIFY(f.fake->waitForRequest("editYarnStock"));
        const auto r = f.fake->last("editYarnStock");
        QCOMPARE(r.value("lot_number"), QStringLiteral("0"));
        QCOMPARE(r.value("entry_type"), QStringLiteral("2"));
        QCOMPARE(r.value("quality"), QStringLiteral("33"));
        // The id must follow lot_number directly, the same order that the model test fixes.
        QCOMPARE(r.keys().indexOf("yarn_stock_id"), r.keys().indexOf("lot_number") + 1);
        QTRY_VERIFY(told);
    }

    // An entry whose moment does not read opens on no date and time, never on the clock's:
    // Update asks for them and sends nothing until they are picked.
    void editWithoutAStoredMomentAsksForOne()
    {
        // Neither the stored text "later" nor the empty time can be read, so both rows start
        // empty.
        auto *form = openEditForm(entry(1, "later"), "");
        QCOMPARE(text("dateRow"), QString());
        QCOMPARE(text("timeRow"), QString());
        ScreenFixture::click(f.find<QPushButton>("update"));
        // The notice is looked for from the window, not from the navigation stack.
        QTRY_VERIFY(f.window->findChild<QLabel *>("snackbar"));
        QCOMPARE(f.window->findChild<QLabel *>("snackbar")->text(), QStringLiteral("Please select date and time"));
        QVERIFY(f.fake->staysAt("editYarnStock", 0));
        ScreenFixture::click(f.find<QPushButton>("dateRow"));
        QTRY_VERIFY(f.nav->findChild<core::ui::DatePickerDialog *>());
        auto *picker = f.nav->findChild<core::ui::DatePickerDialog *>();
        // The date and time dialogs fill one part each, so both have to be confirmed before there
        // is a moment to send.
        picker->calendar()->setSelectedDate(QDate(2024, 3, 7));
        picker->confirm();
        QTRY_COMPARE(text("dateRow"), QStringLiteral("07/03/2024"));
        ScreenFixture::click(f.find<QPushButton>("timeRow"));
        core::ui::TimeWheelDialog *wheel = nullptr;
        QTRY_VERIFY((wheel = f.find<core::ui::TimeWheelDialog>("timeWheelDialog")));
        wheel->hours()->setValue(9);
        wheel->minutes()->setValue(30);
        wheel->done();
        QTRY_COMPARE(text("timeRow"), QStringLiteral("09:30 AM"));
        // The picked 09:30 has no seconds, so the 5 of the clock completes it.
        QCOMPARE(form->dateTimeToSend(QTime(1, 1, 5)), QStringLiteral("2024-03-07 09:30:05"));
    }

    // A failed update leaves "Update" usable again.
    void editFailureReleasesUpdate()
    {
        openEditForm(entry(1), "2024-03-05 10:30:15");
        // The delayed failure leaves time to see the button disabled and to press Return while the
        // first update is still under way.
        f.fake->script("users", "editYarnStock", FakeReply::raw("oops", 500).after(100));
        ScreenFixture::click(f.find<QPushButton>("update"));
        QTRY_VERIFY(!f.find<QPushButton>("update")->isEnabled());
        // Pressed while the button is disabled: Return has to obey the same lock, and the count of
        // 1 below shows that it does.
        enter(edit("amount"));
        QTRY_VERIFY(f.find<QWidget>("ErrorScreen"));
        QCOMPARE(f.fake->count("editYarnStock"), 1);
        f.nav->pop();
        QTRY_VERIFY(f.find<QPushButton>("update")->isEnabled());
        f.fake->reply("users", "editYarnStock", ok());
        ScreenFixture::click(f.find<QPushButton>("update"));
        QVERIFY(f.fake->waitForRequest("editYarnStock", 2));
    }

    // After a saved edit the reloaded list brings the edited row into view.
    void savedEditIsBroughtIntoView()
    {
        // A window only 260 high cannot show ten cards, so the last one lies below the edge and
        // the list has to scroll to reach it.
        f.window->resize(600, 260);
        f.nav->resize(600, 260);
        QJsonArray rows;
        for (int i = 1; i <= 10; ++i)
            rows.append(entry(i));
        auto *list = openListing(stockReply(rows));
        QTRY_COMPARE(list->rows().size(), 10);
        auto *bar = f.find<QScrollArea>("pagedList")->verticalScrollBar();
        // The scroll range exists only after the cards have been laid out, so it is polled before
        // the edit starts.
        QTRY_VERIFY(bar->maximum() > 0);
        list->navigateToEdit(9);
        QTRY_VERIFY(f.find<QPushButton>("editEntry"));
        ScreenFixture::click(f.find<QPushButton>("editEntry"));
        QTRY_COMPARE(f.nav->top()->objectName(), QStringLiteral("EditYarnStockActivity"));
        QTRY_VERIFY(edit("amount")->hasFocus());
        f.fake->reply("users", "editYarnStock", ok());
        // The same ten rows come back, so the edited one keeps its index 9 after the reload.
        f.fake->script("users", "getAllYarnStocks", FakeReply::json(stockReply(rows)));
        enter(edit("amount"));
        QVERIFY(f.fake->waitForRequest("getAllYarnStocks", 2));
        QTRY_COMPARE(f.nav->top(), list);
        QTRY_VERIFY(bar->value() > 0);
        QWidget *row = f.find<QWidget>("party_9");
        QVERIFY(row);
        QWidget *viewport = f.find<QScrollArea>("pagedList")->viewport();
        // The label's place is converted to the coordinates of the viewport. Overlapping it is
        // enough, so the card may be partly cut off at the edge.
        const QRect shown(row->mapTo(viewport, QPoint(0, 0)), row->size());
        QVERIFY(viewport->rect().intersects(shown));
    }
};

// These tests create widgets, so they need the main that sets up a full QApplication, unlike the
// model tests.
QTEST_MAIN(tst_YarnStockScreens)
#include "tst_YarnStockScreens.moc"
