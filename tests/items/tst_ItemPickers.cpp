/*
 * Runs the item picker, the item master list and, in one test, the machine and shortage lists as
 * live widgets against a scripted service. A test registers replies on f.fake, pushes a screen
 * onto f.nav, then finds widgets by object name, acts on them, and checks both the requests
 * received and what the screen shows or hands back. Replies have to be registered before the step
 * that sends the request, because opening a screen already loads its list. Delayed replies hold a
 * request in flight so that the state in between can be checked.
 */
#include "support/ScreenFixture.h"

#include "core/ui/fields/SearchField.h"

#include "items/AddItemDialog.h"
#include "items/AddItemsActivity.h"
#include "items/DailyCostingItemListActivity.h"
#include "items/DailyMachineListingActivity.h"
#include "items/ShortageListingActivity.h"
#include "support/SingleTapCheck.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

using namespace items;
using testsupport::FakeReply;

// The item picker and the item master list against the loopback service.
class tst_ItemPickers : public QObject
{
    Q_OBJECT
    ScreenFixture f;
    // Filled by the callback that openPicker() installs. The same test object serves all tests, so
    // init() has to empty it, or a pick from one data row would count in the next.
    QList<PickedItem> picked;

    // Builds one row of a getItemNames reply. Only the id, name, inBhidan and picks vary; each
    // pick becomes its own weftData object, so {"10.4", "20.3"} gives [{"pick": "10.4"}, {"pick":
    // "20.3"}]. Without picks weftData is an empty array, not a missing key.
    static QJsonObject item(const QString &id, const QString &name, const QString &inBhidan,
                            const QJsonArray &picks = {})
    {
        QJsonArray weft;
        for (const auto &p : picks)
            weft.append(QJsonObject{{"pick", p}});
        return QJsonObject{{"itemId", id},        {"item_name", name},    {"ends", "4000"}, {"serialNo", "S1"},
                           {"item_prefix", "GT"}, {"inBhidan", inBhidan}, {"cut", "6"},     {"weftData", weft}};
    }

    // Opens a picker for the opener named by `tag`, on behalf of that opener's row `row`. The page
    // is destroyed once it has handed an item back, so a test that expects this, or wants to rule
    // it out, holds the result in a QPointer instead of a raw pointer.
    AddItemsActivity *openPicker(const QString &tag, int row = 0)
    {
        auto *p = new AddItemsActivity([this](const PickedItem &i) { picked.append(i); }, tag, row);
        f.nav->push(p);
        return p;
    }

private Q_SLOTS:
    // Qt Test runs this before each test function and again before each data row, so request
    // counts and picks start from zero every time. If the fixture fails to start, the test body is
    // skipped.
    void init()
    {
        QVERIFY(f.start());
        picked.clear();
    }
    void cleanup() { f.stop(); }

    void listRequestIsSentInOrder()
    {
        f.fake->reply("users", "getItemNames", ScreenFixture::listReply({}, {}));
        openPicker(QString());
        QVERIFY(f.fake->waitForRequest("getItemNames"));
        const auto r = f.fake->last("getItemNames");
        // QStringList compares by position, so a swapped, missing or additional key fails here,
        // not just a wrong set of keys.
        QCOMPARE(r.keys(),
                 (QStringList{"option", "deviceType", "deviceId", "userId", "sessionToken", "company_id", "searchText",
                              "item_belongs_to", "unit_id"}));
        QCOMPARE(r.value("item_belongs_to"), QStringLiteral("1"));
        QCOMPARE(r.value("searchText"), QString());
    }

