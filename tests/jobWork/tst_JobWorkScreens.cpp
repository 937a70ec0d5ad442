/*
 * Drives the real widgets by their object names and then looks at two things: the request that
 * reached the fake service and what the screen shows. The fixture `f` is shared by all tests but
 * started and stopped around each one, and it holds the fake service, the navigation stack and the
 * window. A test sets its replies first, pushes a screen, types and clicks, and then waits for the
 * request or the change it expects. Proving that nothing was sent needs a wait as well, because a
 * press may be acted on later than it is made.
 */
#include "support/ScreenFixture.h"

#include "core/ui/fields/ErrorField.h"
#include "core/ui/lists/PagedListView.h"
#include "jobWork/AddTypeDialog.h"
#include "jobWork/AddVendorDialog.h"
#include "jobWork/BootaCuttingListing.h"
#include "jobWork/MasterPickers.h"
#include "jobWork/ReceiveBootaCuttingListing.h"
#include "jobWork/ReceiveBootaCutting.h"
#include "jobWork/CreateRefinished.h"
#include "jobWork/RefinishedListing.h"
#include "jobWork/SendItemForBootaCuttingActivity.h"
#include "support/ConsoleLines.h"
#include "support/SingleTapCheck.h"

#include <QLabel>
#include <QLineEdit>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

using namespace jobWork;
using testsupport::FakeReply;

namespace {
// The re-finished row of receipt 31 of boota cutting 11 the form shows: `id` empty adds one.
GetRefinishedListingArrData refinished(const QString &id = {}, const QString &qty = {}, const QString &reason = {})
{
    // The two parent ids are fixed and only the entry's own fields vary. With an id such as "4"
    // the form built from this row sends an edit; without one it sends an addition.
    GetRefinishedListingArrData row;
    row.bootaCuttingId = QStringLiteral("11");
    row.bootaCuttingReceivedId = QStringLiteral("31");
    row.refinishedId = id;
    row.qty = qty;
    row.reason = reason;
    return row;
}
} // namespace

// The job work screens against the loopback service: what they send, what they show, and the
// sound behaviour where a save, a page or a reply could go wrong.
class tst_JobWorkScreens : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // Builds one entry of the sent list as the service would send it. The index goes into both the
    // id and the challan number, so sendRow(1) is entry "101" with "JW-1". That id is the one the
    // receipts' and re-finished tests use for their parent. receivedTotal is left blank, and the
    // card must still show a figure for it.
    static QJsonObject sendRow(int i)
    {
        QJsonObject o;
        o.insert("boota_cutting_id", QString::number(100 + i));
        o.insert("qty_send", "10");
        o.insert("request_date_time", "2026-03-05 09:14:07");
        o.insert("challan_no", QStringLiteral("JW-%1").arg(i));
        o.insert("receivedTotal", "");
        return o;
    }
    // Gives `n` rows starting at index `from`: sendRows(10, 3) holds JW-10 to JW-12, which
    // continues the page made by sendRows(0, 10) without repeating an entry.
    static QJsonArray sendRows(int from, int n)
    {
        QJsonArray a;
        for (int i = from; i < from + n; ++i)
            a.append(sendRow(i));
        return a;
    }
    // "0" is the value that grants a right, so four of them allow everything.
    // editFlagGovernsTheCardTap() shows the difference by setting the second one, the edit right,
    // to "1".
    static QJsonArray allRights() { return {ScreenFixture::rights("0", "0", "0", "0")}; }

    QString text(const QString &name) const
    {
        auto *l = f.find<QLabel>(name);
        return l ? l->text() : QStringLiteral("<none>");
    }
    // Sends real key events, so a field's filter and its reactions to typing both run. The keys
    // are added to the text already there; a test that wants to replace the text has to clear the
    // field first.
    void type(const QString &field, const QString &keys) { QTest::keyClicks(f.find<QWidget>(field), keys); }
    // Relies on the naming rule that a field's icon is called after the field plus "ErrorIcon".
    // The icon's visibility is taken relative to its window, so a hidden parent in between counts
    // as hidden, while the window itself need not be on screen. A missing icon counts as no error.
    bool errorShown(const QString &field) const
    {
        auto *icon = f.find<QWidget>(field + "ErrorIcon");
        return icon && icon->isVisibleTo(icon->window());
    }

    // The message of the information dialog on top, once one is there.
    QString information() const
    {
        // Dialogs can appear some time after the action that causes them, since a reply may have
        // to arrive first. The wait ends early once one is on top, and on a timeout the
        // placeholder text makes the caller's comparison fail with a clear message.
        if (!QTest::qWaitFor([this] { return f.nav->top() && f.nav->top()->objectName() == "ShowInformation"; }))
            return QStringLiteral("<no information dialog>");
        auto *message = f.nav->top()->findChild<QLabel *>("informationMessage");
        return message ? message->text() : QString();
    }
    // Presses "Ok" on the information dialog on top and waits until `screen` is back on top.
    bool closeInformation(QWidget *screen) const
    {
        // The button is looked up under the top screen, not in the whole window, so only the
        // dialog in front can be answered.
        auto *ok = f.nav->top() ? f.nav->top()->findChild<QPushButton *>("okButton") : nullptr;
        if (!ok)
            return false;
        QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
        // The result is false when the dialog has no "Ok" button or when `screen` does not come
        // back to the top in time. Callers therefore wrap the call in QVERIFY.
        return QTest::qWaitFor([this, screen] { return f.nav->top() == screen; });
    }

    // A default row with a null mode opens an empty form for a new entry; a filled row with "Edit"
    // opens a stored one. In both cases the form asks for a challan number by itself, so a reply
    // for that must be set before this is called.
    SendItemForBootaCuttingActivity *openSendForm(const GetBootaCuttingListingArrData &row, const QString &mode)
    {
        auto *form = new SendItemForBootaCuttingActivity(row, mode);
        f.nav->push(form);
        return form;
    }
    // Chooses the three records of a send form as its pickers would.
    static void choose(SendItemForBootaCuttingActivity *form)
    {
        // Calls the methods a picker would call back, each with the name first and the id second.
        // Type 2 and vendor 5 are set here; the item goes in through the "itemChoice" field in the
        // tests that really send a form.
        form->backToSetJobWorkTypeName("Cutting", "2");
        form->backToSetVendorName("Shree", "5");
    }

