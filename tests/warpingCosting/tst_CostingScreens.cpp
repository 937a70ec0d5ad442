/*
 * Drives the real form and listing widgets with simulated taps and keys, while a fake service
 * answers their requests and records them. A test normally sets the reply first, then pushes a
 * screen or taps a control, and last checks the recorded request and what the screen shows. That
 * order matters because a listing asks for its first page once it is open. The fixture is shared
 * by all tests but started and stopped around each one, so requests and routes do not carry over.
 */
#include "support/ScreenFixture.h"

#include "core/app/Durations.h"
#include "core/ui/fields/ErrorField.h"
#include "core/ui/lists/PagedListView.h"
#include "core/ui/dialogs/ConfirmationDialog.h"
#include "warpingCosting/AddCostingActivity.h"
#include "warpingCosting/CostingListingActivity.h"
#include "support/SingleTapCheck.h"

#include <QApplication>

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

using namespace warpingCosting;
using testsupport::FakeReply;

// The warping costing form and listing against the loopback service: the maps they send, what
// they show, and the sound behaviour where a save, a page or a delete could go wrong.
class tst_CostingScreens : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // In these rights "0" allows and "1" denies, so the defaults deny nothing. The parameters run
    // edit, view, delete, while ScreenFixture::rights takes delete before view; keep the swap when
    // changing either side.
    static QJsonArray allRights(const QString &edit = "0", const QString &view = "0", const QString &del = "0")
    {
        return {ScreenFixture::rights("0", edit, del, view)};
    }
    // One listing row as the service returns it, with every value a string. The ids and the name
    // carry the index, so a test can tell which row was used: row(1) gives C1, I1 and "Silk 1".
    // The mother_yarn_rate of 99.99 deliberately disagrees with the 24.00 that the inputs give,
    // which separates a stored figure from one worked out again.
    static QJsonObject row(int i)
    {
        const QString n = QString::number(i);
        return {{"costingId", QString("C" + n)},
                {"user_id", "42"},
                {"company_id", "5"},
                {"item_id", QString("I" + n)},
                {"tar_ends", "3000"},
                {"meter", "1000"},
                {"denier", "75"},
                {"weight", "25.00"},
                {"job_charge_per_meter", "0.5"},
                {"logistic_expense", "100"},
                {"logistic_expense_per_kg", "4.00"},
                {"job_charge_per_meters", "500.00"},
                {"job_charge_per_kg", "24.00"},
                {"split_majuri_per_kg", "10"},
                {"mother_yarn_rate", "99.99"},
                {"mother_yarn_rate_input", "200"},
                {"total", "234.00"},
                {"gst_payable", "12.00"},
                {"padtar_after_gst", "246.00"},
                {"sale_rate", "36.00"},
                {"sale_rate_input", "300"},
                {"net_profit_yarn", "54.00"},
                {"createdBy", "42"},
                {"item_name", QString("Silk " + n)}};
    }
    // Builds n rows starting at index from, so a later page does not repeat earlier ids: rows(3,
    // 10) gives C10 to C12.
    static QJsonArray rows(int n, int from = 0)
    {
        QJsonArray a;
        for (int i = from; i < from + n; ++i)
            a.append(row(i));
        return a;
    }
    static QJsonObject ok() { return {{"status", 1}, {"message", "Saved"}}; }
    // A tap, then the double-tap time: the controls of these screens act on a single tap.
    static void tap(QWidget *w)
    {
        // Waiting after the click also keeps two tap() calls in a row from counting as one double
        // tap.
        ScreenFixture::click(w);
        testsupport::waitPastDoubleTap();
    }
    // A missing label gives a marker text, so a comparison fails with a readable message instead
    // of using a null pointer.
    QString text(const QString &name) const
    {
        if (auto *l = f.find<QLabel>(name))
            return l->text();
        return QStringLiteral("<none>");
    }
    // Asks whether the widget would show inside its window, taking hidden parents into account. A
    // widget that does not exist counts as not shown, so a negated check passes both for a hidden
    // control and for one never built.
    bool shown(const QString &name) const
    {
        auto *w = f.find<QWidget>(name);
        return w && w->isVisibleTo(w->window());
    }
    // Sends real key presses, so the field's own filtering and marking run as they do for a user.
    // The keys add to the text already there: "12" followed by "." gives "12.".
    static void type(AddCostingActivity *form, const QString &key, const QString &text)
    {
        QLineEdit *e = form->field(key)->edit();
        e->setFocus();
        QTest::keyClicks(e, text);
    }
    // The values must follow the order of the keys below, and there must be eight of them, because
    // at() does not accept an index past the end. worked() has the same order.
    static void fill(AddCostingActivity *form, const QStringList &values)
    {
        const QStringList keys{"tar",        "meter",       "denier",         "jobCharge",
                               "tempaBhadu", "splitMajuri", "motherYarnRate", "saleRate"};
        for (int i = 0; i < keys.size(); ++i)
            type(form, keys.at(i), values.at(i));
    }
    static QStringList worked() { return {"3000", "1000", "75", "0.5", "100", "10", "200", "300"}; }
    // Opens a listing and returns once its first page has arrived. The reply is registered before
    // the push, so it is ready when the listing asks.
    CostingListingActivity *openListing(const QJsonArray &first, const QJsonArray &rights = allRights())
    {
        f.fake->reply("users", "getWarpingCostingListing", ScreenFixture::listReply(first, rights));
        auto *listing = new CostingListingActivity;
        f.nav->push(listing);
        // The QTRY macros leave the function with a plain return on failure, which would not
        // compile in a function that returns a pointer, so each sits in a void lambda. A failure
        // therefore marks the test as failed but still returns the listing to the caller.
        [&] { QTRY_VERIFY(f.fake->count("getWarpingCostingListing") >= 1); }();
        [&] { QTRY_COMPARE(listing->rows().size(), first.size()); }();
        return listing;
    }
    // Moves the bar to its end, which makes the listing ask for the next page. The range is 0
    // until the cards are laid out, and setting the value before that would change nothing.
    void scrollToEnd()
    {
        QScrollBar *bar = f.find<core::ui::PagedListView>(QString())->scrollArea()->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
    }
    // Counts the recorded listing requests for one page number. The count runs from the start of
    // the test or from the last f.fake->clear(), which drops the requests but keeps the replies
    // already set.
    int pagesAsked(const QString &page) const
    {
        int n = 0;
        for (const auto &r : f.fake->requests("getWarpingCostingListing"))
            n += r.value("page") == page;
        return n;
    }