    // In the flags given to rights(), "0" grants and "1" denies; the first is for adding and the
    // last for viewing. Denying the view hides the Add button too, although its own flag is "0".
    // Without a permission row nothing is shown, not even a row that the reply contains.
    void rightsDecideWhatShows_data()
    {
        QTest::addColumn<QJsonArray>("permissions");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("rowsShown");
        QTest::addColumn<bool>("noData");
        QTest::addColumn<bool>("permissionText");
        QTest::addColumn<bool>("add");
        const QJsonArray one{item("1", "Georgette", "1")};
        QTest::newRow("no rights yet") << QJsonArray{} << 1 << false << false << false << false;
        QTest::newRow("all allowed") << QJsonArray{ScreenFixture::rights("0", "0", "0", "0")} << 1 << true << false
                                     << false << true;
        QTest::newRow("view denied") << QJsonArray{ScreenFixture::rights("0", "0", "0", "1")} << 1 << false << false
                                     << true << false;
        QTest::newRow("add denied") << QJsonArray{ScreenFixture::rights("1", "0", "0", "0")} << 1 << true << false
                                    << false << false;
        // The first entry denies everything and the second grants everything; the expected result
        // is that of the second, so a later entry replaces an earlier one instead of being merged
        // with it.
        QTest::newRow("last row wins") << QJsonArray{ScreenFixture::rights("1", "1", "1", "1"),
                                                     ScreenFixture::rights("0", "0", "0", "0")}
                                       << 1 << true << false << false << true;
        QTest::newRow("empty list") << QJsonArray{ScreenFixture::rights("0", "0", "0", "0")} << 0 << true << true
                                    << false << true;
    }
    void rightsDecideWhatShows()
    {
        QFETCH(QJsonArray, permissions);
        QFETCH(int, rows);
        QFETCH(bool, rowsShown);
        QFETCH(bool, noData);
        QFETCH(bool, permissionText);
        QFETCH(bool, add);
        QJsonArray data;
        if (rows)
            data.append(item("1", "Georgette", "1"));
        f.fake->reply("users", "getItemNames", ScreenFixture::listReply(data, permissions, "No Item Found"));
        auto *p = openPicker(QString());
        QTRY_COMPARE(p->rows().size(), rows);
        // Waits until the rights from the reply are in force, so the visibility checks below see
        // the loaded state. An empty permission array brings no rights to wait for, hence the
        // second half of the condition.
        QTRY_VERIFY(p->frame()->rights().known || permissions.isEmpty());
        // With an empty list there is no row_0, so the lookup is tested for null before use. In
        // that case rowsShown is true but rows is 0, which makes the expected value false and
        // matches the missing widget.
        QTRY_COMPARE(f.find<QWidget>("row_0") && f.find<QWidget>("row_0")->isVisibleTo(p), rowsShown && rows > 0);
        // isVisibleTo() asks whether the widget would show if the page did, so the result does not
        // depend on the state of the test window.
        QTRY_COMPARE(f.find<QLabel>("noDataText")->isVisibleTo(p), noData);
        QTRY_COMPARE(f.find<QLabel>("permissionText")->isVisibleTo(p), permissionText);
        QTRY_COMPARE(f.find<QPushButton>("addButton")->isVisibleTo(p), add);

        // Ctrl+I obeys the same rights as the Add button.
        const int depth = f.nav->depth();
        ScreenFixture::ctrl(Qt::Key_I, p);
        if (!add)
            QTest::qWait(20); // nothing may open: there is nothing to wait on but the time
        // When adding is allowed, the retry waits for the dialog to deepen the stack. When it is
        // denied, the comparison already holds at the first look, which is why the pause has to
        // come before it.
        QTRY_COMPARE(f.nav->depth() > depth, add);
    }

