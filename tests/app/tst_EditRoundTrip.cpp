/*
 * Runs a table of edit forms through one check: open a form on a stored record, save it untouched,
 * and compare the request that reaches the fake service with that record. editForms() supplies the
 * rows, whose closures script the replies, build the form and press its button. The test method
 * starts the fixture, runs a row's opener and then its save, and hands the recorded request to
 * differences(), which sets it against the row's expected keys and the session. The rows share one
 * fixture, stopped after each of them, so what a form needs has to be set up inside its own
 * opener.
 */
#include "support/ScreenFixture.h"
#include "support/Rights.h"

#include "core/nav/CompanyProfileInterface.h"
#include "account/CompanyProfileMainActivity.h"
#include "beamStock/BeamStockForm.h"
#include "bookMasters/NameDialog.h"
#include "books/BookModels.h"
#include "books/CashInActivity.h"
#include "books/CreateBookDialog.h"
#include "efficiency/EfficiencyForm.h"
#include "expenses/ExpenseForm.h"
#include "formula/EditMultipleCostActivity.h"
#include "formula/GetHomeArrData.h"
#include "formula/UpdateFormulaActivity.h"
#include "items/AddItemDialog.h"
#include "items/AddMachineDialog.h"
#include "items/AddShortageDialog.h"
#include "jobCards/AddMasterDialog.h"
#include "jobWork/AddVendorDialog.h"
#include "jobWork/CreateRefinished.h"
#include "jobWork/JobWorkModels.h"
#include "jobWork/ReceiveBootaCutting.h"
#include "jobWork/SendItemForBootaCuttingActivity.h"
#include "labour/CreateLabourActivity.h"
#include "labour/PaymentHistoryDetailsActivity.h"
#include "labour/SaveLabourPaymentActivity.h"
#include "masters/UpdateCodes.h"
#include "rapier/EditRapierFormulaActivity.h"
#include "sales/SalesAddPartyDialog.h"
#include "sales/SalesModels.h"
#include "users/CreateRolesDialog.h"
#include "users/MemberForm.h"
#include "users/UserModels.h"
#include "warping/BeamRowsTable.h"
#include "warping/AddOrdersActivity.h"
#include "warping/WarpingFormulaForm.h"
#include "warping/WarpingModels.h"
#include "warpingCosting/AddCostingActivity.h"
#include "warpingCosting/WarpingCostingModels.h"
#include "yarnStock/YarnStockDetailActivity.h"
#include "yarnStock/YarnStockForm.h"
#include "yarnStock/YarnStockModels.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <algorithm>
#include <functional>

using testsupport::FakeReply;