private Q_SLOTS:
    // Runs before each test. The challan number is answered here because the send form asks for it
    // on opening, and the form refuses to send without one. A test that needs another answer has
    // to clear this one first.
    void init()
    {
        QVERIFY(f.start("3"));
        f.fake->reply("users", "getJobWorkChallanNo", QJsonObject{{"status", 1}, {"challanNo", "JW-9"}});
    }
    void cleanup() { f.stop(); }

    // Follows the list through three requests: page 0, page 1 added below it, and page 0 again
    // after a save. The row count tells the cases apart, going from 10 to 13 and back to 10.
    void laterPagesAppendAndASavedFormReloadsTheFirst()
    {
        // The order of these three answers matters. The first request must get rows 0 to 9, the
        // second rows 10 to 12, and the one made after the save rows 0 to 9 again.
        f.fake->script("users", "getBootaCuttingListing",
                       FakeReply::json(ScreenFixture::listReply(sendRows(0, 10), allRights())));
        f.fake->script("users", "getBootaCuttingListing",
                       FakeReply::json(ScreenFixture::listReply(sendRows(10, 3), allRights())));
        f.fake->reply("users", "getBootaCuttingListing", ScreenFixture::listReply(sendRows(0, 10), allRights()));
        auto *listing = new BootaCuttingListing;
        f.nav->push(listing);
        // Waiting for the request first makes sure that last() has something to return.
        QVERIFY(f.fake->waitForRequest("getBootaCuttingListing"));
        QCOMPARE(f.fake->last("getBootaCuttingListing").keys(),
                 (QStringList{"option", "userId", "deviceType", "deviceId", "sessionToken", "page", "company_id",
                              "unit_id", "appVersion"}));
        // At the end of ten rows the next page is asked for and added below.
        QTRY_COMPARE(listing->rows().size(), 10);
        // The scroll range is worked out after the rows have been laid out. While the maximum is
        // still 0, setting the bar to its maximum moves nothing and no further page would be asked
        // for.
        QTRY_VERIFY(f.find<QScrollArea>("pagedList")->verticalScrollBar()->maximum() > 0);
        auto *bar = f.find<QScrollArea>("pagedList")->verticalScrollBar();
        bar->setValue(bar->maximum());
        QVERIFY(f.fake->waitForRequest("getBootaCuttingListing", 2));
        // Pages are counted from 0, so the second page is "1".
        QCOMPARE(f.fake->last("getBootaCuttingListing").value("page"), QStringLiteral("1"));
        QTRY_COMPARE(listing->rows().size(), 13);
        // The row's receivedTotal came in blank, and the card writes it as a zero with its unit
        // instead of leaving a gap.
        QCOMPARE(text("receivedTotal_0"), QStringLiteral("0 pcs"));
        // The card shows the day first and drops the time: "2026-03-05 09:14:07" becomes
        // "05-03-2026".
        QCOMPARE(text("date_0"), QStringLiteral("05-03-2026"));
        // The add button opens the send form; its save brings the list back from page 0.
        f.fake->reply("users", "saveBootaCuttings", QJsonObject{{"status", 1}});
        // The capture has to exist before the save is sent, or the line printed for its reply
        // would be missed.
        testsupport::ConsoleLines printed;
        ScreenFixture::click(f.find<QPushButton>("addButton"));
        QTRY_VERIFY(f.nav->top() != listing);
        auto *form = qobject_cast<SendItemForBootaCuttingActivity *>(f.nav->top());
        QVERIFY(form);
        // The number arrives with a reply of its own. Pressing send before it is there would bring
        // up a notice instead of a request.
        QTRY_COMPARE(text("challanNo"), QStringLiteral("JW-9"));
        choose(form);
        // The item is set directly on its choice field, name first and id second. choose() does
        // not cover it, and the form will not send without it.
        form->findChild<core::ui::ChoiceField *>("itemChoice")->setChoice("Saree", "7");
        type("serialNumber", "S1");
        type("quantity", "10");
        type("rate", "12.5");
        // The cost follows the typing without a further step: 10 x 12.5, written with two
        // decimals.
        QCOMPARE(text("cost"), QStringLiteral("125.00"));
        ScreenFixture::click(f.find<QPushButton>("send"));
        QVERIFY(f.fake->waitForRequest("saveBootaCuttings"));
        // The third listing request is the reload. Counting it is necessary because the first two
        // were already made by opening the list and by scrolling.
        QVERIFY(f.fake->waitForRequest("getBootaCuttingListing", 3));
        QCOMPARE(f.fake->last("getBootaCuttingListing").value("page"), QStringLiteral("0"));
        // Ten rows, not twenty-three: the reloaded page replaces the 13 rows that were there and
        // is not added to them.
        QTRY_COMPARE(listing->rows().size(), 10);
        // The save's reply is printed under its own model's name.
        QVERIFY(printed.startsOneWith("SaveBootaCutingsResponseModel     {"));
    }

    // The add-type dialogs print their replies under their own models' names.
    void typeRepliesArePrintedUnderTheirOwnNames_data()
    {
        // The two dialogs differ in the option they send and in the name their reply is printed
        // under. One flag selects the dialog and the other columns hold what is expected of it.
        QTest::addColumn<bool>("issueType");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("model");
        QTest::newRow("issue type") << true << "addBootaCuttingReceiveIssueType"
                                    << "AddIssueTypeResponseModel";
        QTest::newRow("job work type") << false << "addJobWorkTypeMaster"
                                       << "AddJobWorkTypeResponseModel";
    }
    void typeRepliesArePrintedUnderTheirOwnNames()
    {
        QFETCH(bool, issueType);
        QFETCH(QString, option);
        QFETCH(QString, model);
        f.fake->reply("users", option, QJsonObject{{"status", 1}});
        // The callback counts in this local variable by reference, so the dialog may call it only
        // while the test function is still running. Exactly one call is expected for a reply with
        // status 1.
        int saved = 0;
        // The two dialogs are unrelated types to the conditional operator, so one side is cast to
        // QWidget to give both a common type.
        QWidget *dialog = issueType ? static_cast<QWidget *>(new AddIssueTypeDialog([&saved] { ++saved; }))
                                    : new AddJobWorkTypeDialog([&saved] { ++saved; });
        f.nav->push(dialog);
        testsupport::ConsoleLines printed;
        QTest::keyClicks(f.find<QLineEdit>("name"), "Boota");
        ScreenFixture::click(f.find<QPushButton>("save"));
        QVERIFY(f.fake->waitForRequest(option));
        QTRY_COMPARE(saved, 1);
        // On a failure all captured lines are printed, which shows the name that was used instead.
        QVERIFY2(printed.startsOneWith(model + "     {"), qPrintable(printed.lines().join('\n')));
    }

    // An empty list shows the reply's message on one line, cut with an ellipsis; the receipts'
    // message wraps whole.
    void emptyListMessageIsOneLine_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("oneLine");
        QTest::newRow("sent") << "getBootaCuttingListing" << true;
        QTest::newRow("received") << "receiveBootaCuttingsListing" << false;
        QTest::newRow("refinished") << "getAllReFinshedRequests" << true;
    }
    void emptyListMessageIsOneLine()
    {
        QFETCH(QString, option);
        QFETCH(bool, oneLine);
        // One sentence with its closing blank has 49 characters, so ten of them make 490, too many
        // for one line of the list. The very last character is a blank, which is why the wrapped
        // text is compared with the trimmed message.
        const QString message = QStringLiteral("No job work has been recorded for this unit yet. ").repeated(10);
        f.fake->reply("users", option, ScreenFixture::listReply({}, allRights(), message));
        // The option decides which of the three listings is built. The receipts need the sent
        // entry they belong to, and the re-finished list needs the ids of the entry and the
        // receipt.
        QWidget *listing = option == "getBootaCuttingListing" ? static_cast<QWidget *>(new BootaCuttingListing)
            : option == "receiveBootaCuttingsListing"
            ? static_cast<QWidget *>(new ReceiveBootaCuttingListing(GetBootaCuttingListingArrData::fromMap(sendRow(1))))
            : new RefinishedListing("101", "7");
        f.nav->push(listing);
        QVERIFY(f.fake->waitForRequest(option));
        auto *empty = listing->findChild<QLabel *>("emptyText");
        // The label can exist before the reply has come, so the test waits until it is shown and
        // not merely until it is found.
        QTRY_VERIFY(empty->isVisibleTo(listing));
        if (!oneLine) {
            QVERIFY(empty->wordWrap());
            QCOMPARE(empty->text(), message.trimmed());
            return;
        }
        QVERIFY(!empty->wordWrap());
        // U+2026 is the single ellipsis character, not three full stops.
        QVERIFY2(empty->text().endsWith(QChar(0x2026)), qPrintable(empty->text()));
        // Taking one character off the end removes the ellipsis. What is left must be the
        // unchanged beginning of the message, so the label shortens it and alters nothing else.
        QVERIFY(message.startsWith(empty->text().chopped(1)));
    }

    // Goes from an empty form, where all six fields must complain, to a quantity that is text. The
    // quantity is the field followed in detail: its error must come and go with the typing, and
    // must be back after the press.
    void sendChecksEveryFieldAndNumbers()
    {
        auto *form = openSendForm({}, QString());
        // The number must be there first, so that the press reaches the field checks and is not
        // answered with the notice about a missing challan number.
        QTRY_COMPARE(text("challanNo"), QStringLiteral("JW-9"));
        ScreenFixture::click(f.find<QPushButton>("send"));
        for (const char *field : {"jobWorkType", "vendor", "item", "serialNumber", "quantity", "rate"})
            QVERIFY2(errorShown(field), field);
        // Typing a digit clears the quantity's error; a point brings it back.
        type("quantity", "5");
        // The text is "5" now and "5." after the next key. The form judges the number after each
        // key, and a figure ending in a point does not count as complete.
        QVERIFY(!errorShown("quantity"));
        type("quantity", ".");
        QVERIFY(errorShown("quantity"));
        // Not-a-number quantities are not sent as they are.
        choose(form);
        // setText() gets around the filter that drops typed letters, so the form's own check has
        // to catch this value. It also replaces the "5." left from above.
        f.find<QLineEdit>("quantity")->setText("abc");
        type("serialNumber", "S1");
        type("rate", "2");
        // A quantity that cannot be read as a number counts as zero in the cost, whatever the rate
        // says.
        QCOMPARE(text("cost"), QStringLiteral("0.00"));
        ScreenFixture::click(f.find<QPushButton>("send"));
        // Gives the press time to be acted on. Without the pause, a count of zero could simply
        // mean that it was read too early.
        testsupport::waitPastDoubleTap();
        QVERIFY(f.fake->staysAt("saveBootaCuttings", 0));
        QVERIFY(errorShown("quantity"));
    }

    // Every figure field takes digits and one point, at most ten characters, however much is
    // typed or pasted.
    void figuresTakeTenCharacters_data()
    {
        // The flag picks the form, and "typed" and "shown" give the keys and what must be left of
        // them. The short quantity stops after two decimals, so "2.345" stays at "2.34".
        QTest::addColumn<bool>("receipt");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        const QString twenty = QStringLiteral("12345678901234567890");
        QTest::newRow("send: quantity") << false << "quantity" << twenty << "1234567890";
        // Letters are dropped one by one and the digits around them close up: "1e300" leaves 1300.
        // The exponent form, which a plain number conversion would accept, can never be typed.
        QTest::newRow("send: quantity with an exponent") << false << "quantity"
                                                         << "1e300"
                                                         << "1300";
        QTest::newRow("send: rate") << false << "rate" << twenty << "1234567890";
        QTest::newRow("receive: short quantity") << true << "shortQuantity" << twenty << "1234567890";
        // From "1e3x.5" the two letters go and the point stays, which gives 13.5.
        QTest::newRow("receive: short quantity with letters") << true << "shortQuantity"
                                                              << "1e3x.5"
                                                              << "13.5";
        QTest::newRow("receive: short quantity, two decimals") << true << "shortQuantity"
                                                               << "2.345"
                                                               << "2.34";
        QTest::newRow("receive: claim") << true << "claim" << twenty << "1234567890";
    }
    void figuresTakeTenCharacters()
    {
        QFETCH(bool, receipt);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        if (receipt) {
            ReceiveInputs in;
            in.quantity = "120";
            in.rate = "2";
            // The claim and the short quantity belong to an issue, so an issue type is set to
            // bring the two fields up before anything is typed into them.
            auto *form = new ReceiveBootaCutting(in);
            f.nav->push(form);
            form->backToSetIssue("Torn", "1");
        } else {
            openSendForm({}, QString());
        }
        auto *edit = f.find<QLineEdit>(field);
        QVERIFY(edit);
        // Here the field must really be visible on screen, so the test waits for the form to be
        // shown.
        QTRY_VERIFY(edit->isVisible());
        type(field, typed);
        QCOMPARE(edit->text(), shown);
        // A pasted run of twenty digits keeps its first ten.
        edit->clear();
        QApplication::clipboard()->setText(QStringLiteral("12345678901234567890"));
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        // The paste is shortened, not refused: the first ten of the twenty digits are kept, just
        // as with typing.
        QCOMPARE(edit->text(), QStringLiteral("1234567890"));
    }

    // The largest quantity and rate give a cost written out in full and exact, shown and sent alike.
    void costIsAPlainFigure()
    {
        auto *form = openSendForm({}, QString());
        QTRY_COMPARE(text("challanNo"), QStringLiteral("JW-9"));
        choose(form);
        form->findChild<core::ui::ChoiceField *>("itemChoice")->setChoice("Saree", "7");
        type("serialNumber", "S1");
        type("quantity", "12345678901234567890");
        type("rate", "12345678901234567890");
        QCOMPARE(text("cost"), QStringLiteral("1524157875019052100.00"));
        f.fake->reply("users", "saveBootaCuttings", QJsonObject{{"status", 1}});
        ScreenFixture::click(f.find<QPushButton>("send"));
        QVERIFY(f.fake->waitForRequest("saveBootaCuttings"));
        const auto r = f.fake->last("saveBootaCuttings");
        QCOMPARE(r.value("qty_send"), QStringLiteral("1234567890"));
        QCOMPARE(r.value("per_item_cost"), QStringLiteral("1234567890"));
        // The sent total is compared as text with the same digits as on the screen, so a second
        // calculation with another rounding or notation would be noticed.
        QCOMPARE(r.value("total_cost"), QStringLiteral("1524157875019052100.00"));
    }

    // Takes one form through four stages: no number, the number fetched again, a save answered
    // with another status, and a save that succeeds. The request counts are totals over the whole
    // test, so each stage builds on those before it.
    void oneSendPerSaveAndNoneWithoutChallan()
    {
        // The first challan number request is refused; the next ones give "JW-9".
        f.fake->clearScripts();
        f.fake->reply("users", "getJobWorkChallanNo", QJsonObject{{"status", 0}, {"message", "busy"}});
        f.fake->reply("users", "getJobWorkChallanNo", QJsonObject{{"status", 1}, {"challanNo", "JW-9"}});
        auto *form = openSendForm({}, QString());
        // The message of a reply with status 0 is shown to the user as it came.
        QCOMPARE(information(), QStringLiteral("busy"));
        QVERIFY(closeInformation(form));
        // A refused request leaves the number blank, and the form stays open and can be filled in.
        QCOMPARE(text("challanNo"), QString());
        choose(form);
        form->findChild<core::ui::ChoiceField *>("itemChoice")->setChoice("Saree", "7");
        type("serialNumber", "S1");
        type("quantity", "10");
        type("rate", "1");
        // No challan number: nothing is sent, the user is told, and the number is asked for again.
        ScreenFixture::click(f.find<QPushButton>("send"));
        QCOMPARE(information(), QStringLiteral("The challan number has not come yet. Please try again."));
        // The first request was made when the form opened; the second must come from the press on
        // send.
        QVERIFY(f.fake->waitForRequest("getJobWorkChallanNo", 2));
        // The new number is filled in while the notice is still open, so the user can press send
        // again right after closing it.
        QTRY_COMPARE(text("challanNo"), QStringLiteral("JW-9"));
        QCOMPARE(f.fake->count("saveBootaCuttings"), 0);
        QVERIFY(closeInformation(form));
        // Two presses while the save is on its way send one entry; another status leaves the
        // form open and its button working.
        f.fake->script("users", "saveBootaCuttings", FakeReply::json(QJsonObject{{"status", 3}}).after(100));
        ScreenFixture::click(f.find<QPushButton>("send"));
        ScreenFixture::click(f.find<QPushButton>("send"));
        QVERIFY(f.fake->waitForRequest("saveBootaCuttings"));
        // The loader disappears when the reply has been dealt with. Counting before that could
        // miss a second request.
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        QCOMPARE(f.fake->count("saveBootaCuttings"), 1);
        QCOMPARE(f.nav->top(), form);
        f.fake->reply("users", "saveBootaCuttings", QJsonObject{{"status", 1}});
        ScreenFixture::click(f.find<QPushButton>("send"));
        QVERIFY(f.fake->waitForRequest("saveBootaCuttings", 2));
        // The failed attempt did not use up the number: the same one goes out again and no new one
        // is needed.
        QCOMPARE(f.fake->last("saveBootaCuttings").value("challan_no"), QStringLiteral("JW-9"));
        QTRY_VERIFY(f.nav->top() != form);
        // One request for the save answered with status 3 and one for the save that succeeded.
        // None was added while the form was closing.
        QCOMPARE(f.fake->count("saveBootaCuttings"), 2);
    }

    // Opens a stored entry and saves it without touching a field. What goes back must be the
    // stored values, above all the time of the entry, not the time of the edit.
    void editKeepsTheStoredTime()
    {
        GetBootaCuttingListingArrData row;
        row.bootaCuttingId = "11";
        row.requestDateTime = "2026-03-05 09:14:07";
        row.vendorId = "5";
        row.partyCompanyName = "Shree";
        row.itemId = "7";
        row.itemName = "Saree";
        row.serialNumber = "S1";
        row.qtySend = "10";
        row.perItemCost = "12.5";
        row.bootaCuttingTypeName = "Cutting";
        row.bootaCuttingTypeId = "2";
        row.challanNo = "JW-1";
        f.fake->reply("users", "editBootaCuttings", QJsonObject{{"status", 1}});
        // The row carries the names and the ids its pickers would have given, so the form is
        // complete without choose() or a choice of item.
        openSendForm(row, "Edit");
        QCOMPARE(f.find<QPushButton>("send")->text(), QStringLiteral("Update"));
        QCOMPARE(text("challanNo"), QStringLiteral("JW-1"));
        // An edit asks for a number too and is answered with "JW-9". The entry must keep its
        // stored "JW-1" all the same, which is checked again in the request below.
        QVERIFY(f.fake->waitForRequest("getJobWorkChallanNo"));
        ScreenFixture::click(f.find<QPushButton>("send"));
        QVERIFY(f.fake->waitForRequest("editBootaCuttings"));
        const auto r = f.fake->last("editBootaCuttings");
        QCOMPARE(r.value("request_date_time"), QStringLiteral("2026-03-05 09:14:07"));
        QCOMPARE(r.value("challan_no"), QStringLiteral("JW-1"));
        QCOMPARE(r.value("boota_cutting_id"), QStringLiteral("11"));
        // The row was given no total. The figure is worked out from the stored quantity and rate,
        // 10 x 12.5.
        QCOMPARE(r.value("total_cost"), QStringLiteral("125.00"));
    }

    // Typing "6" is within the 50 that were sent, and the "0" after it takes the figure to 60. The
    // field then puts in the largest allowed quantity by itself and tells the user, leaving 50 -
    // 50 = 0 pending.
    void receiveCapsTheQuantity()
    {
        ReceiveInputs in;
        in.quantity = "50";
        in.rate = "2.25";
        f.nav->push(new ReceiveBootaCutting(in));
        type("quantityReceived", "60");
        QCOMPARE(f.find<QLineEdit>("quantityReceived")->text(), QStringLiteral("50"));
        // The notice belongs to the window and not to the form, so it is looked up from there.
        auto *bar = f.window->findChild<QLabel *>("snackbar");
        QVERIFY(bar);
        QCOMPARE(bar->text(), QStringLiteral("Max quantity is 50"));
        QCOMPARE(text("pendingQuantity"), QStringLiteral("0"));
    }

    // The third column says whether the save may go out. Without an issue the claim has no effect,
    // so the payable amount equals the bill of 23; with one it is taken off. Where nothing is
    // sent, the payable column is not used.
    void receiveSendsItsFigures_data()
    {
        QTest::addColumn<bool>("issue");
        QTest::addColumn<QString>("claim");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QString>("payable");
        QTest::newRow("no issue: claim and short stay out") << false << "3.5" << true << "23";
        QTest::newRow("issue with claim") << true << "3.5" << true << "20";
        QTest::newRow("claim ending in a point") << true << "3." << false << "";
    }
    void receiveSendsItsFigures()
    {
        QFETCH(bool, issue);
        QFETCH(QString, claim);
        QFETCH(bool, sent);
        QFETCH(QString, payable);
        ReceiveInputs in;
        in.quantity = "50";
        in.rate = "2.25";
        in.vendorId = "5";
        in.bootaCuttingId = "11";
        // A short quantity is given in every row, also in the one without an issue, to show that
        // it is then left out of the request.
        in.shortQty = "1";
        auto *form = new ReceiveBootaCutting(in);
        f.nav->push(form);
        f.fake->reply("users", "receiveBootaCuttings", QJsonObject{{"status", 1}});
        if (issue)
            form->backToSetIssue("Damage", "1");
        // setText() reaches the field even while it is hidden for lack of an issue. That is what
        // the first row needs: a claim is present and must still not be sent.
        f.find<QLineEdit>("claim")->setText(claim);
        type("quantityReceived", "10");
        type("remark", "ok");
        // 10 x 2.25 is 22.50, and the bill is rounded to a whole 23.
        QCOMPARE(text("totalBillAmount"), QStringLiteral("23"));
        ScreenFixture::click(f.find<QPushButton>("submit"));
        if (!sent) {
            // "3." is no complete figure, so the claim field shows its error and the save is held
            // back.
            QTRY_VERIFY(errorShown("claim"));
            QVERIFY(f.fake->staysAt("receiveBootaCuttings", 0));
            return;
        }
        QVERIFY(f.fake->waitForRequest("receiveBootaCuttings"));
        const auto r = f.fake->last("receiveBootaCuttings");
        QCOMPARE(r.value("total_bill_amount"), QStringLiteral("23"));
        // The claim comes off the rounded bill and the result is rounded again: 23 - 3.5 = 19.5,
        // which gives 20. Taken off the exact 22.50 it would have been 19. The short quantity of 1
        // does not lower the amount.
        QCOMPARE(r.value("total_payable"), payable);
        // What is still missing is the quantity sent less the quantity received, 50 - 10.
        QCOMPARE(r.value("received_missing_items"), QStringLiteral("40"));
        QCOMPARE(r.value("damage_amount"), issue ? claim : QString());
        QCOMPARE(r.value("short_qty"), issue ? QStringLiteral("1") : QString());
        QCOMPARE(r.value("issue_type_id"), issue ? QStringLiteral("1") : QString());
    }

    // The stored pending of 20 differs from what a fresh calculation would give, 120 - 30 = 90.
    // Saving without a change must send the stored figure back.
    void unchangedReceiptEditKeepsItsPending()
    {
        ReceiveInputs in;
        in.quantity = "120";
        in.rate = "1";
        in.vendorId = "5";
        in.bootaCuttingId = "11";
        in.mode = "Edit";
        in.receiptId = "31";
        in.receivedQty = "30";
        in.storedPending = "20";
        in.remark = "r";
        // The date alone has no time of day. The full stored date and time is passed next to it,
        // and that is the one an unchanged edit has to return.
        in.date = "2026-03-10";
        in.storedDateTime = "2026-03-10 15:20:00";
        f.fake->reply("users", "editReceiveBootaCutting", QJsonObject{{"status", 1}});
        f.nav->push(new ReceiveBootaCutting(in));
        QCOMPARE(text("pendingQuantity"), QStringLiteral("20"));
        ScreenFixture::click(f.find<QPushButton>("submit"));
        QVERIFY(f.fake->waitForRequest("editReceiveBootaCutting"));
        const auto r = f.fake->last("editReceiveBootaCutting");
        QCOMPARE(r.value("received_missing_items"), QStringLiteral("20"));
        QCOMPARE(r.value("receive_date_time"), QStringLiteral("2026-03-10 15:20:00"));
        QCOMPARE(r.value("boota_cutting_received_id"), QStringLiteral("31"));
    }

    // A receipt stored with a claim of 15 and a short of 2 (a bill of 30 at 2): without a short
    // type it goes back with both and pays 45; once the user has chosen a type, or cleared one,
    // the two fields go as they stand, shown or not. A claim left hidden that is not a number
    // stops the save with a notice.
    void editKeepsTheStoredClaimAndShort_data()
    {
        // The first three columns are steps the user may take, the fourth the claim at the time of
        // the save, and the rest what must be sent. The payable is 60 - 15 = 45 while the claim
        // stands and 60 once it has been emptied. The short of 2 goes out without changing the
        // amount.
        QTest::addColumn<bool>("storedType");
        QTest::addColumn<bool>("pick");     // the user chooses "Damage" (3)
        QTest::addColumn<bool>("clear");    // then the user clears the type
        QTest::addColumn<QString>("claim"); // the claim field's text before the save
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("shortQty");
        QTest::addColumn<QString>("issueId");
        QTest::addColumn<QString>("payable"); // empty: nothing is sent
        QTest::newRow("no type") << false << false << false << "15"
                                 << "15"
                                 << "2"
                                 << ""
                                 << "45";
        QTest::newRow("no type, picked, claim emptied") << false << true << false << ""
                                                        << ""
                                                        << "2"
                                                        << "3"
                                                        << "60";
        // Choosing a type and clearing it again ends in the same request as never having chosen
        // one, as long as the claim was left alone.
        QTest::newRow("no type, picked and cleared") << false << true << true << "15"
                                                     << "15"
                                                     << "2"
                                                     << ""
                                                     << "45";
        // Differs from the row above in the claim alone. Emptied while it was shown, it must stay
        // empty after the type is cleared; the stored 15 must not come back.
        QTest::newRow("no type, picked, claim emptied, cleared") << false << true << true << ""
                                                                 << ""
                                                                 << "2"
                                                                 << ""
                                                                 << "60";
        QTest::newRow("type kept") << true << false << false << "15"
                                   << "15"
                                   << "2"
                                   << "3"
                                   << "45";
        QTest::newRow("type kept, claim emptied") << true << false << false << ""
                                                  << ""
                                                  << "2"
                                                  << "3"
                                                  << "60";
        QTest::newRow("type cleared") << true << false << true << "15"
                                      << "15"
                                      << "2"
                                      << ""
                                      << "45";
        QTest::newRow("type cleared, claim emptied") << true << false << true << ""
                                                     << ""
                                                     << "2"
                                                     << ""
                                                     << "60";
        // The claim is made incomplete while it is shown and is then hidden by clearing the type.
        // Nothing goes out, so the columns for the sent values are not looked at.
        QTest::newRow("type cleared, claim ending in a point") << true << false << true << "5."
                                                               << ""
                                                               << ""
                                                               << ""
                                                               << "";
    }
    void editKeepsTheStoredClaimAndShort()
    {
        QFETCH(bool, storedType);
        QFETCH(bool, pick);
        QFETCH(bool, clear);
        QFETCH(QString, claim);
        QFETCH(QString, damage);
        QFETCH(QString, shortQty);
        QFETCH(QString, issueId);
        QFETCH(QString, payable);
        ReceiveInputs in;
        in.quantity = "120";
        in.rate = "2";
        in.vendorId = "5";
        in.bootaCuttingId = "11";
        in.mode = "Edit";
        in.receiptId = "31";
        in.receivedQty = "30";
        in.storedPending = "20";
        in.remark = "r";
        in.claim = "15";
        in.shortQty = "2";
        // Both name and id are given for a stored type; otherwise the receipt opens as one without
        // an issue, though it has a claim and a short quantity.
        if (storedType) {
            in.issueTypeName = "Damage";
            in.issueTypeId = "3";
        }
        f.fake->reply("users", "editReceiveBootaCutting", QJsonObject{{"status", 1}});
        auto *form = new ReceiveBootaCutting(in);
        f.nav->push(form);
        // Checked before any step is taken: 30 x 2 = 60 on opening, and 45 to pay after the stored
        // claim of 15.
        QCOMPARE(text("totalBillAmount"), QStringLiteral("60"));
        QCOMPARE(text("totalPayable"), QStringLiteral("45"));
        if (pick)
            form->backToSetIssue("Damage", "3");
        auto *claimEdit = f.find<QLineEdit>("claim");
        // Rows that keep the stored "15" leave the field untouched. The others edit it with keys,
        // as a user would, so it has to be visible, and in each of those rows a type is stored or
        // has just been picked.
        if (claim != claimEdit->text()) {
            QVERIFY(claimEdit->isVisibleTo(form));
            claimEdit->selectAll();
            QTest::keyClick(claimEdit, Qt::Key_Delete);
            QTest::keyClicks(claimEdit, claim);
            QCOMPARE(claimEdit->text(), claim);
        }
        // Clearing comes after the claim has been edited, because it hides the field again. In the
        // other order the change could not be typed.
        if (clear)
            ScreenFixture::click(f.find<QWidget>("shortClear"));
        ScreenFixture::click(f.find<QPushButton>("submit"));
        // With the claim field hidden there is no place for an error next to it, so the message
        // appears as a notice in the window.
        if (payable.isEmpty()) {
            auto *bar = f.window->findChild<QLabel *>("snackbar");
            QVERIFY(bar);
            QCOMPARE(bar->text(), QStringLiteral("Enter a valid damage"));
            QVERIFY(f.fake->staysAt("editReceiveBootaCutting", 0));
            return;
        }
        QVERIFY(f.fake->waitForRequest("editReceiveBootaCutting"));
        const auto r = f.fake->last("editReceiveBootaCutting");
        QCOMPARE(r.value("damage_amount"), damage);
        QCOMPARE(r.value("short_qty"), shortQty);
        QCOMPARE(r.value("issue_type_id"), issueId);
        QCOMPARE(r.value("total_bill_amount"), QStringLiteral("60"));
        QCOMPARE(r.value("total_payable"), payable);
    }

    // "Quantity Received" takes at most what is pending before this receipt: the remaining
    // quantity of a new one (0 too), the stored pending and received of an edited one. A larger
    // quantity typed while the cap notice is up is refused, never sent as a negative pending.
    void receiptCapsAtWhatIsPending_data()
    {
        // The limit is 50 in all rows but the second. For a new receipt it is the quantity handed
        // in; for an edit it is the stored 20 pending plus the 30 this receipt already holds, and
        // the 120 of the whole entry does not count.
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QStringList>("typed"); // each replaces the field's text in turn
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("missing"); // sent as received_missing_items; empty: refused
        QTest::newRow("new, 60 of 50") << false << "50" << QStringList{"60"} << "50"
                                       << "0";
        // With nothing left, a typed 5 turns into 0. That figure is still sent, with 0 received
        // and 0 missing.
        QTest::newRow("new, nothing left") << false << "0" << QStringList{"5"} << "0"
                                           << "0";
        QTest::newRow("edit, 60 of 20 + 30") << true << "120" << QStringList{"60"} << "50"
                                             << "0";
        // 45 is within the limit and stays as typed; 50 - 45 leaves 5 missing.
        QTest::newRow("edit, 45 of 20 + 30") << true << "120" << QStringList{"45"} << "45"
                                             << "5";
        // The 60 is cut to 50 and brings up the notice. The 70 typed right after it stays in the
        // field, and the save has to catch it, as it would mean 50 - 70 = -20 pending.
        QTest::newRow("edit, more during the notice") << true << "120" << QStringList{"60", "70"} << "70"
                                                      << "";
    }
    void receiptCapsAtWhatIsPending()
    {
        QFETCH(bool, edit);
        QFETCH(QString, quantity);
        QFETCH(QStringList, typed);
        QFETCH(QString, shown);
        QFETCH(QString, missing);
        ReceiveInputs in;
        in.quantity = quantity;
        in.rate = "1";
        in.vendorId = "5";
        in.bootaCuttingId = "11";
        in.remark = "r";
        if (edit) {
            in.mode = "Edit";
            in.receiptId = "31";
            in.receivedQty = "30";
            in.storedPending = "20";
        }
        const QString option = edit ? "editReceiveBootaCutting" : "receiveBootaCuttings";
        f.fake->reply("users", option, QJsonObject{{"status", 1}});
        f.nav->push(new ReceiveBootaCutting(in));
        auto *received = f.find<QLineEdit>("quantityReceived");
        for (const QString &t : typed) {
            // Emptying the field first makes each figure replace the last. Otherwise "70" would be
            // added behind the "50" the form had put in.
            received->clear();
            type("quantityReceived", t);
        }
        QCOMPARE(received->text(), shown);
        ScreenFixture::click(f.find<QPushButton>("submit"));
        if (missing.isEmpty()) {
            // The same pause as in the other checks that nothing goes out, so that the press has
            // been handled by the time the count is read.
            testsupport::waitPastDoubleTap();
            QVERIFY(f.fake->staysAt(option, 0));
            QVERIFY(errorShown("quantityReceived"));
            QCOMPARE(f.find<QLabel>("quantityReceivedError")->text(), QStringLiteral("Max quantity is 50"));
            return;
        }
        QVERIFY(f.fake->waitForRequest(option));
        QCOMPARE(f.fake->last(option).value("received_qty"), shown);
        QCOMPARE(f.fake->last(option).value("received_missing_items"), missing);
    }

    // The remarks wrap in a box of several lines; Enter adds no line and leaves the box. The
    // receipt's remark takes 500 characters, the re-finished entry's any number.
    void remarksWrapAndTakeTheirLength_data()
    {
        // The test types 520 characters into both forms, so "kept" is 500 where there is a limit
        // and 520 where there is none.
        QTest::addColumn<bool>("receipt");
        QTest::addColumn<int>("kept");
        QTest::newRow("receipt") << true << 500;
        QTest::newRow("re-finished") << false << 520;
    }
    void remarksWrapAndTakeTheirLength()
    {
        QFETCH(bool, receipt);
        QFETCH(int, kept);
        QWidget *form = receipt ? static_cast<QWidget *>(new ReceiveBootaCutting(ReceiveInputs{}))
                                : new CreateRefinished(refinished());
        f.nav->push(form);
        auto *remark = f.find<QPlainTextEdit>("remark");
        QCOMPARE(remark->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        remark->setFocus();
        // Further down the test checks that the box loses the focus. That proves something only if
        // the box really had it before.
        QTRY_VERIFY(remark->hasFocus());
        QTest::keyClicks(remark, QString(520, u'a'));
        QCOMPARE(remark->toPlainText().size(), kept);
        // The box is a multi-line editor, which would normally answer this key with a new line.
        QTest::keyClick(remark, Qt::Key_Return);
        QVERIFY(!remark->toPlainText().contains(u'\n'));
        QVERIFY(!remark->hasFocus());
        // A stored remark is shown whole.
        QWidget *again = receipt ? static_cast<QWidget *>(new ReceiveBootaCutting([] {
            ReceiveInputs in;
            // 600 characters are more than the receipt's limit for typing. The limit must not
            // shorten a text that was stored before, or saving an edit would lose its end.
            in.remark = QString(600, u'b');
            return in;
        }()))
                                 : new CreateRefinished(refinished("4", "2", QString(600, u'b')));
        f.nav->push(again);
        QTRY_COMPARE(f.nav->top(), again);
        // The first form with its own "remark" may still lie below this one, so the box is looked
        // up in the new form.
        QCOMPARE(again->findChild<QPlainTextEdit *>("remark")->toPlainText().size(), 600);
    }

    // Deletes one entry and counts the requests along the way: none after the press on the card's
    // icon, one after the confirmation, and still one after the list has been read again.
    void refinishedDeleteAsksFirst()
    {
        f.fake->reply("users", "getAllReFinshedRequests",
                      ScreenFixture::listReply({QJsonObject{{"refinishedId", "4"}, {"qty", "12.5"}}}, allRights()));
        f.fake->reply("users", "deleteBootaCuttingReFinished", QJsonObject{{"status", 1}});
        f.nav->push(new RefinishedListing("11", "31"));
        QTRY_VERIFY(f.find<QWidget>("delete_0"));
        QCOMPARE(text("quantity_0"), QStringLiteral("12.5 pcs"));
        ScreenFixture::click(f.find<QWidget>("delete_0"));
        QTRY_VERIFY(f.find<QPushButton>("confirmButton"));
        // Opening the question must not send anything yet. The count is watched here before the
        // question is answered.
        QVERIFY(f.fake->staysAt("deleteBootaCuttingReFinished", 0));
        auto *ok = f.find<QPushButton>("confirmButton");
        ScreenFixture::click(ok);
        QVERIFY(f.fake->waitForRequest("deleteBootaCuttingReFinished"));
        QCOMPARE(f.fake->last("deleteBootaCuttingReFinished").value("refinishedId"), QStringLiteral("4"));
        // The second listing request is the refresh after the delete; the first was made when the
        // list opened.
        QVERIFY(f.fake->waitForRequest("getAllReFinshedRequests", 2));
        QVERIFY(f.fake->staysAt("deleteBootaCuttingReFinished", 1));
    }

    void typeDialogSavesOnceAndThePickerReloads()
    {
        f.fake->reply("users", "getJobWorkTypesMaster",
                      ScreenFixture::listReply({QJsonObject{{"jobWorkTypeId", "2"}, {"name", "Cutting"}}}, {}));
        // The callback writes into this local list, so `chosen` must outlive each click on a row.
        // The name is stored first and the id second.
        QStringList chosen;
        auto *picker = new JobWorkTypeListing([&](const QString &n, const QString &id) { chosen << n << id; });
        f.nav->push(picker);
        QTRY_VERIFY(f.find<QWidget>("row_0"));
        // Add shows without rights.
        ScreenFixture::click(f.find<QPushButton>("addButton"));
        QTRY_VERIFY(f.find<QWidget>("AddJobWorkTypeDialog"));
        // The 200 ms delay keeps the first save on its way while the next two are tried. An
        // immediate answer would close the dialog, and the later keys and the click would prove
        // nothing.
        f.fake->script("users", "addJobWorkTypeMaster", FakeReply::json(QJsonObject{{"status", 1}}).after(200));
        auto *name = f.find<QLineEdit>("name");
        QTest::keyClicks(name, "Boota");
        // Enter, Ctrl+S and the button are three ways to the same save. The first one has to block
        // the others until its reply has come.
        QTest::keyClick(name, Qt::Key_Return);
        ScreenFixture::ctrl(Qt::Key_S, name);
        ScreenFixture::click(f.find<QPushButton>("save"));
        QVERIFY(f.fake->waitForRequest("addJobWorkTypeMaster"));
        QCOMPARE(f.fake->last("addJobWorkTypeMaster").keys(),
                 (QStringList{"deviceType", "deviceId", "sessionToken", "userId", "option", "company_id", "name",
                              "appVersion", "unit_id"}));
        // The picker reads its rows again after the save, so a new type would show up without
        // leaving the picker.
        QVERIFY(f.fake->waitForRequest("getJobWorkTypesMaster", 2));
        QTRY_COMPARE(f.nav->top(), picker);
        QCOMPARE(f.fake->count("addJobWorkTypeMaster"), 1);
        ScreenFixture::click(f.find<QWidget>("rowName_0"));
        // The row passes its name and its id to the callback, in that order.
        QTRY_COMPARE(chosen, (QStringList{"Cutting", "2"}));
    }

    // Every row of a type picker carries the edit icon, without rights; its tap opens the add page
    // empty, as Add does, and chooses nothing.
    void typeRowsEditIconOpensTheEmptyAddPage_data()
    {
        // The two lists use different names for the id of a row, so the key is a column of its
        // own.
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("idKey");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("issue types") << "getBootaCuttingReceiveIssueTypesListing"
                                     << "receiveIssueTypeId"
                                     << "AddIssueTypeDialog";
        QTest::newRow("job work types") << "getJobWorkTypesMaster"
                                        << "jobWorkTypeId"
                                        << "AddJobWorkTypeDialog";
    }
    void typeRowsEditIconOpensTheEmptyAddPage()
    {
        QFETCH(QString, option);
        QFETCH(QString, idKey);
        QFETCH(QString, dialog);
        f.fake->reply("users", option,
                      ScreenFixture::listReply({QJsonObject{{idKey, "2"}, {"name", "Cutting"}},
                                                QJsonObject{{idKey, "3"}, {"name", "Stitching"}}},
                                               {}));
        QStringList chosen;
        const MasterChosen opener = [&](const QString &n, const QString &id) { chosen << n << id; };
        QWidget *picker = dialog == QLatin1String("AddIssueTypeDialog")
            ? static_cast<QWidget *>(new IssueListingActivity(opener))
            : new JobWorkTypeListing(opener);
        f.nav->push(picker);
        // Waits for the second row, since both are checked and the second one's icon is pressed.
        QTRY_VERIFY(f.find<QWidget>("row_1"));
        for (const char *icon : {"edit_0", "edit_1"}) {
            auto *edit = f.find<QWidget>(icon);
            QVERIFY2(edit && edit->isVisibleTo(picker), icon);
        }
        // The second row is used so that a filled-in "Stitching", or a chosen row, would show that
        // the icon had acted on its row.
        ScreenFixture::click(f.find<QWidget>("edit_1"));
        QTRY_VERIFY(f.nav->top() && f.nav->top()->objectName() == dialog);
        QCOMPARE(f.find<QLineEdit>("name")->text(), QString());
        QCOMPARE(f.nav->depth(), 2); // the add page over the picker
        QVERIFY(chosen.isEmpty());
    }

    // The type dialogs' cross, error icon and button and the vendor dialog's save button: a double
    // tap does nothing, a single tap acts once.
    void singleTaps_data()
    {
        // The loop adds three controls for each of the two type dialogs and one row follows for
        // the vendor dialog, seven in all. The option is needed for counting the requests of the
        // save button.
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("option");
        for (const char *screen : {"AddIssueTypeDialog", "AddJobWorkTypeDialog"}) {
            const QString option = QLatin1String(screen) == QLatin1String("AddIssueTypeDialog")
                ? QStringLiteral("addBootaCuttingReceiveIssueType")
                : QStringLiteral("addJobWorkTypeMaster");
            QTest::addRow("%s: cross", screen) << screen << "close" << option;
            QTest::addRow("%s: error icon", screen) << screen << "nameErrorIcon" << option;
            QTest::addRow("%s: save", screen) << screen << "save" << option;
        }
        QTest::newRow("vendor dialog: save") << "AddVendorDialog"
                                             << "save"
                                             << "savePartyForBootaCuttings";
    }
    void singleTaps()
    {
        QFETCH(QString, screen);
        QFETCH(QString, control);
        QFETCH(QString, option);
        f.fake->reply("users", option, QJsonObject{{"status", 1}});
        QWidget *dialog = nullptr;
        if (screen == QLatin1String("AddIssueTypeDialog"))
            dialog = new AddIssueTypeDialog({});
        else if (screen == QLatin1String("AddJobWorkTypeDialog"))
            dialog = new AddJobWorkTypeDialog({});
        else
            dialog = new AddVendorDialog({}, "Add", {});
        f.nav->push(dialog);
        if (screen == QLatin1String("AddVendorDialog")) {
            // Both names have to be given, or the form would stop the save and a single tap would
            // send nothing to count.
            type("companyName", "Shree Cutters");
            type("contactPersonName", "Mohan");
        } else {
            // A name ending with a full stop shows the error icon and its text.
            type("name", control == QLatin1String("nameErrorIcon") ? "Boota." : "Boota");
        }
        // Tells how often the control has acted so far. Each kind of control leaves another trace:
        // screens closed, changes of the error text's visibility, or requests sent.
        std::function<int()> acted;
        if (control == QLatin1String("close")) {
            // The depth is taken while the dialog is open. One closed screen makes the difference
            // 1, and a tap that closed more than the dialog would show as 2.
            const int depth = f.nav->depth();
            acted = [this, depth] { return depth - f.nav->depth(); };
        } else if (control == QLatin1String("nameErrorIcon")) {
            // The text must already be showing, because the icon's tap is measured by the changes
            // in its visibility and the count has to start from a known state.
            QVERIFY(dialog->findChild<core::ui::ErrorField *>("nameBox")->messageShown());
            acted = testsupport::visibilityChanges(dialog->findChild<QWidget *>("nameError"));
        } else {
            acted = [this, option] { return f.fake->count(option); };
        }
        testsupport::singleTapsOnly(dialog->findChild<QWidget *>(control), acted);
    }

    // A vendor row shows the contact person under the company; a type row has no second line.
    void vendorRowsShowTheContactPerson()
    {
        // The company becomes the first line of the row and the contact person the second. A job
        // work type has just its name, so the label for the second line must not exist at all
        // there, not merely be blank.
        f.fake->reply("users", "getBootaCuttingPartyListing",
                      ScreenFixture::listReply({QJsonObject{{"id", "5"},
                                                            {"party_company_name", "Shree Cutters"},
                                                            {"contact_person_name", "Mohan Lal"}}},
                                               allRights()));
        f.nav->push(new ChooseVendorActivity([](const QString &, const QString &) {}));
        QTRY_VERIFY(f.find<QWidget>("row_0"));
        QCOMPARE(text("rowName_0"), QStringLiteral("Shree Cutters"));
        QCOMPARE(text("rowDetail_0"), QStringLiteral("Mohan Lal"));
        f.fake->reply("users", "getJobWorkTypesMaster",
                      ScreenFixture::listReply({QJsonObject{{"jobWorkTypeId", "2"}, {"name", "Cutting"}}}, {}));
        auto *types = new JobWorkTypeListing([](const QString &, const QString &) {});
        f.nav->push(types);
        // Waiting for the row first gives the check below its meaning, since before the reply no
        // label would be found either. Both lookups go through `types`, because the vendor list
        // opened earlier has a "rowDetail_0" of its own.
        QTRY_VERIFY(types->findChild<QWidget *>("row_0"));
        QVERIFY(!types->findChild<QLabel *>("rowDetail_0"));
    }

    // The edit flag governs the tap on a card of each job work list: "0" opens the card's form,
    // "1" does nothing, while the card's own button still opens the next list.
    void editFlagGovernsTheCardTap_data()
    {
        // The "edit 0" rows end as soon as the form has opened, so they name no button. For the
        // re-finished list with "1" there is no button to try either, and the test ends with the
        // list still on top.
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("opens");  // the screen a tap on the card opens, or empty
        QTest::addColumn<QString>("button"); // the card's button, or empty
        QTest::addColumn<QString>("buttonOpens");
        QTest::newRow("job work, edit 0") << "getBootaCuttingListing"
                                          << "0"
                                          << "SendItemForBootaCuttingActivity"
                                          << ""
                                          << "";
        QTest::newRow("job work, edit 1") << "getBootaCuttingListing"
                                          << "1"
                                          << ""
                                          << "receive_0"
                                          << "ReceiveBootaCuttingListing";
        QTest::newRow("receipts, edit 0") << "receiveBootaCuttingsListing"
                                          << "0"
                                          << "ReceiveBootaCutting"
                                          << ""
                                          << "";
        QTest::newRow("receipts, edit 1") << "receiveBootaCuttingsListing"
                                          << "1"
                                          << ""
                                          << "refinished_0"
                                          << "RefinishedListing";
        QTest::newRow("re-finished, edit 0") << "getAllReFinshedRequests"
                                             << "0"
                                             << "CreateRefinished"
                                             << ""
                                             << "";
        QTest::newRow("re-finished, edit 1") << "getAllReFinshedRequests"
                                             << "1"
                                             << ""
                                             << ""
                                             << "";
    }
    void editFlagGovernsTheCardTap()
    {
        QFETCH(QString, option);
        QFETCH(QString, edit);
        QFETCH(QString, opens);
        QFETCH(QString, button);
        QFETCH(QString, buttonOpens);
        // One row carries the keys of all three lists, so it can serve whichever is opened. The
        // entry's id 101 is the one sendRow(1) produces and the one passed to the re-finished
        // list.
        const QJsonObject row{{"boota_cutting_id", "101"}, {"boota_cutting_received_id", "7"},
                              {"refinishedId", "4"},       {"qty_send", "10"},
                              {"received_qty", "4"},       {"qty", "2"},
                              {"challan_no", "JW-1"}};
        const QJsonArray rights{ScreenFixture::rights("0", edit, "0", "0")};
        f.fake->reply("users", option, ScreenFixture::listReply({row}, rights));
        // The other two lists are answered with no rows. A card's button may open one of them, and
        // it needs a reply to finish loading.
        for (const char *next : {"getBootaCuttingListing", "receiveBootaCuttingsListing", "getAllReFinshedRequests"})
            if (option != QLatin1String(next))
                f.fake->reply("users", next, ScreenFixture::listReply({}, rights));
        QWidget *listing = option == "getBootaCuttingListing" ? static_cast<QWidget *>(new BootaCuttingListing)
            : option == "receiveBootaCuttingsListing"
            ? static_cast<QWidget *>(new ReceiveBootaCuttingListing(GetBootaCuttingListingArrData::fromMap(sendRow(1))))
            : new RefinishedListing("101", "7");
        f.nav->push(listing);
        QTRY_VERIFY(f.find<QWidget>("card_0"));
        // The card is pressed once the loading is over, so that a tap with no effect can be put
        // down to the edit flag.
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        ScreenFixture::click(f.find<QWidget>("card_0"));
        if (!opens.isEmpty()) {
            QTRY_COMPARE(f.nav->top()->objectName(), opens);
            return;
        }
        // Nothing opens: once the tap has been acted on, the list is still on top.
        testsupport::waitPastDoubleTap();
        // The list must still be on top before its button is tried, so the screen found afterwards
        // can have been opened only by that button.
        QCOMPARE(f.nav->top(), listing);
        if (!button.isEmpty()) {
            ScreenFixture::click(f.find<QWidget>(button));
            QTRY_COMPARE(f.nav->top()->objectName(), buttonOpens);
        }
    }

    // The vendor dialog asks for both names: an empty one and one of blanks have messages of
    // their own, both can show at once, and one typed letter takes its field's error away.
    void vendorNameMessages_data()
    {
        // An empty message means that the field must show no error, and two empty messages mean
        // that the form is sent. The rows cover errors on both fields together as well as on the
        // contact alone.
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("contact");
        QTest::addColumn<QString>("companyMessage"); // empty: no error
        QTest::addColumn<QString>("contactMessage");
        QTest::newRow("both empty") << ""
                                    << ""
                                    << "Enter company name"
                                    << "Enter contact person name";
        QTest::newRow("empty and blanks") << ""
                                          << "   "
                                          << "Enter company name"
                                          << "Enter valid contact person name";
        QTest::newRow("blanks and empty") << "  "
                                          << ""
                                          << "Enter valid company name"
                                          << "Enter contact person name";
        QTest::newRow("contact missing") << "Shree"
                                         << ""
                                         << ""
                                         << "Enter contact person name";
        QTest::newRow("both given") << " Shree "
                                    << "Mohan"
                                    << ""
                                    << "";
    }
    void vendorNameMessages()
    {
        QFETCH(QString, company);
        QFETCH(QString, contact);
        QFETCH(QString, companyMessage);
        QFETCH(QString, contactMessage);
        f.fake->reply("users", "savePartyForBootaCuttings", QJsonObject{{"status", 1}});
        auto *dialog = new AddVendorDialog({}, "Add", {});
        f.nav->push(dialog);
        type("companyName", company);
        type("contactPersonName", contact);
        ScreenFixture::click(f.find<QPushButton>("save"));
        const bool sent = companyMessage.isEmpty() && contactMessage.isEmpty();
        if (sent) {
            QVERIFY(f.fake->waitForRequest("savePartyForBootaCuttings"));
            // The blanks around " Shree " are cut off before the name is sent.
            QCOMPARE(f.fake->last("savePartyForBootaCuttings").value("party_company_name"), QStringLiteral("Shree"));
            return;
        }
        testsupport::waitPastDoubleTap();
        QVERIFY(f.fake->staysAt("savePartyForBootaCuttings", 0));
        const std::pair<QString, QString> fields[] = {{"companyName", companyMessage},
                                                      {"contactPersonName", contactMessage}};
        // Checks both ways: a field with a message must show its error, and a field without one
        // must not. In the "contact missing" row the company field has to stay clear.
        for (const auto &[field, message] : fields) {
            QCOMPARE(errorShown(field), !message.isEmpty());
            if (!message.isEmpty())
                QCOMPARE(f.find<QLabel>(field + "Error")->text(), message);
        }
        // Types into the first field that had an error. Where it held blanks, the letter is added
        // behind them, and the text counts as a name from then on.
        type(companyMessage.isEmpty() ? "contactPersonName" : "companyName", "M");
        QVERIFY(!errorShown(companyMessage.isEmpty() ? "contactPersonName" : "companyName"));
    }

    // The re-finished form asks for a quantity in both modes and for a remark when editing; blanks
    // count as nothing; a field's error goes with the first non-blank text typed.
    void refinishedBlankFields_data()
    {
        // Two columns of input and two of expected errors. Where neither error is expected, the
        // form must be sent. A blank remark is an error in the edit rows alone.
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("remark");
        QTest::addColumn<bool>("quantityError");
        QTest::addColumn<bool>("remarkError");
        QTest::newRow("create, blank quantity") << false << "  "
                                                << "ok" << true << false;
        QTest::newRow("create, blank remark is sent") << false << " 5 "
                                                      << "  " << false << false;
        QTest::newRow("edit, blank remark") << true << "5"
                                            << "  " << false << true;
        QTest::newRow("edit, both blank") << true << " "
                                          << " " << true << true;
        QTest::newRow("edit, both given") << true << "5"
                                          << "ok" << false << false;
    }
    void refinishedBlankFields()
    {
        QFETCH(bool, edit);
        QFETCH(QString, quantity);
        QFETCH(QString, remark);
        QFETCH(bool, quantityError);
        QFETCH(bool, remarkError);
        const QString option =
            edit ? QStringLiteral("editBootaCuttingReFinished") : QStringLiteral("addBootaCuttingReFinished");
        f.fake->reply("users", option, QJsonObject{{"status", 1}});
        // The id makes the difference between the modes. The quantity and the remark of the row
        // stay unset in both, so the fields hold just what is typed below.
        f.nav->push(edit ? new CreateRefinished(refinished("4")) : new CreateRefinished(refinished()));
        type("quantity", quantity);
        type("remark", remark);
        ScreenFixture::click(f.find<QPushButton>("submit"));
        if (!quantityError && !remarkError) {
            QVERIFY(f.fake->waitForRequest(option));
            const auto r = f.fake->last(option);
            // Both rows that are sent stand for a quantity of 5, one of them typed as " 5 ", so
            // the blanks must be gone by now.
            QCOMPARE(r.value("qty"), QStringLiteral("5"));
            QCOMPARE(r.value("reason"), remark.trimmed());
            // An edit sends the id it was opened with; a new entry has none to send.
            QCOMPARE(r.value("refinishedId"), edit ? QStringLiteral("4") : QString());
            return;
        }
        testsupport::waitPastDoubleTap();
        QVERIFY(f.fake->staysAt(option, 0));
        QCOMPARE(errorShown("quantity"), quantityError);
        QCOMPARE(errorShown("remark"), remarkError);
        if (quantityError)
            QCOMPARE(f.find<QLabel>("quantityError")->text(), QStringLiteral("Enter a valid quantity"));
        if (remarkError)
            QCOMPARE(f.find<QLabel>("remarkError")->text(), QStringLiteral("Enter a valid remarks"));
        // Where both fields had errors, the quantity is the one tried. A 7 is valid text for
        // either field, so one key serves both.
        type(quantityError ? "quantity" : "remark", "7");
        QVERIFY(!errorShown(quantityError ? "quantity" : "remark"));
    }

    void listingErrorsLeaveNoLoader_data()
    {
        // Four kinds of failure: an HTTP error, a body that is not JSON, a refusal with a message
        // and a refusal without one. Each must end the loading, or the loader would stay over the
        // window and block it.
        QTest::addColumn<FakeReply>("reply");
        QTest::newRow("http 500") << FakeReply::raw("oops", 500);
        QTest::newRow("not json") << FakeReply::raw("<html>");
        QTest::newRow("status 0") << FakeReply::json(QJsonObject{{"status", 0}, {"message", "No"}});
        QTest::newRow("status 3") << FakeReply::json(QJsonObject{{"status", 3}});
    }
    void listingErrorsLeaveNoLoader()
    {
        QFETCH(FakeReply, reply);
        f.fake->script("users", "receiveBootaCuttingsListing", reply);
        GetBootaCuttingListingArrData entry;
        // The receipts are asked for by the id of the entry they belong to, so a default entry
        // would not be enough.
        entry.bootaCuttingId = "11";
        f.nav->push(new ReceiveBootaCuttingListing(entry));
        // The request is awaited first. Before it is made there may be no loader yet, and the
        // check that follows would pass too early.
        QVERIFY(f.fake->waitForRequest("receiveBootaCuttingsListing"));
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        // The add button depends on the rights in the reply. None of these replies carries any, so
        // it must stay hidden.
        QVERIFY(!f.find<QWidget>("addButton")->isVisibleTo(f.window.get()));
    }
};

// As in the models' test, the class with Q_OBJECT lives in this .cpp file, so moc's output is
// included after it.
QTEST_MAIN(tst_JobWorkScreens)
#include "tst_JobWorkScreens.moc"