private Q_SLOTS:
    // Qt Test calls this before each test and each data row, and cleanup() after it, so every row
    // starts with a new service and navigator.
    void init() { QVERIFY(f.start("6")); }
    void cleanup() { f.stop(); }

    // ---- form ----

    void createSendsTheTypedValuesAndTheFiguresInOrder()
    {
        f.fake->reply("users", "createWarpingCosting", ok());
        auto *form = new AddCostingActivity(QString(), {}, 0, QString());
        // Declared before the push because the callback writes to it by reference when the form
        // closes. It starts out invalid, so a later true proves that the callback ran.
        QVariant closedWith;
        f.nav->push(form, [&](const QVariant &v) { closedWith = v; });
        QCOMPARE(text("title"), QStringLiteral("Add Costing"));
        // The blank after 300 must not reach the service: sale_rate_input is expected as "300"
        // below.
        fill(form, {"3000", "1000", "75", "0.5", "100", "10", "200", "300 "});
        // The figures follow the typing and are already right before anything is sent.
        QCOMPARE(text("weight"), QStringLiteral("25.00"));
        QCOMPARE(text("netProfit"), QStringLiteral("54.00"));
        // Sets the chosen item directly, without the picker. The name goes to the box and the id,
        // 77, to the request.
        form->addItemsList("Silk", "77");
        QCOMPARE(form->findChild<QLineEdit *>("item")->text(), QStringLiteral("Silk"));
        QCOMPARE(f.find<QPushButton>("sendButton")->text(), QStringLiteral("ADD"));
        tap(f.find<QPushButton>("sendButton"));
        QVERIFY(f.fake->waitForRequest("createWarpingCosting"));
        const auto r = f.fake->last("createWarpingCosting");
        // Compares names and order together, so a key that is added, dropped or moved fails here.
        QCOMPARE(r.keys(),
                 (QStringList{"option",
                              "userId",
                              "deviceType",
                              "deviceId",
                              "sessionToken",
                              "appVersion",
                              "company_id",
                              "unit_id",
                              "item_id",
                              "tar_ends",
                              "meter",
                              "denier",
                              "weight",
                              "job_charge_per_meter",
                              "logistic_expense",
                              "logistic_expense_per_kg",
                              "job_charge_per_meters",
                              "job_charge_per_kg",
                              "split_majuri_per_kg",
                              "mother_yarn_rate",
                              "mother_yarn_rate_input",
                              "total",
                              "gst_payable",
                              "padtar_after_gst",
                              "sale_rate",
                              "net_profit_yarn",
                              "sale_rate_input"}));
        QCOMPARE(r.value("option"), QStringLiteral("createWarpingCosting"));
        QCOMPARE(r.value("item_id"), QStringLiteral("77"));
        // Several keys differ by little. The singular job_charge_per_meter is the typed 0.5 and
        // the plural is 0.5 x 1000 = 500.00. Likewise mother_yarn_rate carries the tax figure
        // 24.00, while the typed 200 goes in mother_yarn_rate_input.
        QCOMPARE(r.value("job_charge_per_meter"), QStringLiteral("0.5"));
        QCOMPARE(r.value("job_charge_per_meters"), QStringLiteral("500.00"));
        QCOMPARE(r.value("mother_yarn_rate"), QStringLiteral("24.00"));
        QCOMPARE(r.value("mother_yarn_rate_input"), QStringLiteral("200"));
        QCOMPARE(r.value("sale_rate_input"), QStringLiteral("300"));
        QCOMPARE(r.value("net_profit_yarn"), QStringLiteral("54.00"));
        QTRY_COMPARE(closedWith, QVariant(true));
    }

    void emptyFormMarksEveryFieldAndSendsNothing()
    {
        auto *form = new AddCostingActivity(QString(), {}, 0, QString());
        f.nav->push(form);
        tap(f.find<QPushButton>("sendButton"));
        QVERIFY(form->itemErrorShown());
        // All eight inputs must be marked by the one tap, so checking may not stop at the first
        // empty field. The key is the failure message and names the field that was missed.
        for (const char *key :
             {"tar", "meter", "denier", "jobCharge", "tempaBhadu", "splitMajuri", "motherYarnRate", "saleRate"})
            QVERIFY2(form->field(key)->iconShown(), key);
        // Typing clears that input's marks; picking an item clears the item's.
        type(form, "tar", "5");
        QVERIFY(!form->field("tar")->iconShown());
        form->addItemsList("Silk", "7");
        QVERIFY(!form->itemErrorShown());
        // Blanks only are still empty.
        form->field("meter")->setText("  ");
        tap(f.find<QPushButton>("sendButton"));
        QVERIFY(form->field("meter")->iconShown());
        // Covers both taps above: no request of any kind may have gone out.
        QVERIFY(f.fake->totalStaysAt(0));
    }

    void inputsTakeNumbersOnlyAndATrailingPointIsMarked()
    {
        auto *form = new AddCostingActivity(QString(), {}, 0, QString());
        f.nav->push(form);
        // The letter and the minus sign are dropped one by one, which leaves "12".
        type(form, "tar", "1a2-");
        QCOMPARE(form->field("tar")->text(), QStringLiteral("12"));
        type(form, "tar", ".");
        // The text is now "12.". The form marks it, even though CostingChain::read() accepts a
        // trailing point as a number.
        QVERIFY(form->field("tar")->iconShown());
        QVERIFY(form->field("tar")->messageShown());
        // A tap on the icon hides the message; the icon stays.
        tap(form->findChild<QToolButton *>("tarErrorIcon"));
        QVERIFY(!form->field("tar")->messageShown());
        QVERIFY(form->field("tar")->iconShown());
        // A digit after the point makes "12.5", a complete number, so the mark goes away without a
        // send.
        type(form, "tar", "5");
        QVERIFY(!form->field("tar")->iconShown());
        type(form, "tar", ".");
        QCOMPARE(form->field("tar")->text(), QStringLiteral("12.5")); // a second point is refused
    }

    // Each number is a position in the worked() list and also in the keys array of the test. Tar,
    // meter and denier are the three inputs whose product is the weight, so a zero in any of them
    // makes the weight 0.
    void aWeightOfZeroIsNeverSent_data()
    {
        QTest::addColumn<int>("field");
        QTest::newRow("tar") << 0;
        QTest::newRow("meter") << 1;
        QTest::newRow("denier") << 2;
    }
    void aWeightOfZeroIsNeverSent()
    {
        QFETCH(int, field);
        auto *form = new AddCostingActivity(QString(), {}, 0, QString());
        f.nav->push(form);
        QStringList values = worked();
        values[field] = "0";
        fill(form, values);
        form->addItemsList("Silk", "7");
        // The charges are divided by a weight of 0, and this display shows the infinite result as
        // "0.0".
        QCOMPARE(text("jobChargePerKg"), QStringLiteral("0.0"));
        tap(f.find<QPushButton>("sendButton"));
        const char *keys[]{"tar", "meter", "denier"};
        // Only the input that is zero is marked; the other two hold valid numbers and must stay
        // unmarked.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(form->field(keys[i])->iconShown(), i == field);
        QVERIFY(f.fake->totalStaysAt(0));
    }

    void oneSaveAtATime()
    {
        // The reply is held back until answerHeld(), which keeps the first save open while the
        // second tap arrives.
        f.fake->script("users", "createWarpingCosting",
                       FakeReply::held(QJsonObject{{"status", 0}, {"message", "Not now"}}));
        auto *form = new AddCostingActivity(QString(), {}, 0, QString());
        f.nav->push(form);
        fill(form, worked());
        form->addItemsList("Silk", "7");
        auto *button = f.find<QPushButton>("sendButton");
        tap(button);
        // This tap comes while the first save is still waiting and must not send a second request.
        tap(button);
        QVERIFY(f.fake->waitForRequest("createWarpingCosting"));
        QVERIFY(core::ui::LoaderController::instance().isLoading());
        QVERIFY(f.fake->staysAt("createWarpingCosting", 1));
        // A refusal shows its message over the form, which stays as it was and can send again.
        const QPointer<AddCostingActivity> alive(form);
        f.fake->answerHeld();
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        // The top route is checked for null before its name is read, since this expression is
        // evaluated again and again while waiting.
        QTRY_COMPARE(f.nav->top() ? f.nav->top()->objectName() : QString(), QStringLiteral("ShowInformation"));
        QVERIFY(alive && f.nav->routes().contains(form));
        QCOMPARE(f.find<QLabel>("informationMessage")->text(), QStringLiteral("Not now"));
        QCOMPARE(form->field("tar")->text(), QStringLiteral("3000"));
        tap(f.find<QWidget>("okButton"));
        QTRY_COMPARE(f.nav->top(), form);
        // The held reply has been used up, so the second attempt needs one of its own.
        f.fake->reply("users", "createWarpingCosting", QJsonObject{{"status", 0}, {"message", "Not now"}});
        tap(button);
        // Waits for two saves in total, which shows that a refusal releases the guard against
        // double sends.
        QVERIFY(f.fake->waitForRequest("createWarpingCosting", 2));
    }

    // Every control of the listing and the form takes single taps only: a double tap opens,
    // asks, clears, sends and toggles nothing.
    void doubleTapDoesNothing_data()
    {
        // The screen column picks the setup: "quick" is a listing opened with the "Quick"
        // argument, and "chosen" is a filled form with an item picked. The control column is the
        // object name to tap.
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("control");
        QTest::newRow("listing: add") << "listing"
                                      << "addButton";
        QTest::newRow("listing: back from quick actions") << "quick"
                                                          << "back";
        QTest::newRow("listing: card") << "listing"
                                       << "card_0";
        QTest::newRow("listing: delete") << "listing"
                                         << "delete_0";
        QTest::newRow("form: back") << "form"
                                    << "backButton";
        QTest::newRow("form: item box") << "form"
                                        << "item";
        QTest::newRow("form: item arrow") << "form"
                                          << "itemButton";
        QTest::newRow("form: item clear") << "chosen"
                                          << "itemButton";
        QTest::newRow("form: send") << "chosen"
                                    << "sendButton";
        QTest::newRow("form: error icon") << "form"
                                          << "tarErrorIcon";
    }
    void doubleTapDoesNothing()
    {
        QFETCH(QString, screen);
        QFETCH(QString, control);
        // Measures the control's effect as a number, 0 for no effect in the cases counted here.
        // Each branch sets the measure that suits its control, and singleTapsOnly reads it.
        std::function<int()> acted;
        if (screen == QLatin1String("listing") || screen == QLatin1String("quick")) {
            f.fake->reply("users", "getWarpingCostingListing", ScreenFixture::listReply(rows(2), allRights()));
            // A plain widget lies below the tested screen, so going back has a route to return to.
            f.nav->push(new QWidget);
            auto *listing = new CostingListingActivity(screen == QLatin1String("quick") ? "Quick" : "");
            f.nav->push(listing);
            QTRY_COMPARE(listing->rows().size(), 2);
            QTRY_VERIFY(f.find<QWidget>(control));
            const int routes = f.nav->depth();
            if (screen == QLatin1String("quick")) {
                // Going back from quick actions leads to the dashboard route, so a bare widget is
                // registered in its place.
                core::Navigator::registerRoute("/dashboard", [] { return new QWidget; });
                acted = [this] { return f.nav->depth() == 1 ? 1 : 0; }; // a fresh dashboard alone
            } else {
                // Opening a form or a dialog adds a route, so any growth in depth means the
                // control acted.
                acted = [this, routes] { return f.nav->depth() - routes; };
            }
        } else {
            auto *form = new AddCostingActivity(QString(), {}, 0, QString());
            f.nav->push(new QWidget);
            f.nav->push(form);
            const int routes = f.nav->depth();
            acted = [this, routes] { return f.nav->depth() - routes; };
            if (control == QLatin1String("backButton")) {
                // Going back removes a route, so the difference is taken the other way round to
                // come out positive.
                acted = [this, routes] { return routes - f.nav->depth(); };
            } else if (control == QLatin1String("tarErrorIcon")) {
                // A trailing point brings up the message, which gives the icon something to hide.
                type(form, "tar", "12.");
                QVERIFY(form->field("tar")->messageShown());
                acted = testsupport::visibilityChanges(form->findChild<QWidget *>("tarError"));
            } else if (screen == QLatin1String("chosen")) {
                fill(form, worked());
                form->addItemsList("Silk", "7");
                // With an item chosen this button clears the box, so the measure is the emptied
                // text. The "form" rows tap the same button with no item and measure the route
                // depth instead.
                if (control == QLatin1String("itemButton"))
                    acted = [form] { return form->findChild<QLineEdit *>("item")->text().isEmpty() ? 1 : 0; };
                else
                    acted = [this] { return f.fake->count("createWarpingCosting"); };
            }
        }
        testsupport::singleTapsOnly(f.find<QWidget>(control), acted);
    }

    // Return moves the focus along meter, denier and job charge and stops there: the last Return
    // must leave the focus where it is.
    void enterMovesFromMeterToDenierToJobCharge()
    {
        auto *form = new AddCostingActivity(QString(), {}, 0, QString());
        f.nav->push(form);
        form->field("meter")->edit()->setFocus();
        QTest::keyClick(form->field("meter")->edit(), Qt::Key_Return);
        QTRY_VERIFY(form->field("denier")->edit()->hasFocus());
        QTest::keyClick(form->field("denier")->edit(), Qt::Key_Return);
        QTRY_VERIFY(form->field("jobCharge")->edit()->hasFocus());
        QTest::keyClick(form->field("jobCharge")->edit(), Qt::Key_Return);
        QVERIFY(form->field("jobCharge")->edit()->hasFocus());
    }

    // ---- listing ----

    void listingShowsCardsAndPages()
    {
        // The third right, delete, is denied here, while adding and viewing stay allowed.
        auto *listing = openListing(rows(10), allRights("0", "0", "1"));
        QCOMPARE(f.fake->last("getWarpingCostingListing").keys(),
                 (QStringList{"option", "userId", "deviceType", "deviceId", "sessionToken", "page", "company_id",
                              "unit_id", "appVersion"}));
        // Pages are counted from 0, so the next page asked for after scrolling is "1".
        QCOMPARE(f.fake->last("getWarpingCostingListing").value("page"), QStringLiteral("0"));
        QCOMPARE(text("cell_0_0"), QStringLiteral("Silk 0"));
        QCOMPARE(text("cell_0_5"), QStringLiteral("0.5"));
        QCOMPARE(text("cell_0_8"), QStringLiteral("0.5")); // "Job Charge" twice
        // The card shows the stored 99.99 as it came; the listing does not work the figures out
        // again, unlike the edit form.
        QCOMPARE(text("cell_0_13"), QStringLiteral("99.99"));
        QVERIFY(shown("addButton"));
        // Delete right "1": no delete icon on any card.
        QVERIFY(!shown("delete_0"));
        // The second page holds rows 10 to 12, which are added to the first ten and make 13.
        f.fake->reply("users", "getWarpingCostingListing", ScreenFixture::listReply(rows(3, 10), allRights()));
        scrollToEnd();
        QTRY_COMPARE(listing->rows().size(), 13);
        QCOMPARE(pagesAsked("1"), 1);
        QTest::qWait(50); // no further page may be asked for: nothing to wait on but the time
        QCOMPARE(pagesAsked("2"), 0);
    }

    void emptyFirstPageShowsTheMessage()
    {
        // The reply is built here because openListing() has no way to pass the message that an
        // empty page carries.
        f.fake->reply("users", "getWarpingCostingListing", ScreenFixture::listReply({}, allRights(), "No costing"));
        f.nav->push(new CostingListingActivity);
        QTRY_COMPARE(text("emptyText"), QStringLiteral("No costing"));
        QTRY_VERIFY(shown("emptyText"));
    }

    void rightsDecide_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("view");
        QTest::newRow("edit denied") << "1"
                                     << "0";
        QTest::newRow("view denied") << "0"
                                     << "1";
    }
    void rightsDecide()
    {
        QFETCH(QString, edit);
        QFETCH(QString, view);
        // Set before the listing opens, so the text is in place when the rights arrive with the
        // first page.
        core::AppPreferences::setPermissionMsg("Ask the owner");
        // This also waits for both rows when viewing is denied: the listing still holds the rows
        // and only hides the list.
        auto *listing = openListing(rows(2), allRights(edit, view));
        if (view == "1") {
            QVERIFY(shown("permissionText"));
            QCOMPARE(text("permissionText"), QStringLiteral("Ask the owner"));
            QVERIFY(!shown("addButton"));
            QVERIFY(!shown("pagedList"));
            // With viewing denied there is no card to tap, so the edit check below does not apply.
            return;
        }
        tap(f.find<QWidget>("card_0"));
        // With editing denied a tap on a card opens nothing, and the listing stays on top.
        QCOMPARE(f.nav->top(), listing);
    }

    void editOpensTheRowAndReloadsFromTheFirstPage()
    {
        auto *listing = openListing(rows(10));
        // Loading a second page first, 10 + 2 = 12 rows, makes it visible later whether the reload
        // replaces the rows or adds to them.
        f.fake->reply("users", "getWarpingCostingListing", ScreenFixture::listReply(rows(2, 10), allRights()));
        scrollToEnd();
        QTRY_COMPARE(listing->rows().size(), 12);
        tap(f.find<QWidget>("card_1"));
        auto *form = qobject_cast<AddCostingActivity *>(f.nav->top());
        QVERIFY(form);
        QCOMPARE(form->findChild<QLabel *>("title")->text(), QStringLiteral("Edit Costing"));
        QCOMPARE(form->findChild<QLineEdit *>("item")->text(), QStringLiteral("Silk 1"));
        QCOMPARE(form->field("jobCharge")->text(), QStringLiteral("0.5"));
        QCOMPARE(text("motherYarnGst"), QStringLiteral("24.00")); // worked out again, not the stored 99.99
        // Values loaded from the row count as valid input and must not be marked on opening.
        QVERIFY(!form->field("tar")->iconShown());
        f.fake->reply("users", "editWarpingCosting", ok());
        f.fake->reply("users", "getWarpingCostingListing", ScreenFixture::listReply(rows(10), allRights()));
        // Forgets the page requests made so far, so the page counts below cover only what follows
        // the save.
        f.fake->clear();
        tap(f.find<QPushButton>("sendButton"));
        QVERIFY(f.fake->waitForRequest("editWarpingCosting"));
        const auto r = f.fake->last("editWarpingCosting");
        // The 27 keys of a create plus costingId, which comes last.
        QCOMPARE(r.keys().size(), 28);
        QCOMPARE(r.keys().first(), QStringLiteral("option"));
        QCOMPARE(r.value("option"), QStringLiteral("editWarpingCosting"));
        QCOMPARE(r.keys().last(), QStringLiteral("costingId"));
        QCOMPARE(r.value("costingId"), QStringLiteral("C1"));
        // The item id comes from the opened row; no item was picked again in the form.
        QCOMPARE(r.value("item_id"), QStringLiteral("I1"));
        // After the save the list starts again from page 0: each card once.
        QTRY_COMPARE(f.nav->top(), listing);
        QTRY_COMPARE(pagesAsked("0"), 1);
        // Ten rows mean that the old twelve were replaced; adding to them would give 22.
        QTRY_COMPARE(listing->rows().size(), 10);
        QCOMPARE(pagesAsked("1"), 0);
    }

    void deleteAsksOnceAndReloadsFromTheFirstPage()
    {
        auto *listing = openListing(rows(3));
        // The number in the name is the position in the list, so this is the third card, whose
        // costing id is C2.
        tap(f.find<QToolButton>("delete_2"));
        auto *dialog = f.find<core::ui::ConfirmationDialog>("DeleteAccountsCustomerDialog");
        QVERIFY(dialog);
        // Both replies are set before the dialog is confirmed, because the reload follows the
        // delete without another tap.
        f.fake->reply("users", "deleteWarpingCosting",
                      QJsonObject{{"status", 1}, {"message", "Deleted"}, {"arrData", QJsonArray{}}});
        f.fake->reply("users", "getWarpingCostingListing", ScreenFixture::listReply(rows(2), allRights()));
        f.fake->clear();
        // Two Return presses stand for an impatient user; the check below allows only one delete
        // request.
        QTest::keyClick(dialog, Qt::Key_Return);
        QTest::keyClick(dialog, Qt::Key_Return);
        QVERIFY(f.fake->waitForRequest("deleteWarpingCosting"));
        const auto r = f.fake->last("deleteWarpingCosting");
        // A delete sends its keys in another order than a create: the device values come first and
        // option is sixth.
        QCOMPARE(r.keys(),
                 (QStringList{"deviceType", "deviceId", "appVersion", "sessionToken", "userId", "option", "unit_id",
                              "company_id", "costingId"}));
        QCOMPARE(r.value("costingId"), QStringLiteral("C2"));
        // The reply is no page: the list loads again from page 0.
        QTRY_COMPARE(pagesAsked("0"), 1);
        QTRY_COMPARE(listing->rows().size(), 2);
        QVERIFY(f.fake->staysAt("deleteWarpingCosting", 1));
        QVERIFY(!f.find<QWidget>("DeleteAccountsCustomerDialog"));
    }

    // A pull asks for page 0 again and replaces the rows of every page held.
    void pullReloadsTheFirstPage()
    {
        auto *listing = openListing(rows(10));
        // A second page of ten is loaded first, so the pull has rows from two pages to replace.
        f.fake->reply("users", "getWarpingCostingListing", ScreenFixture::listReply(rows(10, 10), allRights()));
        scrollToEnd();
        QTRY_COMPARE(listing->rows().size(), 20);
        f.fake->reply("users", "getWarpingCostingListing", ScreenFixture::listReply(rows(2), allRights()));
        f.find<core::ui::PagedListView>(QString())->pullToRefresh();
        // The requests were not cleared in this test, so the two are the opening of the listing
        // and the pull.
        QTRY_COMPARE(pagesAsked("0"), 2);
        QTRY_COMPARE(listing->rows().size(), 2);
        QCOMPARE(f.fake->last("getWarpingCostingListing").value("page"), QStringLiteral("0"));
    }
};

// Widgets need a full QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(tst_CostingScreens)
#include "tst_CostingScreens.moc"
#include "core/nav/Navigator.h"
