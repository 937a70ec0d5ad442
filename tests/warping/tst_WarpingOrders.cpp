/*
 * Drives the warping screens (the orders listing, the add and edit form, the order and yarn
 * pickers) through their widgets, against a fake service that gives prepared replies and keeps the
 * requests it was sent. A test sets its replies first, then pushes a screen with open(), works it
 * with taps and typing, and reads the outcome from the recorded requests, the navigator's top page
 * and closedWith, the list of values that screens closed with. Replies must be in place before
 * open(), because a screen may ask for its data as soon as it is shown. Answers come in through
 * the event loop, so their effects are waited for rather than read at once.
 */
#include "core/app/Durations.h"
#include "core/nav/Navigator.h"
#include "core/nav/UnitWarpingFormulaListingInterface.h"
#include "core/ui/pages/LoaderController.h"
#include "core/ui/lists/PagedListView.h"
#include "core/ui/pages/PlaceholderPage.h"
#include "core/ui/dialogs/ConfirmationDialog.h"
#include "core/ui/dialogs/DatePickerDialog.h"
#include "core/ui/fields/DateRow.h"
#include "support/FormDriver.h"
#include "support/SignedIn.h"
#include "support/SingleTapCheck.h"
#include "warping/AddOrdersActivity.h"
#include "warping/OrdersListingActivity.h"
#include "warping/WarpingPickers.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>
#include <cmath>

using namespace warping;
using testsupport::FakeReply;

namespace {

// In these replies "0" grants a right and "1" withholds it, as cardsFollowTheRights() shows for
// edit and delete. This set therefore lets a card be opened and deleted.
const QJsonArray kRights{QJsonObject{
    {"add_permission", "0"}, {"edit_permission", "0"}, {"delete_permission", "0"}, {"view_permission", "0"}}};

// Builds one listing row as the service sends it, with numbers as text. The index sets the id, the
// order number and the center tar value: order(1) has id 101, number WO-101 and
// center_tar_required "1", while order(0) has "0", which the card shows as Yes.
QJsonObject order(int i)
{
    return {{"orderId", QString::number(100 + i)},
            {"order_no", QString("WO-%1").arg(100 + i)},
            {"party_customer_id", "11"},
            {"quality_item_id", "21"},
            {"ends", "2400"},
            {"panna_width", "48"},
            {"meter_production", "1000"},
            {"pipe_qty", "3"},
            {"pipe_meter_production", "500"},
            {"center_tar_required", i % 2 ? "1" : "0"},
            {"rates", "12.5"},
            {"customerName", "Shree Textiles"},
            {"order_date", "2026-12-01"},
            {"item_name", "Saree Silk"}};
}

// Wraps consecutive rows in a successful reply; page(3) holds the ids 100, 101 and 102. With no
// rows the status is still 1, so page(0) stands for the end of the list and not for a failure.
QJsonObject page(int rows, int from = 0)
{
    QJsonArray a;
    for (int i = 0; i < rows; ++i)
        a.append(order(from + i));
    return {{"status", 1}, {"message", "No orders found"}, {"arrData", a}, {"arrPermissions", kRights}};
}

} // namespace

// Qt Test runs each private slot as a test, with init() before and cleanup() after it, once for
// each row of the matching _data slot where there is one. One object serves the whole run, so
// whatever a test leaves in a member reaches the next one unless init() or cleanup() resets it.
class tst_WarpingOrders : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::AppFixture> f;
    testsupport::FormDriver d;
    // Gains one entry each time a screen pushed by open() reports its result. Comparing it with a
    // list holding a single true thus checks both the value and that the screen closed once.
    QList<QVariant> closedWith;

    // Returns the screen under its own type, so a test can call the screen's methods without a
    // cast. The events handled before returning are those already waiting; a reply may still be on
    // its way, so callers wait for rows or fields themselves.
    template <class T>
    T *open(T *screen)
    {
        d.setForm(screen);
        f->nav()->push(screen, [this](const QVariant &v) { closedWith.append(v); });
        QCoreApplication::processEvents();
        return screen;
    }