namespace {

// Stored values at their longest: amounts of 13 characters, names past the length the field
// lets a user type, dates with their times.
const QString kAmount = QStringLiteral("1234567890.12");
// The same constant goes into the stored row and into the expected request, so a cut at a field's
// length limit shows up as a difference. This remark has 63 characters.
const QString kLongRemark = QStringLiteral("Paid in cash at the Surat market for sixty metres of grey cloth");
// Exactly 50 characters, as is kName50 below. Nothing here measures them, so after a change of
// wording the length has to be counted again.
const QString kFormulaName = QStringLiteral("Cotton 60 Poplin Premium Export Quality Lot A 2024");
const QString kName50 = QStringLiteral("Ramesh Kumar Patel of Udhna Industrial Area Surat7");
// The phrase has 29 characters, so four copies give 116 and left(100) cuts inside the last one, on
// the "t" of "the". Ending on a letter matters: if the text ended on a space, a form that trims
// its input would send 99 characters and fail the comparison.
const QString kText100 = QStringLiteral("Advance for the Diwali week, ").repeated(4).left(100);
// Sixteen copies of a 32-character phrase give 512, cut to 500 after the "th" of "third": again on
// a letter, not on a space that trimming would take away.
const QString kText500 = QStringLiteral("Torn edges on the third bundle, ").repeated(16).left(500);
// A figure the form works out from the stored inputs (a cost chain, a total): any number.
const QString kFigure = QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$");

// The page under the company profile, told of its pictures.
class ProfileOpener : public QWidget, public core::CompanyProfileInterface
{
public:
    // Left empty because the round trip changes no picture. The class exists so that the profile
    // screen can be given an opener that has the interface's type and is also a widget the
    // navigator can push.
    void updateProfileImage(const QString &) override {}
};

// The service's answer to a save. The test registers it under the row's own operation; status 1 is
// also what the loading replies below carry.
QJsonObject ok()
{
    return {{"status", 1}, {"message", "Done"}};
}

// One edit form: how it opens on its stored record, how it saves, and what it must send back.
// `sent` holds every key of the request that carries a stored value, with that value; `differs`
// every other key of the form's own, with the value it must have and why it is not the stored
// one. Keys of the session (user, device, token, version, company, unit) are compared with the
// session unless listed. A key "field/name" reads `name` from the JSON object sent in the form
// field `field`; a field read that way has every member of its object listed.
struct Differs
{
    // Either a form field or "field/name". When it repeats a key of `sent`, this value wins,
    // because differences() inserts this list second.
    QString key;
    QString value; // as `sent`'s values: the text, or a pattern after "^"
    const char *why;
};

// One row of the table. The test calls `open` first and `save` second on the same fixture, and
// uses `option` to script the reply, to find the request and as the expected value of the
// request's "option" field. A key that stands in neither list is accepted from the form only if it
// is a session key carrying the session's value.
struct EditForm
{
    // Becomes the data row's name in the test output, so it should differ from row to row. It is a
    // plain pointer: give it a string literal, which outlives the table.
    const char *name;
    // Handed to the fixture's start() before the form is built. The rows use "1", "3" and "6".
    const char *khata;
    // Returns the form ready to be saved, with its stored values already applied. Null fails the
    // test. Checks that fail inside the opener are noticed through QTest::currentTestFailed(),
    // since a QVERIFY in a helper leaves just that helper.
    std::function<QWidget *(ScreenFixture &)> open;
    std::function<void(ScreenFixture &)> save;
    QString option;
    QList<QPair<QString, QString>> sent;
    // Empty by default, so that a form which sends back nothing but stored values and session keys
    // can leave it out, as the book entry row does.
    QList<Differs> differs = {};
};

// Finds the button by its object name and clicks it once it is enabled. On failure the macros
// return from this function and not from its caller, so after a missing button the test still goes
// on to wait for the request and fails there as well.
void clickSave(ScreenFixture &f, const QString &button)
{
    auto *b = f.find<QPushButton>(button);
    QVERIFY2(b, qPrintable(button));
    // A disabled button ignores the click, and the request would not be sent. The wait also runs
    // the event loop, which lets pending replies arrive and the form enable its button.
    QTRY_VERIFY(b->isEnabled());
    ScreenFixture::click(b);
}

// Turns a button's name into the `save` step of a row. The name is captured by value: the
// reference is to a temporary made in the row's initialiser, which is gone long before the test
// calls the closure.
std::function<void(ScreenFixture &)> pressing(const QString &button)
{
    return [button](ScreenFixture &f) { clickSave(f, button); };
}

// Waits until the shared loader is idle, running the event loop meanwhile. It passes at once when
// nothing has started loading yet, so openers that depend on a reply first wait for its request or
// for the form's own sign that it is loaded. As a void function it can hold QTRY_VERIFY, whose
// bare return would not compile in an opener that returns a widget.
void settled()
{
    QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
}

// Waits until a field of `form` shows `text`: the form's reply has been applied.
void showsText(QWidget *form, const QString &text)
{
    // Evaluated afresh at each poll, so line edits the form creates while applying the reply are
    // found too. The text has to be equal as a whole: a field that shows a shortened name does not
    // count.
    const auto shown = [&] {
        const auto edits = form->findChildren<QLineEdit *>();
        return std::any_of(edits.cbegin(), edits.cend(), [&](const QLineEdit *e) { return e->text() == text; });
    };
    // That the request has arrived does not mean its reply has been applied, so the openers that
    // load a formula wait here for the stored name to appear. On a timeout the text that was
    // missing becomes the failure message.
    QTRY_VERIFY2(shown(), qPrintable(text));
}

// Builds the table without making a widget: the closures run later, one row at a time, once the
// fixture has started. When adding a row, account for every key the form sends: stored values in
// `sent`, other values in `differs`, and session keys in neither unless the row expects something
// else than the session's value.
QList<EditForm> editForms()
{
    QList<EditForm> forms;

    // The record also holds names (party, category, mode, unit) and a second date that the
    // expected request leaves out. If the form began to send one of them, differences() would
    // report it as "not named". The ids and the full moment have to come back as stored.
    forms.append({"books: edit entry",
                  "1",
                  [](ScreenFixture &f) -> QWidget * {
                      // Both replies are scripted before the form is pushed, so they are ready
                      // whenever it asks. They carry a status and no list, so payment mode "3" and
                      // category "6" have to survive without a list that names them.
                      f.fake->reply("users", "getDefaultPaymentModes", {{"status", 1}});
                      f.fake->reply("users", "getBookRemarkHistory", {{"status", 1}});
                      const QJsonObject row{{"bookId", "901"},
                                            {"user_id", "42"},
                                            {"amount", kAmount},
                                            {"entry_type", "2"},
                                            {"datetimefilter", "2024-03-05"},
                                            {"datetime", "2024-03-05 14:30:15"},
                                            {"party_name", "Mehta Traders"},
                                            {"party_id", "8"},
                                            {"party_type", "2"},
                                            {"remarks", kLongRemark},
                                            {"category_id", "6"},
                                            {"category_name", "Cloth"},
                                            {"payment_mode", "3"},
                                            {"payment_mode_name", "UPI"},
                                            {"tag_id", "4"},
                                            {"unit_id", "11"},
                                            {"unit_name", "Rs"}};
                      // The entry is passed as a list with index 0, and "7" is the book that the
                      // request must name as bookMasterId. The form is handed a separate time
                      // text, yet the stored moment has to return whole, down to the 15 seconds of
                      // 14:30:15.
                      auto *form =
                          books::EditBookingEntryActivity({books::GetBookingDataArrData::fromMap(row)}, 0,
                                                          books::timeText(row["datetime"].toString()), "7", {});
                      f.nav->push(form);
                      settled();
                      return form;
                  },
                  pressing("save"),
                  "editBookEntry",
                  {{"datetime", "2024-03-05 14:30:15"},
                   {"amount", kAmount},
                   {"party_type", "2"},
                   {"remarks", kLongRemark},
                   {"category_id", "6"},
                   {"payment_mode", "3"},
                   {"entry_type", "2"},
                   {"party_id", "8"},
                   {"bookId", "901"},
                   {"bookMasterId", "7"},
                   {"tag_id", "4"},
                   {"unit_id", "11"}}});

    // "7" comes back as bookMasterId and the last argument, "1", as show_on_home. The "2" before
    // it is not among the expected keys.
    forms.append({"books: update book name",
                  "1",
                  [](ScreenFixture &f) -> QWidget * {
                      auto *dialog =
                          new books::CreateBookDialog({}, "edit", "7", "Surat Market Cash Book 2024-25", "2", "1");
                      books::openCreateBookDialog(f.nav, dialog);
                      return dialog;
                  },
                  pressing("save"),
                  "updateBookMaster",
                  {{"name", "Surat Market Cash Book 2024-25"}, {"bookMasterId", "7"}, {"show_on_home", "1"}}});

    forms.append({"book masters: edit serial number",
                  "1",
                  [](ScreenFixture &f) -> QWidget * {
                      // AddSerialNumberDialog is called as a function that returns the dialog, so
                      // there is no `new` here. The braces hold the stored id and name: "3"
                      // returns as serialNumberId, and the twelve digits return as name,
                      // unchanged.
                      auto *d = bookMasters::AddSerialNumberDialog({}, {"3", "123456789012"});
                      f.nav->pushPopup(d, {});
                      return d;
                  },
                  pressing("save"),
                  "editSerialNumber",
                  {{"name", "123456789012"}, {"serialNumberId", "3"}, {"belongs_to", "1"}}});

    // Opened from the entry's details on a moment stored as a date alone, the way the listing
    // hands it over.
    forms.append(
        {"yarn stock: edit entry",
         "1",
         [](ScreenFixture &f) -> QWidget * {
             // Quality and lot each come as an id and a name (31 and 30s Cotton, 71 and LOT-14),
             // and the request must carry the ids under `quality` and `lot_number`. The stored
             // moment has no time; the details page is given "12:00 AM" for it, and the save must
             // send 00:00:00.
             const QJsonObject row{{"yarn_stock_id", "55"},     {"user_id", "42"},
                                   {"amount", "1234567890.55"}, {"entry_type", "2"},
                                   {"datetime", "2024-03-05"},  {"datetimefilter", "2024-03-05"},
                                   {"party_name", "Mehta"},     {"party_id", "8"},
                                   {"quality", "31"},           {"quality_name", "30s Cotton"},
                                   {"lot_number", "71"},        {"lot_number_name", "LOT-14"},
                                   {"rates", "12345678.99"},    {"daily_costing_id", "0"}};
             const auto r = yarnStock::GetAllYarnStocksArrData::fromMap(row);
             auto *details = new yarnStock::YarnStockDetailActivity({r}, 0, "2024-03-05", "12:00 AM",
                                                                    testsupport::rights("0", "0"));
             f.nav->push(details);
             // Here the helper presses the details page's edit button, which opens the form. The
             // row's own save step presses "update" afterwards.
             clickSave(f, "editEntry");
             QWidget *form = nullptr;
             // The macro sits in a lambda of its own because its bare return would not compile in
             // a function that returns a widget. The assignment inside the condition is repeated
             // at each poll, so `form` is set as soon as the widget exists. On a timeout it stays
             // null, and the test's check of the opened screen fails too.
             [&] { QTRY_VERIFY((form = f.find<QWidget>("EditYarnStockActivity"))); }();
             return form;
         },
         pressing("update"),
         "editYarnStock",
         {{"amount", "1234567890.55"},
          {"party_id", "8"},
          {"entry_type", "2"},
          {"quality", "31"},
          {"lot_number", "71"},
          {"yarn_stock_id", "55"},
          {"rates", "12345678.99"}},
         {{"datetime", "2024-03-05 00:00:00", "a moment stored as a date alone goes with its time, midnight"}}});

    // A beam on a loom (BL) with its load, stored with milliseconds; in a warping unit, one of
    // an order, delivered.
    forms.append({"beam stock: edit entry",
                  "1",
                  [](ScreenFixture &f) -> QWidget * {
                      // The entry's item is 22 and the load's is 23; the request must name the
                      // load's, and two different items show which one the form used. The flags
                      // are JSON numbers here and are compared as text, 0 as "0". The 250
                      // milliseconds are dropped on the way back, which is why stock_date stands
                      // in `differs`.
                      const QJsonObject entry{{"serial_number", "SN-2024-00017"},
                                              {"meter", "1234567890"},
                                              {"qty", "1"},
                                              {"warp_other", "Warp 60s"},
                                              {"stock", 0},
                                              {"bp", 0},
                                              {"bc", 0},
                                              {"br", 1},
                                              {"stock_other", 0},
                                              {"stock_date", "2024-03-05 14:07:09.250"},
                                              {"item_name", "Entry item"},
                                              {"item_id", "22"},
                                              {"warping_order_id", "0"},
                                              {"order_no", ""},
                                              {"warping_status_id", "1"}};
                      // machine and machine_name differ, and the request has to carry "M-4 West",
                      // the machine_name. The load's date returns as beam_load_date, a key apart
                      // from the entry's stock_date.
                      const QJsonObject load{{"machine", "M-4"},  {"machine_name", "M-4 West"},
                                             {"machine_id", "4"}, {"item_name", "Load item"},
                                             {"item_id", "23"},   {"date", "2024-03-06"}};
                      f.fake->reply("users", "getBeamStockDetails",
                                    {{"status", 1},
                                     {"arrData", QJsonArray{entry}},
                                     {"arrLoadDetails", QJsonArray{load}},
                                     {"arrPermissions", QJsonArray{ScreenFixture::rights("0", "0", "0", "0")}}});
                      // The item list is empty, so the form has to keep the stored item's id and
                      // name by itself and cannot look them up.
                      f.fake->reply("users", "getItemNames", {{"status", 1}, {"arrData", QJsonArray()}});
                      beamStock::GetAllBeamStockListingDetailsArrData row;
                      row.beamStockId = "2";
                      row.warpingId = "0";
                      // The row hands the form just its ids: beamStockId "2" returns as
                      // dataSet/id, and the other stored values come with the details reply
                      // scripted above.
                      auto *form = beamStock::UpdateBeamStockListing(row, "0");
                      f.nav->push(form);
                      // First the request, then the loader: before a request is out settled()
                      // could pass at once, and the form would be saved without its record. A
                      // failure here leaves the lambda alone and the opener runs on; the test
                      // catches that with currentTestFailed().
                      [&] { QVERIFY(f.fake->waitForRequest("getBeamStockDetails")); }();
                      settled();
                      return form;
                  },
                  pressing("save"),
                  "insertBeamStock",
                  {{"dataSet/id", "2"},
                   {"dataSet/serial_number", "SN-2024-00017"},
                   {"dataSet/meter", "1234567890"},
                   {"dataSet/stock", "0"},
                   {"dataSet/warp_other", "Warp 60s"},
                   {"dataSet/bp", "0"},
                   {"dataSet/bc", "0"},
                   {"dataSet/br", "1"},
                   {"dataSet/stock_other", "0"},
                   {"dataSet/beam_load_date", "2024-03-06"},
                   {"dataSet/machine_name", "M-4 West"},
                   {"dataSet/machine_id", "4"},
                   {"dataSet/item_name", "Load item"},
                   {"dataSet/item_id", "23"}},
                  {{"dataSet/stock_date", "2024-03-05 14:07:09", "sent to the second, as every stock date goes"}}});

    forms.append({"beam stock: edit entry of a warping unit",
                  "6",
                  [](ScreenFixture &f) -> QWidget * {
                      // bp, bc and br are stored here but not expected back, unlike in the row
                      // above. Because dataSet is compared member by member, the form must leave
                      // them out: a "dataSet/bp" in the request would be reported as not named.
                      const QJsonObject entry{{"serial_number", "SN-2024-00018"},
                                              {"meter", "987654321"},
                                              {"qty", "1"},
                                              {"warp_other", "Warp 80s"},
                                              {"stock", 0},
                                              {"bp", 0},
                                              {"bc", 0},
                                              {"br", 0},
                                              {"stock_other", 0},
                                              {"stock_date", "2024-03-05 14:07:09"},
                                              {"item_name", "Warp item"},
                                              {"item_id", "24"},
                                              {"warping_order_id", "77"},
                                              {"order_no", "WO-77"},
                                              {"warping_status_id", "3"}};
                      // With no load in the reply, the entry's own item, 24, is the one to be
                      // sent, and the object must hold no machine and no beam_load_date.
                      f.fake->reply("users", "getBeamStockDetails",
                                    {{"status", 1},
                                     {"arrData", QJsonArray{entry}},
                                     {"arrLoadDetails", QJsonArray{}},
                                     {"arrPermissions", QJsonArray{ScreenFixture::rights("0", "0", "0", "0")}}});
                      f.fake->reply("users", "getItemNames", {{"status", 1}, {"arrData", QJsonArray()}});
                      beamStock::GetAllBeamStockListingDetailsArrData row;
                      row.beamStockId = "3";
                      row.warpingId = "0";
                      auto *form = beamStock::UpdateBeamStockListing(row, "0");
                      f.nav->push(form);
                      [&] { QVERIFY(f.fake->waitForRequest("getBeamStockDetails")); }();
                      settled();
                      return form;
                  },
                  pressing("save"),
                  "insertBeamStock",
                  {{"dataSet/id", "3"},
                   {"dataSet/serial_number", "SN-2024-00018"},
                   {"dataSet/meter", "987654321"},
                   {"dataSet/stock", "0"},
                   {"dataSet/warp_other", "Warp 80s"},
                   {"dataSet/stock_date", "2024-03-05 14:07:09"},
                   {"dataSet/item_name", "Warp item"},
                   {"dataSet/item_id", "24"},
                   {"dataSet/warping_status_id", "3"},
                   {"dataSet/warping_order_id", "77"},
                   {"dataSet/order_no", "WO-77"}},
                  {{"dataSet/warping_status_name", "Delivered", "the name of the stored status"}}});

    forms.append({"labour: edit labour",
                  "1",
                  [](ScreenFixture &f) -> QWidget * {
                      // The record comes from this struct, and the row scripts no reply. isActive
                      // and labourType are "0" and have to come back as "0". editPermission is not
                      // among the expected keys, so a form that sent it would fail the row.
                      labour::LabourFormValues v;
                      v.labourId = "31";
                      v.fullName = kName50;
                      v.mobile = "9876543210";
                      v.fullAddress = kName50;
                      v.joinDate = "2024-03-05";
                      v.releavingDate = "2025-01-31";
                      v.isActive = "0";
                      v.labourType = "0";
                      v.salary = "1234567890";
                      v.editPermission = "0";
                      v.aadharCarNo = "123412341234";
                      auto *form = new labour::CreateLabourActivity(nullptr, "edit", v);
                      f.nav->push(form);
                      return form;
                  },
                  pressing("save"),
                  "editLabour",
                  {{"name", kName50},
                   {"labourId", "31"},
                   {"labour_type", "0"},
                   {"mobile", "9876543210"},
                   {"full_address", kName50},
                   {"join_date", "2024-03-05"},
                   {"releaving_date", "2025-01-31"},
                   {"is_active", "0"},
                   {"salary", "1234567890"},
                   {"aadhar_car_no", "123412341234"}}});

    // Opened from one labour's history, on a payment of the second type, for the month after its
    // date, with a remark.
    forms.append({"labour: edit payment",
                  "1",
                  [](ScreenFixture &f) -> QWidget * {
                      // The types carry ids without names, and the stored one is the second. A
                      // form that fell back to the first type would send "1" and fail.
                      f.fake->reply(
                          "users", "getLabourPaymentTypes",
                          {{"status", 1},
                           {"arrData",
                            QJsonArray{QJsonObject{{"payment_type_id", "1"}}, QJsonObject{{"payment_type_id", "2"}}}}});
                      // The payment is dated in November and stored for December, so payment_month
                      // cannot be worked out from payment_date and has to be kept. notes and
                      // remarks are two different texts, each sent under its own key. The salary
                      // and the creation time are not sent back.
                      const QJsonObject row{{"paymentId", "77"},
                                            {"labour_id", "31"},
                                            {"labour_name", "Ramesh"},
                                            {"payment_date", "2026-11-28"},
                                            {"payment_amount", "1234567890"},
                                            {"unit_id", "12"},
                                            {"payment_type_name", "Bonus"},
                                            {"notes", kText100},
                                            {"salary", "15000"},
                                            {"created_on", "2026-11-28 10:20:30"},
                                            {"payment_type", "2"},
                                            {"payment_month", "2026-12"},
                                            {"remarks", "Bonus agreed"}};
                      f.fake->reply("users", "getLabourPaymentHistory",
                                    {{"status", 1},
                                     {"total_paid", "99999999999"},
                                     {"total_no_of_payments", "1"},
                                     {"arrData", QJsonArray{row}},
                                     {"arrPermissions", QJsonArray{ScreenFixture::rights("0", "0", "0", "0")}}});
                      auto *history = new labour::PaymentHistoryDetailsActivity({"31", "Ramesh", "Monthly", "15000"});
                      f.nav->push(history);
                      // editPayment() addresses a row by its index, so the history has to hold its
                      // one row before row 0 is opened.
                      [&] { QTRY_COMPARE(history->historyRows().size(), 1); }();
                      history->editPayment(0);
                      // The history page opens the form itself, so the form is looked up by its
                      // type under the navigator and not built here.
                      auto *form = f.nav->findChild<labour::SaveLabourPaymentActivity *>();
                      // The stored type is the second of the two, so the form is not handed back
                      // until it knows both. A save pressed earlier could find no type "2" to
                      // choose.
                      [&] { QTRY_COMPARE(form->paymentTypeCount(), 2); }();
                      return form;
                  },
                  pressing("save"),
                  "updateLaborPayment",
                  {{"labour_id", "31"},
                   {"payment_date", "2026-11-28"},
                   {"payment_amount", "1234567890"},
                   {"unit_id", "12"},
                   {"paymentId", "77"},
                   {"remarks", "Bonus agreed"},
                   {"payment_type", "2"},
                   {"notes", kText100},
                   {"payment_month", "2026-12"}}});

    // A receipt stored with a claim and a short quantity but no short type.
    forms.append({"job work: edit receipt",
                  "1",
                  [](ScreenFixture &f) -> QWidget * {
                      // The bill is worked out from receivedQty and not from quantity: 30 at the
                      // rate of 2 is 60, where 120 would give 240. The claim of 15 comes off it,
                      // which leaves 45 payable. The short quantity of 2 takes no part in either
                      // figure.
                      jobWork::ReceiveInputs in;
                      in.itemName = "Boota 12";
                      in.quantity = "120";
                      in.rate = "2";
                      in.vendorId = "5";
                      in.bootaCuttingId = "11";
                      in.partySerialNumber = "PS-0042";
                      in.mode = "Edit";
                      in.receiptId = "31";
                      in.receivedQty = "30";
                      // Some fields return under quite different names: storedPending as
                      // received_missing_items, claim as damage_amount, remark as missing_reason.
                      // The receipt has no short type, yet issue_type_id must still be sent, with
                      // an empty value, because a key left out counts as a difference.
                      in.storedPending = "20";
                      in.claim = "15";
                      in.shortQty = "2";
                      in.remark = kText500;
                      in.date = "2026-03-10";
                      // This full moment is what must return as receive_date_time. `date` holds
                      // the day alone, and a form that saved from it would lose the 15:20.
                      in.storedDateTime = "2026-03-10 15:20:00";
                      in.challanNo = "JW-000042";
                      auto *form = new jobWork::ReceiveBootaCutting(in);
                      f.nav->push(form);
                      return form;
                  },
                  pressing("submit"),
                  "editReceiveBootaCutting",
                  {{"vendor_id", "5"},
                   {"receive_date_time", "2026-03-10 15:20:00"},
                   {"received_qty", "30"},
                   {"received_missing_items", "20"},
                   {"missing_reason", kText500},
                   {"boota_cutting_id", "11"},
                   {"boota_cutting_received_id", "31"},
                   {"issue_type_id", ""},
                   {"damage_amount", "15"},
                   {"party_serial_number", "PS-0042"},
                   {"short_qty", "2"}},
                  {{"total_bill_amount", "60", "the quantity received at the rate"},
                   {"total_payable", "45", "the bill less the stored claim"}}});

    forms.append({"job work: edit re-finished",
                  "1",
                  [](ScreenFixture &f) -> QWidget * {
                      // Three ids travel with the text: 11 for the cutting, 31 for the receipt and
                      // 4 for the re-finished entry. Their values differ, so a mix-up shows. The
                      // quantity is compared digit by digit, so a form that wrote it with an
                      // exponent would fail.
                      jobWork::GetRefinishedListingArrData row;
                      row.bootaCuttingId = "11";
                      row.bootaCuttingReceivedId = "31";
                      row.refinishedId = "4";
                      row.qty = "1234567890";
                      row.reason = kText500;
                      auto *form = new jobWork::CreateRefinished(row);
                      f.nav->push(form);
                      return form;
                  },
                  pressing("submit"),
                  "editBootaCuttingReFinished",
                  {{"boota_cutting_id", "11"},
                   {"boota_cutting_received_id", "31"},
                   {"qty", "1234567890"},
                   {"reason", kText500},
                   {"refinishedId", "4"}}});

    forms.append({"job work: edit vendor",
                  "1",
                  [](ScreenFixture &f) -> QWidget * {
                      // stateId returns as state_id, while stateName must not be sent. country_id
                      // and book_cutting_id have no counterpart in this record; they are listed in
                      // `differs` with their fixed values, since an unlisted key would be
                      // reported.
                      jobWork::GetVendorListingArrData v;
                      v.id = "17";
                      v.partyCompanyName = kName50;
                      v.contactPersonName = "Suresh Bhai";
                      v.companyEmail = "accounts@shreeboota.example";
                      v.companyPhone = "9876543210";
                      v.address = kName50;
                      v.city = "Surat";
                      v.zipcode = "395002";
                      v.stateId = "12";
                      v.stateName = "Gujarat";
                      auto *form = new jobWork::AddVendorDialog({}, "Edit", v);
                      f.nav->push(form);
                      return form;
                  },
                  pressing("save"),
                  "editPartyForBootaCuttings",
                  {{"party_company_name", kName50},
                   {"contact_person_name", "Suresh Bhai"},
                   {"company_email", "accounts@shreeboota.example"},
                   {"company_phone", "9876543210"},
                   {"address", kName50},
                   {"city", "Surat"},
                   {"state_id", "12"},
                   {"zipcode", "395002"},
                   {"boota_cuttings_party_id", "17"}},
                  {{"book_cutting_id", "0", "the operation's fixed value"},
                   {"country_id", "", "the operation's fixed value; a vendor carries no country"}}});

    forms.append({"efficiency: edit entry",
                  "1",
                  [](ScreenFixture &f) -> QWidget * {
                      // Both replies are in place before the form is pushed. The stored
                      // efficiency, 97.92, is not expected back as it stands: the form works it
                      // out again, so the row accepts any plain number. The stored time of day,
                      // 09:12:00, gives way to the time of the save, hence the pattern for the
                      // date.
                      f.fake->reply("users", "getEfficiencyHigherTime", {{"status", 1}, {"higherEfficiency", "24"}});
                      f.fake->reply("users", "getEfficiencyDetails",
                                    {{"status", 1},
                                     {"arrData",
                                      QJsonArray{QJsonObject{{"item_name", "Poplin"},
                                                             {"item_id", "37"},
                                                             {"machine", "L-01"},
                                                             {"machine_id", "11"},
                                                             {"date", "2024-03-05 09:12:00"},
                                                             {"shift", "Night"},
                                                             {"use_time", "7.5"},
                                                             {"power_time", "8"},
                                                             {"meter", "1234567890"},
                                                             {"rpm", "420"},
                                                             {"remarks", kName50},
                                                             {"efficiency", "97.92"}}}}});
                      auto *form = new efficiency::EditEfficiencyActivity("100", testsupport::rights("0", "0"), {});
                      f.nav->push(form);
                      // The form's own loaded() is asked first because an idle loader proves
                      // little: it is idle before the first request too.
                      [&] { QTRY_VERIFY(form->loaded()); }();
                      settled();
                      return form;
                  },
                  pressing("update"),
                  "editEfficiency",
                  {{"item_name", "Poplin"},
                   {"machine", "L-01"},
                   {"shift", "Night"},
                   {"use_time", "7.5"},
                   {"power_time", "8"},
                   {"meter", "1234567890"},
                   {"rpm", "420"},
                   {"remarks", kName50},
                   {"efficiencyId", "100"},
                   {"item_id", "37"},
                   {"machine_id", "11"}},
                  {{"date", "^2024-03-05 \\d\\d:\\d\\d:\\d\\d$", "the stored day at the time of the save"},
                   {"efficiency", kFigure, "worked out from the use and power times"},
                   {"actual", kFigure, "worked out from the meters, the RPM and the times"}}});

    forms.append({"expenses: edit expense",
                  "1",
                  [](ScreenFixture &f) -> QWidget * {
                      // The amount is compared as text. QString::number(1234567890.12) with its
                      // default precision gives "1.23457e+09", so a form that passes the amount
                      // through a double needs a fixed format with two decimals to get through
                      // this row.
                      expenses::ExpenseForm::Values v;
                      v.expenseId = "77";
                      v.name = kName50;
                      v.amount = kAmount;
                      v.expenseDate = "2024-03-05";
                      auto *form = new expenses::ExpenseForm(expenses::ExpenseForm::Kind::Edit, nullptr, v);
                      f.nav->push(form);
                      return form;
                  },
                  pressing("save"),
                  "editExpenseDetails",
                  {{"name", kName50}, {"expense_date", "2024-03-05"}, {"amount", kAmount}, {"expenseId", "77"}},
                  {{"pushKey", "0", "the operation's fixed value"}}});

    forms.append({"users: edit member",
                  "1",
                  [](ScreenFixture &f) -> QWidget * {
                      // The role is stored by id and by name; "3" must return as role_id, and
                      // roleName must not be sent.
                      users::GetUserListingArrData row;
                      row.teamMemberId = "15";
                      row.mobileNumber = "9876543210";
                      row.firstName = "Asha Kumari Venkataraman";
                      row.lastName = "Raghunathan Iyer Swamy";
                      row.roleName = "Manager";
                      row.roleId = "3";
                      // The location the one-time password's reply stored.
                      core::AppPreferences::setLatitude("21.1702");
                      core::AppPreferences::setLongitude("72.8311");
                      // The form is built after the location has been put into the preferences,
                      // and the request must carry that location as stored. sessionValue() does
                      // not know latitude and longitude, so the row has to name them itself.
                      auto *form = new users::EditUserActivity(nullptr, row, "0");
                      f.nav->push(form);
                      return form;
                  },
                  pressing("save"),
                  "editUser",
                  {{"mobile", "9876543210"},
                   {"latitude", "21.1702"},
                   {"longitude", "72.8311"},
                   {"firstName", "Asha Kumari Venkataraman"},
                   {"lastName", "Raghunathan Iyer Swamy"},
                   {"teamMemberId", "15"},
                   {"role_id", "3"}}});

    forms.append({"sales: edit party",
                  "1",
                  [](ScreenFixture &f) -> QWidget * {
                      // The landline number starts with a zero and must stay text: read as a
                      // number, 0261234567 would come back as 261234567. As with the vendor, the
                      // state's id is sent and its name is not.
                      sales::SalesPartyListingArrData v;
                      v.partyId = "61";
                      v.partyName = kName50;
                      v.address = kName50;
                      v.zipcode = "395002";
                      v.stateId = "12";
                      v.city = "Surat";
                      v.email = "accounts@mehta.example";
                      v.landlinePhone = "0261234567";
                      v.mobile = "9876543210";
                      v.gst = "24AAACM1234F1Z5";
                      v.stateName = "Gujarat";
                      auto *form = new sales::SalesAddPartyDialog({}, "edit", v);
                      f.nav->push(form);
                      return form;
                  },
                  pressing("save"),
                  "editSalesParty",
                  {{"party_name", kName50},
                   {"zipcode", "395002"},
                   {"address", kName50},
                   {"state_id", "12"},
                   {"city", "Surat"},
                   {"landline_phone", "0261234567"},
                   {"mobile", "9876543210"},
                   {"gst", "24AAACM1234F1Z5"},
                   {"email", "accounts@mehta.example"},
                   {"partyId", "61"}}});

    // A unit whose khata type is not "6": the formula keeps its warping order. Its serial number
    // and party are stored by name, without their ids.
    forms.append({"warping: edit formula",
                  "1",
                  [](ScreenFixture &f) -> QWidget * {
                      // The header's name, party and lot text are stored, but the request sends
                      // those keys empty, and serial_number as well. The header's denier is 120
                      // and the row's is 150; the request must carry 150, and the difference shows
                      // which of the two was used.
                      const QJsonObject head{{"name", "Polyester 75D"},
                                             {"party", "Shree Textiles"},
                                             {"weight", "1234567.12"},
                                             {"denier", "120"},
                                             {"total_real", "1234567.12"},
                                             {"warping_date", "2026-12-10 08:30:00"},
                                             {"serial_number", "S-12"},
                                             {"serial_number_id", ""},
                                             {"lot_number_id", "3"},
                                             {"party_lot", "LOT-3"},
                                             {"party_id", ""},
                                             {"description", kText500},
                                             {"yarn_quality_id", "5"}};
                      // Denier is grams per 9,000 metres, so 2400 ends of 150 denier over 500
                      // metres weigh 2400 × 150 × 500 / 9,000,000 = 20.0 kilograms, the expected
                      // col1. The stored col2 is 40.0 and the request has to carry 20.0, so a form
                      // that copied the stored weights would fail.
                      const QJsonObject item{
                          {"warping_formulas_item_id", "201"}, {"srno", "1"},       {"ends", "2400"}, {"denier", "150"},
                          {"meter_production", "500"},         {"quality", "Silk"}, {"col1", "20.0"}, {"col2", "40.0"}};
                      f.fake->reply("users", "getWarpingFormulaDetails",
                                    {{"status", 1}, {"arrData", QJsonArray{head}}, {"warpingItems", QJsonArray{item}}});
                      // "31" is the formula and returns as warping_formula_id; "101" is its order
                      // and returns as warping_order_id. The order's number, WO-101, is not sent.
                      auto *form = new warping::EditWarpingActivity({"31", testsupport::rights("0"), "101", "WO-101"});
                      f.nav->push(form);
                      [&] { QVERIFY(f.fake->waitForRequest("getWarpingFormulaDetails")); }();
                      // Of the three waits this one shows that the stored row has reached the
                      // table. The totals and jsonWeftData are worked out from the rows, so a save
                      // before this point would send them without the row.
                      [&] { QTRY_COMPARE(form->rowsTable()->count(), 1); }();
                      settled();
                      return form;
                  },
                  pressing("save"),
                  "updateWarpingFormula",
                  {{"description", kText500},
                   {"weight", "1234567.12"},
                   {"total_real", "1234567.12"},
                   {"warping_formula_id", "31"},
                   {"warping_date", "2026-12-10 08:30:00"},
                   {"serial_number", ""},
                   {"yarn_quality_id", "5"},
                   {"serial_number_id", ""},
                   {"lot_number_id", "3"},
                   {"party_id", ""},
                   {"warping_order_id", "101"}},
                  {{"name", "", "the operation's fixed value"},
                   {"party", "", "the operation's fixed value"},
                   {"party_lot", "", "the operation's fixed value"},
                   {"denier", "150", "the header Denier takes the last stored row's"},
                   {"total", kFigure, "worked out from the rows"},
                   {"total_balance", kFigure, "worked out from the rows"},
                   {"sort_goods", kFigure, "worked out from the rows"},
                   {"total_hidden_one", kFigure, "worked out from the rows"},
                   {"total_hidden_two", kFigure, "worked out from the rows"},
                   {"total_denier", kFigure, "worked out from the rows"},
                   {"jsonWeftData",
                    R"({"items":[{"id":"201","srno":"1","ends":"2400","denier":"150","meter_production":"500",)"
                    R"("quality":"Silk","col1":20.0,"col2":20.0,"isDeleted":"0"}]})",
                    "the stored row, its weights (col1, col2) worked out again"}}});

    forms.append({"account: company profile",
                  "1",
                  [](ScreenFixture &f) -> QWidget * {
                      // company_id and country_id are in the record but not among the expected
                      // keys. If the form sends company_id, it is compared with the session and
                      // not with the "5" stored here; a country_id in the request would be
                      // reported as not named.
                      const QJsonObject company{{"company_id", "5"},
                                                {"company_name", kFormulaName},
                                                {"address", kName50},
                                                {"city", "Surat"},
                                                {"state_id", "12"},
                                                {"stateName", "Gujarat"},
                                                {"country_id", "101"},
                                                {"zipcode", "394221"},
                                                {"mobile", "9876543210"},
                                                {"phone", "0261-2345678"},
                                                {"email", "accounts@ganesh.in"},
                                                {"gst", "24ABCDE1234F1Z5"},
                                                {"company_logo", ""}};
                      f.fake->reply(
                          "users", "getCompanyDetails",
                          {{"status", 1}, {"serverUrl", f.fake->baseUrl()}, {"arrData", QJsonArray{company}}});
                      // These settings come before the screen is built, so that it finds them
                      // whenever it first reads them.
                      core::AppPreferences::setUserType("2");
                      core::AppPreferences::setMobile("9876543210");
                      // The opener is pushed first, so the profile screen lies over the very page
                      // it is given in its constructor.
                      auto *opener = new ProfileOpener;
                      f.nav->push(opener);
                      auto *screen = new account::CompanyProfileMainActivity(opener);
                      f.nav->push(screen);
                      // canSave() is the screen's own word that it is ready. Pressing save before
                      // the company's details are in would not test the stored values.
                      [&] { QTRY_VERIFY(screen->canSave()); }();
                      return screen;
                  },
                  pressing("saveButton"),
                  "updateCompanyProfile",
                  {{"company_name", kFormulaName},
                   {"address", kName50},
                   {"city", "Surat"},
                   {"state_id", "12"},
                   {"zipcode", "394221"},
                   {"mobile", "9876543210"},
                   {"phone", "0261-2345678"},
                   {"email", "accounts@ganesh.in"},
                   {"gst", "24ABCDE1234F1Z5"}}});

    forms.append({"formula: edit general formula",
                  "1",
                  [](ScreenFixture &f) -> QWidget * {
                      // The record holds the inputs of the cost chain and none of its results. The
                      // inputs must return as the text they were stored as, 1.05 as "1.05" and
                      // 12.5 as "12.5"; the results are checked for being plain numbers and not
                      // for their size.
                      const QJsonObject o{
                          {"formulaId", "118"},      {"name", kFormulaName},    {"description", kText500},
                          {"machine_rpm", "700"},    {"running_rpm", "600"},    {"pick_on_machine", "60"},
                          {"efficiency", "80"},      {"warp_wt_end", "4000"},   {"warp_wt_denier", "150"},
                          {"warp_wastage", "1.05"},  {"weft_pick", "60"},       {"weft_wt_denier", "100"},
                          {"weft_wt_width", "50"},   {"weft_wastage", "1.1"},   {"warp_yarn_rate", "1234567.12"},
                          {"weft_yarn_rate", "300"}, {"warping_charges", "20"}, {"pick_charges_in_percent", "12.5"},
                          {"expected_profit", "5"}};
                      // The record is the second of two, and index 1 picks it. The first is
                      // default-made, so a form that ignored the index would show and send its
                      // values instead of those of formula 118.
                      auto *form = new formula::UpdateFormulaActivity(
                          "118", {formula::GetHomeArrData{}, formula::GetHomeArrData::fromMap(o)}, 1, "0");
                      f.nav->push(form);
                      return form;
                  },
                  pressing("save"),
                  "editFormula",
                  {{"formulaId", "118"},
                   {"name", kFormulaName},
                   {"description", kText500},
                   {"machine_rpm", "700"},
                   {"running_rpm", "600"},
                   {"pick_on_machine", "60"},
                   {"efficiency", "80"},
                   {"warp_wt_end", "4000"},
                   {"warp_wt_denier", "150"},
                   {"warp_wastage", "1.05"},
                   {"weft_wt_denier", "100"},
                   {"weft_wt_width", "50"},
                   {"weft_wastage", "1.1"},
                   {"warp_yarn_rate", "1234567.12"},
                   {"weft_yarn_rate", "300"},
                   {"warping_charges", "20"},
                   {"pick_charges_in_percent", "12.5"},
                   {"expected_profit", "5"},
                   {"weft_pick", "60"}},
                  {{"mpd_pick", kFigure, "worked out by the cost chain"},
                   {"per_day_mt_production", kFigure, "worked out by the cost chain"},
                   {"output_production", kFigure, "worked out by the cost chain"},
                   {"warp_wt", kFigure, "worked out by the cost chain"},
                   {"weft_wt", kFigure, "worked out by the cost chain"},
                   {"total_wt", kFigure, "worked out by the cost chain"},
                   {"warp_amount", kFigure, "worked out by the cost chain"},
                   {"weft_amount", kFigure, "worked out by the cost chain"},
                   {"warping_charges_amount", kFigure, "worked out by the cost chain"},
                   {"construction_charges", kFigure, "worked out by the cost chain"},
                   {"sub_total", kFigure, "worked out by the cost chain"},
                   {"profit_amount", kFigure, "worked out by the cost chain"},
                   {"sale_rate", kFigure, "worked out by the cost chain"},
                   {"latitude", "4343543543", "the operation's fixed value"},
                   {"longitude", "56754634", "the operation's fixed value"}}});

    forms.append({"items: edit machine",
                  "1",
                  [](ScreenFixture &f) -> QWidget * {
                      // The braces hold the id, the name and the mode, which this dialog takes as
                      // an enum where others take a text such as "edit". It is shown with
                      // pushPopup() and not as a page of its own.
                      auto *d = new items::AddMachineDialog({}, {"12", "L 12 WEST1", items::MachineDialogMode::Edit});
                      f.nav->pushPopup(d, {});
                      return d;
                  },
                  pressing("save"),
                  "editMachine",
                  {{"name", "L 12 WEST1"}, {"machineId", "12"}}});

    forms.append({"items: edit shortage",
                  "1",
                  [](ScreenFixture &f) -> QWidget * {
                      // The shortage's name is itself a figure. It returns under `name` as the
                      // text 1234567.12, so the dialog must not round or reformat it.
                      auto *d = new items::AddShortageDialog({}, {"3", "1234567.12"});
                      f.nav->pushPopup(d, {});
                      return d;
                  },
                  pressing("save"),
                  "editShortage",
                  {{"name", "1234567.12"}, {"shortageId", "3"}}});

    forms.append({"users: edit role",
                  "1",
                  [](ScreenFixture &f) -> QWidget * {
                      // No mode is passed: the dialog gets the stored id and name, and the save
                      // has to go to updateRole. The name travels as role_name here, not as name.
                      auto *d = new users::CreateRolesDialog({"3", "Weaving Floor Supervisor 2"});
                      f.nav->pushPopup(d, {});
                      return d;
                  },
                  pressing("save"),
                  "updateRole",
                  {{"role_name", "Weaving Floor Supervisor 2"}, {"role_id", "3"}}});

    forms.append({"masters: edit code series",
                  "1",
                  [](ScreenFixture &f) -> QWidget * {
                      // In order, the values are the id, the code, the prefix, the suffix and the
                      // module's id. The code is text: read as a number, 000123 would come back as
                      // 123. The request's key for the suffix is "sufix", and the row has to match
                      // it letter for letter.
                      auto *d = new masters::UpdateCodes({"8", "000123", "INV-", "-24", "4", {}}, true);
                      f.nav->push(d);
                      return d;
                  },
                  pressing("update"),
                  "updateCodeSeries",
                  {{"code", "000123"}, {"prefix", "INV-"}, {"sufix", "-24"}, {"codeId", "8"}, {"module_id", "4"}}});

    forms.append({"job work: edit send entry",
                  "1",
                  [](ScreenFixture &f) -> QWidget * {
                      // Type, vendor and item are stored both by id and by name, and the request
                      // carries the ids. Unlike the edit of a receipt, this one also sends the
                      // challan number.
                      jobWork::GetBootaCuttingListingArrData e;
                      e.bootaCuttingId = "11";
                      e.bootaCuttingTypeId = "2";
                      e.serialNumber = "SR-000123";
                      e.vendorId = "5";
                      e.itemId = "37";
                      e.qtySend = "1234567890";
                      e.perItemCost = "1234567.25";
                      // This stored total is not the product of quantity and cost. 1234567890 ×
                      // 1234567.25 is 1524157084895602.50, which the form must send, so copying
                      // the stored total would fail. A double can still hold the product exactly:
                      // between 2^50 and 2^51 its steps are 0.25.
                      e.totalCost = "1524157875171467.50";
                      e.requestDateTime = "2026-03-09 11:45:10";
                      e.bootaCuttingTypeName = "Boota";
                      e.partyCompanyName = "Shree Boota Works";
                      e.itemName = "Poplin";
                      e.challanNo = "JW-000042";
                      auto *form = new jobWork::SendItemForBootaCuttingActivity(e, "Edit");
                      f.nav->push(form);
                      return form;
                  },
                  pressing("send"),
                  "editBootaCuttings",
                  {{"boota_cutting_type_id", "2"},
                   {"serial_number", "SR-000123"},
                   {"item_id", "37"},
                   {"qty_send", "1234567890"},
                   {"per_item_cost", "1234567.25"},
                   {"request_date_time", "2026-03-09 11:45:10"},
                   {"vendor_id", "5"},
                   {"boota_cutting_id", "11"},
                   {"challan_no", "JW-000042"}},
                  {{"total_cost", "1524157084895602.50", "the quantity at the cost per item"}}});

    forms.append({"formula: edit multiple-yarn formula",
                  "1",
                  [](ScreenFixture &f) -> QWidget * {
                      // sale_rate is stored as 999, but the form works it out again, so the row
                      // asks for a number there and not for 999. The remaining header values are
                      // inputs and must return as stored.
                      const QJsonObject head{{"name", kFormulaName},    {"machine_rpm", "120"},
                                             {"running_rpm", "100"},    {"efficiency", "90"},
                                             {"warp_wt_end", "2400"},   {"warp_wt_denier", "150"},
                                             {"warp_wastage", "1.05"},  {"warp_yarn_rate", "1234567.12"},
                                             {"warping_charges", "10"}, {"pick_charges_in_percent", "0.5"},
                                             {"expected_profit", "2"},  {"sale_rate", "999"},
                                             {"description", kText500}};
                      // The stored total is 1 and the expected one 7.000000000000001. It follows
                      // from the row: 40 × 150 × 50 / 9,000,000 is 0.0333, times 1.05 is 0.035,
                      // times 200 is 7. The last digit comes from double arithmetic and is
                      // compared too, so even a changed order of the factors can break this row.
                      const QJsonObject weft{{"pick", "40"},
                                             {"denier", "150"},
                                             {"width", "50"},
                                             {"weft_item_total", "1.05"},
                                             {"weft_yarn_amount", "200"},
                                             {"weft_yarn_amount_total", "1"}};
                      f.fake->reply("users", "getMultipleFormulaDetails",
                                    {{"status", 1}, {"arrData", QJsonArray{head}}, {"arrWeftData", QJsonArray{weft}}});
                      // "41" comes back as formulaId. The figure this edit sends as weft_wt is
                      // 40.0, the pick of the single weft row.
                      auto *form = new formula::EditMultipleCostActivity({"41", testsupport::rights("0")});
                      f.nav->push(form);
                      // Two waits with two meanings: this one fails if the form does not ask for
                      // its details, the next one if it does not show them.
                      [&] { QVERIFY(f.fake->waitForRequest("getMultipleFormulaDetails")); }();
                      showsText(form, kFormulaName);
                      return form;
                  },
                  pressing("save"),
                  "editFormulaMultiple",
                  {{"description", kText500},
                   {"name", kFormulaName},
                   {"machine_rpm", "120"},
                   {"running_rpm", "100"},
                   {"efficiency", "90"},
                   {"warp_wt_end", "2400"},
                   {"warp_wt_denier", "150"},
                   {"warp_wastage", "1.05"},
                   {"warp_yarn_rate", "1234567.12"},
                   {"warping_charges", "10"},
                   {"pick_charges_in_percent", "0.5"},
                   {"expected_profit", "2"},
                   {"formulaId", "41"}},
                  {{"mpd_pick", kFigure, "worked out by the cost chain"},
                   {"pick_on_machine", kFigure, "worked out by the cost chain"},
                   {"per_day_mt_production", kFigure, "worked out by the cost chain"},
                   {"output_production", kFigure, "worked out by the cost chain"},
                   {"warp_wt", kFigure, "worked out by the cost chain"},
                   {"total_wt", kFigure, "worked out by the cost chain"},
                   {"warp_amount", kFigure, "worked out by the cost chain"},
                   {"warping_charges_amount", kFigure, "worked out by the cost chain"},
                   {"construction_charges", kFigure, "worked out by the cost chain"},
                   {"sub_total", kFigure, "worked out by the cost chain"},
                   {"profit_amount", kFigure, "worked out by the cost chain"},
                   {"sale_rate", kFigure, "worked out by the cost chain"},
                   {"weft_wt", "40.0", "the edit sends the pick on machine there"},
                   {"latitude", "4343543543", "the operation's fixed value"},
                   {"longitude", "56754634", "the operation's fixed value"},
                   {"jsonWeftData",
                    R"({"items":[{"pick":"40","denier":"150","width":"50","weft_item_total":"1.05",)"
                    R"("weft_yarn_amount":"200","weft_yarn_amount_total":"7.000000000000001"}]})",
                    "the stored weft row, its total worked out again"}}});

    forms.append({"rapier: edit formula",
                  "1",
                  [](ScreenFixture &f) -> QWidget * {
                      // The expected total_wt, 2.44333333, is 0.04333333 for the weft and 2.4 for
                      // the warp, which is what 6000 × 75 × 48 / 9,000,000 gives. Whoever changes
                      // the ends, the denier or the panna here has to work out total_wt again.
                      const QJsonObject head{{"name", kFormulaName},
                                             {"machine_rpm", "500"},
                                             {"running_rpm", "450"},
                                             {"efficiency", "90"},
                                             {"warp_wt_end", "6000"},
                                             {"warp_wt_denier", "75"},
                                             {"warp_panna", "48"},
                                             {"warp_wastage", "5"},
                                             {"warp_yarn_rate", "1234567.12"},
                                             {"warping_charges", "2"},
                                             {"pick_charges_in_percent", "1.2"},
                                             {"cut", "5.5"},
                                             {"expected_profit", "10"},
                                             {"description", kText500}};
                      // 50 × 150 × 52 / 9,000,000 is 0.0433, the expected weft_wt; times the yarn
                      // amount of 200 it is 8.666, the total expected in jsonWeftData. The stored
                      // row has no weft_yarn_amount_total, so the form has to add that member
                      // itself.
                      const QJsonObject weft{{"pick", "50"},
                                             {"denier", "150"},
                                             {"width", "52"},
                                             {"weft_item_total", "1"},
                                             {"weft_yarn_amount", "200"}};
                      // The weft rows arrive under arrDataYarRates here, where the multiple-yarn
                      // formula has arrWeftData. The key has to be spelled as the form reads it,
                      // or the form would be left without its weft row.
                      f.fake->reply(
                          "users", "getRaiperDetails",
                          {{"status", 1}, {"arrData", QJsonArray{head}}, {"arrDataYarRates", QJsonArray{weft}}});
                      auto *form = new rapier::EditRapierFormulaActivity({"51", testsupport::rights("0")});
                      f.nav->push(form);
                      [&] { QVERIFY(f.fake->waitForRequest("getRaiperDetails")); }();
                      showsText(form, kFormulaName);
                      return form;
                  },
                  pressing("save"),
                  "editRapier",
                  {{"rapierId", "51"},
                   {"name", kFormulaName},
                   {"description", kText500},
                   {"machine_rpm", "500"},
                   {"running_rpm", "450"},
                   {"efficiency", "90"},
                   {"warp_wt_end", "6000"},
                   {"warp_wt_denier", "75"},
                   {"warp_panna", "48"},
                   {"warp_wastage", "5"},
                   {"warp_yarn_rate", "1234567.12"},
                   {"warping_charges", "2"},
                   {"pick_charges_in_percent", "1.2"},
                   {"cut", "5.5"},
                   {"expected_profit", "10"}},
                  {{"mpd_pick", kFigure, "worked out by the cost chain"},
                   {"average_pick", kFigure, "worked out by the cost chain"},
                   {"per_day_mt_production", kFigure, "worked out by the cost chain"},
                   {"output_production", kFigure, "worked out by the cost chain"},
                   {"warp_wt", kFigure, "worked out by the cost chain"},
                   {"warp_amount", kFigure, "worked out by the cost chain"},
                   {"warping_charges_amount", kFigure, "worked out by the cost chain"},
                   {"construction_charges", kFigure, "worked out by the cost chain"},
                   {"sub_total", kFigure, "worked out by the cost chain"},
                   {"profit_amount", kFigure, "worked out by the cost chain"},
                   {"total_saree", kFigure, "worked out by the cost chain"},
                   {"saree_rate", kFigure, "worked out by the cost chain"},
                   {"weft_wt", "0.04333333", "the weft rows' weight"},
                   {"total_wt", "2.44333333", "the warp and the weft rows' weight"},
                   {"latitude", "34543534", "the operation's fixed value"},
                   {"longitude", "34543534", "the operation's fixed value"},
                   {"jsonWeftData",
                    R"({"items":[{"pick":"50","denier":"150","width":"52","weft_item_total":"1",)"
                    R"("weft_yarn_amount":"200","weft_yarn_amount_total":"8.666666666666668"}]})",
                    "the stored weft row, its total worked out again"}}});

    forms.append({"items: edit item",
                  "3",
                  [](ScreenFixture &f) -> QWidget * {
                      // Several values come as a pair of id and name: shortage 3 is 1.05, yarn 11
                      // is Poly, shade 8 is Sky, colour 9 is Peacock. The request carries the ids.
                      // denier (75) and actual_denier (78) are separate values, and both must
                      // return.
                      const QJsonObject item{{"itemId", "70"},         {"item_name", kFormulaName},
                                             {"ends", "1234567.12"},   {"shortageName", "1.05"},
                                             {"shortage", "3"},        {"yarn_name", "Poly"},
                                             {"denier", "75"},         {"yarn_id", "11"},
                                             {"rate", "250"},          {"warping_charges", "1234567.12"},
                                             {"item_prefix", "GTX12"}, {"cut", "6"},
                                             {"shade_id", "8"},        {"shadeName", "Sky"},
                                             {"colour_id", "9"},       {"colourName", "Peacock"},
                                             {"actual_denier", "78"}};
                      // 60 × 150 × 50 / 9,000,000 is 0.05; times the 1.05 of shortage 3 it is
                      // 0.0525, the expected weight, and that times the rate of 180 is 9.45, the
                      // expected dcv. Both are written with eight decimals in jsonData, which is
                      // compared as one text, member order included.
                      const QJsonObject weft{{"item_weft_data_id", "501"},
                                             {"yarn_id", "21"},
                                             {"pick", "60"},
                                             {"denier", "150"},
                                             {"width", "50"},
                                             {"shortage", "3"},
                                             {"rate", "180"},
                                             {"feeder", "1"},
                                             {"yarn_name", "Viscose"}};
                      f.fake->reply("users", "getItemDetails",
                                    {{"status", 1}, {"arrData", QJsonArray{item}}, {"arrDataSet", QJsonArray{weft}}});
                      // The designated initialisers name the settings this row needs. moduleId
                      // returns as module_id and itemId under its own name, while perPickExpense
                      // is not among the expected keys.
                      auto *d =
                          new items::AddItemDialog({}, {.moduleId = "7", .itemId = "70", .perPickExpense = "0.12"});
                      f.nav->push(d);
                      // The name appears once the details reply has been applied. Before that a
                      // save would not carry the stored item.
                      [&] { QTRY_COMPARE(f.find<QLineEdit>("itemName")->text(), kFormulaName); }();
                      return d;
                  },
                  pressing("save"),
                  "editItem",
                  {{"item_name", kFormulaName},
                   {"module_id", "7"},
                   {"itemId", "70"},
                   {"yarn_id", "11"},
                   {"ends", "1234567.12"},
                   {"shortage", "3"},
                   {"rate", "250"},
                   {"warping_charges", "1234567.12"},
                   {"item_prefix", "GTX12"},
                   {"cut", "6"},
                   {"denier", "75"},
                   {"shade_id", "8"},
                   {"colour_id", "9"},
                   {"actual_denier", "78"}},
                  {{"item_belongs_to", "1", "the item master's module"},
                   {"dcv", kFigure, "worked out from the warp and weft"},
                   {"weight", kFigure, "worked out from the warp and weft"},
                   {"job_charges", kFigure, "worked out from the warp and weft"},
                   {"final_dcv", kFigure, "worked out from the warp and weft"},
                   {"jsonData",
                    R"({"items":[{"id":"501","yarn_id":"21","feeder":"1","pick":"60","denier":"150","width":"50",)"
                    R"("shortage":"3","rate":"180","dcv":"9.45000000","weight":"0.05250000","isDeleted":"0"}]})",
                    "the stored weft row, its DCV and weight worked out again"}}});

    forms.append({"job cards: edit colour",
                  "1",
                  [](ScreenFixture &f) -> QWidget * {
                      // This dialog and the two after it take the stored id and name as texts,
                      // followed by "Edit". The id's key differs between them: coloursMasterId,
                      // shadeMasterId and feederMasterId.
                      auto *d = new jobCards::AddColourDialog({}, "4", "Peacock Blue Dark", "Edit");
                      f.nav->push(d);
                      return d;
                  },
                  pressing("save"),
                  "editColoursMaster",
                  {{"name", "Peacock Blue Dark"}, {"coloursMasterId", "4"}}});

    forms.append({"job cards: edit shade",
                  "1",
                  [](ScreenFixture &f) -> QWidget * {
                      auto *d = new jobCards::AddShadeDialog({}, "5", "SH-2024-0042", "Edit");
                      f.nav->push(d);
                      return d;
                  },
                  pressing("save"),
                  "editShadesMaster",
                  {{"name", "SH-2024-0042"}, {"shadeMasterId", "5"}}});

    forms.append({"job cards: edit feeder",
                  "1",
                  [](ScreenFixture &f) -> QWidget * {
                      auto *d = new jobCards::AddFeederDialog({}, "6", "F123456789", "Edit");
                      f.nav->push(d);
                      return d;
                  },
                  pressing("save"),
                  "editFeederMaster",
                  {{"name", "F123456789"}, {"feederMasterId", "6"}}});

    forms.append({"warping: edit order",
                  "6",
                  [](ScreenFixture &f) -> QWidget * {
                      // The stored moment ends in .500 and must come back with it, whereas the
                      // beam stock edit drops the fraction, so a change to how dates are written
                      // has to be checked against both rows. Customer and quality item are sent by
                      // id, without their names.
                      const QJsonObject row{{"orderId", "101"},
                                            {"order_no", "WO-101"},
                                            {"party_customer_id", "11"},
                                            {"quality_item_id", "21"},
                                            {"ends", "2400"},
                                            {"panna_width", "48"},
                                            {"meter_production", "1000"},
                                            {"pipe_qty", "3"},
                                            {"pipe_meter_production", "500"},
                                            {"center_tar_required", "1"},
                                            {"rates", "1234567.12"},
                                            {"customerName", "Shree Textiles"},
                                            {"order_date", "2026-12-01 09:15:00.500"},
                                            {"item_name", "Saree Silk"}};
                      const QList<warping::GetWarpingOrdersListingArrData> rows{
                          warping::GetWarpingOrdersListingArrData::fromMap(row)};
                      // The order is passed as a list with its index, and its id once more as
                      // "101". The record and this argument have to agree, as the request names
                      // one order_id.
                      auto *form = new warping::AddOrdersActivity("Edit", rows, 0, "101");
                      f.nav->push(form);
                      return form;
                  },
                  pressing("send"),
                  "editWarpingOrders",
                  {{"order_id", "101"},
                   {"order_no", "WO-101"},
                   {"party_customer_id", "11"},
                   {"quality_item_id", "21"},
                   {"ends", "2400"},
                   {"panna_width", "48"},
                   {"meter_production", "1000"},
                   {"pipe_qty", "3"},
                   {"pipe_meter_production", "500"},
                   {"center_tar_required", "1"},
                   {"rates", "1234567.12"},
                   {"order_date", "2026-12-01 09:15:00.500"}}});

    forms.append({"warping costing: edit costing",
                  "6",
                  [](ScreenFixture &f) -> QWidget * {
                      // The stored results fit together: 3000 × 75 × 1000 / 9,000,000 is a weight
                      // of 25.00; 100 / 25 is 4.00; 0.5 × 1000 is 500.00, and that over 25, plus
                      // 4, is 24.00; 24 + 10 + 200 is 234.00; 12.00 more is 246.00, and 300 less
                      // that is 54.00. The request's results are still checked just for being
                      // numbers.
                      const QJsonObject row{{"costingId", "C7"},
                                            {"user_id", "42"},
                                            {"company_id", "5"},
                                            {"item_id", "I7"},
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
                                            {"item_name", "Silk 7"}};
                      const QList<warpingCosting::GetWarpingCostingListingArrData> rows{
                          warpingCosting::GetWarpingCostingListingArrData::fromMap(row)};
                      // The mother yarn rate and the sale rate exist twice, as an input and as a
                      // worked-out figure. The keys ending in _input must return as stored, 200
                      // and 300; the plain ones may be any number. The ids C7 and I7 are not
                      // numeric, so the form has to treat them as text.
                      auto *form = new warpingCosting::AddCostingActivity("Edit", rows, 0, "C7");
                      f.nav->push(form);
                      return form;
                  },
                  pressing("sendButton"),
                  "editWarpingCosting",
                  {{"item_id", "I7"},
                   {"tar_ends", "3000"},
                   {"meter", "1000"},
                   {"denier", "75"},
                   {"job_charge_per_meter", "0.5"},
                   {"logistic_expense", "100"},
                   {"split_majuri_per_kg", "10"},
                   {"mother_yarn_rate_input", "200"},
                   {"sale_rate_input", "300"},
                   {"costingId", "C7"}},
                  {{"weight", kFigure, "worked out by the costing chain"},
                   {"logistic_expense_per_kg", kFigure, "worked out by the costing chain"},
                   {"job_charge_per_meters", kFigure, "worked out by the costing chain"},
                   {"job_charge_per_kg", kFigure, "worked out by the costing chain"},
                   {"mother_yarn_rate", kFigure, "worked out by the costing chain"},
                   {"total", kFigure, "worked out by the costing chain"},
                   {"gst_payable", kFigure, "worked out by the costing chain"},
                   {"padtar_after_gst", kFigure, "worked out by the costing chain"},
                   {"sale_rate", kFigure, "worked out by the costing chain"},
                   {"net_profit_yarn", kFigure, "worked out by the costing chain"}}});

    return forms;
}

// A stored value is compared as it stands; one that starts with "^" is a pattern the sent value
// must match (a date whose time the form takes from the clock, a figure the form works out).
bool matches(const QString &sent, const QString &stored)
{
    // This searches the text and does not demand a full match, so a pattern needs its own "$" to
    // reach the end, as kFigure has. kFigure accepts "12.5" and "-3" and refuses an empty text,
    // "nan" and "1e+06". A stored value that itself began with "^" would be taken for a pattern,
    // so the table must not hold one as plain text.
    if (stored.startsWith(u'^'))
        return QRegularExpression(stored).match(sent).hasMatch();
    // No allowance is made for numbers: "2" and "2.0" differ here, and so do two JSON texts whose
    // members stand in another order.
    return sent == stored;
}

// The session's value of a form key, or a null text for a key that is no session key.
QString sessionValue(const QString &key)
{
    // Read from the preferences at each call, hence after the save, so a request is compared with
    // the session as it stands then.
    const core::Session s = core::Session::fromPreferences();
    // The keys a form may send without its row naming them. A session field newly added to the
    // requests has to be added here as well, or the rows whose forms send it fail with "not
    // named".
    const QList<QPair<const char *, QString>> keys{{"userId", s.userId},         {"deviceType", s.deviceType},
                                                   {"deviceId", s.deviceId},     {"sessionToken", s.sessionToken},
                                                   {"appVersion", s.appVersion}, {"company_id", s.companyId},
                                                   {"unit_id", s.unitId}};
    // An unset session value is turned from a null text into an empty one, because the caller
    // reads null as "no session key". Without this an unset unit_id would be reported as not named
    // instead of being compared with the session.
    for (const auto &[name, value] : keys)
        if (key == QLatin1String(name))
            return value.isNull() ? QStringLiteral("") : value;
    return {};
}

// Every difference between a request and what its form must send: keys sent with another value,
// keys not sent, and keys sent that the row does not name.
QStringList differences(const testsupport::RecordedRequest &r, const EditForm &e)
{
    // Holds one value per key, and an insert replaces what was there. The order of the steps below
    // therefore gives `differs` the last word over `sent`, and the row's option the last word over
    // both.
    QMap<QString, QString> expected;
    for (const auto &[key, value] : e.sent)
        expected.insert(key, value);
    for (const Differs &d : e.differs)
        expected.insert(d.key, d.value);
    expected.insert(QStringLiteral("option"), e.option);

    // The request's values, the members of a JSON field read out where the row names them.
    QList<QPair<QString, QString>> values;
    // The values are gathered in a list and not in a map, so a field that is sent twice is also
    // checked twice.
    for (const auto &[key, value] : r.fields) {
        const QString prefix = key + u'/';
        // A field is opened when the row expects a key under it. For "dataSet" the prefix is
        // "dataSet/", which the beam stock rows use; "jsonWeftData" has no such keys, so its JSON
        // is compared as one text. The slash keeps a field called "data" from being opened by the
        // keys of "dataSet".
        const bool opened = std::any_of(expected.keyBegin(), expected.keyEnd(),
                                        [&prefix](const QString &k) { return k.startsWith(prefix); });
        if (!opened) {
            values.append({key, value});
            continue;
        }
        // Text that is not a JSON object gives an empty object and no error; its expected members
        // then turn up below as not sent. Numbers become text through the variant, 0 as "0". A
        // nested array or object would become an empty text, so a field with such members is
        // better compared whole.
        const QJsonObject o = QJsonDocument::fromJson(value.toUtf8()).object();
        for (auto it = o.begin(); it != o.end(); ++it)
            values.append({prefix + it.key(), it.value().toVariant().toString()});
    }

    QStringList found;
    QSet<QString> seen;
    for (const auto &[key, value] : values) {
        // Noted before the comparison, so a key sent with a wrong value is reported for that value
        // and not a second time as missing.
        seen.insert(key);
        // The row is asked before the session, so a row can name a session key and demand a value
        // of its own for it.
        if (expected.contains(key)) {
            if (!matches(value, expected.value(key)))
                found << QStringLiteral("%1: sent \"%2\", expected \"%3\"").arg(key, value, expected.value(key));
            continue;
        }
        // A null answer means that neither the row nor the session accounts for the key, and it is
        // reported. That is how a key newly added to a form makes its row fail until someone
        // decides which list it belongs in.
        const QString session = sessionValue(key);
        if (session.isNull())
            found << QStringLiteral("%1: sent \"%2\", not named").arg(key, value);
        else if (value != session)
            found << QStringLiteral("%1: sent \"%2\", the session holds \"%3\"").arg(key, value, session);
    }
    // The opposite direction: keys the row expects and the request lacks. An expected empty value
    // still has to be sent, as with issue_type_id in the receipt row. Session keys that the row
    // does not name are not asked for here.
    for (auto it = expected.begin(); it != expected.end(); ++it)
        if (!seen.contains(it.key()))
            found << QStringLiteral("%1: not sent, expected \"%2\"").arg(it.key(), it.value());
    return found;
}

} // namespace

