/*
 * Drives the filter screen from the outside: a scripted fake server answers the list requests, a
 * FilterActivity is pushed on the navigator, and its tiles, panes and dialogs are tapped as a user
 * would tap them. What is checked is the requests sent, the widgets shown, the values left in
 * AppPreferences and the value the screen hands back when it pops. These preferences are shared
 * state between the test and the screen, so a stored choice has to be written before the screen
 * that should show it is opened. Replies likewise have to be scripted before open(), because
 * opening a screen already sends requests. Most answers come a little later through the event
 * loop, which is why results are awaited with the QTRY macros.
 */
#include "support/ScreenFixture.h"
#include "support/ScreenModes.h"

#include "core/ui/dialogs/DatePickerDialog.h"
#include "core/ui/dialogs/DateRangeDialog.h"
#include "core/ui/fields/SearchField.h"
#include "filters/FilterActivity.h"
#include "filters/FilterListPane.h"
#include "filters/FilterPanes.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

using namespace filters;
using core::AppPreferences;
using testsupport::FakeReply;

namespace {

// Builds a successful answer, status 1, with the rows under the key the caller names. The message
// travels along even when there are rows; noDataText() expects a pane without rows to show it.
QJsonObject rowsReply(const QString &list, const QJsonArray &rows, const QString &message = QStringLiteral("No data"))
{
    return {{"status", 1}, {"message", message}, {list, rows}};
}

// Two of the three names contain "silk", each in a different case. The fake returns all three
// whatever is searched for, so a search that ends with two rows proves that the pane itself
// filters and ignores case.
QJsonArray parties()
{
    return {QJsonObject{{"partyId", "11"}, {"name", "Silk House"}},
            QJsonObject{{"partyId", "12"}, {"name", "Raw SILK"}}, QJsonObject{{"partyId", "13"}, {"name", "Mehta"}}};
}

// Three lots, so that a stored choice of 21 and 23 leaves an unticked row between two ticked ones.
QJsonArray lots()
{
    return {QJsonObject{{"lotId", "21"}, {"name", "L1"}}, QJsonObject{{"lotId", "22"}, {"name", "L2"}},
            QJsonObject{{"lotId", "23"}, {"name", "L3"}}};
}

// One body feeds several panes: serial numbers, quantities and warp values each have their own
// array. The id 31 comes once as a number and elsewhere as a string; the stored choice is expected
// to hold it as the string "31" either way.
QJsonObject beamValues()
{
    return {{"status", 1},
            {"arrSerialNumbersData", QJsonArray{QJsonObject{{"beamId", "31"}, {"serial_number", "B1"}}}},
            {"arrQtyFilters",
             QJsonArray{QJsonObject{{"beamId", "0"}, {"qty", "All"}}, QJsonObject{{"beamId", 31}, {"qty", "Cotton"}},
                        QJsonObject{{"beamId", "32"}, {"qty", "Poly"}}}},
            {"arrWarpFilters", QJsonArray{QJsonObject{{"beamId", "31"}, {"warp_other", "Warp"}}}}};
}

} // namespace

// Qt Test runs each private slot as a test, and once per row where a slot with the suffix _data
// supplies a table. The helpers above the slots work on the screen passed to them, while the
// popped result is kept in members because it arrives through a callback.
class tst_FilterScreens : public QObject
{
    Q_OBJECT

    ScreenFixture f;
    // What the last opened screen returned: a bare true from the back arrow, or a map with
    // "applied" and "json" from APPLY and from clearing all.
    QVariant popped;
    // Tells that the callback has run. Tests wait on this flag instead of looking at the value,
    // since the pop may come after the click that caused it.
    bool poppedYet = false;

    // Pushes a filter screen of the given kind and records what it returns; the empty kind is the
    // books one. The callback writes into this object's members, so only the result of the latest
    // pop is kept.
    FilterActivity *open(const QString &kind, const QString &bookMasterId = QStringLiteral("1"))
    {
        auto *hub = new FilterActivity({bookMasterId, testsupport::modeOf<filters::FilterKind>(kind)});
        // Reset before the push: a test that opens a second screen would otherwise see the first
        // screen's result and stop waiting at once.
        poppedYet = false;
        popped = {};
        f.nav->push(hub, [this](const QVariant &v) {
            popped = v;
            poppedYet = true;
        });
        return hub;
    }

    // Gives null while a date or choice pane is showing, so a list type has to be selected before
    // the result is used.
    FilterListPane *list(FilterActivity *hub) { return qobject_cast<FilterListPane *>(hub->pane()); }

    // Taps the shown row named `name` and lets the pane rebuild.
    void tick(FilterActivity *hub, const QString &name)
    {
        FilterListPane *pane = list(hub);
        // A failed check here leaves only this helper, not the test that called it; the failure is
        // still recorded.
        QVERIFY(pane);
        for (const FilterRow &r : pane->shownRows())
            if (r.name == name) {
                // Leaving right after the tap keeps the loop from reading on through rows that the
                // tap may have changed.
                pane->tap(r);
                QCoreApplication::processEvents();
                return;
            }
        QFAIL(qPrintable("no row " + name));
    }