private Q_SLOTS:
    // Prepares the replies that several tests share. The orders listing has none here, so a test
    // that opens it sets its own. The dashboard goes on the navigator first, to lie beneath the
    // screen under test, and closedWith is emptied last, so the test starts with no results from
    // an earlier one.
    void init()
    {
        f = testsupport::signedIn("1");
        f->fake().reply("users", "getLatestSeriesCode", {{"status", 1}, {"code", "WO-111"}});
        f->fake().reply("users", "createWarpingOrders", {{"status", 1}, {"message", "created"}});
        f->fake().reply("users", "editWarpingOrders", {{"status", 1}, {"message", "updated"}});
        f->fake().reply("users", "deleteWarpingOrder", {{"status", 1}, {"message", "deleted"}});
        testsupport::registerPlaceholderRoutes();
        f->open(new core::ui::PlaceholderPage("Dashboard"));
        closedWith.clear();
    }
    // The loader controller is a single instance that outlives the fixture, so a request still out
    // at the end of one test could leave it loading for the next. The fixture goes first, so that
    // nothing it does while closing can set the flag again after the reset.
    void cleanup()
    {
        f.reset();
        core::ui::LoaderController::instance().setLoading(false);
    }

    // A full page of 10 keeps paging on; an empty next page, or a page of 9, ends it.
    void paging_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("pages");
        QTest::newRow("10 then empty") << 10 << 2;
        QTest::newRow("9") << 9 << 1;
    }
    void paging()
    {
        QFETCH(int, first);
        QFETCH(int, pages);
        // Scripted replies are used up in the order they were added: the first page, then an empty
        // one. With 9 rows the second stays unused, since no second request is expected.
        f->fake().script("users", "getWarpingOrders", FakeReply::json(page(first)));
        f->fake().script("users", "getWarpingOrders", FakeReply::json(page(0)));
        auto *listing = open(new OrdersListingActivity("Home"));
        QTRY_COMPARE(listing->rows().size(), first);
        // Pages count from 0, and the number is sent as text.
        QCOMPARE(f->fake().last("getWarpingOrders").value("page"), QString("0"));
        auto *view = listing->findChild<core::ui::PagedListView *>();
        // Ends reached one after another, each a moment apart, as a reader scrolls on: the pace is
        // part of what is checked.
        for (int i = 0; i < 3; ++i) {
            // Sending the view's signal by hand stands for scrolling, so the test does not depend
            // on how many cards fit in the window.
            Q_EMIT view->endReached();
            QTest::qWait(30);
        }
        // On a slow machine the first page may still be settling: ask on until the next page is
        // asked for, then see that asking again brings nothing more.
        for (int i = 0; i < 100 && f->fake().count("getWarpingOrders") < pages; ++i) {
            // With 9 rows the count is already 1, so this body never runs. With 10 it repeats
            // until the second request is seen, for at most 100 rounds of 30 ms, about three
            // seconds.
            Q_EMIT view->endReached();
            QTest::qWait(30); // a poll: it ends as soon as the page is asked for
        }
        Q_EMIT view->endReached();
        QVERIFY(f->fake().staysAt("getWarpingOrders", pages, 30));
        // The empty second page neither adds rows nor clears those already there.
        QCOMPARE(listing->rows().size(), first);
        // Row 0 carries center_tar_required "0", which reads Yes.
        QCOMPARE(listing->findChild<QLabel *>("centerTar_0")->text(), QString("Yes"));
        // The card turns 2026-12-01 round to day first with dashes; the form's date row shows the
        // same day with slashes.
        QCOMPARE(listing->findChild<QLabel *>("orderDate_0")->text(), QString("01-12-2026"));
        listing->findChild<QToolButton *>("back")->click();
        QTRY_COMPARE(closedWith, QList<QVariant>{true});
    }

    // A card shows the service's texts as they came: one that starts with markup is not drawn as
    // rich text (it would show "Shree" in bold and hide the tags).
    void cardsShowServiceTextsPlain_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("label");
        QTest::newRow("order number") << "order_no"
                                      << "orderNo_0";
        QTest::newRow("party") << "customerName"
                               << "party_0";
        QTest::newRow("item") << "item_name"
                              << "itemName_0";
        QTest::newRow("rate") << "rates"
                              << "rate_0";
    }
    void cardsShowServiceTextsPlain()
    {
        QFETCH(QString, key);
        QFETCH(QString, label);
        // The text opens with a tag because a QLabel left on automatic format guesses from the
        // start of its text whether it is rich text. The entity is there too, as it would shrink
        // to a single character if it were interpreted.
        const QString marked = QStringLiteral("<b>Shree</b> &amp; <i>Sons</i>");
        QJsonObject row = order(0);
        row.insert(key, marked);
        f->fake().reply("users", "getWarpingOrders",
                        QJsonObject{{"status", 1}, {"arrData", QJsonArray{row}}, {"arrPermissions", kRights}});
        auto *listing = open(new OrdersListingActivity("Home"));
        QTRY_COMPARE(listing->rows().size(), 1);
        QLabel *shown = nullptr;
        // The rows can be filled before their cards exist, so the label is looked up again until
        // it is found. The extra brackets let the macro test the result of the assignment.
        QTRY_VERIFY((shown = listing->findChild<QLabel *>(label)));
        // QLabel::text() returns the string it was given in either format, so this shows that the
        // right value reached the right label but not how it is drawn. The size comparison below
        // settles that.
        QCOMPARE(shown->text(), marked);
        // Drawn as it came, the label takes the room of the whole text with its tags, as a label
        // of plain text does (drawn as markup, "Shree & Sons" takes less).
        QLabel plain(marked);
        // The size hint also depends on word wrap, font and style, so the reference label copies
        // the first two and is polished before it is measured. Otherwise the sizes could differ
        // for reasons other than the text format.
        plain.setTextFormat(Qt::PlainText);
        plain.setWordWrap(shown->wordWrap());
        plain.setFont(shown->font());
        plain.ensurePolished();
        QCOMPARE(shown->sizeHint(), plain.sizeHint());
    }

    // Enter in the confirmation sends one delete, however often it is pressed; the list reloads.
    void deleteOnce()
    {
        f->fake().reply("users", "getWarpingOrders", page(3));
        auto *listing = open(new OrdersListingActivity);
        QTRY_COMPARE(listing->rows().size(), 3);
        // The suffix is the row's index: delete_1 belongs to order(1), whose id 101 is expected in
        // the request below.
        listing->findChild<QToolButton *>("delete_1")->click();
        core::ui::ConfirmationDialog *dialog = nullptr;
        QTRY_VERIFY((dialog = qobject_cast<core::ui::ConfirmationDialog *>(f->nav()->top())));
        QCOMPARE(dialog->objectName(), QString("DeleteAccountsCustomerDialog"));
        QCOMPARE(dialog->message(), QString("Are you sure you want to delete this record?"));
        // The two presses follow each other with no wait between them, so the second one tests
        // whether the dialog has already taken its answer.
        QTest::keyClick(f->keyTarget(), Qt::Key_Return);
        QTest::keyClick(f->keyTarget(), Qt::Key_Return);
        QVERIFY(f->fake().waitForRequest("deleteWarpingOrder"));
        QCOMPARE(f->fake().last("deleteWarpingOrder").value("orderId"), QString("101"));
        // The first listing request came from opening the screen; the second is the reload after
        // the delete.
        QVERIFY(f->fake().waitForRequest("getWarpingOrders", 2));
        // Checked after the reload, so that a late second delete would still be counted.
        QVERIFY(f->fake().staysAt("deleteWarpingOrder", 1));
    }

    // Takes a new order from the empty form to the saved request. The replies from init() are
    // dropped so that the order number can arrive 200 ms late, which leaves time to see the form
    // without it; the create reply is dropped with them and has to be set again.
    void addOrder()
    {
        f->fake().clearScripts();
        f->fake().script("users", "getLatestSeriesCode",
                         FakeReply::json({{"status", 1}, {"code", "WO-111"}}).after(200));
        f->fake().reply("users", "createWarpingOrders", {{"status", 1}, {"message", "created"}});
        // An empty tag, no rows and no id open the form for a new order; editOrder() passes
        // "Edit", the rows, an index and the order's id instead.
        auto *form = open(new AddOrdersActivity(QString(), {}, 0, QString()));
        // Read while the number is still on its way: an order cannot be sent before it has one.
        QVERIFY(!form->findChild<QPushButton *>("send")->isEnabled());
        QTRY_COMPARE(form->findChild<QLineEdit *>("orderNumber")->text(), QString("WO-111"));
        QCOMPARE(f->fake().count("getLatestSeriesCode"), 1);
        QCOMPARE(f->fake().last("getLatestSeriesCode").value("module_id"), QString("53"));
        // An untouched form marks all eight fields and sends nothing.
        d.click("send");
        // Six of the eight are typed fields whose icons are found by their request key; the party
        // and the item are chosen rather than typed, and have icon widgets of their own.
        for (const char *key :
             {"ends", "panna_width", "meter_production", "pipe_qty", "pipe_meter_production", "rates"})
            QVERIFY2(d.iconShown(key), key);
        QVERIFY(form->findChild<QWidget *>("partyErrorIcon")->isVisibleTo(form));
        QVERIFY(form->findChild<QWidget *>("itemErrorIcon")->isVisibleTo(form));
        // The party and the item are handed straight to the form, name first and id second, so the
        // test needs no picker screens.
        form->backToSetPartyName("Shree Textiles", "11");
        form->addItemsList("Saree Silk", "21");
        d.typeAll({{"ends", "2400"},
                   {"panna_width", "48"},
                   {"meter_production", "1000"},
                   {"pipe_qty", "3"},
                   {"pipe_meter_production", "500"},
                   {"rates", "12.5"}});
        d.type("ends", "a"); // letters are refused
        d.click("send");
        d.click("send");
        QVERIFY(f->fake().waitForRequest("createWarpingOrders"));
        const testsupport::RecordedRequest sent = f->fake().last("createWarpingOrders");
        // An exact count catches a key that is added or lost, even one not compared by value
        // below. An edited order sends 20.
        QCOMPARE(sent.keys().size(), 19);
        QCOMPARE(sent.value("ends"), QString("2400"));
        // The choice was not touched, so this is the form's starting value. "1" means No here, as
        // "0" is what Yes sends in editOrder().
        QCOMPARE(sent.value("center_tar_required"), QString("1"));
        QCOMPARE(sent.value("order_no"), QString("WO-111"));
        QCOMPARE(sent.value("order_date"), QDate::currentDate().toString("yyyy-MM-dd"));
        QTRY_COMPARE(closedWith, QList<QVariant>{true});
        // One request in all: neither the click on the untouched form nor the second of the two
        // quick clicks sent another.
        QCOMPARE(f->fake().count("createWarpingOrders"), 1);
    }

    // Offline or failed: the number is asked for again by the retry.
    void failedNumberIsRetried()
    {
        // The replies from init() must go first, or the two scripted answers, a server error and
        // then a number, might not be the ones used.
        f->fake().clearScripts();
        f->fake().script("users", "getLatestSeriesCode", FakeReply::raw("down", 500));
        f->fake().script("users", "getLatestSeriesCode", FakeReply::json({{"status", 1}, {"code", "WO-112"}}));
        auto *form = open(new AddOrdersActivity(QString(), {}, 0, QString()));
        QVERIFY(f->fake().waitForRequest("getLatestSeriesCode"));
        // The failure puts another page over the form. Closing that page is what makes the form
        // ask again, and the second scripted reply then supplies WO-112.
        QTRY_VERIFY(f->nav()->top() != form);
        f->nav()->close(f->nav()->top());
        QTRY_COMPARE(form->orderNumber(), QString("WO-112"));
        QVERIFY(form->findChild<QPushButton *>("send")->isEnabled());
    }

    // Opens the second of two rows, so that a form which ignored the index would show up: order(1)
    // has id 101 and center tar "1", order(0) has id 100 and "0".
    void editOrder()
    {
        const QList<GetWarpingOrdersListingArrData> rows{GetWarpingOrdersListingArrData::fromMap(order(0)),
                                                         GetWarpingOrdersListingArrData::fromMap(order(1))};
        auto *form = open(new AddOrdersActivity("Edit", rows, 1, rows.at(1).orderId));
        QCOMPARE(d.shown("ends"), QString("2400"));
        QCOMPARE(form->centerTarRequired(), QString("1"));
        QCOMPARE(form->findChild<core::ui::DateRow *>("dateRow")->text(), QString("01/12/2026"));
        // Yes turns the stored "1" into "0", so the request below proves that the change was sent
        // and not the value the row came with.
        d.click("centerTarYes");
        d.click("send");
        QVERIFY(f->fake().waitForRequest("editWarpingOrders"));
        const testsupport::RecordedRequest sent = f->fake().last("editWarpingOrders");
        QCOMPARE(sent.keys().size(), 20);
        QCOMPARE(sent.value("order_id"), QString("101"));
        QCOMPARE(sent.value("order_no"), QString("WO-101"));
        QCOMPARE(sent.value("order_date"), QString("2026-12-01"));
        QCOMPARE(sent.value("center_tar_required"), QString("0"));
        // An edited order keeps its own number, so the next one in the series is not asked for.
        QCOMPARE(f->fake().count("getLatestSeriesCode"), 0);
        QTRY_COMPARE(closedWith, QList<QVariant>{true});
    }

    // The calendar always reaches 36,500 days either side of the day the form was opened, also
    // after a day far from it was picked.
    void calendarKeepsItsCentre()
    {
        auto *form = open(new AddOrdersActivity(QString(), {}, 0, QString()));
        const QDate today = QDate::currentDate();
        // This day lies within the 36,500 day reach, so it can be picked, yet far enough out to
        // expose a moved centre: a range built around it would start 66,500 days before today.
        const QDate far = today.addDays(-30000);
        // The second round is the real check, as the calendar then opens with the far day already
        // picked.
        for (int round = 0; round < 2; ++round) {
            QTest::mouseClick(form->findChild<core::ui::DateRow *>("dateRow"), Qt::LeftButton);
            core::ui::DatePickerDialog *picker = nullptr;
            QTRY_VERIFY((picker = qobject_cast<core::ui::DatePickerDialog *>(f->nav()->top())));
            QCOMPARE(picker->calendar()->minimumDate(), today.addDays(-36500));
            QCOMPARE(picker->calendar()->maximumDate(), today.addDays(36500));
            picker->calendar()->setSelectedDate(far);
            QTest::mouseClick(picker->findChild<QPushButton *>("dateOk"), Qt::LeftButton);
            // The next round taps the form's date row, so the dialog must be gone first. The cast
            // gives both sides of the comparison the same type.
            QTRY_COMPARE(f->nav()->top(), static_cast<QWidget *>(form));
        }
        QCOMPARE(form->findChild<core::ui::DateRow *>("dateRow")->text(), far.toString("dd/MM/yyyy"));
    }

    // An edited order's calendar opens at its stored date, the day the row shows.
    void editCalendarOpensAtTheStoredDate()
    {
        const QList<GetWarpingOrdersListingArrData> rows{GetWarpingOrdersListingArrData::fromMap(order(0))};
        auto *form = open(new AddOrdersActivity("Edit", rows, 0, rows.at(0).orderId));
        QTest::mouseClick(form->findChild<core::ui::DateRow *>("dateRow"), Qt::LeftButton);
        core::ui::DatePickerDialog *picker = nullptr;
        QTRY_VERIFY((picker = qobject_cast<core::ui::DatePickerDialog *>(f->nav()->top())));
        QCOMPARE(picker->calendar()->selectedDate(), QDate(2026, 12, 1));
        // The stored date sets the selected day but not the range, which stays centred on today.
        QCOMPARE(picker->calendar()->minimumDate(), QDate::currentDate().addDays(-36500));
    }

    // The stored order date goes back as it came, time and all, while no other day is picked.
    void editOrderKeepsItsDate_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("sent");
        const QDate today = QDate::currentDate();
        // The row shows just the day, so the time of 09:15:00 would be lost if the request were
        // built from what is shown.
        QTest::newRow("date and time") << "2026-12-01 09:15:00"
                                       << "01/12/2026"
                                       << "2026-12-01 09:15:00";
        QTest::newRow("date") << "2026-12-01"
                              << "01/12/2026"
                              << "2026-12-01";
        QTest::newRow("none") << "" << today.toString("dd/MM/yyyy") << today.toString("yyyy-MM-dd");
    }
    void editOrderKeepsItsDate()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QString, sent);
        QJsonObject row = order(0);
        row["order_date"] = stored;
        const QList<GetWarpingOrdersListingArrData> rows{GetWarpingOrdersListingArrData::fromMap(row)};
        auto *form = open(new AddOrdersActivity("Edit", rows, 0, rows.at(0).orderId));
        QCOMPARE(form->findChild<core::ui::DateRow *>("dateRow")->text(), shown);
        d.click("send");
        QVERIFY(f->fake().waitForRequest("editWarpingOrders"));
        QCOMPARE(f->fake().last("editWarpingOrders").value("order_date"), sent);
    }

    // The pickers' back arrows, the yarn picker's rows and empty page, and the orders listing's
    // first icon and add button take single taps only: a double tap does nothing.
    void doubleTapDoesNothing_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("control");
        QTest::newRow("order picker: back") << "orderPicker"
                                            << "back";
        QTest::newRow("yarn picker: back") << "yarnPicker"
                                           << "back";
        QTest::newRow("yarn picker: row") << "yarnPicker"
                                          << "row_0";
        QTest::newRow("yarn picker: empty part") << "yarnPicker"
                                                 << "";
        QTest::newRow("orders from home: back") << "Home"
                                                << "back";
        QTest::newRow("orders from quick actions: back") << "Quick"
                                                         << "back";
        QTest::newRow("orders: add") << "Home"
                                     << "addButton";
    }
    // Each case supplies a control and a counter, acted, that stays at 0 until a tap has had its
    // effect; singleTapsOnly() gets both. The counter differs because the effects do: closing a
    // screen, adding a route, replacing the routes or moving the focus.
    void doubleTapDoesNothing()
    {
        QFETCH(QString, screen);
        QFETCH(QString, control);
        f->fake().reply(
            "users", "getWarpingOrderNos",
            {{"status", 1},
             {"arrData", QJsonArray{QJsonObject{{"orderId", "101"}, {"order_no", "WO-101"}, {"pipe_qty", "3"}}}},
             {"arrPermissions", kRights}});
        f->fake().reply(
            "users", "getYarnStocksForDD",
            {{"status", 1}, {"arrData", QJsonArray{QJsonObject{{"yarn_id", "5"}, {"yarn_name", "Polyester"}}}}});
        f->fake().reply("users", "getWarpingOrders", page(2));
        QWidget *page = nullptr;
        if (screen == QLatin1String("orderPicker")) {
            auto *picker = open(new WarpingOrderListingActivity);
            QTRY_COMPARE(picker->rows().size(), 1);
            page = picker;
        } else if (screen == QLatin1String("yarnPicker")) {
            auto *picker = open(new ChooseYarnNameActivity(0));
            QTRY_COMPARE(picker->rows().size(), 1);
            page = picker;
        } else {
            // Here the screen column doubles as the listing's tag, and the tag decides what its
            // back arrow does.
            auto *listing = open(new OrdersListingActivity(screen));
            QTRY_COMPARE(listing->rows().size(), 2);
            page = listing;
        }
        QTRY_VERIFY(control.isEmpty() || page->findChild<QWidget *>(control));
        // Counted once the screen is open, so the counters below start from 0.
        const int routes = f->routeNames().size();
        std::function<int()> acted = [this] { return int(closedWith.size()); };
        if (control == QLatin1String("addButton")) {
            acted = [this, routes] { return int(f->routeNames().size()) - routes; };
        } else if (screen == QLatin1String("Quick")) {
            // A fresh dashboard in place of every route.
            acted = [this, routes] { return routes - int(f->routeNames().size()); };
        } else if (control.isEmpty()) {
            // A tap on the empty part of the page closes nothing, but it takes the focus away. The
            // back arrow is given the focus first, so that losing it can be counted as the one
            // effect.
            QWidget *back = page->findChild<QWidget *>("back");
            back->setFocus();
            QVERIFY(back->hasFocus());
            acted = [back] { return back->hasFocus() ? 0 : 1; };
        }
        testsupport::singleTapsOnly(control.isEmpty() ? page : page->findChild<QWidget *>(control), acted);
    }

    // The quantity arrives as " 3 " with spaces and must come back as "3". The answer is compared
    // as a whole map, so an extra or missing key fails as well.
    void orderPickerAnswers()
    {
        f->fake().reply(
            "users", "getWarpingOrderNos",
            {{"status", 1},
             {"arrData", QJsonArray{QJsonObject{{"orderId", "101"}, {"order_no", "WO-101"}, {"pipe_qty", " 3 "}}}},
             {"arrPermissions", kRights}});
        auto *picker = open(new WarpingOrderListingActivity);
        QTRY_COMPARE(picker->rows().size(), 1);
        // The add button stays hidden under the same rights with which the orders listing offers
        // its own.
        QVERIFY(!picker->findChild<QWidget *>("addButton")->isVisibleTo(picker));
        // The order number, semi-bold, on its card 5.5 % of the window high.
        QLabel *number = nullptr;
        QTRY_VERIFY((number = picker->findChild<QLabel *>("rowName_0")));
        QCOMPARE(number->text(), QStringLiteral("WO-101"));
        QCOMPARE(number->font().weight(), QFont::DemiBold);
        // The height settles with the layout, so it is waited for. Heights are whole pixels, hence
        // the tolerance of one: a window 810 high gives 44.55, and a card of 44 or 45 passes.
        QTRY_VERIFY(std::abs(number->parentWidget()->height() - picker->window()->height() * 0.055) <= 1);
        QTest::mouseClick(picker->findChild<QWidget *>("row_0"), Qt::LeftButton);
        QTRY_COMPARE(closedWith.size(), 1);
        QCOMPARE(closedWith.first().toMap(),
                 (QVariantMap{{"orderNo", "WO-101"}, {"orderId", "101"}, {"pipeQty", "3"}}));
    }

    // The 3 given to the picker comes back as "row", so whoever opened it can tell which of its
    // rows the yarn is for. The reply has no lot number, and the answer must then read as empty
    // text.
    void yarnPickerAnswers()
    {
        f->fake().reply(
            "users", "getYarnStocksForDD",
            {{"status", 1},
             {"arrData", QJsonArray{QJsonObject{{"yarn_id", "5"}, {"yarn_name", "Polyester"}, {"denier", "150"}}}}});
        auto *picker = open(new ChooseYarnNameActivity(3));
        QTRY_COMPARE(picker->rows().size(), 1);
        QTest::mouseClick(picker->findChild<QWidget *>("row_0"), Qt::LeftButton);
        QTRY_COMPARE(closedWith.size(), 1);
        const QVariantMap m = closedWith.first().toMap();
        QCOMPARE(m.value("yarnName").toString(), QString("Polyester"));
        QCOMPARE(m.value("denier").toString(), QString("150"));
        QCOMPARE(m.value("lotNumber").toString(), QString());
        QCOMPARE(m.value("row").toInt(), 3);
    }

    // Each number field takes digits and one point, ten characters at most: letters, a sign, a
    // second point and an eleventh character are refused.
    void inputsTakeDigitsAndOnePoint_data()
    {
        QTest::addColumn<QString>("key");
        for (const char *key :
             {"ends", "panna_width", "meter_production", "pipe_qty", "pipe_meter_production", "rates"})
            QTest::newRow(key) << QString::fromLatin1(key);
    }
    void inputsTakeDigitsAndOnePoint()
    {
        QFETCH(QString, key);
        open(new AddOrdersActivity(QString(), {}, 0, QString()));
        // Typed from left to right, the sign and the letter are dropped and 12.3 builds up;
        // neither the second point nor the 4 after it gets in.
        d.type(key, "-1a2.3.4");
        QCOMPARE(d.shown(key), QString("12.3"));
        d.clear(key);
        // Twenty digits are typed and the first ten stay, so the limit cuts off the end and does
        // not push out earlier digits.
        d.type(key, "12345678901234567890");
        QCOMPARE(d.shown(key), QString("1234567890"));
    }

    // The next order number and the save each show the loader while they are out.
    void requestsShowTheLoader()
    {
        auto &loader = core::ui::LoaderController::instance();
        f->fake().clearScripts();
        // Both replies are held back for 200 ms. An immediate reply could switch the loader off
        // again before the test has looked at it.
        f->fake().script("users", "getLatestSeriesCode",
                         FakeReply::json({{"status", 1}, {"code", "WO-111"}}).after(200));
        f->fake().script("users", "createWarpingOrders",
                         FakeReply::json({{"status", 1}, {"message", "created"}}).after(200));
        auto *form = open(new AddOrdersActivity(QString(), {}, 0, QString()));
        QVERIFY(f->fake().waitForRequest("getLatestSeriesCode"));
        QVERIFY(loader.isLoading());
        QTRY_COMPARE(form->findChild<QLineEdit *>("orderNumber")->text(), QString("WO-111"));
        QTRY_VERIFY(!loader.isLoading());
        form->backToSetPartyName("Shree Textiles", "11");
        form->addItemsList("Saree Silk", "21");
        d.typeAll({{"ends", "2400"},
                   {"panna_width", "48"},
                   {"meter_production", "1000"},
                   {"pipe_qty", "3"},
                   {"pipe_meter_production", "500"},
                   {"rates", "12.5"}});
        d.click("send");
        QVERIFY(f->fake().waitForRequest("createWarpingOrders"));
        QVERIFY(loader.isLoading());
        QTRY_COMPARE(closedWith, QList<QVariant>{true});
        // The form has already closed by now, so the loader must not depend on the screen still
        // being there to be switched off.
        QTRY_VERIFY(!loader.isLoading());
    }

    // The edit right lets a card's tap open the order; the delete right gives the card its
    // delete icon.
    void cardsFollowTheRights_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("del");
        QTest::newRow("both") << "0"
                              << "0";
        QTest::newRow("edit only") << "0"
                                   << "1";
        QTest::newRow("delete only") << "1"
                                     << "0";
        QTest::newRow("neither") << "1"
                                 << "1";
    }
    void cardsFollowTheRights()
    {
        QFETCH(QString, edit);
        QFETCH(QString, del);
        QJsonObject reply = page(2);
        // Replaces the rights that page() put in. Add and view stay granted, so a difference
        // between the cases comes from edit or delete.
        reply["arrPermissions"] = QJsonArray{QJsonObject{
            {"add_permission", "0"}, {"edit_permission", edit}, {"delete_permission", del}, {"view_permission", "0"}}};
        f->fake().reply("users", "getWarpingOrders", reply);
        auto *listing = open(new OrdersListingActivity("Home"));
        QTRY_COMPARE(listing->rows().size(), 2);
        // Waits for the card itself, so that a missing delete icon below means it was withheld and
        // not that the card had yet to be drawn.
        QTRY_VERIFY(listing->findChild<QWidget *>("order_1"));
        QCOMPARE(listing->findChild<QToolButton *>("delete_1") != nullptr, del == "0");
        const int depth = f->nav()->depth();
        QTest::mouseClick(listing->findChild<QWidget *>("order_1"), Qt::LeftButton);
        if (edit == "0") {
            QTRY_VERIFY(qobject_cast<AddOrdersActivity *>(f->nav()->top()));
        } else {
            // A tap's effect may come only after the time in which a second tap could follow.
            // Comparing the depth at once would pass even if the form were about to open.
            testsupport::waitPastDoubleTap();
            QCOMPARE(f->nav()->depth(), depth);
        }
    }

    // As the dashboard's tab (the empty tag) the first icon is the menu, which opens the drawer
    // of the page that holds the listing.
    void asATabTheMenuOpensTheDrawer()
    {
        struct Host : QWidget, core::DrawerHost
        {
            int opened = 0;
            void openDrawer() override { ++opened; }
        };
        f->fake().reply("users", "getWarpingOrders", page(2));
        auto *host = new Host;
        auto *layout = new QVBoxLayout(host);
        // The host is passed as the parent, which ties the listing to the page it has to reach and
        // also makes the host its owner. The host is pushed directly and not through open(), as
        // this test expects no closing value.
        auto *listing = new OrdersListingActivity(QString(), host);
        layout->addWidget(listing);
        f->nav()->push(host);
        QTRY_COMPARE(listing->rows().size(), 2);
        QVERIFY(!listing->findChild<QToolButton *>("back"));
        auto *menu = listing->findChild<QToolButton *>("menu");
        QVERIFY(menu);
        QTest::mouseClick(menu, Qt::LeftButton);
        QTRY_COMPARE(host->opened, 1);
        // The menu acts through its host and pushes no page of its own, so the host is still on
        // top.
        QCOMPARE(f->nav()->top(), host);
    }
};

// Supplies the main function, with the application object that widgets need. The moc file is
// included because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(tst_WarpingOrders)
#include "tst_WarpingOrders.moc"