    // Pulling the list down reloads it with an empty search text even though the field holds
    // "Geo". The refresh shows its own indicator and leaves the global loader off.
    void pullDownRefreshes()
    {
        f.fake->reply(
            "users", "getItemNames",
            ScreenFixture::listReply({item("1", "Georgette", "1")}, {ScreenFixture::rights("0", "0", "0", "0")}));
        QPointer<AddItemsActivity> p = openPicker("dailyCosting");
        QTRY_VERIFY(f.find<QWidget>("row_0"));
        // The 200 ms delay keeps the refresh unanswered while the indicator is checked; an
        // immediate reply could hide it first.
        f.fake->script("users", "getItemNames", FakeReply::json(ScreenFixture::listReply({}, {})).after(200));
        p->frame()->searchField()->edit()->setText(QStringLiteral("Geo"));
        const int before = f.fake->count("getItemNames");
        // The drag starts on a row's name, where a tap would pick the item. The checks at the end
        // make sure it was not taken for one: nothing is picked and the page still exists.
        ScreenFixture::drag(f.find<QWidget>("rowName_0"), 120);
        QVERIFY(f.find<QWidget>("refreshIndicator")->isVisibleTo(p));
        QTRY_COMPARE(f.fake->count("getItemNames"), before + 1);
        QCOMPARE(f.fake->last("getItemNames").value("searchText"), QString());
        QVERIFY(!core::ui::LoaderController::instance().isLoading());
        QVERIFY(picked.isEmpty());
        QVERIFY(p);
    }

    // The rights of the first reply stay in force when a later reply has an empty permission
    // array. Otherwise the Add button would vanish after a plain reload.
    void laterReplyWithoutRightsKeepsThem()
    {
        f.fake->reply("users", "getItemNames",
                      ScreenFixture::listReply({item("1", "A", "1")}, {ScreenFixture::rights("0", "0", "0", "0")}));
        auto *p = openPicker(QString());
        QTRY_VERIFY(p->frame()->addShown());
        f.fake->reply("users", "getItemNames", ScreenFixture::listReply({item("2", "B", "1")}, {}));
        p->backToItemNameList();
        // Item "2" occurs only in the second reply, so seeing it proves that this reply was
        // applied before the rights are checked again.
        QTRY_COMPARE(p->rows().constFirst().itemId, QStringLiteral("2"));
        QVERIFY(p->frame()->addShown());
    }

