/*
 * Drives the sales screens with clicks, keys and direct calls while a fake service answers their
 * requests. init() starts the shared fixture before each test and cleanup() stops it, so replies,
 * counts and open screens belong to one test. A test normally sets up its replies before the
 * screen asks for them, pushes the screen on the navigator, acts, and waits for the effect.
 * Results are read from widgets found by object name and from the requests the service recorded.
 * Taps take effect only after the double-tap time, so checks that follow a click have to wait.
 */
#include "support/ScreenFixture.h"

#include "core/app/Durations.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/dialogs/ConfirmationDialog.h"
#include "core/ui/fields/ErrorField.h"
#include "core/ui/pages/LoaderOverlay.h"
#include "core/ui/lists/PickerScreen.h"
#include "core/ui/fields/SearchField.h"
#include "core/ui/dialogs/Snackbar.h"
#include "sales/CreateSalesActivity.h"
#include "sales/SalesAddPartyDialog.h"
#include "sales/SalesListingActivity.h"
#include "sales/SalesPartyListingActivity.h"
#include "sales/StockListingActivity.h"
#include "support/SingleTapCheck.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace sales;
using testsupport::FakeReply;

// The sales listing, the new sale form, the party picker and form, and the grey stock screens
// against the loopback service.
class tst_SalesScreens : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // "0" grants a right and "1" withholds it. The last of the four is the right to view, which
    // other tests here set to "1".
    static QJsonArray allRights() { return {ScreenFixture::rights("0", "0", "0", "0")}; }
    // A missing label gives a marker text, so the comparison fails with a readable message instead
    // of a null pointer being used.
    QString text(const QString &name) const
    {
        if (auto *l = f.find<QLabel>(name))
            return l->text();
        return QStringLiteral("<none>");
    }
    // The figures rise with k so that entries can be told apart in what is sent: entry(1) has
    // stock 51, serial number 15 and costing id 813. All of them belong to item 37.
    static QJsonObject entry(int k)
    {
        return {{"stock", QString::number(50 + k)},
                {"item_id", "37"},
                {"serial_number", QString::number(14 + k)},
                {"daily_costing_id", QString::number(812 + k)},
                {"item_prefix", "RP-"}};
    }
    // Opens a new sale with party, rate and item filled in, leaving only the quantity or the ticks
    // to the caller. It returns while the stock is still being fetched, so callers wait for
    // availableStock() or entries() before they go on.
    CreateSalesActivity *openForm(const QString &khata, const QJsonArray &entries = {}, const QString &total = "120.50")
    {
        // Stored before the form is made. Khata "3" sells by a typed quantity, khata "1" by
        // ticking stock entries.
        core::AppPreferences::setKhataId(khata);
        f.fake->reply("users", "getStockItemEntries",
                      {{"status", 1}, {"message", "none"}, {"totalStock", total}, {"arrData", entries}});
        auto *form = new CreateSalesActivity("0");
        f.nav->push(form);
        form->backToSetPartyName("Om Sai", "300");
        form->findChild<QLineEdit *>("rate")->setText("42.5");
        // Choosing the item is what starts the fetch, so the reply has to be in place by now.
        form->addItemsList("Poplin", "37");
        return form;
    }
    static QJsonObject party(int i)
    {
        return {{"partyId", QString::number(300 + i)}, {"party_name", QStringLiteral("Party %1").arg(i)}};
    }
    // The second argument moves the numbering on for a later page: parties(2, 10) gives ids 310
    // and 311.
    static QJsonArray parties(int n, int from = 0)
    {
        QJsonArray a;
        for (int i = from; i < from + n; ++i)
            a.append(party(i));
        return a;
    }

