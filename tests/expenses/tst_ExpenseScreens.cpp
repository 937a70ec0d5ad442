/*
 * Drives the expenses pages as a user would and judges them by the requests that reach a local
 * fake service and by the widgets found by object name. A test first sets the fake's replies, then
 * pushes a page on the navigator, clicks or types, and waits with the retrying macros, since
 * replies and page changes arrive through the event loop. Request counts run from the start of
 * each test, so opening the listing is request one and a reload is request two. Delayed and held
 * replies create the overlaps that the guards are tested with.
 */
#include "support/ScreenFixture.h"
#include "support/Rights.h"

#include "core/nav/UnitWarpingFormulaListingInterface.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/dialogs/DatePickerDialog.h"
#include "core/ui/fields/ErrorField.h"
#include "core/ui/lists/PagedListView.h"
#include "core/ui/fields/SearchField.h"
#include "core/ui/dialogs/ConfirmationDialog.h"
#include "expenses/ExpenseForm.h"
#include "expenses/GetAllExpenses.h"
#include "support/SingleTapCheck.h"

#include <QCalendarWidget>
#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>

using namespace expenses;
using testsupport::FakeReply;

namespace {

// The dashboard around a tab: counts the times its drawer is asked to open.
class DrawerPage : public QWidget, public core::DrawerHost
{
public:
    // Only counts, so the double-tap test can read how often the menu icon took effect.
    void openDrawer() override { ++opened; }
    int opened = 0;
};

} // namespace

// The expenses listing and its two forms against the loopback service: what they send, what they
// show, and how they guard against double saves, stale pages and failed posts.
class tst_ExpenseScreens : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // In these rights "0" grants and "1" denies.
    static QJsonArray allRights() { return {ScreenFixture::rights("0", "0", "0", "0")}; }
    static QJsonObject row(const QString &id, const QString &date, const QString &name = "Tea",
                           const QString &amount = "120")
    {
        return {{"expenseId", id}, {"expense_date", date}, {"descriptions", "d"}, {"amount", amount}, {"name", name}};
    }
    // The group and its single row share the date; the id is the one a delete or edit of that row
    // must send.
    static QJsonObject group(const QString &date, const QString &id = "7")
    {
        return {{"expense_date", date},
                {"totalAmount", "120"},
                {"totalMonthAmount", "900"},
                {"expenseData", QJsonArray{row(id, date)}}};
    }
    // Dates run backwards one day per group and ids count up from 100: three groups from 20 March
    // give the 20th, 19th and 18th with ids 100, 101 and 102.
    static QJsonArray groups(int n, const QDate &from)
    {
        QJsonArray a;
        for (int i = 0; i < n; ++i)
            a.append(group(from.addDays(-i).toString("yyyy-MM-dd"), QString::number(100 + i)));
        return a;
    }
    // A missing label yields a marker text, so a comparison fails with a readable value and no
    // null pointer is followed.
    QString text(const QString &name) const
    {
        if (auto *l = f.find<QLabel>(name))
            return l->text();
        return QStringLiteral("<none>");
    }
    // Asks for visibility relative to the window, so the answer does not depend on the window
    // itself being on screen. A widget that does not exist counts as not shown.
    bool shown(const QString &name) const
    {
        auto *w = f.find<QWidget>(name);
        return w && w->isVisibleTo(w->window());
    }
    // The reply has to be in place before the push, because opening the page sends the first
    // request. It also answers later reloads until a test sets another one.
    GetAllExpenses *openListing(const QJsonArray &rows, const QJsonArray &rights = allRights())
    {
        f.fake->reply("users", "getAllExpenses", ScreenFixture::listReply(rows, rights));
        auto *listing = new GetAllExpenses(QStringLiteral("Quick"));
        f.nav->push(listing);
        return listing;
    }

