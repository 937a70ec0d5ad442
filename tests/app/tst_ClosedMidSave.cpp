/*
 * Drives real forms through a fake network and checks what happens when a save is cut short: by
 * Escape while the request is held, by Escape before a single tap has become a request, or by a
 * time-out. Each case is a Form record whose functions set up the fake replies, put the screen on
 * the fixture's navigation stack and fill it in. The test functions then press the named save
 * button and watch the stack, the shared loader, the request count and the reload signal. The data
 * functions pass only an index, and the list of records is built again inside each test. Replies
 * that a screen needs while it opens have to be registered before it is pushed; the reply to the
 * save is set after that and before the click.
 */
#include "support/ScreenFixture.h"
#include "help/FakeStreamPlayer.h"

#include "bookMasters/NameDialog.h"
#include "books/BookModels.h"
#include "books/CashInActivity.h"
#include "books/CreateBookDialog.h"
#include "core/api/ListReload.h"
#include "core/api/Road.h"
#include "core/keyboard/BackKeyHandler.h"
#include "core/ui/fields/ErrorField.h"
#include "core/ui/pages/LoaderOverlay.h"
#include "core/ui/dialogs/ShowInformation.h"
#include "support/SingleTapCheck.h"
#include "expenses/ExpenseForm.h"
#include "expenses/GetAllExpenses.h"
#include "help/HelpScreens.h"
#include "items/AddItemDialog.h"
#include "items/AddMachineDialog.h"
#include "items/AddShortageDialog.h"
#include "jobCards/AddMasterDialog.h"
#include "labour/SaveLabourPaymentActivity.h"
#include "masters/UpdateCodes.h"
#include "users/CreateRolesDialog.h"
#include "users/RolesPermissionScreen.h"
#include "yarnStock/YarnStockForm.h"
#include "yarnStock/YarnStockModels.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <functional>

using testsupport::FakeReply;