    // Reads the check boxes on screen and not the stored choice, so it shows what the user sees.
    // Widget "row0" belongs to the first shown row, "row1" to the second, and so on; a row without
    // a widget is passed over. The names come out in display order.
    QStringList ticked(FilterActivity *hub)
    {
        QStringList out;
        FilterListPane *pane = list(hub);
        for (int i = 0; pane && i < pane->shownRows().size(); ++i) {
            auto *row = testsupport::rowChild<QWidget>(pane, QStringLiteral("row%1").arg(i));
            if (row && row->findChild<QCheckBox *>()->isChecked())
                out << pane->shownRows().at(i).name;
        }
        return out;
    }

    QString count(FilterActivity *hub, const QString &type)
    {
        auto *tile = hub->findChild<QWidget *>("type" + type);
        return tile ? tile->findChild<QLabel *>("count")->text() : QStringLiteral("<none>");
    }

    // Empty when the result is no map, as with the bare true of the back arrow, and also when the
    // map has no "json" text.
    QString json() { return popped.toMap().value("json").toString(); }

    // Answers every source from the tables above, but the operations `overrides` names.
    void serve(const QHash<QString, FakeReply> &overrides = {})
    {
        // The loop below goes through this table and looks each operation up in the overrides. An
        // override therefore replaces a default of the same name; one for an operation not listed
        // here would never be scripted.
        const QList<std::pair<QString, QJsonObject>> defaults{
            {"getCategoryListing",
             rowsReply("arrData", {QJsonObject{{"categoryId", "1"}, {"name", "Salary"}}}, "No category")},
            {"getPaymentModesListing",
             rowsReply("arrData",
                       {QJsonObject{{"paymentModeId", "3"}, {"name", "UPI"}},
                        QJsonObject{{"paymentModeId", "4"}, {"name", "Cash"}}})},
            {"getPartyListingFilters", rowsReply("arrData", parties(), "No party found")},
            {"getAllLots", rowsReply("arrData", lots())},
            {"getBeamStockFieldsValuesFilters", beamValues()},
            {"getEfficiencyFilters",
             {{"status", 1},
              {"arrItemsData",
               QJsonArray{QJsonObject{{"efficiencyId", "0"}, {"item_name", "All"}},
                          QJsonObject{{"efficiencyId", "41"}, {"item_name", "Shirting"}}}},
              {"arrMachineData", QJsonArray{QJsonObject{{"efficiencyId", "51"}, {"machine", "M-01"}}}}}},
        };
        // init() has already scripted the defaults, so a test that calls serve() again must first
        // drop them for its own answers to count.
        f.fake->clearScripts();
        for (const auto &[option, body] : defaults)
            f.fake->script("users", option, overrides.value(option, FakeReply::json(body)));
    }

private Q_SLOTS:
    // Runs before each test and each data row, so all of them begin with a started fixture and the
    // default answers. Tests that need other answers call serve() again before opening a screen.
    void init()
    {
        QVERIFY(f.start());
        serve();
    }
    void cleanup() { f.stop(); }