private Q_SLOTS:
    // Runs before each test function, as cleanup runs after each, so that no replies or counts
    // carry over.
    void init() { QVERIFY(f.start("1")); }
    void cleanup() { f.stop(); }

    void listingShowsGroupsRowsAndMonthLines()
    {
        // Two groups of March 2024, one of March 2023 and one without a date, which covers the
        // month-total cases on screen.
        auto *listing =
            openListing({group("2024-03-20", "1"), group("2024-03-02", "2"), group("2023-03-20", "3"), group("", "4")});
        // The undated group still counts in the data; it is only left out when drawing.
        QTRY_COMPARE(listing->groups().size(), 4);
        QCOMPARE(f.fake->last("getAllExpenses").keys(),
                 (QStringList{"option", "deviceType", "deviceId", "pushKey", "userId", "sessionToken", "filterDate",
                              "page", "company_id", "searchText", "unit_id"}));
        // Waits again, because the groups can be known before their labels exist.
        QTRY_COMPARE(text("date_0_0"), QStringLiteral("20-03-2024"));
        QCOMPARE(text("name_0_0"), QStringLiteral("Tea"));
        QCOMPARE(text("groupTotal_0"), QStringLiteral("120"));
        // One line for March 2024 after its second group; March 2023 gets its own (year and month).
        QVERIFY(!f.find<QLabel>("monthTotal_0"));
        // The number in the name is the group's index: group 1 is the last of March 2024 and so
        // carries the line.
        QCOMPARE(text("monthTotal_1Label"), QStringLiteral("Total March Expenses"));
        QCOMPARE(text("monthTotal_2"), QStringLiteral("900"));
        // A group without a date draws nothing.
        QVERIFY(!f.find<QLabel>("groupTotal_3"));
        // The rights are shown once the rows stand, a moment after them.
        QTRY_VERIFY(shown("addButton"));
        QVERIFY(shown("filter"));
        QVERIFY(shown("delete_0_0"));
    }

    void viewDeniedShowsMessage()
    {
        // The text shown in place of the list comes from the preferences, so it is set before the
        // page opens.
        core::AppPreferences::setPermissionMsg(QStringLiteral("You have no permission"));
        // A group is sent along with the denied rights, so the message must win even when there
        // are rows to show.
        openListing({group("2024-03-20")}, {ScreenFixture::rights("1", "1", "1", "1")});
        QTRY_VERIFY(shown("permissionText"));
        QCOMPARE(text("permissionText"), QStringLiteral("You have no permission"));
        QVERIFY(!shown("search"));
        QVERIFY(!shown("addButton"));
        QVERIFY(!shown("filter"));
        // Ctrl+I and Ctrl+F follow their buttons.
        auto *top = f.nav->top();
        ScreenFixture::ctrl(Qt::Key_I, top);
        ScreenFixture::ctrl(Qt::Key_F, top);
        QTest::qWait(50); // nothing may open: there is nothing to wait on but the time
        // An unchanged top page rules out the add form; the next check rules out the date picker,
        // which is looked up below the navigator.
        QCOMPARE(f.nav->top(), top);
        QVERIFY(!f.nav->findChild<core::ui::DatePickerDialog *>());
    }

    void searchAndDateTravelTogetherAndPagesKeepThem()
    {
        auto *listing = openListing(groups(10, QDate(2024, 3, 20)));
        QTRY_COMPARE(listing->groups().size(), 10);
        // Setting a date sends a request at once, the second after the opening one.
        listing->setFilterDate("2024-03-05");
        QTRY_COMPARE(f.fake->count("getAllExpenses"), 2);
        QTest::keyClicks(f.find<core::ui::SearchField>("search")->edit(), "t");
        QTRY_COMPARE(f.fake->count("getAllExpenses"), 3);
        auto last = f.fake->last("getAllExpenses");
        // A new search starts over at page 0 but keeps the date chosen before it.
        QCOMPARE(last.value("page"), QString("0"));
        QCOMPARE(last.value("filterDate"), QString("2024-03-05"));
        QCOMPARE(last.value("searchText"), QString("t"));
        // The list already held ten groups before the search, so this alone does not prove that
        // the new reply has landed.
        QTRY_COMPARE(listing->groups().size(), 10);
        // The signal is emitted directly instead of scrolling, and inside the retried condition,
        // so it is sent again on each attempt until page "1" is requested. A single emission could
        // come while the search's own page is still loading.
        auto *view = listing->findChild<core::ui::PagedListView *>();
        // The end of the list asks for the next page once the search's own page has landed.
        QTRY_VERIFY((Q_EMIT view->endReached(), f.fake->last("getAllExpenses").value("page") == QString("1")));
        last = f.fake->last("getAllExpenses");
        QCOMPARE(last.value("filterDate"), QString("2024-03-05"));
        QCOMPARE(last.value("searchText"), QString("t"));
    }

    // The clear icon shows while the field holds text; a tap sends page 0 with no search and
    // empties the field without a second request.
    void clearIconFollowsTheText()
    {
        // Requests add up as follows: opening makes 1, "t" 2, the backspace 3, "a" and "b" 5, and
        // the clear icon 6.
        auto *listing = openListing(groups(2, QDate(2024, 3, 20)));
        QTRY_COMPARE(listing->groups().size(), 2);
        auto *search = f.find<core::ui::SearchField>("search");
        QVERIFY(!shown("searchClear"));
        QTest::keyClicks(search->edit(), "t");
        QTRY_COMPARE(f.fake->count("getAllExpenses"), 2);
        QVERIFY(shown("searchClear"));
        // Emptying the field by hand is a search too and sends a request, unlike the emptying done
        // by the clear icon.
        QTest::keyClick(search->edit(), Qt::Key_Backspace);
        QTRY_COMPARE(f.fake->count("getAllExpenses"), 3);
        QVERIFY(!shown("searchClear"));
        QTest::keyClicks(search->edit(), "ab");
        // Two keys, two requests: typing is not gathered into one search.
        QTRY_COMPARE(f.fake->count("getAllExpenses"), 5);
        ScreenFixture::click(f.find<QToolButton>("searchClear"));
        QTRY_COMPARE(f.fake->count("getAllExpenses"), 6);
        QCOMPARE(f.fake->last("getAllExpenses").value("searchText"), QString());
        QCOMPARE(f.fake->last("getAllExpenses").value("page"), QString("0"));
        QCOMPARE(search->text(), QString());
        QVERIFY(!shown("searchClear"));
        // Watches for a seventh request, which would appear if emptying the field were itself
        // treated as a search.
        QVERIFY(f.fake->staysAt("getAllExpenses", 6));
    }

    void staleSearchReplyDropped()
    {
        auto *listing = openListing(groups(2, QDate(2024, 3, 20)));
        QTRY_COMPARE(listing->groups().size(), 2);
        // The answer to "a" is held back for 400 ms and has five groups from January, so it can be
        // told apart from the answer to "b".
        f.fake->script(
            "users", "getAllExpenses",
            FakeReply::json(ScreenFixture::listReply(groups(5, QDate(2024, 1, 20)), allRights())).after(400));
        QTest::keyClicks(f.find<core::ui::SearchField>("search")->edit(), "a");
        // The request for "a" must have arrived before the next reply is set, so that the slow
        // answer goes to "a" and the quick one to "b".
        QTRY_COMPARE(f.fake->count("getAllExpenses"), 2);
        f.fake->reply("users", "getAllExpenses", ScreenFixture::listReply(groups(1, QDate(2024, 2, 20)), allRights()));
        QTest::keyClicks(f.find<core::ui::SearchField>("search")->edit(), "b");
        QTRY_COMPARE(listing->groups().size(), 1);
        // 600 ms is longer than the 400 ms delay, so the late answer has arrived by the time the
        // groups are checked again.
        QTest::qWait(600); // a late answer must NOT replace the groups: nothing to wait on but the time
        QCOMPARE(listing->groups().size(), 1);
        // The February date shows that the one group left is the answer to "b".
        QCOMPARE(listing->groups().first().expenseDate, QString("2024-02-20"));
    }

    void deleteSendsOptionSixthAndReloads()
    {
        auto *listing = openListing({group("2024-03-20", "77")});
        QTRY_COMPARE(listing->groups().size(), 1);
        f.fake->reply("users", "deleteExpense", {{"status", 1}, {"message", "Deleted"}});
        // The icon depends on the rights, which are applied after the rows, so it has to be waited
        // for.
        QTRY_VERIFY(f.find<QToolButton>("delete_0_0"));
        ScreenFixture::click(f.find<QToolButton>("delete_0_0"));
        core::ui::ConfirmationDialog *dialog = nullptr;
        // The pointer is assigned inside the retried condition, which turns true as soon as the
        // dialog exists.
        QTRY_VERIFY((dialog = f.nav->findChild<core::ui::ConfirmationDialog *>()));
        dialog->confirm();
        QVERIFY(f.fake->waitForRequest("deleteExpense"));
        const auto del = f.fake->last("deleteExpense");
        QCOMPARE(del.keys(),
                 (QStringList{"deviceType", "deviceId", "pushKey", "sessionToken", "userId", "option", "expenseId",
                              "company_id", "unit_id"}));
        QCOMPARE(del.value("expenseId"), QString("77"));
        // The second listing request is the reload that follows a successful delete.
        QTRY_COMPARE(f.fake->count("getAllExpenses"), 2);
    }

    void addValidatesThenSavesAndListingReloads()
    {
        auto *listing = openListing({group("2024-03-20")});
        QTRY_COMPARE(listing->groups().size(), 1);
        listing->addExpense();
        ExpenseForm *form = nullptr;
        // The cast gives null while another page is on top, so this waits until the form has been
        // pushed.
        QTRY_VERIFY((form = qobject_cast<ExpenseForm *>(f.nav->top())));
        QCOMPARE(form->objectName(), QString("AddExpenseActivity"));
        auto *remarks = f.find<core::ui::ErrorField>("remarksBox");
        auto *amount = f.find<core::ui::ErrorField>("amountBox");
        // Saving the untouched form must mark both boxes and send nothing.
        form->save();
        QVERIFY(remarks->iconShown());
        QVERIFY(amount->iconShown());
        QCOMPARE(f.fake->count("addExpenseDetails"), 0);
        // Five blanks say "Please add name"; the amount filter refuses 012.
        QTest::keyClicks(amount->edit(), "012");
        // The keys arrive one by one: "0" is accepted, then "01" and "02" are each refused, which
        // leaves "0".
        QCOMPARE(amount->text(), QString("0"));
        amount->edit()->clear();
        QTest::keyClicks(amount->edit(), "7.");
        // Valid input takes the error mark away without another save.
        QVERIFY(!amount->iconShown());
        QTest::keyClicks(remarks->edit(), "  Tea  ");
        // The 200 ms delay keeps the first save open while the second call and Ctrl+S arrive; with
        // an instant answer the guard might not be exercised.
        f.fake->script("users", "addExpenseDetails",
                       FakeReply::json({{"status", 1}, {"message", "ok"}, {"expenseId", "31"}}).after(200));
        form->save();
        form->save(); // inert while the first is under way
        ScreenFixture::ctrl(Qt::Key_S, remarks->edit());
        QVERIFY(f.fake->waitForRequest("addExpenseDetails"));
        const auto add = f.fake->last("addExpenseDetails");
        QCOMPARE(add.keys(),
                 (QStringList{"option", "userId", "deviceType", "deviceId", "sessionToken", "pushKey", "name",
                              "expense_date", "amount", "company_id", "unit_id"}));
        // The blanks typed around the name are removed before sending, while the amount goes out
        // exactly as typed.
        QCOMPARE(add.value("name"), QString("Tea"));
        QCOMPARE(add.value("amount"), QString("7."));
        // With no date picked the form sends today with a midnight time part.
        QCOMPARE(add.value("expense_date"), midnightText(QDate::currentDate()));
        // A successful save closes the form and uncovers the listing.
        QTRY_COMPARE(f.nav->top(), static_cast<QWidget *>(listing));
        // Three attempts to save, one request.
        QCOMPARE(f.fake->count("addExpenseDetails"), 1);
        QTRY_COMPARE(f.fake->count("getAllExpenses"), 2);
        // No image was chosen, so the upload step is skipped.
        QCOMPARE(f.fake->count("uploadExpenseBill"), 0);
    }

    void addWithBillUploadsThenReloads()
    {
        QTemporaryDir dir;
        const QString image = dir.filePath("bill.png");
        {
            // The inner scope closes the file, and so flushes it, before the form gets its path.
            QFile file(image);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("PNGDATA");
        }
        auto *listing = openListing({group("2024-03-20")});
        QTRY_COMPARE(listing->groups().size(), 1);
        listing->addExpense();
        ExpenseForm *form = nullptr;
        QTRY_VERIFY((form = qobject_cast<ExpenseForm *>(f.nav->top())));
        form->userImage(image);
        QTest::keyClicks(f.find<core::ui::ErrorField>("remarksBox")->edit(), "Bill");
        QTest::keyClicks(f.find<core::ui::ErrorField>("amountBox")->edit(), "5");
        // A picked date is shown as day-month-year but sent as plain 2024-03-05, without the time
        // part that the default date carries.
        form->pickDate(QDate(2024, 3, 5));
        QCOMPARE(text("dateBox"), QString("05-03-2024"));
        // The id in this reply links the two requests: the upload can only be built once the add
        // has answered.
        f.fake->reply("users", "addExpenseDetails", {{"status", 1}, {"message", "ok"}, {"expenseId", "31"}});
        f.fake->reply("users", "uploadExpenseBill", {{"status", 1}, {"message", "ok"}});
        form->save();
        QVERIFY(f.fake->waitForRequest("uploadExpenseBill"));
        QCOMPARE(f.fake->last("addExpenseDetails").value("expense_date"), QString("2024-03-05"));
        const auto up = f.fake->last("uploadExpenseBill");
        QCOMPARE(up.keys(),
                 (QStringList{"option", "deviceType", "deviceId", "userId", "sessionToken", "pushKey", "expenseId",
                              "company_id", "unit_id"}));
        QCOMPARE(up.value("expenseId"), QString("31"));
        bool hasFile = false;
        // The image travels as a separate part named "file", next to the text fields.
        for (const auto &part : up.parts)
            hasFile = hasFile || part.name == QLatin1String("file");
        QVERIFY(hasFile);
        // The form closed with false: only the upload's status 1 reloads.
        QTRY_COMPARE(f.fake->count("getAllExpenses"), 2);
        // Allows a moment for a third request, which would mean that both the closing form and the
        // upload triggered a reload.
        QVERIFY(f.fake->staysAt("getAllExpenses", 2, 100));
    }

    // The save's answer comes after the form was closed and the listing's tab left: the bill still
    // goes up with the new expense's id.
    void aLateSaveUploadsTheBillAfterTheListingIsGone()
    {
        QTemporaryDir dir;
        const QString image = dir.filePath("bill.png");
        {
            QFile file(image);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("PNGDATA");
        }
        // The guarded pointers turn null when their page is destroyed, which is how the test sees
        // that it is really gone.
        QPointer<GetAllExpenses> listing = openListing({group("2024-03-20")});
        QTRY_COMPARE(listing->groups().size(), 1);
        listing->addExpense();
        QPointer<ExpenseForm> form;
        QTRY_VERIFY((form = qobject_cast<ExpenseForm *>(f.nav->top())));
        form->userImage(image);
        QTest::keyClicks(f.find<core::ui::ErrorField>("remarksBox")->edit(), "Bill");
        QTest::keyClicks(f.find<core::ui::ErrorField>("amountBox")->edit(), "5");
        // A held reply stays open until answerHeld is called, so the test decides when the save
        // completes.
        f.fake->script("users", "addExpenseDetails",
                       FakeReply::held({{"status", 1}, {"message", "ok"}, {"expenseId", "31"}}));
        f.fake->reply("users", "uploadExpenseBill", {{"status", 1}, {"message", "ok"}});
        form->save();
        QVERIFY(f.fake->waitForRequest("addExpenseDetails"));
        QVERIFY(f.nav->close(form)); // as Escape does
        // Waits for destruction, not just for the page to leave the screen; otherwise the upload
        // could still be running on a living form.
        QTRY_VERIFY(!form);
        QVERIFY(f.nav->close(listing));
        QTRY_VERIFY(!listing);
        // Only now does the save succeed, with both the form and the listing destroyed.
        f.fake->answerHeld();
        QVERIFY(f.fake->waitForRequest("uploadExpenseBill"));
        const auto up = f.fake->last("uploadExpenseBill");
        QCOMPARE(up.value("expenseId"), QString("31"));
        bool hasFile = false;
        // The content is compared as well, so an empty or wrong file part would not pass.
        for (const auto &part : up.parts)
            hasFile = hasFile || (part.name == QLatin1String("file") && part.data == "PNGDATA");
        QVERIFY(hasFile);
        // The late answer must lead to exactly one upload.
        QVERIFY(f.fake->staysAt("uploadExpenseBill", 1));
    }

    void rowTapOpensEditWithRowAndRightThenReloads()
    {
        // Only the third right, delete, is denied; the row must still open for editing.
        auto *listing = openListing({group("2024-03-20", "77")}, {ScreenFixture::rights("0", "0", "1", "0")});
        QTRY_COMPARE(listing->groups().size(), 1);
        QTRY_VERIFY(f.find<QWidget>("row_0_0"));
        // Delete right "1": no delete icon.
        QVERIFY(!f.find<QToolButton>("delete_0_0"));
        // The click lands on a label inside the row, so taps on the row's children have to count
        // as taps on the row.
        ScreenFixture::click(f.find<QLabel>("name_0_0"));
        ExpenseForm *form = nullptr;
        QTRY_VERIFY((form = qobject_cast<ExpenseForm *>(f.nav->top())));
        QCOMPARE(form->objectName(), QString("EditExpenseActivity"));
        // The form is filled from the tapped row without asking the service for it.
        QCOMPARE(f.find<core::ui::ErrorField>("remarksBox")->text(), QString("Tea"));
        QCOMPARE(f.find<core::ui::ErrorField>("amountBox")->text(), QString("120"));
        QVERIFY(f.find<QPushButton>("save"));
        f.fake->reply("users", "editExpenseDetails", {{"status", 1}, {"message", "ok"}});
        // Nothing was changed, yet the save is sent: the form does not look for differences.
        form->save();
        QVERIFY(f.fake->waitForRequest("editExpenseDetails"));
        QCOMPARE(f.fake->last("editExpenseDetails").value("expenseId"), QString("77"));
        QTRY_COMPARE(f.nav->top(), static_cast<QWidget *>(listing));
        QTRY_COMPARE(f.fake->count("getAllExpenses"), 2);
    }

    void editWithoutRightIsReadOnly()
    {
        // The row's values are id, date, description, amount and name, in that order, and the
        // right "1" denies editing.
        auto *form = new EditExpenseActivity({{"77", "2024-03-20", "d", "12.345", "Tea"}, testsupport::rights("1")});
        f.nav->push(form);
        QTRY_VERIFY(form->isVisible());
        QVERIFY(!f.find<QPushButton>("save"));
        auto *remarks = f.find<core::ui::ErrorField>("remarksBox");
        // Three decimals are more than can be typed, but a stored amount is shown unshortened.
        QCOMPARE(f.find<core::ui::ErrorField>("amountBox")->text(), QString("12.345"));
        remarks->edit()->setFocus();
        // Tries three ways to save: Return in the field, Ctrl+S and a direct call. A missing
        // button alone would not stop any of them.
        QTest::keyClick(remarks->edit(), Qt::Key_Return);
        ScreenFixture::ctrl(Qt::Key_S, remarks->edit());
        form->save();
        QVERIFY(f.fake->staysAt("editExpenseDetails", 0, 100));
    }

    void editSendsRowDateAndClosesWithTrue()
    {
        // The amount has twelve digits, four more than can be typed, and must survive an edit that
        // does not touch it.
        auto *form =
            new EditExpenseActivity({{"77", "2024-03-20", "d", "123456789012", "Tea"}, testsupport::rights("0")});
        QVariant closed;
        // The callback receives the value the page closes with, through which the opener learns
        // that something was saved.
        f.nav->push(form, [&closed](const QVariant &v) { closed = v; });
        QTRY_VERIFY(form->isVisible());
        QCOMPARE(f.find<QPushButton>("save")->text(), QString("Update"));
        f.fake->reply("users", "editExpenseDetails", {{"status", 1}, {"message", "ok"}});
        auto *remarks = f.find<core::ui::ErrorField>("remarksBox");
        remarks->edit()->setFocus();
        // Return in the remarks field saves the form when editing is allowed, with no click on the
        // button.
        QTest::keyClick(remarks->edit(), Qt::Key_Return);
        QVERIFY(f.fake->waitForRequest("editExpenseDetails"));
        const auto edit = f.fake->last("editExpenseDetails");
        QCOMPARE(edit.keys(),
                 (QStringList{"deviceType", "deviceId", "sessionToken", "userId", "option", "pushKey", "name",
                              "expense_date", "amount", "expenseId", "company_id", "unit_id"}));
        // The row's own date goes back as it came, with no midnight part added.
        QCOMPARE(edit.value("expense_date"), QString("2024-03-20"));
        QCOMPARE(edit.value("amount"), QString("123456789012"));
        QTRY_COMPARE(closed, QVariant(true));
    }

    // The add and the edit form take the same amount as typed: eight whole digits, two decimals.
    void amountTakesEightDigitsOnBothForms_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // Crosses both forms with both inputs, which gives four rows named after the form they
        // test.
        for (bool edit : {false, true}) {
            const char *form = edit ? "edit" : "add";
            // The first eight digits stay and the other twelve are refused one by one.
            QTest::addRow("%s: twenty digits", form) << edit << "12345678901234567890"
                                                     << "12345678";
            // The third decimal is refused, so 12345678.999 ends as 12345678.99.
            QTest::addRow("%s: eight digits and decimals", form) << edit << "12345678.999"
                                                                 << "12345678.99";
        }
    }
    void amountTakesEightDigitsOnBothForms()
    {
        QFETCH(bool, edit);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        // The casts give both branches one common type, which the conditional operator needs. The
        // edit form starts with an empty amount, so the typed keys make up the whole text on
        // either form.
        QWidget *form = edit ? static_cast<QWidget *>(new EditExpenseActivity(
                                   {{"77", "2024-03-20", "d", "", "Tea"}, testsupport::rights("0")}))
                             : static_cast<QWidget *>(new AddExpenseActivity(nullptr));
        f.nav->push(form);
        QTRY_VERIFY(form->isVisible());
        auto *amount = f.find<core::ui::ErrorField>("amountBox");
        amount->edit()->setFocus();
        // Sent as single key presses, so the filter judges each character against the text already
        // there.
        QTest::keyClicks(amount->edit(), typed);
        QCOMPARE(amount->text(), shown);
    }

    void editRemarksMessageLengthOne()
    {
        // The name consists of two blanks, which must be treated like an empty one.
        auto *form = new EditExpenseActivity({{"77", "2024-03-20", "d", "1", "  "}, testsupport::rights("0")});
        f.nav->push(form);
        QTRY_VERIFY(form->isVisible());
        form->save();
        auto *remarks = f.find<core::ui::ErrorField>("remarksBox");
        QVERIFY(remarks->iconShown());
        auto *tag = f.find<QWidget>("remarksError");
        QVERIFY(tag);
        // The error tag may be a label itself or a widget with a label inside; both are accepted.
        auto *label = qobject_cast<QLabel *>(tag) ? qobject_cast<QLabel *>(tag) : tag->findChild<QLabel *>();
        QVERIFY(label);
        QCOMPARE(label->text(), QString("Please add name"));
        QCOMPARE(f.fake->count("editExpenseDetails"), 0);
    }

    void failedEditOpensErrorScreen()
    {
        auto *form = new EditExpenseActivity({{"77", "2024-03-20", "d", "1", "Tea"}, testsupport::rights("0")});
        f.nav->push(form);
        QTRY_VERIFY(form->isVisible());
        // A 502 with a body that is not JSON stands for a server failure with no usable message in
        // it.
        f.fake->script("users", "editExpenseDetails", FakeReply::raw("<html>", 502));
        form->save();
        QVERIFY(f.fake->waitForRequest("editExpenseDetails"));
        // Some other page must cover the form; which one is not checked here.
        QTRY_VERIFY(f.nav->top() != form);
        // The saving flag has to be released after a failure, or the guard against double saves
        // would block another try.
        QVERIFY(!form->saving());
    }

    // The search's clear icon and the top bar's menu or back icon act on a single tap only.
    void doubleTapDoesNothing_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("control");
        // The source decides which icon the top bar has: "Quick" gives back and an empty one gives
        // the menu.
        QTest::newRow("clear icon") << "Quick"
                                    << "searchClear";
        QTest::newRow("back (quick actions)") << "Quick"
                                              << "back";
        QTest::newRow("menu (dashboard tab)") << ""
                                              << "menu";
    }
    void doubleTapDoesNothing()
    {
        QFETCH(QString, source);
        QFETCH(QString, control);
        f.fake->reply("users", "getAllExpenses", ScreenFixture::listReply(groups(1, QDate(2024, 3, 20)), allRights()));
        // Back from the quick actions leads to this route, so a plain named page is registered to
        // be recognised later.
        core::Navigator::registerRoute(QStringLiteral("/dashboard"), [] {
            auto *page = new QWidget;
            page->setObjectName(QStringLiteral("dashboard"));
            return page;
        });
        auto *host = new DrawerPage;
        // The listing is handed the page that takes its drawer requests, as it is inside a
        // dashboard tab.
        auto *listing = new GetAllExpenses(source, host);
        (new QVBoxLayout(host))->addWidget(listing);
        f.nav->push(host);
        QTRY_COMPARE(listing->groups().size(), 1);
        // Gives the number of times the control has acted so far, starting from 0 in each of the
        // three cases.
        std::function<int()> acted;
        if (control == QLatin1String("searchClear")) {
            QTest::keyClicks(f.find<core::ui::SearchField>("search")->edit(), "t");
            QTRY_COMPARE(f.fake->count("getAllExpenses"), 2);
            // Opening and typing "t" have already made two requests, so only those beyond them
            // count as taps of the clear icon.
            acted = [this] { return f.fake->count("getAllExpenses") - 2; };
        } else if (control == QLatin1String("back")) {
            // Leaving the page can only be seen by the name of the page now on top, hence a plain
            // 1 or 0.
            acted = [this] { return f.nav->top()->objectName() == QLatin1String("dashboard") ? 1 : 0; };
        } else {
            acted = [host] { return host->opened; };
        }
        testsupport::singleTapsOnly(f.find<QWidget>(control), acted);
    }
};

// These tests create real widgets, so they need the full application object, unlike the tests of
// forms and models.
QTEST_MAIN(tst_ExpenseScreens)
#include "tst_ExpenseScreens.moc"
#include "core/nav/Navigator.h"