namespace {

// The page under the form: one button that counts the clicks that reach it.
class BelowPage : public QWidget
{
public:
    BelowPage()
    {
        // The class has no Q_OBJECT macro, so the tests recognise this page with dynamic_cast;
        // qobject_cast would not compile for it.
        setObjectName(QStringLiteral("Below"));
        auto *column = new QVBoxLayout(this);
        button = new QPushButton(QStringLiteral("Below"), this);
        button->setObjectName(QStringLiteral("belowButton"));
        // Centred and at least 300 by 200, the button lies under the middle of the page, which is
        // where closedWhileSaving sends its click.
        button->setMinimumSize(300, 200);
        column->addWidget(button, 0, Qt::AlignCenter);
        QObject::connect(button, &QPushButton::clicked, this, [this] { ++clicks; });
    }
    QPushButton *button = nullptr;
    // A fresh page starts at 0 for each row, so one click that gets through must leave exactly 1.
    int clicks = 0;
};

void type(QLineEdit *e, const QString &text)
{
    // On a null field this leaves only type(), not the caller: the failure is recorded, and the
    // open function that called it runs on.
    QVERIFY(e);
    // Selecting first makes the typed text replace what the field holds instead of being added to
    // it.
    e->selectAll();
    QTest::keyClicks(e, text);
}

// One form with a save: how it opens over the page below, and the save it sends. `below` opens
// the page under it when that is not the plain page; `late` checks what the late answer must
// still bring about. `save`: whether the request records an entry (a vote records none, so its
// late answer lets no list know).
struct Form
{
    // Serves as the data row's name, so it has to be unique enough to pick one case on the command
    // line.
    const char *name;
    // Handed to the fixture's start() before any screen is made.
    const char *khata;
    // Returns the opened screen, which must then be on top of the stack, or nullptr when it could
    // not be opened; the tests fail on nullptr.
    std::function<QWidget *(ScreenFixture &)> open;
    // Object name of the button to press, looked up only after `open` has returned.
    QString saveButton;
    // Request name under "users". The same string is used to set the fake's reply, to wait for the
    // request and to count how often it went out, so a wrong name makes the wait fail.
    QString option;
    // Body of the save's reply. The time-out test ignores it and holds a reply that is never
    // released.
    QJsonObject answer;
    std::function<QWidget *(ScreenFixture &)> below;
    std::function<void(ScreenFixture &)> late;
    // Last and true by default, so the entries for real saves can leave it out and only the votes
    // end in an explicit false.
    bool save = true;
};

QList<Form> forms()
{
    // Building the list opens nothing and registers no reply; that work sits in the functions and
    // runs when a test calls them. This is why the data functions can build it just to read names.
    QList<Form> list;
    const QJsonObject saved{{"status", 1}, {"message", "Saved"}};

    // This entry has to stay first, because singleTapSaves() takes it by position with
    // forms().at(0).
    list.append({"items: new item",
                 "3",
                 [](ScreenFixture &f) -> QWidget * {
                     auto *d = new items::AddItemDialog({}, {.moduleId = "7", .perPickExpense = "0.12"});
                     f.nav->push(d);
                     type(f.find<QLineEdit>("itemName"), "Georgette");
                     type(f.find<QLineEdit>("ends"), "4000");
                     type(f.find<QLineEdit>("warpingCharges"), "5");
                     type(f.find<QLineEdit>("prefix"), "GT");
                     type(f.find<QLineEdit>("cut"), "6");
                     type(f.find<QLineEdit>("pick_0"), "60");
                     type(f.find<QLineEdit>("width_0"), "50");
                     // These two calls hand values straight to the dialog instead of typing them.
                     // They match the details of the edit case in singleTapSaves(): shortage 1.05
                     // with 3, and yarn Poly with id 11, rate 250 and denier 75.
                     d->backToDailyCosting("1.05", "3");
                     d->backToSetYarnName({"Poly", "11", "250", "75", "", ""}, 0);
                     return d;
                 },
                 "save",
                 "saveItem",
                 saved,
                 {},
                 {}});

    list.append({"items: new yarn",
                 "1",
                 [](ScreenFixture &f) -> QWidget * {
                     auto *d = new items::AddItemDialog({}, {.kind = items::ItemKind::Yarn, .moduleId = "19"});
                     f.nav->pushPopup(d, {});
                     type(f.find<QLineEdit>("itemName"), "Poly 75");
                     type(f.find<QLineEdit>("denier"), "75");
                     return d;
                 },
                 "save",
                 "saveItem",
                 saved,
                 {},
                 {}});

    list.append({"yarn stock: edit entry",
                 "1",
                 [](ScreenFixture &f) -> QWidget * {
                     const QJsonObject row{{"yarn_stock_id", "55"},
                                           {"user_id", "42"},
                                           {"amount", "120"},
                                           {"entry_type", "2"},
                                           {"datetime", "2024-03-05 14:07:33"},
                                           {"datetimefilter", "2024-03-05 14:07:33"},
                                           {"party_name", "Mehta"},
                                           {"party_id", "8"},
                                           {"quality", "31"},
                                           {"quality_name", "30s Cotton"},
                                           {"lot_number", "71"},
                                           {"lot_number_name", "LOT-14"},
                                           {"rates", "12"}};
                     const auto r = yarnStock::GetAllYarnStocksArrData::fromMap(row);
                     // left(10) cuts "2024-03-05 14:07:33" down to its date, "2024-03-05"; the
                     // full date and time goes in as the next argument. The 0 is the index of the
                     // only row in the list.
                     auto *form = yarnStock::EditYarnStockActivity({r}, 0, r.datetimefilter.left(10), r.datetime, {});
                     f.nav->push(form);
                     return form;
                 },
                 "update",
                 "editYarnStock",
                 saved,
                 {},
                 {}});

    list.append({"books: edit entry",
                 "1",
                 [](ScreenFixture &f) -> QWidget * {
                     // Both replies are registered before the form exists, so requests made while
                     // it opens find an answer. They carry a status and no lists.
                     f.fake->reply("users", "getDefaultPaymentModes", {{"status", 1}});
                     f.fake->reply("users", "getBookRemarkHistory", {{"status", 1}});
                     const QJsonObject row{{"bookId", "901"},
                                           {"user_id", "42"},
                                           {"amount", "1200"},
                                           {"entry_type", "2"},
                                           {"datetimefilter", "2024-03-05"},
                                           {"datetime", "2024-03-05 14:30:15"},
                                           {"party_name", "Mehta Traders"},
                                           {"party_id", "8"},
                                           {"party_type", "2"},
                                           {"remarks", "Cloth"},
                                           {"category_id", "6"},
                                           {"category_name", "Cloth"},
                                           {"payment_mode", "3"},
                                           {"payment_mode_name", "UPI"},
                                           {"tag_id", "4"},
                                           {"unit_id", "11"},
                                           {"unit_name", "Rs"}};
                     auto *form = books::EditBookingEntryActivity({books::GetBookingDataArrData::fromMap(row)}, 0,
                                                                  books::timeText(row["datetime"].toString()), "7", {});
                     f.nav->push(form);
                     // QTRY_VERIFY leaves its function with a bare return, which a function
                     // returning QWidget * cannot contain, so it runs in a small void lambda
                     // called on the spot. A failure ends only that lambda but still marks the
                     // test as failed. The wait itself lets the loader of the opening requests
                     // come down, so that later loader checks concern the save alone.
                     [] { QTRY_VERIFY_WITH_TIMEOUT(!core::ui::LoaderController::instance().isLoading(), 5000); }();
                     return form;
                 },
                 "save",
                 "editBookEntry",
                 saved,
                 {},
                 {}});

    list.append({"labour: edit payment",
                 "1",
                 [](ScreenFixture &f) -> QWidget * {
                     // Exactly one payment type is returned, and the wait below compares the
                     // form's count with that 1.
                     f.fake->reply("users", "getLabourPaymentTypes",
                                   {{"status", 1}, {"arrData", QJsonArray{QJsonObject{{"payment_type_id", "2"}}}}});
                     labour::PaymentFormValues v;
                     v.labourId = "31";
                     v.unitId = "9";
                     v.paymentDate = "2024-03-05 10:20:30";
                     v.mode = "edit";
                     v.paymentId = "77";
                     v.amount = "1200";
                     v.labourName = "Ramesh";
                     v.limitAmount = "99999999999";
                     auto *form = new labour::SaveLabourPaymentActivity(v);
                     f.nav->pushPopup(form, {});
                     // This shows only that the request went out. The form can still be without
                     // its payment types at that moment, so the next line waits for the count as
                     // well.
                     [&] { QVERIFY(f.fake->waitForRequest("getLabourPaymentTypes")); }();
                     [&] { QTRY_COMPARE_WITH_TIMEOUT(form->paymentTypeCount(), 1, 5000); }(); // the reply is applied
                     return form;
                 },
                 "save",
                 "updateLaborPayment",
                 saved,
                 {},
                 {}});

    // The small masters: one name each.
    list.append({"items: edit machine",
                 "1",
                 [](ScreenFixture &f) -> QWidget * {
                     // The edit cases from here on type nothing: the dialog gets its values
                     // through the constructor, and its save button has to become enabled with
                     // them unchanged.
                     auto *d = new items::AddMachineDialog({}, {"12", "L 12 WEST1", items::MachineDialogMode::Edit});
                     f.nav->pushPopup(d, {});
                     return d;
                 },
                 "save",
                 "editMachine",
                 saved,
                 {},
                 {}});
    list.append({"items: edit shortage",
                 "1",
                 [](ScreenFixture &f) -> QWidget * {
                     auto *d = new items::AddShortageDialog({}, {"3", "1.05"});
                     f.nav->pushPopup(d, {});
                     return d;
                 },
                 "save",
                 "editShortage",
                 saved,
                 {},
                 {}});
    list.append({"users: edit role",
                 "1",
                 [](ScreenFixture &f) -> QWidget * {
                     auto *d = new users::CreateRolesDialog({"3", "Supervisor"});
                     f.nav->pushPopup(d, {});
                     return d;
                 },
                 "save",
                 "updateRole",
                 saved,
                 {},
                 {}});
    list.append({"masters: edit code series",
                 "1",
                 [](ScreenFixture &f) -> QWidget * {
                     auto *d = new masters::UpdateCodes({"8", "000123", "INV-", "-24", "4", {}}, true);
                     f.nav->push(d);
                     return d;
                 },
                 "update",
                 "updateCodeSeries",
                 saved,
                 {},
                 {}});
    list.append({"job cards: edit colour",
                 "1",
                 [](ScreenFixture &f) -> QWidget * {
                     auto *d = new jobCards::AddColourDialog({}, "4", "Peacock Blue", "Edit");
                     f.nav->push(d);
                     return d;
                 },
                 "save",
                 "editColoursMaster",
                 saved,
                 {},
                 {}});
    list.append({"books: update book name",
                 "1",
                 [](ScreenFixture &f) -> QWidget * {
                     auto *d = new books::CreateBookDialog({}, "edit", "7", "Surat Cash Book", "2", "1");
                     // The helper receives the navigation stack and puts the dialog on it, so
                     // there is no push here.
                     books::openCreateBookDialog(f.nav, d);
                     return d;
                 },
                 "save",
                 "updateBookMaster",
                 saved,
                 {},
                 {}});
    list.append({"book masters: edit serial number",
                 "1",
                 [](ScreenFixture &f) -> QWidget * {
                     auto *d = bookMasters::AddSerialNumberDialog({}, {"3", "1234"});
                     f.nav->pushPopup(d, {});
                     return d;
                 },
                 "save",
                 "editSerialNumber",
                 saved,
                 {},
                 {}});

    // The bill goes up with the saved entry's id, although the form is gone.
    list.append({"expenses: new expense with a bill", "1",
                 [](ScreenFixture &f) -> QWidget * {
                     // Relies on this entry's `below` function having pushed the listing already.
                     // With any other screen on top the cast gives nullptr, and the test stops at
                     // its check of the opened form.
                     auto *listing = qobject_cast<expenses::GetAllExpenses *>(f.nav->top());
                     if (!listing)
                         return nullptr;
                     listing->addExpense();
                     expenses::ExpenseForm *form = nullptr;
                     // Each retry assigns `form` again, so it holds the expense form once the wait
                     // succeeds and stays nullptr if the wait runs out. The inner parentheses mark
                     // the assignment inside the condition as intended.
                     [&] { QTRY_VERIFY((form = qobject_cast<expenses::ExpenseForm *>(f.nav->top()))); }();
                     if (!form)
                         return nullptr;
                     // Static, because the file has to outlive this function: the upload starts
                     // only after the save's answer, when the form is already closed. A local
                     // directory would be deleted with the image on return. Later runs write over
                     // the same bill.png.
                     static QTemporaryDir dir;
                     const QString image = dir.filePath("bill.png");
                     QFile file(image);
                     if (file.open(QIODevice::WriteOnly))
                         file.write("PNGDATA");
                     file.close();
                     form->userImage(image);
                     QTest::keyClicks(f.find<core::ui::ErrorField>("remarksBox")->edit(), "Bill");
                     QTest::keyClicks(f.find<core::ui::ErrorField>("amountBox")->edit(), "5");
                     return form;
                 },
                 "save", "addExpenseDetails", QJsonObject{{"status", 1}, {"message", "ok"}, {"expenseId", "31"}},
                 [](ScreenFixture &f) -> QWidget * {
                     // Both replies have to be in place before the listing is pushed, since it
                     // asks for getAllExpenses by itself. The upload reply is used only after the
                     // late answer to the save.
                     f.fake->reply("users", "getAllExpenses",
                                   {{"status", 1},
                                    {"arrData", QJsonArray{}},
                                    {"arrPermissions", QJsonArray{ScreenFixture::rights("0", "0", "0", "0")}}});
                     f.fake->reply("users", "uploadExpenseBill", {{"status", 1}, {"message", "ok"}});
                     auto *listing = new expenses::GetAllExpenses;
                     f.nav->push(listing);
                     [&] { QVERIFY(f.fake->waitForRequest("getAllExpenses")); }();
                     // The loader has to be down before addExpense() is called on the listing, or
                     // the two screens' loading could not be told apart.
                     [] { QTRY_VERIFY_WITH_TIMEOUT(!core::ui::LoaderController::instance().isLoading(), 5000); }();
                     return listing;
                 },
                 [](ScreenFixture &f) {
                     QVERIFY(f.fake->waitForRequest("uploadExpenseBill"));
                     // The id can only come from the save's late answer: expenseId "31" there has
                     // to appear again as the upload's expenseId field.
                     const auto up = f.fake->last("uploadExpenseBill");
                     QCOMPARE(up.value("expenseId"), QStringLiteral("31"));
                     bool hasFile = false;
                     // The multipart body is searched for a part called "file", so an upload that
                     // carries the id but no image fails too.
                     for (const auto &part : up.parts)
                         hasFile = hasFile || part.name == QLatin1String("file");
                     QVERIFY(hasFile);
                 }});
    // The votes of a help answer: the road's loader, the button's own state apart.
    for (const bool like : {true, false}) {
        // The two votes differ in name, button and request. Both open the same page with "liked"
        // at "0", and the open function does not need to capture `like`.
        list.append({like ? "help: like" : "help: unlike",
                     "1",
                     [](ScreenFixture &f) -> QWidget * {
                         testsupport::FakeStreamPlayer::install();
                         f.fake->reply(
                             "users", "getHelpAndSupportsDetails",
                             {{"status", 1},
                              {"liked", "0"},
                              {"serverUrl", "https://media.example/"},
                              {"arrData",
                               QJsonArray{QJsonObject{
                                   {"supportId", "10"}, {"video_url", "v/a.mp4"}, {"description", "Open the menu"}}}}});
                         auto *page = new help::FAQDetailsActivity("How to add a unit", "10");
                         f.nav->push(page);
                         // The vote button appears only once the details reply has been applied,
                         // so this waits for the answer's content and not just for the page.
                         [&] { QTRY_VERIFY(f.find<QWidget>("like0")); }();
                         [] { QTRY_VERIFY_WITH_TIMEOUT(!core::ui::LoaderController::instance().isLoading(), 5000); }();
                         return page;
                     },
                     like ? "like0" : "unlike0",
                     like ? "likeSupportDetails" : "unlikeSupportDetails",
                     saved,
                     {},
                     {},
                     false});
    }
    return list;
}

// The saves that take single taps only, each opened over the plain page below.
QList<Form> singleTapSaves()
{
    QList<Form> list;
    const QJsonObject saved{{"status", 1}, {"message", "Saved"}};
    // Taken from the other list so that both tests open the new item in the same way.
    list.append(forms().at(0)); // items: new item
    list.append({"items: edit item",
                 "3",
                 [](ScreenFixture &f) -> QWidget * {
                     // Given itemId "70", the dialog loads its fields from this reply, so it has
                     // to be registered before the dialog is created.
                     f.fake->reply("users", "getItemDetails",
                                   QJsonObject{{"status", 1},
                                               {"arrData",
                                                QJsonArray{QJsonObject{{"itemId", "70"},
                                                                       {"item_name", "Georgette"},
                                                                       {"ends", "4000"},
                                                                       {"shortageName", "1.05"},
                                                                       {"shortage", "3"},
                                                                       {"yarn_name", "Poly"},
                                                                       {"denier", "75"},
                                                                       {"yarn_id", "11"},
                                                                       {"rate", "250"},
                                                                       {"warping_charges", "5"},
                                                                       {"item_prefix", "GT"}}}},
                                               {"arrDataSet",
                                                QJsonArray{QJsonObject{{"item_weft_data_id", "501"},
                                                                       {"yarn_id", "21"},
                                                                       {"pick", "60"},
                                                                       {"denier", "150"},
                                                                       {"width", "50"},
                                                                       {"shortage", "3"},
                                                                       {"rate", "180"},
                                                                       {"feeder", "1"},
                                                                       {"yarn_name", "Viscose"}}}}});
                     auto *d =
                         new items::AddItemDialog({}, {.moduleId = "7", .itemId = "70", .perPickExpense = "0.12"});
                     f.nav->push(d);
                     [&] { QVERIFY(f.fake->waitForRequest("getItemDetails")); }();
                     // Waits until the reply has filled the fields. Typing earlier would mix the
                     // test's input with values still on their way.
                     [&] { QTRY_COMPARE(f.find<QLineEdit>("ends")->text(), QStringLiteral("4000")); }();
                     type(f.find<QLineEdit>("cut"), "2"); // the one figure the details do not bring
                     [] { QTRY_VERIFY_WITH_TIMEOUT(!core::ui::LoaderController::instance().isLoading(), 5000); }();
                     return d;
                 },
                 "save",
                 "editItem",
                 saved,
                 {},
                 {}});
    list.append({"users: role permissions",
                 "1",
                 [](ScreenFixture &f) -> QWidget * {
                     const QJsonObject rights{{"add_permission", "0"},
                                              {"edit_permission", "1"},
                                              {"delete_permission", "1"},
                                              {"view_permission", "0"}};
                     f.fake->reply(
                         "users", "getAllModulesWithPermissions",
                         {{"status", 1},
                          {"arrData",
                           QJsonArray{QJsonObject{
                               {"module_id", "7"}, {"module_name", "Books"}, {"permissions", QJsonArray{rights}}}}}});
                     auto *s = new users::RolesPermissionScreen("3", "Manager");
                     f.nav->push(s);
                     // The wait below runs the event loop, in which the screen could be deleted.
                     // The guarded pointer then turns null and the condition fails, where a raw
                     // pointer would dangle.
                     QPointer<users::RolesPermissionScreen> screen(s);
                     [&] { QTRY_VERIFY(screen && screen->table().loaded()); }();
                     [] { QTRY_VERIFY_WITH_TIMEOUT(!core::ui::LoaderController::instance().isLoading(), 5000); }();
                     return s;
                 },
                 "submit",
                 "updateRolesPermissions",
                 saved,
                 {},
                 {}});
    return list;
}

} // namespace