// Every edit form of the client, opened on a stored record whose every field holds a value no
// default would give, and saved without a change, sends every stored value back as it came and
// every other key as the row names it.
class tst_EditRoundTrip : public QObject
{
    Q_OBJECT
    ScreenFixture f;
    // Built once, together with the test object. The data function and the test both index this
    // constant list, so an index stays valid for the whole run.
    const QList<EditForm> m_forms = editForms();

private Q_SLOTS:
    // Qt Test calls this after each data row, also when a check has returned early, so a fixture
    // left running by a failed row is stopped before the next start().
    void cleanup() { f.stop(); }

    void untouchedSaveSendsTheStoredValues_data()
    {
        // The column carries an index because a type stored in a test column has to be known to
        // Qt's meta-type system, which int is. The name "form" must be the same as in QFETCH.
        QTest::addColumn<int>("form");
        for (int i = 0; i < m_forms.size(); ++i)
            QTest::newRow(m_forms.at(i).name) << i;
    }
    // The order of the steps matters: the fixture starts before the opener uses its service and
    // navigator, the answer to the save is scripted before the button is pressed, and the request
    // is awaited before it is compared.
    void untouchedSaveSendsTheStoredValues()
    {
        QFETCH(int, form);
        const EditForm &e = m_forms.at(form);
        QVERIFY(f.start(QString::fromLatin1(e.khata)));
        f.fake->reply("users", e.option, ok());
        // An opener that did not find its form returns null, which the next line turns into a
        // failure. As a QPointer the variable also goes null, and does not dangle, if the form is
        // deleted after its save.
        QPointer<QWidget> screen = e.open(f);
        QVERIFY(screen);
        // A check that failed in the opener returned from its own lambda and let the opener
        // finish. Without this stop the test would save a form whose record may not have loaded,
        // and bury the first failure under later ones.
        if (QTest::currentTestFailed())
            return;
        e.save(f);
        QVERIFY2(f.fake->waitForRequest(e.option), qPrintable(e.option));
        const QStringList found = differences(f.fake->last(e.option), e);
        // The differences are joined into one message, so a single run shows all the keys of a
        // form that went astray and not just the first.
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
    }
};

// Creates the QApplication before the test object. The order matters because the test works with
// widgets, which cannot be made without an application object.
QTEST_MAIN(tst_EditRoundTrip)
#include "tst_EditRoundTrip.moc"