    // With the tag "dailyCosting" only an inBhidan of "1" lets the item through; an empty value is
    // refused just like "0". With an empty tag the value is not looked at.
    void bhidanRefusal_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("inBhidan");
        QTest::addColumn<bool>("handedBack");
        QTest::newRow("daily costing, in bhidan") << "dailyCosting"
                                                  << "1" << true;
        QTest::newRow("daily costing, not in bhidan") << "dailyCosting"
                                                      << "0" << false;
        QTest::newRow("daily costing, unknown") << "dailyCosting"
                                                << "" << false;
        QTest::newRow("other opener, not in bhidan") << ""
                                                     << "0" << true;
    }
    void bhidanRefusal()
    {
        QFETCH(QString, tag);
        QFETCH(QString, inBhidan);
        QFETCH(bool, handedBack);
        // Written out by hand because the reply must carry strItemNotAvailableInBhidan, the text
        // that the refusal alert is expected to show as its title.
        f.fake->reply("users", "getItemNames",
                      QJsonObject{{"status", 1},
                                  {"message", ""},
                                  {"strItemNotAvailableInBhidan", "Item is not in bhidan"},
                                  {"arrData", QJsonArray{item("7", "Georgette", inBhidan, QJsonArray{"10.4", "20.3"})}},
                                  {"arrPermissions", QJsonArray{ScreenFixture::rights("0", "0", "0", "0")}}});
        QPointer<AddItemsActivity> p = openPicker(tag, 3);
        QTRY_VERIFY(f.find<QWidget>("row_0"));
        ScreenFixture::click(f.find<QWidget>("rowName_0"));
        if (handedBack) {
            QTRY_COMPARE(picked.size(), 1);
            const PickedItem &i = picked.constFirst();
            QCOMPARE(i.itemId, QStringLiteral("7"));
            // The picks are added first and the sum is then rounded: 10.4 + 20.3 = 30.7 gives 31.
            // Rounding each pick first would give 10 + 20 = 30.
            QCOMPARE(i.totalPick, QStringLiteral("31"));
            // The row number given to the constructor comes back unchanged, which tells the opener
            // which of its rows the item belongs to.
            QCOMPARE(i.rowIndex, 3);
            QCOMPARE(i.cut, QStringLiteral("6"));
            QTRY_VERIFY(!p);
        } else {
            // Refusing opens an alert instead of handing the item back, so picked must be empty
            // while the alert is still open.
            QTRY_VERIFY(f.find<QWidget>("choiceAlert"));
            QVERIFY(picked.isEmpty());
            auto *alert = f.find<QWidget>("choiceAlert");
            QVERIFY(alert);
            auto *title = alert->findChild<QLabel *>("title");
            QVERIFY(title);
            QCOMPARE(title->text(), QStringLiteral("Item is not in bhidan"));
            ScreenFixture::click(f.find<QPushButton>("alertButton_0"));
            // After the dismissal the alert may be destroyed already or just hidden; both count as
            // gone.
            QTRY_VERIFY(!f.find<QWidget>("choiceAlert") || !f.find<QWidget>("choiceAlert")->isVisible());
            // Dismissing the alert leads back to the picker, which must still be on the stack so
            // that another item can be chosen.
            QVERIFY(f.nav->contains(p));
            QVERIFY(picked.isEmpty());
        }
    }

    // Three requests are made: the opening load, a search for "o" answered after 300 ms, and a
    // search for "ne" answered at once. The answer to "o" therefore arrives last, and must not
    // overwrite the rows of the newer search.
    void replyToAnOlderSearchIsDropped()
    {
        f.fake->reply("users", "getItemNames",
                      ScreenFixture::listReply({}, {ScreenFixture::rights("0", "0", "0", "0")}));
        auto *p = openPicker(QString());
        QVERIFY(f.fake->waitForRequest("getItemNames"));
        f.fake->script("users", "getItemNames",
                       FakeReply::json(ScreenFixture::listReply({item("1", "Old", "1")}, {})).after(300));
        p->callGetItemNamesListingApiFunction(true, QStringLiteral("o"));
        // The search for "o" has to reach the service before the next reply is registered, so that
        // the delayed answer goes to it and not to "ne".
        QVERIFY(f.fake->waitForRequest("getItemNames", 2));
        f.fake->reply("users", "getItemNames", ScreenFixture::listReply({item("2", "New", "1")}, {}));
        p->callGetItemNamesListingApiFunction(true, QStringLiteral("ne"));
        QTRY_COMPARE(p->rows().size(), 1);
        QTest::qWait(400); // the older search's answer comes 300 ms late and must NOT replace the rows
        // Both answers hold exactly one row, so the row count cannot tell them apart; the name
        // can.
        QCOMPARE(p->rows().constFirst().itemName, QStringLiteral("New"));
    }

    // Three quick keystrokes must lead to a single search for the full text. The expected total is
    // 2: one request from opening the page and one for "geo".
    void typingSettlesIntoOneSearch()
    {
        f.fake->reply("users", "getItemNames", ScreenFixture::listReply({}, {}));
        openPicker(QString());
        QVERIFY(f.fake->waitForRequest("getItemNames"));
        auto *field = f.find<QLineEdit>("searchField");
        QTest::keyClicks(field, "geo");
        QVERIFY(f.fake->waitForRequest("getItemNames", 2));
        // Watching the count for a while catches a search per keystroke that would arrive after
        // the second request.
        QVERIFY(f.fake->staysAt("getItemNames", 2));
        QCOMPARE(f.fake->last("getItemNames").value("searchText"), QStringLiteral("geo"));
    }

    void deleteNeedsConfirmation()
    {
        f.fake->reply("users", "getItemNames",
                      ScreenFixture::listReply({item("7", "A", "1")}, {ScreenFixture::rights("0", "0", "0", "0")}));
        f.fake->reply("users", "deleteItem", QJsonObject{{"status", 1}, {"message", "Deleted"}});
        openPicker(QString());
        QTRY_VERIFY(f.find<QWidget>("delete_0"));
        ScreenFixture::click(f.find<QWidget>("delete_0"));
        ScreenFixture::click(f.find<QPushButton>("cancelButton")); // Cancel
        QVERIFY(f.fake->staysAt("deleteItem", 0));
        // Cancelling must leave the row in place, and its delete icon is needed again for the
        // second attempt.
        QTRY_VERIFY(f.find<QWidget>("delete_0"));
        ScreenFixture::click(f.find<QWidget>("delete_0"));
        // The reload after the delete is answered with an empty list, but only after 300 ms. The
        // last check thus runs before that answer, and a missing row must be due to the delete
        // itself.
        f.fake->script("users", "getItemNames", FakeReply::json(ScreenFixture::listReply({}, {})).after(300));
        ScreenFixture::click(f.find<QPushButton>("confirmButton")); // Ok
        QVERIFY(f.fake->waitForRequest("deleteItem"));
        QCOMPARE(f.fake->last("deleteItem").keys(),
                 (QStringList{"option", "deviceType", "deviceId", "userId", "sessionToken", "appVersion", "company_id",
                              "itemId", "unit_id"}));
        QCOMPARE(f.fake->last("deleteItem").value("itemId"), QStringLiteral("7"));
        // The first of the two requests is the opening load; the second is the reload that follows
        // the delete.
        QVERIFY(f.fake->waitForRequest("getItemNames", 2));
        // The deleted item left the list before the reload answered.
        QVERIFY(!f.find<QWidget>("row_0") || !f.find<QWidget>("row_0")->isVisible());
    }

    void clearIconSearchesAgainFromEmpty()
    {
        f.fake->reply("users", "getItemNames",
                      ScreenFixture::listReply({}, {ScreenFixture::rights("0", "0", "0", "0")}));
        auto *p = openPicker(QString());
        QVERIFY(f.fake->waitForRequest("getItemNames"));
        QTest::keyClicks(f.find<QLineEdit>("searchField"), "geo");
        QTRY_COMPARE(f.fake->last("getItemNames").value("searchText"), QStringLiteral("geo"));
        QTRY_VERIFY(f.find<QWidget>("searchClear")->isVisibleTo(p));
        // The typed search must have finished before the loader is checked, or the loading state
        // seen below could still belong to it.
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        const int before = f.fake->count("getItemNames");
        // The delay keeps the cleared search unanswered while the loader is checked. Unlike a
        // pull-down refresh, this search does show the global loader.
        f.fake->script("users", "getItemNames", FakeReply::json(ScreenFixture::listReply({}, {})).after(200));
        ScreenFixture::click(f.find<QWidget>("searchClear"));
        QVERIFY(f.fake->waitForRequest("getItemNames", before + 1));
        QCOMPARE(f.fake->last("getItemNames").value("searchText"), QString());
        QVERIFY(core::ui::LoaderController::instance().isLoading());
        QCOMPARE(f.find<QLineEdit>("searchField")->text(), QString());
        // With the field empty there is nothing to clear, so the icon hides as well.
        QVERIFY(!f.find<QWidget>("searchClear")->isVisibleTo(p));
    }

    // The back arrow and the search's clear icon of the item, machine and shortage lists act on a
    // single tap; a double tap on them does nothing.
    void backAndClearTakeSingleTapsOnly_data()
    {
        // The list column holds the request option, which serves both to script the reply and to
        // choose the page to open. Three lists with two controls each give six rows.
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("control");
        for (const char *list : {"getItemNames", "getMachines", "getShortage"}) {
            QTest::addRow("%s: back", list) << list << "back";
            QTest::addRow("%s: clear", list) << list << "searchClear";
        }
    }
    void backAndClearTakeSingleTapsOnly()
    {
        QFETCH(QString, list);
        QFETCH(QString, control);
        f.fake->reply("users", list, ScreenFixture::listReply({}, {ScreenFixture::rights("0", "0", "0", "0")}));
        QWidget *page = nullptr;
        if (list == QLatin1String("getItemNames"))
            page = openPicker(QString());
        else if (list == QLatin1String("getMachines"))
            page = new DailyMachineListingActivity([](const QString &, const QString &, int) {}, 0, QString());
        else
            page = new ShortageListingActivity([](const QString &, const QString &) {}, QString());
        // openPicker() has already pushed its page, so only the other two pages still have to be
        // pushed.
        if (list != QLatin1String("getItemNames"))
            f.nav->push(page);
        QVERIFY(f.fake->waitForRequest(list));
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        // The clear icon shows only while the field has text, so one character is typed first.
        // That starts a search of its own, which must be over before the requests are counted.
        if (control == QLatin1String("searchClear")) {
            QTest::keyClicks(f.find<QLineEdit>("searchField"), "4");
            QTRY_VERIFY(f.find<QWidget>("searchClear")->isVisibleTo(page));
            QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        }
        const int depth = f.nav->depth();
        const int asked = f.fake->count(list);
        // Counts how often the control has acted: pages left for the back arrow, further list
        // requests for the clear icon. Both are measured from the values taken just above. The two
        // lambdas have different types, so each is wrapped in std::function to give the
        // conditional a common type.
        const std::function<int()> acted = control == QLatin1String("back")
            ? std::function<int()>([&] { return depth - f.nav->depth(); })
            : std::function<int()>([&] { return f.fake->count(list) - asked; });
        testsupport::singleTapsOnly(f.find<QWidget>(control), acted);
    }

    // The kind decides two things: an empty kind asks for item_belongs_to "1" and opens the add
    // form as a full page, while "yarn" asks for "2" and opens it as a popup.
    void masterListKinds_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("belongsTo");
        QTest::addColumn<bool>("dialog");
        QTest::newRow("items") << ""
                               << "1" << false;
        QTest::newRow("yarns") << "yarn"
                               << "2" << true;
    }
    // Walks through the list request, the Add button and a row tap for each kind. The callback
    // stores the name before the id, hence {"A", "7"} at the end.
    void masterListKinds()
    {
        QFETCH(QString, kind);
        QFETCH(QString, belongsTo);
        QFETCH(bool, dialog);
        QStringList handed;
        f.fake->reply("users", "getItemNames",
                      ScreenFixture::listReply({item("7", "A", "0")}, {ScreenFixture::rights("0", "0", "0", "0")}));
        auto *list =
            new DailyCostingItemListActivity([&](const QString &n, const QString &id) { handed << n << id; }, kind);
        f.nav->push(list);
        QVERIFY(f.fake->waitForRequest("getItemNames"));
        QCOMPARE(f.fake->last("getItemNames").value("item_belongs_to"), belongsTo);
        QTRY_VERIFY(f.find<QWidget>("addButton") && f.find<QWidget>("addButton")->isVisibleTo(list));
        ScreenFixture::click(f.find<QWidget>("addButton"));
        QTRY_VERIFY(f.find<AddItemDialog>("AddItemDialog"));
        QCOMPARE(f.nav->isPopup(f.find<AddItemDialog>("AddItemDialog")), dialog);
        // Both kinds open the form with the same module id.
        QCOMPARE(f.find<AddItemDialog>("AddItemDialog")->state().moduleId, QStringLiteral("19"));
        f.nav->pop();
        // The form must be gone before the row is tapped, since the list has to be the top page
        // again to take the tap.
        QTRY_COMPARE(f.nav->top(), list);
        ScreenFixture::click(f.find<QWidget>("rowName_0"));
        QCOMPARE(handed, (QStringList{"A", "7"})); // whatever its bhidan
    }
};

QTEST_MAIN(tst_ItemPickers)
#include "tst_ItemPickers.moc"