// Every form with a save, and the help answer with its votes, closed while its request is on its
// way: the loader comes down with it, the page below takes a click at once, and the late answer
// of a save still lets the lists know (and a bill handed over still goes up).
class tst_ClosedMidSave : public QObject
{
    Q_OBJECT
    ScreenFixture f;

private Q_SLOTS:
    void cleanup()
    {
        // QTest calls cleanup() after every data row, failed ones included, so a row that stops
        // halfway does not leave its fixture running for the next. The player is uninstalled even
        // for rows that never installed it.
        f.stop();
        testsupport::FakeStreamPlayer::uninstall();
    }

    void closedWhileSaving_data()
    {
        QTest::addColumn<int>("index");
        const QList<Form> all = forms();
        // The row's value is a position in forms(), and the test builds that list afresh, so the
        // order must come out the same on every call.
        for (int i = 0; i < all.size(); ++i)
            QTest::newRow(all.at(i).name) << i;
    }
    void closedWhileSaving()
    {
        QFETCH(int, index);
        // Has to be a copy: at() returns a reference into a temporary list that is gone at the end
        // of this statement.
        const Form form = forms().at(index);
        QVERIFY(f.start(QString::fromLatin1(form.khata)));
        // The window's loader, as the main window has it.
        auto *overlay = new core::ui::LoaderOverlay(f.window.get());
        overlay->followSharedLoader();
        overlay->setGeometry(f.window->rect());

        QWidget *below = nullptr;
        // A `below` function pushes its own page, whereas the plain page is pushed here; pushing
        // in both places would put it on the stack twice.
        if (form.below) {
            below = form.below(f);
        } else {
            below = new BelowPage;
            f.nav->push(below);
        }
        QVERIFY(below);
        QWidget *opened = form.open(f);
        QVERIFY(opened);
        // Turns null when the form is destroyed, which lets the test tell a deleted form from one
        // that is merely off the stack.
        QPointer<QWidget> screen(opened);
        // Scripted before the click, so the request is received but stays unanswered until
        // answerHeld().
        f.fake->script("users", form.option, FakeReply::held(form.answer));
        // Created after the form has opened, so reload signals sent during set-up are not counted.
        QSignalSpy reloads(&core::ListReload::instance(), &core::ListReload::requested);

        auto *save = f.find<QAbstractButton>(form.saveButton);
        QVERIFY2(save, qPrintable(form.saveButton));
        QTRY_VERIFY(save->isEnabled());
        ScreenFixture::click(save);
        // Escape may come only once the request has really left. For a save that waits for a
        // second tap this also covers that delay; closing during the delay is the next test's
        // case.
        QVERIFY(f.fake->waitForRequest(form.option));

        // Escape, as the keyboard layer takes it.
        QVERIFY(core::BackKeyHandler::popRoute(f.nav));
        // The checks retry because closing and deleting may need the event loop to run.
        QTRY_COMPARE(f.nav->top(), below);
        QTRY_VERIFY(!screen);
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        QTRY_VERIFY(!overlay->isVisible());

        // A click in the middle of the window reaches the page below, not an overlay.
        const QPoint middle = f.window->rect().center();
        // childAt() gives the innermost visible child at that point, or null, which the message
        // below reports as "nothing". With the plain page it should be the button.
        QWidget *hit = f.window->childAt(middle);
        QVERIFY2(hit && (hit == below || below->isAncestorOf(hit)), hit ? qPrintable(hit->objectName()) : "nothing");
        // In the expense case the page below is the listing, which counts no clicks; there the
        // check of what lies under the point has to do.
        if (auto *page = dynamic_cast<BelowPage *>(below)) {
            // The click goes to the widget that was found, with the window's middle translated
            // into that widget's own coordinates.
            QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(f.window.get(), middle));
            QCOMPARE(page->clicks, 1);
        }