private Q_SLOTS:
    // Every test starts with a service that accepts a sale; tests that need a delay script their
    // own answer on top of this one.
    void init()
    {
        QVERIFY(f.start("1"));
        f.fake->reply("users", "createSale", {{"status", 1}});
    }
    void cleanup() { f.stop(); }

    void listingShowsTotalsGrowthAndSales()
    {
        QJsonObject reply = ScreenFixture::listReply(
            {QJsonObject{
                {"saleId", "700"},
                {"rates", "42.50"},
                {"sale_date", "2026-12-15"},
                {"partyName", "Om Sai"},
                {"salesItems",
                 QJsonArray{QJsonObject{
                     {"item_name", "Poplin"}, {"item_prefix", "RP-"}, {"serial_number", "14"}, {"meter", "52"}}}}}},
            allRights());
        // The totals stand beside the list in the reply, so they are added after listReply() has
        // built it.
        reply["totalSalesTillNow"] = "1000";
        reply["totalSalesCurrentMonth"] = "150";
        reply["totalSalesPreviousMonth"] = "100";
        f.fake->reply("users", "getSales", reply);
        auto *screen = new SalesListingActivity;
        f.nav->push(screen);
        QTRY_COMPARE(screen->rows().size(), 1);
        QCOMPARE(text("totalSales"), QStringLiteral("1000"));
        // (150 - 100) / 100, worked out by the screen from the two monthly totals.
        QCOMPARE(text("growthRate"), QStringLiteral("50%"));
        QVERIFY(f.find<QLabel>("growthSign")->isVisibleTo(screen));
        // The name holds the row and the item within the sale; the text joins the item's prefix
        // and its serial number.
        QCOMPARE(text("serial_0_0"), QStringLiteral("RP-14"));
        QVERIFY(f.find<QWidget>("delete_0"));
        // Taken from the request as received, so this covers the form as sent and not only as
        // built. The search text is present although nothing was searched.
        QCOMPARE(f.fake->last("getSales").keys(),
                 (QStringList{"option", "userId", "deviceType", "deviceId", "sessionToken", "company_id", "appVersion",
                              "searchText", "page", "unit_id"}));
    }

    void listingWithoutViewShowsMessageAndCtrlIDoesNothing()
    {
        core::AppPreferences::setPermissionMsg("No right");
        // Only the last right is withheld, which is enough to hide the list.
        f.fake->reply("users", "getSales", ScreenFixture::listReply({}, {ScreenFixture::rights("0", "0", "0", "1")}));
        auto *screen = new SalesListingActivity;
        f.nav->push(screen);
        // isVisibleTo() asks whether the label would show if the screen did, so the result doesn't
        // depend on the state of the window.
        QTRY_VERIFY(f.find<QLabel>("permissionText")->isVisibleTo(screen));
        QVERIFY(!f.find<QWidget>("addButton")->isVisibleTo(screen));
        // The add button is hidden, and the shortcut must not offer a way round it.
        ScreenFixture::ctrl(Qt::Key_I, screen);
        f.settle(); // nothing may open: there is nothing to wait on but the time
        QCOMPARE(f.nav->top(), screen);
    }

    void quantitySaleSendsItsJsonAndRefusesExcess()
    {
        auto *form = openForm("3");
        // The typed quantity is checked against the stock, so the stock has to be there first.
        QTRY_COMPARE(form->availableStock(), QStringLiteral("120.50"));
        auto *quantity = form->findChild<core::ui::ErrorField *>("quantityBox");
        // 130 is more than the 120.50 in stock, and the error shows while typing, before any save.
        QTest::keyClicks(quantity->edit(), "130");
        QVERIFY(quantity->iconShown());
        ScreenFixture::click(form->findChild<QPushButton *>("save"));
        // The click acts only after the double-tap time. Without this wait the count below would
        // be 0 whether or not the form refused the sale.
        testsupport::waitPastDoubleTap();
        QVERIFY(f.fake->staysAt("createSale", 0));
        quantity->edit()->clear();
        // 40 is within the stock, so it is the trailing point alone that stops this save.
        QTest::keyClicks(quantity->edit(), "40.");
        ScreenFixture::click(form->findChild<QPushButton *>("save"));
        testsupport::waitPastDoubleTap();
        QVERIFY(f.fake->staysAt("createSale", 0));
        // Leaves "40", which clears the error without another save being needed.
        QTest::keyClick(quantity->edit(), Qt::Key_Backspace);
        QVERIFY(!quantity->iconShown());
        // The answer is held back for 200 ms so that the click, Ctrl+S and Enter below compete
        // while the sale is still on its way.
        f.fake->script("users", "createSale", FakeReply::json({{"status", 1}}).after(200));
        ScreenFixture::click(form->findChild<QPushButton *>("save"));
        ScreenFixture::ctrl(Qt::Key_S, quantity->edit());
        QTest::keyClick(quantity->edit(), Qt::Key_Return);
        // The form closes itself once the sale is stored.
        QTRY_VERIFY(!f.find<QWidget>("CreateSalesActivity"));
        QCOMPARE(f.fake->count("createSale"), 1);
        const auto sent = f.fake->last("createSale");
        // The quantity travels inside jsonData, with "0" for the entry it doesn't have, and the
        // form's own meter field stays empty.
        QCOMPARE(sent.value("jsonData"),
                 QStringLiteral("{\"items\":[{\"meter\":\"40\",\"dailyCostingId\":\"0\","
                                "\"serial_number\":\"0\",\"item_id\":\"37\"}]}"));
        QCOMPARE(sent.value("meter"), QString());
        QCOMPARE(sent.value("party_id"), QStringLiteral("300"));
        // The test didn't touch the date, so the form starts with today's.
        QCOMPARE(sent.value("sale_date"), QDate::currentDate().toString("yyyy-MM-dd"));
    }

    // Every box, icon and button of the new sale form: a double click does nothing, a single
    // click acts once.
    void formSingleTaps_data()
    {
        // The values are object names, and their endings matter: the test picks its preparation
        // and its way of counting by "Clear" and "ErrorIcon".
        QTest::addColumn<QString>("control");
        QTest::newRow("back") << "back";
        QTest::newRow("date box") << "dateBox";
        QTest::newRow("party box") << "party";
        QTest::newRow("party clear icon") << "partyClear";
        QTest::newRow("party error icon") << "partyErrorIcon";
        QTest::newRow("rate error icon") << "rateErrorIcon";
        QTest::newRow("item box") << "item";
        QTest::newRow("item clear icon") << "itemClear";
        QTest::newRow("item error icon") << "itemErrorIcon";
        QTest::newRow("quantity error icon") << "quantityErrorIcon";
        QTest::newRow("Save") << "save";
    }
    void formSingleTaps()
    {
        QFETCH(QString, control);
        // The party box opens the picker, which asks for this list.
        f.fake->reply("users", "getSalesParty", ScreenFixture::listReply(parties(1), allRights()));
        auto *form = openForm("3");
        // Both waits are needed before the depth is taken and the control is tried, so that no
        // late answer changes the form in between.
        QTRY_VERIFY(!form->entriesPending());
        QTRY_COMPARE(form->availableStock(), QStringLiteral("120.50"));
        auto field = [form](const QString &name) { return form->findChild<core::ui::ErrorField *>(name + "Box"); };
        // A valid quantity completes the form; otherwise the Save row would count no request.
        QTest::keyClicks(field("quantity")->edit(), "40");
        // An error icon can only be clicked when there is an error, so each of these rows first
        // brings one about in its own field.
        if (control.endsWith(QLatin1String("ErrorIcon"))) {
            // Cuts off "ErrorIcon", nine characters: "rateErrorIcon" becomes "rate".
            const QString name = control.chopped(9);
            if (name == QLatin1String("rate")) {
                // "12." ends in a point and is not a complete number.
                field("rate")->edit()->clear();
                QTest::keyClicks(field("rate")->edit(), "12.");
            } else if (name == QLatin1String("quantity")) {
                // Added to the "40" already there, this gives "40.".
                QTest::keyClicks(field("quantity")->edit(), ".");
            } else {
                // A save with the name cleared shows its error.
                ScreenFixture::click(form->findChild<QWidget *>(name + "Clear"));
                // The clear icon also waits out the double-tap time, and saving before the field
                // is empty would find no error.
                QTRY_VERIFY(field(name)->edit()->text().isEmpty());
                form->saveSales();
            }
            QVERIFY(field(name)->messageShown());
        }
        // Keeps a click made during the preparation from being paired with the first click of the
        // check.
        testsupport::waitPastDoubleTap();
        // Taken after the preparation, so only screens opened or closed by the control itself are
        // counted.
        const int depth = f.nav->depth();
        std::function<int()> acted;
        // Each branch returns how often the control has acted. Back lowers the depth, so its
        // difference is taken the other way round from the boxes that open a screen. A clear icon
        // counts as 1 once its field is empty. For an error icon, chopped(4) turns "rateErrorIcon"
        // into "rateError", the widget whose showing and hiding is counted. What remains is Save,
        // counted by requests.
        if (control == QLatin1String("back"))
            acted = [this, depth] { return depth - f.nav->depth(); };
        else if (control == QLatin1String("dateBox") || control == QLatin1String("party") ||
                 control == QLatin1String("item"))
            acted = [this, depth] { return f.nav->depth() - depth; };
        else if (control.endsWith(QLatin1String("Clear")))
            acted = [field, name = control.chopped(5)] { return field(name)->edit()->text().isEmpty() ? 1 : 0; };
        else if (control.endsWith(QLatin1String("ErrorIcon")))
            acted = testsupport::visibilityChanges(form->findChild<QWidget *>(control.chopped(4)));
        else
            acted = [this] { return f.fake->count("createSale"); };
        // A failed QtTest check only leaves the function it stands in, so the helper's result has
        // to end this test.
        if (!testsupport::singleTapsOnly(form->findChild<QWidget *>(control), acted))
            return;
        // The message was open before the check, so the one click that acts must have closed it.
        if (control.endsWith(QLatin1String("ErrorIcon")))
            QVERIFY(!field(control.chopped(9))->messageShown());
    }

    // An empty party or item box shows its drop-down arrow; a chosen one its clear icon instead,
    // and the arrow comes back when the choice is cleared.
    void emptyBoxesShowTheirArrow_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("party") << "party";
        QTest::newRow("item") << "item";
    }
    void emptyBoxesShowTheirArrow()
    {
        QFETCH(QString, box);
        // openForm() isn't used here because it would fill both boxes, and the test needs them
        // empty.
        core::AppPreferences::setKhataId("3");
        f.fake->reply("users", "getStockItemEntries", {{"status", 1}, {"totalStock", "1"}, {"arrData", QJsonArray{}}});
        auto *form = new CreateSalesActivity("0");
        f.nav->push(form);
        auto *arrow = form->findChild<QWidget *>(box + "Arrow");
        auto *clear = form->findChild<QWidget *>(box + "Clear");
        QVERIFY(arrow && clear);
        // The clear icon stands inside the box, which is as wide as the rate's.
        auto *field = form->findChild<QWidget *>(box + "Box");
        QVERIFY(field && field->isAncestorOf(clear));
        QVERIFY(arrow->isVisibleTo(form));
        QVERIFY(!clear->isVisibleTo(form));
        // Only the box under test is filled, through the calls that hand a choice back to the
        // form.
        if (box == "party")
            form->backToSetPartyName("Om Sai", "300");
        else
            form->addItemsList("Poplin", "37");
        QVERIFY(!arrow->isVisibleTo(form));
        QVERIFY(clear->isVisibleTo(form));
        QTest::mouseClick(clear, Qt::LeftButton);
        // Waits because the click on the clear icon acts only after the double-tap time.
        QTRY_VERIFY(arrow->isVisibleTo(form));
        QVERIFY(!clear->isVisibleTo(form));
    }

    // A sale is sent once: after a save by Ctrl+S was stored, a Save click, Ctrl+S or Enter sends
    // nothing more, even while the form is still there.
    void storedSaleSendsNoMore()
    {
        core::AppPreferences::setKhataId("3");
        f.fake->reply("users", "getStockItemEntries",
                      {{"status", 1}, {"totalStock", "120.50"}, {"arrData", QJsonArray{}}});
        // Held outside the navigator, the form is not taken away when it closes.
        auto *form = new CreateSalesActivity("0", f.window.get());
        // The navigator would normally size and show the form; here that has to be done by hand
        // for clicks and keys to reach it.
        form->resize(600, 600);
        form->show();
        form->backToSetPartyName("Om Sai", "300");
        form->findChild<QLineEdit *>("rate")->setText("42.5");
        form->addItemsList("Poplin", "37");
        QTRY_COMPARE(form->availableStock(), QStringLiteral("120.50"));
        auto *quantity = form->findChild<core::ui::ErrorField *>("quantityBox")->edit();
        QTest::keyClicks(quantity, "40");
        form->saveSales(); // what Ctrl+S calls
        QVERIFY(f.fake->waitForRequest("createSale"));
        // The reply has come once the form's loader is down.
        QTRY_VERIFY(!form->findChild<core::ui::LoaderOverlay *>()->isVisible());
        auto *save = form->findChild<QPushButton *>("save");
        QTest::mouseClick(save, Qt::LeftButton, {}, save->rect().center());
        QVERIFY(f.fake->waitForRequest("createSale"));
        // Gives the Save click time to act, so that the count can show a second request if there
        // was one.
        testsupport::waitPastDoubleTap();
        QVERIFY(f.fake->staysAt("createSale", 1));
        // Both keys go to the quantity field, where a user would still have the focus after
        // typing.
        ScreenFixture::ctrl(Qt::Key_S, quantity);
        QTest::keyClick(quantity, Qt::Key_Return);
        QVERIFY(f.fake->staysAt("createSale", 1));
    }

    void entriesSaleNeedsATick()
    {
        auto *form = openForm("1", {entry(0), entry(1), entry(2), entry(3)});
        // The entries arrive after the form is open, and saving before that would test a different
        // case.
        QTRY_COMPARE(form->entries().size(), 4);
        // What the Save tap runs (the tap waits the double-tap time, longer than a test's snack bar).
        form->saveSales();
        QVERIFY(core::ui::currentSnackbar(form));
        QCOMPARE(core::ui::currentSnackbar(form)->text(), QStringLiteral("Please select at least one item"));
        // The service must not have been asked, as a sale without entries has nothing to sell.
        QCOMPARE(f.fake->count("createSale"), 0);
        // Ticking the second and fourth of four shows that the choice follows the ticks and not
        // the position in the list.
        form->findChild<QCheckBox *>("entryCheck_1")->setChecked(true);
        form->findChild<QCheckBox *>("entryCheck_3")->setChecked(true);
        form->saveSales();
        QTRY_COMPARE(f.fake->count("createSale"), 1);
        // entry(1) gives 51, 813 and 15, and entry(3) gives 53, 815 and 17; the two without a tick
        // are left out.
        QCOMPARE(f.fake->last("createSale").value("jsonData"),
                 QStringLiteral("{\"items\":[{\"meter\":\"51\",\"dailyCostingId\":\"813\",\"serial_number\":\"15\","
                                "\"item_id\":\"37\"},{\"meter\":\"53\",\"dailyCostingId\":\"815\","
                                "\"serial_number\":\"17\",\"item_id\":\"37\"}]}"));
    }

    void emptySaveShowsEveryError()
    {
        core::AppPreferences::setKhataId("1");
        // Made directly and not by openForm(), so rate, item and party are all empty.
        auto *form = new CreateSalesActivity("0");
        f.nav->push(form);
        form->saveSales();
        // One save marks all three fields; the check doesn't stop at the first empty one.
        QVERIFY(form->findChild<core::ui::ErrorField *>("rateBox")->iconShown());
        QVERIFY(form->findChild<core::ui::ErrorField *>("itemBox")->iconShown());
        QVERIFY(form->findChild<core::ui::ErrorField *>("partyBox")->iconShown());
        // The message about ticking an item is held back while fields are still missing.
        QVERIFY(!core::ui::currentSnackbar(form));
        // "1" opens the form without the right to save. The button is then not created at all, so
        // the check looks for its absence and not for a hidden widget.
        auto *noRight = new CreateSalesActivity("1");
        f.nav->push(noRight);
        QVERIFY(!noRight->findChild<QPushButton *>("save"));
    }

    void entriesOfAnEarlierItemAreDropped()
    {
        core::AppPreferences::setKhataId("1");
        // The first item's answer takes 300 ms and the second's comes at once, so the answers
        // arrive in the reverse order of the requests.
        f.fake->script(
            "users", "getStockItemEntries",
            FakeReply::json({{"status", 1}, {"arrData", QJsonArray{entry(0), entry(1), entry(2)}}}).after(300));
        f.fake->script("users", "getStockItemEntries",
                       FakeReply::json({{"status", 1}, {"arrData", QJsonArray{entry(5)}}}));
        auto *form = new CreateSalesActivity("0");
        f.nav->push(form);
        // The scripted answers are used in turn: this call takes the slow one with three entries,
        // the next call the single entry.
        form->addItemsList("Poplin", "37");
        form->addItemsList("Twill", "38");
        QTRY_COMPARE(form->entries().size(), 1);
        f.settle(450); // the older answer comes late and must NOT replace the newer: the time is what is checked
        QCOMPARE(form->entries().size(), 1);
        // entry(5) has serial number 14 + 5 = 19, so this is the second item's entry and not one
        // of the first three.
        QCOMPARE(form->entries().at(0).serialNumber, QStringLiteral("19"));
    }

    // The second item's fetch fails, is refused, finds the machine offline or is still out: Save
    // never sends the first item's entries or checks against its stock.
    void newItemKeepsNoStaleEntries_data()
    {
        QTest::addColumn<QString>("khata");
        QTest::addColumn<QString>("outcome");
        // Two khatas and four outcomes give eight rows, since the typed quantity and the ticked
        // entries are separate ways for old stock to get into a sale.
        for (const char *khata : {"1", "3"})
            for (const char *outcome : {"refused", "http error", "offline", "out"})
                QTest::newRow(qPrintable(QStringLiteral("khata %1, %2").arg(khata, outcome))) << khata << outcome;
    }
    void newItemKeepsNoStaleEntries()
    {
        QFETCH(QString, khata);
        QFETCH(QString, outcome);
        // The first item loads normally, so there is something out of date to be left over.
        auto *form = openForm(khata, {entry(0), entry(1)});
        QTRY_COMPARE(form->availableStock(), QStringLiteral("120.50"));
        // Completes the sale for the first item, so that a save would go through if its stock were
        // kept.
        if (khata == "3")
            QTest::keyClicks(form->findChild<QLineEdit *>("quantity"), "40");
        else
            form->findChild<QCheckBox *>("entryCheck_0")->setChecked(true);

        // Set only now, after the first fetch has been answered; otherwise the first item would
        // have used up this answer.
        if (outcome == "refused")
            f.fake->script("users", "getStockItemEntries", FakeReply::json({{"status", 0}, {"message", "No stock"}}));
        else if (outcome == "http error")
            f.fake->script("users", "getStockItemEntries", FakeReply::raw("down", 500));
        else if (outcome == "out")
            f.fake->script("users", "getStockItemEntries", FakeReply::held());
        else
            f.env->setOnline(false);
        form->addItemsList("Twill", "38");
        // Checked without waiting: the old entries and stock have to go when the item is chosen,
        // not when its answer comes.
        QCOMPARE(form->entries().size(), 0);
        QCOMPARE(form->availableStock(), QString());
        // Offline, no request is started, so there is nothing to wait for. In the other three
        // cases the fetch is still out at this point.
        QCOMPARE(form->entriesPending(), outcome != "offline");
        // The fetch that failed ends when its answer comes, however slow the machine; the one
        // held stays out.
        if (outcome == "out") {
            f.settle(); // the held fetch must stay out: nothing to wait on but the time
            QVERIFY(form->entriesPending());
        } else {
            QTRY_VERIFY(!form->entriesPending());
        }
        // A failure puts another screen above the form. It is closed first, so that the save below
        // is tried with the form in front.
        if (auto *nav = core::Navigator::of(form); nav && nav->top() != form)
            nav->close(nav->top()); // the information dialog, the no-internet dialog or the error screen
        QTRY_COMPARE(f.nav->top(), form);
        // Calls the save directly, which avoids the double-tap wait and shows that the form itself
        // refuses.
        form->saveSales();
        QVERIFY(f.fake->staysAt("createSale", 0));
        QCOMPARE(form->entries().size(), 0);
    }

    void partiesPageAppendsAndKeepsSearch()
    {
        // A scripted answer is used once and before the standing one, so the first page has ten
        // parties and later requests get two.
        f.fake->script("users", "getSalesParty", FakeReply::json(ScreenFixture::listReply(parties(10), allRights())));
        f.fake->reply("users", "getSalesParty", ScreenFixture::listReply(parties(2, 10), allRights()));
        QString chosen;
        // The picker hands its choice back through this callback, name first and then id.
        auto *picker = new SalesPartyListingActivity(
            [&chosen](const QString &name, const QString &id) { chosen = name + u'/' + id; });
        f.nav->push(picker);
        QTRY_COMPARE(picker->rows().size(), 10);
        QCOMPARE(f.fake->last("getSalesParty").keys().mid(0, 3), (QStringList{"deviceType", "deviceId", "option"}));
        // Stands for scrolling to the bottom, which is what asks for the next page.
        Q_EMIT picker->frame()->endReached();
        // 10 + 2: the second page is added to the first and doesn't replace it.
        QTRY_COMPARE(picker->rows().size(), 12);
        QCOMPARE(f.fake->last("getSalesParty").value("page"), QStringLiteral("1"));
        // Index 11 is the twelfth row, which came with the second page, so the tap also proves
        // that appended rows lead to their own party. Choosing a row closes the picker.
        Q_EMIT picker->frame()->rowTapped(11);
        QTRY_VERIFY(!f.find<QWidget>("SalesPartyListingActivity"));
        QCOMPARE(chosen, QStringLiteral("Party 11/311"));
    }

    void partyFormReturnReloadsOnce()
    {
        f.fake->reply("users", "getSalesParty", ScreenFixture::listReply(parties(3), allRights()));
        f.fake->reply("users", "createParty", {{"status", 1}});
        // The callback is left empty because this test chooses no party.
        auto *picker = new SalesPartyListingActivity({});
        f.nav->push(picker);
        QTRY_COMPARE(picker->rows().size(), 3);
        picker->openAdd();
        auto *form = f.find<SalesAddPartyDialog>("SalesAddPartyDialog");
        QVERIFY(form);
        // Taken with the form open, so that only the reload caused by its return is counted.
        const int before = f.fake->count("getSalesParty");
        form->findChild<QLineEdit *>("partyName")->setText("Om Sai");
        // Two saves in a row stand for an impatient user; the second has to be ignored while the
        // first is out.
        form->save();
        form->save();
        QTRY_VERIFY(!f.find<QWidget>("SalesAddPartyDialog"));
        QCOMPARE(f.fake->count("createParty"), 1);
        const auto sent = f.fake->last("createParty");
        QCOMPARE(sent.value("state_id"), QStringLiteral("0"));
        QCOMPARE(sent.value("email"), QString());
        // First waits for the one reload, then makes sure that no second one follows.
        QTRY_COMPARE(f.fake->count("getSalesParty"), before + 1);
        QVERIFY(f.fake->staysAt("getSalesParty", before + 1));
    }

    void partyFormChecksAndReleasesItsSave()
    {
        // Status 0 is a refusal with a message, so the form has to stay usable.
        f.fake->reply("users", "editSalesParty", {{"status", 0}, {"message", "Party exists"}});
        // Only id and name are set, so the other fields of the edit form start empty.
        SalesPartyListingArrData row;
        row.partyId = "301";
        row.partyName = "Om Sai";
        auto *form = new SalesAddPartyDialog({}, "edit", row);
        f.nav->push(form);
        auto *pin = form->findChild<core::ui::ErrorField *>("pinCodeBox");
        auto *gst = form->findChild<QLineEdit *>("gst");
        pin->edit()->setText("395");
        // Typed key by key in lower case: the field turns the letters into capitals, which the GST
        // rule demands.
        QTest::keyClicks(gst, "24abcde1234f1z5");
        QCOMPARE(gst->text(), QStringLiteral("24ABCDE1234F1Z5"));
        form->findChild<QLineEdit *>("email")->setText("   ");
        // Pin code and e-mail are both wrong, and one save has to mark both and leave the GST
        // field unmarked.
        form->save();
        QVERIFY(pin->iconShown());
        QVERIFY(form->findChild<core::ui::ErrorField *>("emailBox")->iconShown());
        QVERIFY(!form->findChild<core::ui::ErrorField *>("gstBox")->iconShown());
        // A save stopped by a check must release the form; otherwise the corrected save below
        // would be ignored.
        QVERIFY(!form->saving());
        // Both fields are optional, so emptying them is enough to let the save through.
        pin->edit()->clear();
        form->findChild<QLineEdit *>("email")->clear();
        form->save();
        QTRY_VERIFY(f.find<QWidget>("ShowInformation"));
        // A refusal by the service has to release the form just as a failed check does.
        QVERIFY(!form->saving());
        const auto sent = f.fake->last("editSalesParty");
        QCOMPARE(sent.value("partyId"), QStringLiteral("301"));
        // An edited party keeps an empty state empty, while the new party in the test above sent
        // "0".
        QCOMPARE(sent.value("state_id"), QString());
        QCOMPARE(sent.value("gst"), QStringLiteral("24ABCDE1234F1Z5"));
    }

    // Khata "3" shows five columns and the sales as "Total Stock"; any other two columns and the
    // stock as "Total Value".
    void greyStockLayoutsAndDetails_data()
    {
        // The expected heads and cells are listed from left to right; their number tells the test
        // how many columns the layout has.
        QTest::addColumn<QString>("khata");
        QTest::addColumn<QString>("totalLabel");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QStringList>("heads");
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("five columns") << "3"
                                      << "Total Stock"
                                      << "900"
                                      << QStringList{"Item", "Stock", "Qty\n Send", "Rec. Qty", "Salable Stock"}
                                      << QStringList{"Poplin", "120", "9", "40", "80"};
        QTest::newRow("two columns") << "1"
                                     << "Total Value"
                                     << "1,000" << QStringList{"Item Name", "Stock"} << QStringList{"Poplin", "120"};
    }
    void greyStockLayoutsAndDetails()
    {
        QFETCH(QString, khata);
        QFETCH(QString, totalLabel);
        QFETCH(QString, total);
        QFETCH(QStringList, heads);
        QFETCH(QStringList, cells);
        core::AppPreferences::setKhataId(khata);
        core::AppPreferences::setPermissionMsg("No right");
        // Both layouts get the same reply with every figure in it, so differences on screen come
        // from the khata alone.
        QJsonObject reply = ScreenFixture::listReply({QJsonObject{{"name", "Poplin"},
                                                                  {"stock", "120"},
                                                                  {"item_id", "37"},
                                                                  {"item_prefix", "RP-"},
                                                                  {"qty_send", "9"},
                                                                  {"totalReceivedQty", "40"},
                                                                  {"saleble", "80"}}},
                                                     allRights());
        // The two totals differ, so the value on screen shows which of them the layout took.
        reply["totalStock"] = "1,000";
        reply["totalSales"] = "900";
        f.fake->reply("users", "getStock", reply);
        // The details page gets its own rights, with viewing withheld, although the list before it
        // may be seen.
        f.fake->reply("users", "getStockItemEntries",
                      {{"status", 1},
                       {"arrData", QJsonArray{entry(0)}},
                       {"arrPermissions", QJsonArray{ScreenFixture::rights("0", "0", "0", "1")}}});
        auto *screen = new StockListingActivity;
        f.nav->push(screen);
        QTRY_COMPARE(screen->rows().size(), 1);
        QCOMPARE(text("totalValueLabel"), totalLabel);
        QCOMPARE(text("totalValue"), total);
        for (int c = 0; c < heads.size(); ++c) {
            QCOMPARE(text(QStringLiteral("head_%1").arg(c)), heads.at(c));
            QTRY_COMPARE(text(QStringLiteral("cell_0_%1").arg(c)), cells.at(c));
        }
        // One column past the last must not exist, neither as a head nor as a cell; this is what
        // tells two columns from five.
        QVERIFY(!f.find<QLabel>(QStringLiteral("head_%1").arg(heads.size())));
        QVERIFY(!f.find<QLabel>(QStringLiteral("cell_0_%1").arg(heads.size())));
        screen->openDetails(0);
        auto *details = f.find<GreyStockDetailsPage>("GreyStockDetailsPage");
        QVERIFY(details);
        QTRY_COMPARE(details->entries().size(), 1);
        // The page asks for the entries of the row that was opened, by that row's item id.
        QCOMPARE(f.fake->last("getStockItemEntries").value("item_id"), QStringLiteral("37"));
        // A denied view says so with the stored message.
        auto *permission = details->findChild<QLabel *>("permissionText");
        QTRY_VERIFY(permission->isVisibleTo(details));
        QCOMPARE(permission->text(), QStringLiteral("No right"));
    }

    // A delete icon asks first: Cancel sends nothing, the confirmation deletes the row's id and
    // the list loads again.
    void deletesGoThroughTheirDialogs_data()
    {
        QTest::addColumn<bool>("parties");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("id");
        QTest::newRow("sale") << false << "deleteSale"
                              << "saleId"
                              << "701";
        QTest::newRow("sales party") << true << "deleteSalesParty"
                                     << "partyId"
                                     << "301";
    }
    void deletesGoThroughTheirDialogs()
    {
        QFETCH(bool, parties);
        QFETCH(QString, option);
        QFETCH(QString, key);
        QFETCH(QString, id);
        f.fake->reply("users", option, {{"status", 1}, {"message", "Deleted"}});
        QString listOption;
        if (parties) {
            listOption = "getSalesParty";
            // The local flag parties hides the function of the same name, hence this->.
            f.fake->reply("users", listOption, ScreenFixture::listReply(this->parties(2), allRights()));
            f.nav->push(new SalesPartyListingActivity({}));
        } else {
            listOption = "getSales";
            QJsonArray sales;
            // The two ids differ so that the second row's delete icon can be shown to send 701 and
            // not the first row's id.
            for (const char *saleId : {"700", "701"})
                sales.append(QJsonObject{{"saleId", saleId},
                                         {"rates", "42.50"},
                                         {"sale_date", "2026-12-15"},
                                         {"partyName", "Om Sai"},
                                         {"salesItems", QJsonArray{}}});
            f.fake->reply("users", listOption, ScreenFixture::listReply(sales, allRights()));
            f.nav->push(new SalesListingActivity);
        }
        QVERIFY(f.fake->waitForRequest(listOption));
        // The first half guards the second, since find() gives null until the row has been built.
        QTRY_VERIFY(f.find<QWidget>("delete_1") && f.find<QWidget>("delete_1")->isVisible());
        ScreenFixture::click(f.find<QWidget>("delete_1"));
        core::ui::ConfirmationDialog *dialog = nullptr;
        // The assignment is repeated on each try until the dialog exists; the extra parentheses
        // mark it as intended.
        QTRY_VERIFY((dialog = f.nav->findChild<core::ui::ConfirmationDialog *>()));
        dialog->cancel();
        QTRY_VERIFY(!f.nav->findChild<core::ui::ConfirmationDialog *>());
        QVERIFY(f.fake->staysAt(option, 0));
        // Counted after the cancel, so the reload checked at the end can only come from the
        // confirmed delete.
        const int loads = f.fake->count(listOption);
        ScreenFixture::click(f.find<QWidget>("delete_1"));
        // The first dialog is gone after the cancel, so the pointer has to be looked up again.
        QTRY_VERIFY((dialog = f.nav->findChild<core::ui::ConfirmationDialog *>()));
        dialog->confirm();
        QVERIFY(f.fake->waitForRequest(option));
        QCOMPARE(f.fake->last(option).value(key), id);
        // Exactly one more load: the list is fetched again after the delete.
        QTRY_COMPARE(f.fake->count(listOption), loads + 1);
        QTRY_VERIFY(!f.nav->findChild<core::ui::ConfirmationDialog *>());
    }
};

// Widgets need a QApplication, so this test uses the full main and not the one without a GUI.
QTEST_MAIN(tst_SalesScreens)
#include "tst_SalesScreens.moc"
#include "core/nav/Navigator.h"