    // Each row names a kind, the khata id stored beforehand, the tile labels from top to bottom
    // and the requests sent by opening alone. Parties are missing from the books loads because
    // that list is asked for only when its tile is selected.
    void columnPerKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("khata");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("loads");
        QTest::newRow("books") << ""
                               << "1" << QStringList{"Date", "Entry Type", "Party", "Category", "Payment Mode"}
                               << QStringList{"getCategoryListing", "getPaymentModesListing"};
        QTest::newRow("stock") << "stock"
                               << "1" << QStringList{"Date", "Entry Type", "Party", "Quality", "Lot Number"}
                               << QStringList{"getPartyListingFilters", "getBeamStockFieldsValuesFilters",
                                              "getAllLots"};
        QTest::newRow("beam") << "beam"
                              << "1"
                              << QStringList{"Date", "Serial Number", "Choose Stock/BP/BR/BL", "Quality", "Warp Other"}
                              << QStringList{"getBeamStockFieldsValuesFilters"};
        // Same kind as the row above, but khata 6 drops the "Choose Stock/BP/BR/BL" tile. The
        // request stays the same.
        QTest::newRow("beam, khata 6") << "beam"
                                       << "6" << QStringList{"Date", "Serial Number", "Quality", "Warp Other"}
                                       << QStringList{"getBeamStockFieldsValuesFilters"};
        QTest::newRow("efficiency") << "efficiency"
                                    << "1" << QStringList{"Date", "Item Name", "Shift", "Machine"}
                                    << QStringList{"getEfficiencyFilters"};
    }
    void columnPerKind()
    {
        QFETCH(QString, kind);
        QFETCH(QString, khata);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, loads);
        // Has to precede open(), since the beam kind's tiles depend on the khata id.
        AppPreferences::setKhataId(khata);
        FilterActivity *hub = open(kind);
        QStringList shown;
        // Follows the order of types(), so a tile in the wrong place fails just as a missing one
        // does.
        for (const QString &type : hub->types())
            shown << hub->findChild<QWidget *>("type" + type)->findChild<QLabel *>("label")->text();
        QCOMPARE(shown, labels);
        QCOMPARE(hub->selectedType(), QStringLiteral("1"));
        QVERIFY(qobject_cast<FilterDateActivity *>(hub->pane()));
        // Counts requests of every operation, so an extra one at opening fails too. Waiting for
        // the full number first makes the list below complete before the order is compared.
        QTRY_COMPARE(f.fake->count(), int(loads.size()));
        QStringList sent;
        for (const auto &r : f.fake->requests())
            sent << r.option;
        QCOMPARE(sent, loads);
    }

    void sourceRequests()
    {
        AppPreferences::setAppVersion("2.1.0");
        open("stock", "7");
        // Lots are the last of the three loads of the stock kind, so once this request is in, the
        // other two can be inspected without further waiting.
        QVERIFY(f.fake->waitForRequest("getAllLots"));
        const auto party = f.fake->last("getPartyListingFilters");
        QCOMPARE(party.value("report"), QStringLiteral("0"));
        QCOMPARE(party.value("isFlag"), QStringLiteral("1"));
        QCOMPARE(party.value("book_master_id"), QStringLiteral("7"));
        QCOMPARE(party.value("page"), QStringLiteral("0"));
        // Only the beam stock values carry the app version; the party and lot requests must go
        // without it.
        QVERIFY(!party.has("appVersion"));
        QCOMPARE(f.fake->last("getBeamStockFieldsValuesFilters").value("appVersion"), QStringLiteral("2.1.0"));
        QVERIFY(!f.fake->last("getAllLots").has("appVersion"));

        // A fresh start clears the requests recorded so far. Without it the wait below would be
        // met by the party request that the stock screen has already sent. The scripts have to be
        // set up again as well.
        f.stop();
        QVERIFY(f.start());
        serve();
        FilterActivity *books = open("");
        books->selectType("3");
        QVERIFY(f.fake->waitForRequest("getPartyListingFilters"));
        // The books kind leaves this flag empty where the stock kind sends "1".
        QCOMPARE(f.fake->last("getPartyListingFilters").value("isFlag"), QString(""));
    }

    // The counts and ticks of an earlier visit, before and after the rows arrive.
    void storedChoicesAtOpen()
    {
        AppPreferences::setJsonLot(R"([{"lotId":"21","name":"L1"},{"lotId":"23","name":"L3"}])");
        // This stored party has an id and no name. The tick on "Raw SILK" at the end can therefore
        // only come from matching id 12.
        AppPreferences::setJsonParty(R"([{"id":"12"}])");
        AppPreferences::setEntryTypeSelectedId("1");
        // Holding the lots back leaves a moment in which the tile can only take its count from the
        // stored choice.
        serve({{"getAllLots", FakeReply::held(rowsReply("arrData", lots()))}});
        FilterActivity *hub = open("stock");
        QCOMPARE(count(hub, "7"), QStringLiteral("2"));
        QCOMPARE(count(hub, "3"), QStringLiteral("1"));
        QCOMPARE(count(hub, "2"), QStringLiteral("1"));
        // No quality was stored, so the tile is there with an empty count and not with "0".
        QCOMPARE(count(hub, "6"), QString());
        hub->selectType("7");
        // The load from opening is still unanswered, and selecting the tile sends a second one.
        // The list must nevertheless end up with three rows, not six.
        QVERIFY(f.fake->waitForRequest("getAllLots", 2));
        QVERIFY(list(hub)->shownRows().isEmpty());
        f.fake->answerHeld();
        QTRY_COMPARE(list(hub)->shownRows().size(), 3);
        QCOMPARE(ticked(hub), QStringList({"L1", "L3"}));
        hub->selectType("3");
        QTRY_COMPARE(ticked(hub), QStringList({"Raw SILK"}));
    }

    // The quality pane opened before its rows arrive shows them when they come.
    void rowsArriveInAnOpenPane()
    {
        // Held back so that the pane is certainly built while there is nothing to show yet.
        serve({{"getBeamStockFieldsValuesFilters", FakeReply::held(beamValues())}});
        FilterActivity *hub = open("stock");
        hub->selectType("6");
        QVERIFY(f.fake->waitForRequest("getBeamStockFieldsValuesFilters", 2));
        QVERIFY(list(hub)->shownRows().isEmpty());
        f.fake->answerHeld();
        QTRY_COMPARE(list(hub)->shownRows().size(), 3);
        // Tapping "All" ticks the other rows along with it.
        tick(hub, "All");
        QCOMPARE(ticked(hub), QStringList({"All", "Cotton", "Poly"}));
        // The stored form differs from the answer: beamId becomes qualityId, qty becomes name, and
        // the numeric 31 is written as a string. The "All" row is stored like the others, which is
        // why the tile counts 3 and not 2.
        QCOMPARE(
            AppPreferences::getJsonQuality(),
            QStringLiteral(
                R"([{"qualityId":"0","name":"All"},{"qualityId":"31","name":"Cotton"},{"qualityId":"32","name":"Poly"}])"));
        QCOMPARE(count(hub, "6"), QStringLiteral("3"));
    }

    // Only edits of the search text reload; a search narrows the rows shown.
    void searchReloads()
    {
        FilterActivity *hub = open("");
        hub->selectType("3");
        QVERIFY(f.fake->waitForRequest("getPartyListingFilters"));
        QTRY_COMPARE(list(hub)->shownRows().size(), 3);
        QLineEdit *edit = list(hub)->searchField()->edit();
        edit->setFocus();
        QTest::keyClicks(edit, "silk");
        // Five requests are one for selecting the tile and one for each of the four letters typed.
        QVERIFY(f.fake->waitForRequest("getPartyListingFilters", 5));
        QCOMPARE(f.fake->last("getPartyListingFilters").value("searchText"), QStringLiteral("silk"));
        QTRY_COMPARE(list(hub)->shownRows().size(), 2);
        // Moving the caret leaves the text as it is, so these two keys must not send anything.
        QTest::keyClick(edit, Qt::Key_Left);
        QTest::keyClick(edit, Qt::Key_Home);
        QTest::qWait(50); // a search would be sent now; nothing else shows that none was
        QCOMPARE(f.fake->count("getPartyListingFilters"), 5);
        // The field refuses this character, so the text stays "silk".
        QTest::keyClicks(edit, "#");
        QCOMPARE(edit->text(), QStringLiteral("silk"));
    }

    // The quantity pane asks for the beam stock values again whenever its list reaches its end
    // (once per arrival: the reader leaves the end and comes back); the other panes do not.
    void quantityPaneReloadsAtTheEnd_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("reloads");
        QTest::newRow("quantity") << "10" << true;
        QTest::newRow("warp/other") << "11" << false;
    }
    void quantityPaneReloadsAtTheEnd()
    {
        QFETCH(QString, type);
        QFETCH(bool, reloads);
        QJsonArray many;
        // Eighty rows make the list longer than its window. The same array serves both quantities
        // and warp values, so the two data rows differ only in the pane they open.
        for (int i = 1; i <= 80; ++i)
            many.append(QJsonObject{{"beamId", QString::number(i)},
                                    {"qty", QStringLiteral("Q%1").arg(i)},
                                    {"warp_other", QStringLiteral("W%1").arg(i)}});
        serve({{"getBeamStockFieldsValuesFilters",
                FakeReply::json(QJsonObject{{"status", 1}, {"arrQtyFilters", many}, {"arrWarpFilters", many}})}});
        FilterActivity *hub = open("beam");
        hub->selectType(type);
        QTRY_COMPARE(list(hub)->shownRows().size(), 80);
        auto *bar = list(hub)->findChild<QScrollArea *>("pagedList")->verticalScrollBar();
        // The range stays 0 until the rows are laid out. Setting the bar to its maximum before
        // that would move nothing and no arrival at the end would happen.
        QTRY_VERIFY(bar->maximum() > 0);
        // Lets the loads from opening and selecting finish, so that the count taken next is a
        // steady base for the comparisons below.
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        const int before = f.fake->count("getBeamStockFieldsValuesFilters");
        bar->setValue(bar->maximum());
        if (reloads) {
            QTRY_COMPARE(f.fake->count("getBeamStockFieldsValuesFilters"), before + 1);
            QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        } else {
            QTest::qWait(100); // a request would be sent now; nothing else shows that none was
            QCOMPARE(f.fake->count("getBeamStockFieldsValuesFilters"), before);
        }
        // Still at the end: nothing more until the reader comes back to it.
        bar->setValue(bar->maximum() - 1);
        // One step short of the maximum is too small a move to count as leaving the end, so the
        // number of requests stays where it was.
        QTest::qWait(100); // a request would be sent now; nothing else shows that none was
        QCOMPARE(f.fake->count("getBeamStockFieldsValuesFilters"), before + (reloads ? 1 : 0));
        // Going to the top and back down is a new arrival, which brings the quantity pane to two
        // reloads in all.
        bar->setValue(0);
        bar->setValue(bar->maximum());
        if (reloads) {
            QTRY_COMPARE(f.fake->count("getBeamStockFieldsValuesFilters"), before + 2);
            QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        } else {
            QTest::qWait(100); // a request would be sent now; nothing else shows that none was
            QCOMPARE(f.fake->count("getBeamStockFieldsValuesFilters"), before);
        }
        // Reloaded rows replace the old ones. If they were appended, two reloads would leave 240
        // rows in the quantity pane.
        QCOMPARE(list(hub)->shownRows().size(), 80);
    }

    // Over a list too short to scroll, the wheel turned on at its end asks for the values at most
    // once.
    void shortQuantityListAsksOnce()
    {
        FilterActivity *hub = open("beam");
        hub->selectType("10");
        QTRY_COMPARE(list(hub)->shownRows().size(), 3);
        QWidget *port = list(hub)->findChild<QScrollArea *>("pagedList")->viewport();
        // With a maximum of 0 the bar cannot move, so only the wheel can tell the list that the
        // reader wants more.
        QCOMPARE(port->parentWidget()->findChild<QScrollBar *>()->maximum(), 0);
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        const int before = f.fake->count("getBeamStockFieldsValuesFilters");
        for (int turn = 0; turn < 4; ++turn) {
            // An angle delta of -120 is one notch downwards. The event goes straight to the
            // viewport and is handled before sendEvent() returns, so it can live on the stack.
            QWheelEvent down(QPointF(10, 10), port->mapToGlobal(QPointF(10, 10)), {}, {0, -120}, Qt::NoButton, {},
                             Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(port, &down);
            // The notches come apart in time, as a hand turns the wheel: a request one of them asked
            // for is under way or answered by the next.
            QTest::qWait(30);
        }
        // Four notches may lead to no request or to one; a request per notch would give before + 4
        // and fail.
        QVERIFY(f.fake->count("getBeamStockFieldsValuesFilters") <= before + 1);
        QCOMPARE(list(hub)->shownRows().size(), 3);
    }

    // The stock kind's Quality pane: its rows are the quantities of the beam stock values and its
    // ticks come from the stored choice; no item names are asked for, by opening or by a search.
    void qualityAsksForNoItemNames()
    {
        AppPreferences::setJsonQuality(R"([{"qualityId":"31","name":"Cotton"}])");
        FilterActivity *hub = open("stock");
        QCOMPARE(count(hub, "6"), QStringLiteral("1"));
        hub->selectType("6");
        QTRY_COMPARE(list(hub)->shownRows().size(), 3);
        QCOMPARE(ticked(hub), QStringList({"Cotton"}));
        QLineEdit *edit = list(hub)->searchField()->edit();
        edit->setFocus();
        QTest::keyClicks(edit, "co");
        // Of "All", "Cotton" and "Poly" only "Cotton" contains "co".
        QTRY_COMPARE(list(hub)->shownRows().size(), 1);
        QTest::qWait(100); // a request or a route would come now; nothing else shows that none did
        QCOMPARE(f.fake->count("getItemNames"), 0);
        // The filter screen is still on top, so neither opening the pane nor searching has put
        // another screen over it.
        QCOMPARE(f.nav->top(), hub);
    }

    void noDataText()
    {
        // A successful answer without rows is not an error: the pane shows the message that came
        // with it.
        serve({{"getPartyListingFilters", FakeReply::json(rowsReply("arrData", {}, "No party found"))}});
        FilterActivity *hub = open("");
        hub->selectType("3");
        auto *label = hub->pane()->findChild<QLabel *>("noDataText");
        QTRY_VERIFY(label->isVisible());
        QCOMPARE(label->text(), QStringLiteral("No party found"));
    }

    // The example of the books kind, applied with the button and with Enter.
    void applyBooks_data()
    {
        QTest::addColumn<bool>("enter");
        QTest::newRow("APPLY") << false;
        QTest::newRow("Enter") << true;
    }
    // Walks one choice of each sort through to the result: a date, two parties and a payment mode.
    // Both ways of applying must return the same JSON.
    void applyBooks()
    {
        QFETCH(bool, enter);
        FilterActivity *hub = open("");
        QTRY_COMPARE(f.fake->count(), 2);
        // "2" is "Today", which needs no calendar: the tile's count and the stored id change at
        // once, before anything is applied.
        qobject_cast<FilterDateActivity *>(hub->pane())->choose("2");
        QCOMPARE(count(hub, "1"), QStringLiteral("1"));
        QCOMPARE(AppPreferences::getDateSelectedId(), QStringLiteral("2"));
        ScreenFixture::click(hub->findChild<QWidget *>("type3"));
        QTRY_COMPARE(list(hub)->shownRows().size(), 3);
        tick(hub, "Silk House");
        tick(hub, "Mehta");
        QCOMPARE(count(hub, "3"), QStringLiteral("2"));
        hub->selectType("5");
        QTRY_COMPARE(list(hub)->shownRows().size(), 2);
        tick(hub, "UPI");
        if (enter) {
            hub->setFocus();
            QTest::keyClick(hub, Qt::Key_Return);
        } else {
            ScreenFixture::click(hub->findChild<QPushButton *>("apply"));
        }
        QTRY_VERIFY(poppedYet);
        QCOMPARE(popped.toMap().value("applied").toBool(), true);
        // Chosen parties and payment modes are reduced to their ids, whereas the date goes out as
        // its whole record. Types without a choice are still present as empty arrays, and the
        // comparison also fixes the order of the keys.
        QCOMPARE(json(),
                 QStringLiteral(R"({"date":[{"id":"2","name":"Today","isSelected":true,"filterType":"Date",)"
                                R"("startDate":"","endDate":""}],"entryType":[],"party":[{"id":"11"},{"id":"13"}],)"
                                R"("category":[],"paymentMode":[{"id":"3"}]})"));
        QVERIFY(AppPreferences::getIsFilterShow());
    }

    // Leaving by the arrow returns a bare true instead of a map and does not turn on the flag that
    // a filter is shown.
    void backArrowReturnsTrue()
    {
        FilterActivity *hub = open("beam");
        ScreenFixture::click(hub->findChild<QToolButton *>("back"));
        QTRY_VERIFY(poppedYet);
        QCOMPARE(popped, QVariant(true));
        QVERIFY(!AppPreferences::getIsFilterShow());
    }

    void clearAll()
    {
        // Fills choices of several kinds, not just of the stock screen opened below, so that the
        // clearing is seen to reach beyond the types on display.
        AppPreferences::setJsonParty(R"([{"id":"11"}])");
        AppPreferences::setJsonLot(R"([{"lotId":"21","name":"L1"}])");
        AppPreferences::setStockType(R"([{"id":"1","stock":"Stock"}])");
        AppPreferences::setUserProfile("http://x/p.png");
        AppPreferences::setJsonPdfLabour("[]");
        AppPreferences::setIsFilterShow(true);
        FilterActivity *hub = open("stock");
        qobject_cast<FilterDateActivity *>(hub->pane())->choose("3");
        hub->selectType("2");
        qobject_cast<FilterTypeChoicePane *>(hub->pane())->choose("1");
        ScreenFixture::click(hub->findChild<QPushButton *>("clearAll"));
        QTRY_VERIFY(poppedYet);
        QCOMPARE(json(), QString());
        // Comparing with QVariant(false) also requires the entry to be there; a missing one would
        // be an invalid variant and not equal.
        QCOMPARE(popped.toMap().value("applied"), QVariant(false));
        QVERIFY(!AppPreferences::getIsFilterShow());
        // The keys must be gone altogether, not merely set to an empty text.
        for (const QString &key : AppPreferences::jsonKeys())
            QVERIFY2(!AppPreferences::contains(key), qPrintable(key));
        // The date and entry type lists keep one record each after clearing. The reopened screen
        // below still sends empty arrays for both, so these leftovers must not be taken for a
        // choice.
        QCOMPARE(AppPreferences::getDateSelectedJson().size(), 1);
        QCOMPARE(AppPreferences::getEntryTypeSelectedJson().size(), 1);

        FilterActivity *again = open("stock");
        QCOMPARE(count(again, "1"), QString());
        QCOMPARE(count(again, "7"), QString());
        ScreenFixture::click(again->findChild<QPushButton *>("apply"));
        // open() has reset the flag, so this waits for the second screen's result.
        QTRY_VERIFY(poppedYet);
        QCOMPARE(json(), QStringLiteral(R"({"date":[],"entryType":[],"party":[],"quality":[],"lots":[]})"));
    }

    void beamAndEfficiencyApply()
    {
        AppPreferences::setKhataId("6");
        // Khata 6 shows no stock tile, yet the stock type stored here still appears in the applied
        // JSON.
        AppPreferences::setStockType(R"([{"id":"2","stock":"BP"}])");
        FilterActivity *hub = open("beam");
        hub->selectType("8");
        QTRY_COMPARE(list(hub)->shownRows().size(), 1);
        // Three taps on the same row: ticked, unticked, ticked again, so B1 is part of the result.
        tick(hub, "B1");
        QCOMPARE(ticked(hub), QStringList({"B1"}));
        tick(hub, "B1");
        QCOMPARE(ticked(hub), QStringList());
        tick(hub, "B1");
        hub->selectType("11");
        tick(hub, "Warp");
        hub->jsonCombined();
        QTRY_VERIFY(poppedYet);
        // Each list keeps its own field name next to beamId, serial_number in one and warp_other
        // in the other.
        QCOMPARE(
            json(),
            QStringLiteral(
                R"({"date":[],"serial_number":[{"beamId":"31","serial_number":"B1"}],)"
                R"("stock":[{"id":"2","stock":"BP"}],"qty":[],"warp_other":[{"beamId":"31","warp_other":"Warp"}]})"));

        FilterActivity *eff = open("efficiency");
        eff->selectType("13");
        qobject_cast<FilterTypeChoicePane *>(eff->pane())->choose("2");
        QCOMPARE(AppPreferences::getShiftTypeSelectedId(), QStringLiteral("2"));
        eff->selectType("12");
        QTRY_COMPARE(list(eff)->shownRows().size(), 2);
        // "All" takes "Shirting" with it, so two ids are sent; unlike the beam lists, item names
        // go out as ids without their text.
        tick(eff, "All");
        eff->jsonCombined();
        QTRY_VERIFY(poppedYet);
        QCOMPARE(json(),
                 QStringLiteral(R"({"date":[],"item_name":[{"efficiencyId":"0"},{"efficiencyId":"41"}],)"
                                R"("shift":[{"id":"2","name":"Night","isSelected":true,"filterType":"Shift_Type",)"
                                R"("startDate":"","endDate":""}],"machine":[]})"));
    }

    void choicePanes()
    {
        AppPreferences::setEntryTypeSelectedId("2");
        FilterActivity *hub = open("");
        hub->selectType("2");
        QCOMPARE(hub->pane()->findChild<QRadioButton *>("radio1")->text(), QStringLiteral("Cash In"));
        QVERIFY(hub->pane()->findChild<QRadioButton *>("radio2")->isChecked());
        // The click lands on the row around the radio button, which must choose just as the button
        // does.
        ScreenFixture::click(hub->pane()->findChild<QWidget *>("choice0"));
        QCOMPARE(hub->entryTypeId(), QStringLiteral("0"));
        // A new choice replaces the old one, so the list holds a single record.
        const auto stored = AppPreferences::getEntryTypeSelectedJson();
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.first().filterType, QStringLiteral("Entry_Type"));
        QCOMPARE(stored.first().name, QStringLiteral("All"));

        AppPreferences::setStockType(R"([{"id":"2","stock":"BR"}])");
        FilterActivity *beam = open("beam");
        beam->selectType("9");
        auto *stock = qobject_cast<FilterChooseActivity *>(beam->pane());
        // The stored record pairs id 2 with "BR", and the pane opens with nothing chosen, which
        // chosen() reports as -1.
        QCOMPARE(stock->chosen(), -1);
        // A tap on the tile's mark.
        auto *tile = stock->findChild<QAbstractButton *>("stock4");
        QVERIFY(tile);
        // Half the tile's height from the left edge and from the top: on a tile 40 high this is
        // the point (20, 20), inside the square at its left end.
        QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(tile->height() / 2, tile->height() / 2));
        QCOMPARE(AppPreferences::getStockType(), QStringLiteral(R"([{"id":"4","stock":"BL"}])"));
        QCOMPARE(count(beam, "9"), QStringLiteral("1"));
    }

    // The labels of a dated choice come from the stored dates; what is chosen carries its dates.
    void datePane()
    {
        AppPreferences::setDateSelectedId("7");
        AppPreferences::setStartDate("2024-03-01");
        AppPreferences::setEndDate("2024-03-10");
        FilterActivity *hub = open("");
        auto *pane = qobject_cast<FilterDateActivity *>(hub->pane());
        // Stored dates are shown exactly as stored, year first. A range picked in the pane is
        // labelled day first further down, although the screen goes on holding it year first.
        QCOMPARE(pane->label("7"), QStringLiteral("2024-03-01 - 2024-03-10"));
        QCOMPARE(pane->label("6"), QStringLiteral("Single Day"));
        QVERIFY(pane->findChild<QRadioButton *>("radio7")->isChecked());
        QTRY_COMPARE(pane->findChild<QRadioButton *>("radio7")->text(), QStringLiteral("2024-03-01 - 2024-03-10"));

        pane->choose("7");
        // The lookup is done once, so the dialog has to be open by the time choose() returns.
        auto *range = f.find<core::ui::DateRangeDialog>("dateRangeDialog");
        QTRY_VERIFY(range);
        range->pick(QDate(2024, 4, 1));
        // Directs the second pick to the end of the range; the first one set its start.
        range->setEditingEnd(true);
        range->pick(QDate(2024, 4, 9));
        range->apply();
        QCOMPARE(hub->startDate(), QStringLiteral("2024-04-01"));
        QCOMPARE(hub->endDate(), QStringLiteral("2024-04-09"));
        QCOMPARE(pane->label("7"), QStringLiteral("01-04-2024 - 09-04-2024"));
        QTRY_VERIFY(!f.find<core::ui::DateRangeDialog>("dateRangeDialog"));
        // Again, after "Today", with the range of this pane: reported with its dates at once, and
        // the screen holds them, so that APPLY sends the range the label shows.
        pane->choose("2");
        // "Today" carries no dates of its own, so the screen drops those of the range.
        QCOMPARE(hub->startDate(), QString());
        pane->choose("7");
        QCOMPARE(hub->dateId(), QStringLiteral("7"));
        QCOMPARE(hub->startDate(), QStringLiteral("2024-04-01"));
        QCOMPARE(hub->endDate(), QStringLiteral("2024-04-09"));
        QCOMPARE(AppPreferences::getDateSelectedJson().first().startDate, QStringLiteral("2024-04-01"));
        QTRY_VERIFY(f.find<core::ui::DateRangeDialog>("dateRangeDialog"));
        f.find<core::ui::DateRangeDialog>("dateRangeDialog")->cancel();
        QTRY_VERIFY(!f.find<core::ui::DateRangeDialog>("dateRangeDialog"));

        pane->choose("6");
        auto *day = f.find<core::ui::DatePickerDialog>("datePicker");
        QTRY_VERIFY(day);
        // The calendar is open but nothing is confirmed yet, so the range is still the choice.
        QCOMPARE(hub->dateId(), QStringLiteral("7"));
        QCOMPARE(day->findChild<QPushButton *>("dateOk")->text(), QStringLiteral("Done"));
        day->calendar()->setSelectedDate(QDate(2024, 3, 5));
        day->confirm();
        QCOMPARE(hub->dateId(), QStringLiteral("6"));
        // A single day is held day first, unlike the ends of a range, which are held year first.
        QCOMPARE(hub->startDate(), QStringLiteral("05-03-2024"));
        QCOMPARE(AppPreferences::getDateSelectedJson().first().startDate, QStringLiteral("05-03-2024"));
        QCOMPARE(pane->label("6"), QStringLiteral("05-03-2024"));

        hub->jsonCombined();
        QTRY_VERIFY(poppedYet);
        QCOMPARE(AppPreferences::getStartDate(), QStringLiteral("05-03-2024"));
        // The end date stored at the start of the test must not outlive the range it belonged to.
        QCOMPARE(AppPreferences::getEndDate(), QString());
    }

    // "Single Day", by its row or by its radio button, reports nothing until a day is confirmed:
    // the choice before it stays, also when the calendar is cancelled. Its label names the day
    // the screen holds: a day picked in this pane, else the screen's day while "Single Day" is
    // its choice (a stored day, until "Today" replaces it).
    void singleDayWaitsForItsDay_data()
    {
        QTest::addColumn<bool>("byRadio");
        QTest::addColumn<QString>("before"); // "picked": 05-03-2024 picked, "stored": 05-03-2024 stored;
                                             // then "Today" chosen
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<QString>("label"); // of "Single Day" while the calendar is open
        QTest::newRow("row, cancelled") << false << "" << false << "Single Day";
        QTest::newRow("radio, cancelled") << true << "" << false << "Single Day";
        QTest::newRow("radio, confirmed") << true << "" << true << "Single Day";
        QTest::newRow("again after a pick, cancelled") << false << "picked" << false << "05-03-2024";
        QTest::newRow("again after a pick, confirmed") << false << "picked" << true << "05-03-2024";
        QTest::newRow("stored day, after Today, cancelled") << false << "stored" << false << "Single Day";
    }
    void singleDayWaitsForItsDay()
    {
        QFETCH(bool, byRadio);
        QFETCH(QString, before);
        QFETCH(bool, confirmed);
        QFETCH(QString, label);
        // Only the "stored" rows begin with "Single Day" chosen; the others begin with "3", which
        // has no dates.
        AppPreferences::setDateSelectedId(before == "stored" ? "6" : "3");
        if (before == "stored")
            AppPreferences::setStartDate("05-03-2024");
        FilterActivity *hub = open("");
        auto *pane = qobject_cast<FilterDateActivity *>(hub->pane());
        QVERIFY(pane);
        if (before == "picked") {
            pane->choose("6");
            auto *first = f.find<core::ui::DatePickerDialog>("datePicker");
            QTRY_VERIFY(first);
            first->calendar()->setSelectedDate(QDate(2024, 3, 5));
            first->confirm();
            QTRY_VERIFY(!f.find<core::ui::DatePickerDialog>("datePicker"));
        }
        // Both ways of having a day meet here: the screen holds 05-03-2024 under "6", and "Today"
        // then takes its place.
        if (!before.isEmpty()) {
            QCOMPARE(hub->dateId(), QStringLiteral("6"));
            QCOMPARE(hub->startDate(), QStringLiteral("05-03-2024"));
            QCOMPARE(pane->label("6"), QStringLiteral("05-03-2024"));
            pane->choose("2");
            QCOMPARE(hub->dateId(), QStringLiteral("2"));
        }
        const QString earlier = before.isEmpty() ? QStringLiteral("3") : QStringLiteral("2");
        // A click on the radio button has to lead to the same waiting state as a tap on the row.
        if (byRadio)
            QTest::mouseClick(pane->findChild<QRadioButton *>("radio6"), Qt::LeftButton);
        else
            pane->choose("6");
        auto *day = f.find<core::ui::DatePickerDialog>("datePicker");
        QTRY_VERIFY(day);
        // While the calendar is open, the screen reports the earlier choice and no date, even if
        // the label still names a picked day.
        QCOMPARE(hub->dateId(), earlier);
        QCOMPARE(hub->startDate(), QString());
        QCOMPARE(pane->label("6"), label);
        // Taking "again after a pick, confirmed": the choice went from "6" with 05-03-2024 to "2",
        // and confirming makes it "6" with 07-03-2024. Cancelling instead leaves it at "2" without
        // a date.
        if (confirmed) {
            day->calendar()->setSelectedDate(QDate(2024, 3, 7));
            day->confirm();
        } else {
            day->cancel();
        }
        QTRY_VERIFY(!f.find<core::ui::DatePickerDialog>("datePicker"));
        QCOMPARE(hub->dateId(), confirmed ? QStringLiteral("6") : earlier);
        QCOMPARE(hub->startDate(), confirmed ? QStringLiteral("07-03-2024") : QString());
        QCOMPARE(AppPreferences::getDateSelectedId(), confirmed ? QStringLiteral("6") : earlier);
    }

    // Three ways to fail: an HTTP error, a well-formed answer with status 0, and a body with code
    // 200 that is not complete JSON. The last column is the object name of the screen expected to
    // appear.
    void failures_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<QString>("shows");
        QTest::newRow("beam values fail")
            << "getBeamStockFieldsValuesFilters" << FakeReply::raw("oops", 500) << "ErrorScreen";
        QTest::newRow("beam values status 0")
            << "getBeamStockFieldsValuesFilters" << FakeReply::json({{"status", 0}, {"message", "No"}})
            << "ShowInformation";
        QTest::newRow("efficiency fails") << "getEfficiencyFilters" << FakeReply::raw("{", 200) << "ErrorScreen";
    }
    void failures()
    {
        QFETCH(QString, option);
        QFETCH(FakeReply, reply);
        QFETCH(QString, shows);
        serve({{option, reply}});
        // Picks the kind whose opening sends the request under test.
        open(option == QLatin1String("getEfficiencyFilters") ? "efficiency" : "beam");
        QVERIFY(f.fake->waitForRequest(option));
        QTRY_VERIFY(f.find<QWidget>(shows));
        // The loading indicator has to end after a failure too, not only after rows arrive.
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
    }

    // Status 2 is handled apart from the status 0 case above: it ends the session, seen here by
    // the stored token becoming empty.
    void beamValuesSessionEnded()
    {
        serve({{"getBeamStockFieldsValuesFilters", FakeReply::json({{"status", 2}, {"message", "ended"}})}});
        open("beam");
        QVERIFY(f.fake->waitForRequest("getBeamStockFieldsValuesFilters"));
        QTRY_VERIFY(AppPreferences::getSessionToken().isEmpty());
    }

    // A tap on a type whose load failed loads it again; loaded rows are not asked for twice.
    void loadOnTap()
    {
        serve({{"getCategoryListing", FakeReply::raw("oops", 500)}});
        FilterActivity *hub = open("");
        QVERIFY(f.fake->waitForRequest("getCategoryListing"));
        QTRY_VERIFY(f.find<QWidget>("ErrorScreen"));
        // Takes the error screen off, so that the filter screen is in front again for the tap.
        f.nav->pop();
        // From here on the same operation succeeds, so the second attempt can fill the list.
        f.fake->reply("users", "getCategoryListing",
                      rowsReply("arrData", {QJsonObject{{"categoryId", "1"}, {"name", "Salary"}}}));
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        hub->selectType("4");
        QVERIFY(f.fake->waitForRequest("getCategoryListing", 2));
        QTRY_COMPARE(list(hub)->shownRows().size(), 1);
        // Leaving the tile and coming back is the case where loaded rows must be reused; the count
        // stays at the failed request plus the one repeat.
        hub->selectType("5");
        hub->selectType("4");
        QTest::qWait(50); // a request would be sent now; nothing else shows that none was
        QCOMPARE(f.fake->count("getCategoryListing"), 2);
    }
};

// Supplies main() with the application object that widgets need. The moc output is included below
// because a class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(tst_FilterScreens)
#include "tst_FilterScreens.moc"