        // The late status 1: the lists load again, nothing opens over the page, the loader stays down.
        f.fake->answerHeld();
        if (form.save) {
            // At least one, since a single save may ask for more than one reload.
            QTRY_VERIFY(reloads.count() >= 1);
        } else {
            // A reload would follow the late answer; nothing shows that none came but a short pause.
            QTest::qWait(50);
            QCOMPARE(reloads.count(), 0);
        }
        if (form.late)
            form.late(f);
        QCOMPARE(f.nav->top(), below);
        QVERIFY(!qobject_cast<core::ui::ShowInformation *>(f.nav->top()));
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
    }

    // A Save that takes single taps, pressed once and at once followed by Escape, while it still
    // waits out the double-tap time: the save goes out before the form closes, once.
    void escapeRightAfterSaveStillSaves_data()
    {
        QTest::addColumn<int>("index");
        const QList<Form> all = singleTapSaves();
        for (int i = 0; i < all.size(); ++i)
            QTest::newRow(all.at(i).name) << i;
    }
    void escapeRightAfterSaveStillSaves()
    {
        QFETCH(int, index);
        const Form form = singleTapSaves().at(index);
        QVERIFY(f.start(QString::fromLatin1(form.khata)));
        // `form.below` is not consulted here: the three entries of singleTapSaves() leave it
        // empty.
        auto *below = new BelowPage;
        f.nav->push(below);
        QPointer<QWidget> screen(form.open(f));
        QVERIFY(screen);
        QCOMPARE(f.nav->top(), screen.data());
        // Answered at once rather than held, because this test is about whether the request goes
        // out at all and how often.
        f.fake->reply("users", form.option, form.answer);

        auto *save = f.find<QAbstractButton>(form.saveButton);
        QVERIFY2(save, qPrintable(form.saveButton));
        QTRY_VERIFY(save->isEnabled());
        ScreenFixture::click(save);
        // Checked straight after the click, with no wait between. If the request were already out,
        // Escape would no longer meet a waiting tap and the rest would prove nothing.
        QCOMPARE(f.fake->count(form.option), 0); // the tap still waits
        QVERIFY(core::BackKeyHandler::popRoute(f.nav));

        QVERIFY(f.fake->waitForRequest(form.option));
        QTRY_COMPARE(f.nav->top(), below);
        QTRY_VERIFY(!screen);
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        // The count is compared only after the double-tap time is over: a tap timer left running
        // would send a second request by then and make it 2.
        testsupport::waitPastDoubleTap();
        QCOMPARE(f.fake->count(form.option), 1);
        QCOMPARE(f.nav->top(), below);
    }

    // The same forms, left open while their save gets no answer in time: the message that the
    // entry may have been saved stands alone over the form, with no error screen to dismiss.
    void timedOutSaveShowsOnlyTheMessage_data()
    {
        QTest::addColumn<int>("index");
        const QList<Form> all = forms();
        for (int i = 0; i < all.size(); ++i) {
            // Votes are left out, since the message tested here is about saves. The row keeps its
            // index in the full list, so skipping entries does not shift the others.
            if (all.at(i).save)
                QTest::newRow(all.at(i).name) << i;
        }
    }
    void timedOutSaveShowsOnlyTheMessage()
    {
        QFETCH(int, index);
        const Form form = forms().at(index);
        QVERIFY(f.start(QString::fromLatin1(form.khata)));
        // A named local, so it lasts to the end of the test. An unnamed temporary would be
        // destroyed at once, before the save is sent.
        const testsupport::ShortRequestTimeout shortTimeOut; // the save gets no answer in time
        QWidget *below = form.below ? form.below(f) : new BelowPage;
        if (!form.below)
            f.nav->push(below);
        QVERIFY(below);
        QWidget *opened = form.open(f);
        QVERIFY(opened);
        // Measured with the form open and before the save, so whatever the time-out adds shows as
        // a difference.
        const int depth = f.nav->depth();
        // Held without an answer and never released, so the request can end only by running out of
        // time.
        f.fake->script("users", form.option, FakeReply::held());
        auto *save = f.find<QPushButton>(form.saveButton);
        QVERIFY2(save, qPrintable(form.saveButton));
        QTRY_VERIFY(save->isEnabled());
        ScreenFixture::click(save);
        QVERIFY(f.fake->waitForRequest(form.option));
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<core::ui::ShowInformation *>(f.nav->top()), 5000);
        QCOMPARE(f.nav->top()->findChild<QLabel *>("informationMessage")->text(), core::road::saveInDoubtMessage());
        // An error screen would open over the message now; nothing shows that none did but a pause.
        QTest::qWait(50);
        // Exactly one screen more than before: if the stack was 3 deep with the form, the message
        // makes it 4, and an error screen as well would make it 5.
        QCOMPARE(f.nav->depth(), depth + 1);
        QVERIFY(qobject_cast<core::ui::ShowInformation *>(f.nav->top()));
        // Return closes the message, and the same form has to be on top again, still open with its
        // input.
        QTest::keyClick(f.nav->top(), Qt::Key_Return);
        QTRY_COMPARE(f.nav->top(), opened);
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        // Still one request at the end: neither the time-out nor closing the message may send the
        // save again, since the first may have been recorded.
        QCOMPARE(f.fake->count(form.option), 1);
    }
};

// The test class is declared in this source file and not in a header, so its generated moc code
// has to be included after it.
QTEST_MAIN(tst_ClosedMidSave)
#include "tst_ClosedMidSave.moc"
