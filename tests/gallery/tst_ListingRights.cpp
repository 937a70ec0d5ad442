// What every listing shows by the rights its replies bring. Each listing opens as the gallery
// opens it, with the sample replies, whose permission rows are first replaced by one of four sets:
// none at all, view "1", add, edit and delete "1", and all "0". A row of the table names a
// listing, one of its rights and the control that stands for it, and whether that control shows
// under each of the four replies. A second table names controls that wait for their own right
// and checks them under a fifth reply: view "0" alone, with no other right.

#include "Gallery.h"

#include "core/prefs/AppPreferences.h"
#include "support/AppFixture.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>
#include <QWidget>

#include <array>

namespace {

enum Reply { NoRows, ViewDenied, OthersDenied, AllGranted, ReplyCount, ViewAlone = ReplyCount };

const char *const kReplyNames[] = {"no permission rows", "view \"1\"", "add/edit/delete \"1\"", "all \"0\""};

// One permission row; a number 0 stands for "0" as the service sometimes sends it.
QJsonArray rowsOf(Reply reply)
{
    switch (reply) {
    case NoRows:
        return {};
    case ViewDenied:
        return {QJsonObject{
            {"add_permission", "0"}, {"edit_permission", "0"}, {"delete_permission", "0"}, {"view_permission", "1"}}};
    case OthersDenied:
        return {QJsonObject{
            {"add_permission", "1"}, {"edit_permission", "1"}, {"delete_permission", "1"}, {"view_permission", 0}}};
    case ViewAlone:
        return {QJsonObject{{"view_permission", "0"}}};
    case AllGranted:
        break;
    }
    return {QJsonObject{
        {"add_permission", 0}, {"edit_permission", "0"}, {"delete_permission", "0"}, {"view_permission", "0"}}};
}

// The lists of permission rows a reply carries: a listing's own, the menu's rows of the roles and
// the members modules, and the module rows of the hubs.
bool holdsRights(const QString &key)
{
    return key.startsWith(QLatin1String("arrPermissions")) || key.endsWith(QLatin1String("ModulesPermission"));
}

QJsonObject revised(const QJsonObject &body, Reply reply)
{
    QJsonObject out = body;
    for (const QString &key : body.keys()) {
        if (!holdsRights(key))
            continue;
        if (reply == NoRows)
            out.remove(key);
        else
            out.insert(key, rowsOf(reply));
    }
    return out;
}

// The key that stands for a control: "Ctrl+I" opens something over the listing.
constexpr const char *kCtrlI = "Ctrl+I";

struct Row
{
    const char *shot;    // the gallery's shot of the listing
    const char *right;   // rows, message, add, search, edit, delete
    const char *control; // its object name in the listing, or kCtrlI
    std::array<bool, ReplyCount> shown;
};

// Shown: none, view "1", add/edit/delete "1", all "0".
constexpr std::array<bool, 4> kNever{false, false, false, false};
constexpr std::array<bool, 4> kOnceViewGranted{false, false, true, true};
constexpr std::array<bool, 4> kOnceGranted{false, false, false, true};
constexpr std::array<bool, 4> kWhenViewDenied{false, true, false, false};
constexpr std::array<bool, 4> kUnlessViewDenied{true, false, true, true};
constexpr std::array<bool, 4> kUnlessViewGranted{true, true, false, false};
constexpr std::array<bool, 4> kUnlessDenied{true, true, false, true};
constexpr std::array<bool, 4> kWhenAddGranted{false, true, false, true};
constexpr std::array<bool, 4> kAlways{true, true, true, true};

// The listings and what their rules say. Unless a row says otherwise, a right that no reply has
// brought yet hides its control, and Add also needs viewing.
const Row kTable[] = {
    // The sales party picker: the list and Add show unless denied; the icons need their right.
    {"SalesPartyListingActivity", "rows", "row_0", kUnlessViewDenied},
    {"SalesPartyListingActivity", "add", "addButton", kUnlessDenied},
    {"SalesPartyListingActivity", "edit", "edit_0", kOnceGranted},
    {"SalesPartyListingActivity", "delete", "delete_0", kOnceGranted},
    // The labour management list: viewing counts as granted until denied; search goes with it.
    {"LabourManagementListActivity", "rows", "row_0", kUnlessViewDenied},
    {"LabourManagementListActivity", "message", "permissionText", kWhenViewDenied},
    {"LabourManagementListActivity", "search", "searchButton", kUnlessViewDenied},
    {"LabourManagementListActivity", "add", "addButton", kOnceGranted},
    {"LabourManagementListActivity", "add", kCtrlI, kOnceGranted},
    // The book lists and the entries of a book.
    {"BookMasterListing Personal", "rows", "book_0", kOnceViewGranted},
    {"BookMasterListing Personal", "message", "permissionText", kWhenViewDenied},
    {"BookMasterListing Personal", "add", "addButton", kOnceGranted},
    {"BookMasterListing Personal", "edit/delete", "rowMenu_0", kOnceGranted},
    {"BookMasterListing Groups", "rows", "book_0", kOnceViewGranted},
    {"BookMasterListing Groups", "message", "permissionText", kWhenViewDenied},
    {"BookMasterListing Groups", "add", "addButton", kOnceGranted},
    {"YarnStockListing", "rows", "entry_0", kOnceViewGranted},
    {"YarnStockListing", "message", "permissionText", kWhenViewDenied},
    {"YarnStockListing", "search", "searchBar", kOnceViewGranted},
    {"YarnStockListing", "add", "addEntry", kOnceGranted},
    // The warping costing listing: the delete icon follows the delete right.
    {"CostingListingActivity", "rows", "card_0", kOnceViewGranted},
    {"CostingListingActivity", "message", "permissionText", kWhenViewDenied},
    {"CostingListingActivity", "add", "addButton", kOnceGranted},
    {"CostingListingActivity", "delete", "delete_0", kOnceGranted},
    // The pickers: the labour picker and Manage Codes have no Add.
    {"LaboursListingForPaymentTrack", "rows", "row_0", kOnceViewGranted},
    // The labour picker: the stored permission message until viewing is granted.
    {"LaboursListingForPaymentTrack", "message", "permissionText", kUnlessViewGranted},
    {"LaboursListingForPaymentTrack", "search", "searchButton", kOnceViewGranted},
    {"LaboursListingForPaymentTrack", "add", "addButton", kNever},
    {"ManageCodesListing", "rows", "row_0", kOnceViewGranted},
    {"ManageCodesListing", "message", "permissionText", kWhenViewDenied},
    {"ManageCodesListing", "add", "addButton", kNever},
    {"ManageCodesListing", "edit", "edit_0", kOnceGranted},
    {"ChooseLotNumberActivity", "rows", "row_0", kOnceViewGranted},
    {"ChooseLotNumberActivity", "search", "searchBar", kOnceViewGranted},
    {"ChooseLotNumberActivity", "add", "addButton", kOnceGranted},
    {"ChooseLotNumberActivity", "add", kCtrlI, kOnceGranted},
    // The warp/other reply carries no rights: rows always, Add by the opener's flags.
    {"ChooseWarpListing", "rows", "row_0", kAlways},
    {"ChooseWarpListing", "add", "addButton", kAlways},
    // The labour chooser of the payment reports: the message until viewing is granted.
    {"ChooseLabourForReport", "rows", "row_0", kOnceViewGranted},
    {"ChooseLabourForReport", "message", "permissionText", kUnlessViewGranted},
    {"ChooseLabourForReport", "search", "searchButton", kOnceViewGranted},
    {"ShortageListingActivity", "rows", "row_0", kOnceViewGranted},
    {"ShortageListingActivity", "add", "addButton", kOnceGranted},
    {"ShortageListingActivity", "edit", "edit_0", kOnceGranted},
    {"ShortageListingActivity", "delete", "delete_0", kOnceGranted},
    {"ItemMasterMainActivity", "rows", "row_0", kOnceViewGranted},
    {"ItemMasterMainActivity", "add", "addButton", kOnceGranted},
    {"ItemMasterMainActivity", "edit", "edit_0", kOnceGranted},
    {"MachineMasterMainActivity", "rows", "row_0", kOnceViewGranted},
    {"MachineMasterMainActivity", "add", "addButton", kOnceGranted},
    {"MachineMasterMainActivity", "delete", "delete_0", kOnceGranted},
    {"ColourListingActivity", "rows", "row_0", kOnceViewGranted},
    {"ColourListingActivity", "add", "addButton", kOnceGranted},
    {"ColourListingActivity", "delete", "delete_0", kOnceGranted},
    // The choosers and the roles list: rows and Add whatever the rights.
    {"UnitsListingDialog", "rows", "row_0", kAlways},
    {"UnitsListingDialog", "add", "addButton", kAlways},
    {"KhataTypeListingDialog", "rows", "row_0", kAlways},
    {"KhataTypeListingDialog", "add", "addButton", kNever},
    {"ChooseRoleDialog", "rows", "row_0", kAlways},
    {"RolesMainActivity", "rows", "row_0", kAlways},
    {"RolesMainActivity", "add", "addButton", kAlways},
    // Team members: Add goes by the add right alone.
    {"MainUserManagementListingActivity", "rows", "row_0", kOnceViewGranted},
    {"MainUserManagementListingActivity", "add", "addButton", kWhenAddGranted},
    {"MainUserManagementListingActivity", "delete", "delete_0", kOnceGranted},
    // The other listings; Ctrl+I obeys the right of the Add button.
    {"DailyCostingActivity", "rows", "row_0_0", kOnceViewGranted},
    {"DailyCostingActivity", "message", "permissionText", kWhenViewDenied},
    {"DailyCostingActivity", "add", "addButton", kOnceGranted},
    {"DailyCostingActivity", "add", kCtrlI, kOnceGranted},
    {"MenuYarnStockListing", "rows", "entry_0", kOnceViewGranted},
    {"MenuYarnStockListing", "message", "permissionText", kWhenViewDenied},
    {"MenuYarnStockListing", "search", "searchButton", kOnceViewGranted},
    {"MenuYarnStockListing", "add", "addStock", kWhenAddGranted},
    {"MenuYarnStockListing", "add", kCtrlI, kWhenAddGranted},
    {"BeamStockMainActivity", "search", "searchButton", kOnceViewGranted},
    {"BeamStockMainActivity", "add", "addButton", kWhenAddGranted},
    {"EfficiencyMainActivity", "search", "dateRow", kOnceViewGranted},
    {"EfficiencyMainActivity", "message", "permissionText", kWhenViewDenied},
    {"EfficiencyMainActivity", "add", "addButton", kWhenAddGranted},
    {"EfficiencyMainActivity", "add", kCtrlI, kWhenAddGranted},
    {"GetAllExpenses", "rows", "row_0_0", kOnceViewGranted},
    {"GetAllExpenses", "message", "permissionText", kWhenViewDenied},
    {"GetAllExpenses", "add", "addButton", kWhenAddGranted},
    {"GetAllExpenses", "add", kCtrlI, kWhenAddGranted},
    {"GetAllExpenses", "delete", "delete_0_0", kOnceGranted},
    {"SalesListingActivity", "search", "searchButton", kOnceViewGranted},
    {"SalesListingActivity", "message", "permissionText", kWhenViewDenied},
    {"SalesListingActivity", "add", "addButton", kOnceGranted},
    {"SalesListingActivity", "add", kCtrlI, kOnceGranted},
    {"SalesListingActivity", "delete", "delete_0", kOnceGranted},
    {"FormulaListing general", "rows", "card_0", kOnceViewGranted},
    {"FormulaListing general", "message", "permissionMessage", kWhenViewDenied},
    {"FormulaListing general", "add", "addButton", kOnceGranted},
    {"FormulaListing general", "delete", "delete_0", kOnceGranted},
    {"FormulaListing multiple", "add", "addButton", kOnceGranted},
    {"FormulaListing multiple", "delete", "delete_0", kOnceGranted},
    {"FormulaListing warping", "delete", "delete_0", kOnceGranted},
    {"RapierListingActivity", "rows", "card_0", kOnceViewGranted},
    {"RapierListingActivity", "message", "permissionMessage", kWhenViewDenied},
    {"RapierListingActivity", "add", "addButton", kOnceGranted},
    {"RapierListingActivity", "delete", "delete_0", kOnceGranted},
    {"JobCardListing", "message", "permissionText", kWhenViewDenied},
    {"JobCardListing", "add", "addButton", kOnceGranted},
    {"BootaCuttingListing", "message", "permissionText", kWhenViewDenied},
    {"BootaCuttingListing", "add", "addButton", kOnceGranted},
    {"ReceiveBootaCuttingListing", "message", "permissionText", kWhenViewDenied},
    {"RefinishedListing", "message", "permissionText", kWhenViewDenied},
    {"RefinishedListing", "add", "addButton", kOnceGranted},
    {"OrdersListingActivity", "message", "permissionText", kWhenViewDenied},
    {"OrdersListingActivity", "add", "addButton", kOnceGranted},
    // Attendance: viewing counts as granted until denied; Save with the add or the edit right,
    // whatever the view right.
    {"AttendanceListActivity", "rows", "row_0", kUnlessViewDenied},
    {"AttendanceListActivity", "date", "dateBox", kUnlessViewDenied},
    {"AttendanceListActivity", "message", "permissionText", kWhenViewDenied},
    {"AttendanceListActivity", "add/edit", "save", kWhenAddGranted},
    // Labour payments: the month tab and Add by the month rights, the history tab by its own.
    {"GetAllPaidPayments", "rows", "card_0", kOnceViewGranted},
    {"GetAllPaidPayments", "add", "addButton", kOnceGranted},
    {"GetAllPaidPayments", "add", kCtrlI, kOnceGranted},
    {"GetAllPaidPayments history", "rows", "payment_0", kOnceViewGranted},
    // One labour's payments: rows whatever the view right, receipt always offered.
    {"PaymentHistoryDetailsActivity", "rows", "payment_0", kAlways},
    {"PaymentHistoryDetailsActivity", "receipt", "receipt_0", kAlways},
    {"LabourWiseReportListing", "rows", "row_0", kOnceViewGranted},
    {"LabourWiseReportListing", "message", "permissionMessage", kWhenViewDenied},
    {"LabourExpenseReportActivity", "rows", "month_0", kOnceViewGranted},
    {"LabourExpenseReportActivity", "message", "permissionMessage", kWhenViewDenied},
    {"LabourExpenseReportActivity search", "search", "searchRow", kOnceViewGranted},
    // The beam load pages.
    {"BeamLoadPage", "rows", "beamLoad_0", kOnceViewGranted},
    {"BeamLoadPage", "message", "permissionText", kWhenViewDenied},
    {"BeamLoadDetailsActivity", "rows", "details", kOnceViewGranted},
    {"BeamLoadDetailsActivity", "message", "permissionText", kWhenViewDenied},
    // Grey stock: the listing once granted; the details page counts viewing as granted until denied.
    {"StockListingActivity", "rows", "row_0", kOnceViewGranted},
    {"StockListingActivity", "tiles", "tiles", kOnceViewGranted},
    {"StockListingActivity", "message", "permissionText", kWhenViewDenied},
    {"GreyStockDetailsPage", "rows", "entry_0", kUnlessViewDenied},
    {"GreyStockDetailsPage", "message", "permissionText", kWhenViewDenied},
    // The vendor picker and the serial numbers: the common rule, Ctrl+I as Add.
    {"ChooseVendorActivity", "rows", "row_0", kOnceViewGranted},
    {"ChooseVendorActivity", "message", "permissionText", kWhenViewDenied},
    {"ChooseVendorActivity", "search", "searchBar", kAlways},
    {"ChooseVendorActivity", "add", "addButton", kOnceGranted},
    {"ChooseVendorActivity", "add", kCtrlI, kOnceGranted},
    {"ChooseVendorActivity", "edit", "edit_0", kOnceGranted},
    // No operation deletes a vendor: no delete icon whatever the right.
    {"ChooseVendorActivity", "delete", "delete_0", kNever},
    {"ChooseSerialNumberActivity", "rows", "row_0", kOnceViewGranted},
    {"ChooseSerialNumberActivity", "message", "permissionText", kWhenViewDenied},
    {"ChooseSerialNumberActivity", "add", "addButton", kOnceGranted},
    {"ChooseSerialNumberActivity", "edit", "edit_0", kOnceGranted},
    {"ChooseSerialNumberActivity", "delete", "delete_0", kOnceGranted},
    {"WarpingOrderListingActivity", "rows", "row_0", kOnceViewGranted},
    {"WarpingOrderListingActivity", "message", "permissionText", kWhenViewDenied},
    // Pickers whose replies carry no rights: rows and Add always, no edit or delete icons.
    {"ChoosePartyActivity", "rows", "row_0", kAlways},
    {"ChoosePartyActivity", "add", "addButton", kAlways},
    {"ChoosePartyActivity", "add", kCtrlI, kAlways},
    {"ChoosePartyActivity", "edit", "edit_0", kNever},
    {"ChooseCategoryActivity", "rows", "row_0", kAlways},
    {"ChooseCategoryActivity", "add", "addButton", kAlways},
    {"ChoosePaymentModesActivity", "rows", "row_0", kAlways},
    {"ChoosePaymentModesActivity", "add", "addButton", kAlways},
    {"AmountUnitListingActivity", "rows", "row_0", kAlways},
    {"AmountUnitListingActivity", "add", "addButton", kAlways},
    {"ChooseYarnNameActivity", "rows", "row_0", kAlways},
    // The drawer menu, the quick actions and the hubs: a guarded entry once its view right is granted.
    {"MenuActivity", "roles view", "menu_roles", kOnceViewGranted},
    {"MenuActivity", "members view", "menu_addMember", kOnceViewGranted},
    {"QuickActionsActivity page", "members view", "quick_addMember", kOnceViewGranted},
    {"MainListingActivity", "search", "searchButton", kOnceViewGranted},
    {"BookListingFragment", "search", "searchButton", kOnceViewGranted},
};

// Under view "0" alone: the rows show, and a control whose right the row does not bring stays
// hidden.
struct ViewAloneRow
{
    const char *shot;
    const char *control;
    bool shown;
};

const ViewAloneRow kViewAloneTable[] = {
    {"FormulaListing general", "card_0", true},     {"FormulaListing general", "delete_0", false},
    {"FormulaListing multiple", "delete_0", false}, {"FormulaListing warping", "delete_0", false},
    {"RapierListingActivity", "card_0", true},      {"RapierListingActivity", "delete_0", false},
    {"RapierListingActivity", "addButton", false},
};

const gallery::Shot *shotNamed(const QString &name)
{
    for (const gallery::Shot &shot : gallery::shots()) {
        if (shot.name == name)
            return &shot;
    }
    return nullptr;
}

// Whether each control of `shot` that the table names shows under `reply`; "!" marks a listing
// that did not come up.
QHash<QString, bool> observe(const QString &shot, Reply reply)
{
    QHash<QString, bool> seen;
    const gallery::Shot *s = shotNamed(shot);
    if (!s)
        return {{QStringLiteral("!"), true}};
    gallery::Stage stage([reply](const QJsonObject &body) { return revised(body, reply); });
    // The menu details, which bring the menu's rights, are asked for with the user's stored name.
    core::AppPreferences::setFirstName(QStringLiteral("Ravi"));
    s->open(stage);
    QWidget *top = stage.fixture().top();
    if (!top)
        return {{QStringLiteral("!"), true}};
    bool key = false;
    if (reply == ViewAlone) {
        for (const ViewAloneRow &row : kViewAloneTable) {
            if (QLatin1String(row.shot) == shot) {
                const auto *w = top->findChild<QWidget *>(QLatin1String(row.control));
                seen.insert(QLatin1String(row.control), w && w->isVisibleTo(top));
            }
        }
        return seen;
    }
    for (const Row &row : kTable) {
        if (QLatin1String(row.shot) != shot)
            continue;
        if (QLatin1String(row.control) == QLatin1String(kCtrlI)) {
            key = true;
            continue;
        }
        const auto *w = top->findChild<QWidget *>(QLatin1String(row.control));
        seen.insert(QLatin1String(row.control), w && w->isVisibleTo(top));
    }
    if (key) {
        testsupport::AppFixture &f = stage.fixture();
        QTest::keyClick(f.keyTarget(), Qt::Key_I, Qt::ControlModifier);
        stage.settle();
        seen.insert(QLatin1String(kCtrlI), f.top() != top);
    }
    return seen;
}

} // namespace

class tst_ListingRights : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shownByRights_data();
    void shownByRights();
    void shownUnderViewAlone_data();
    void shownUnderViewAlone();
};

void tst_ListingRights::shownByRights_data()
{
    QTest::addColumn<QString>("shot");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("reply");
    QTest::addColumn<bool>("shown");
    // One row per listing and right, each checked under the four replies.
    for (const Row &row : kTable) {
        for (int r = 0; r < ReplyCount; ++r) {
            QTest::addRow("%s %s (%s), %s", row.shot, row.right, row.control, kReplyNames[r])
                << QString::fromLatin1(row.shot) << QString::fromLatin1(row.control) << r << row.shown[r];
        }
    }
}

// Each listing opens once per reply; its controls are all read then.
static const QHash<QString, bool> &seenUnder(const QString &shot, Reply reply)
{
    static QHash<QString, QHash<QString, bool>> cache;
    const QString key = shot + u'\n' + QString::number(reply);
    if (!cache.contains(key))
        cache.insert(key, observe(shot, reply));
    return cache[key];
}

void tst_ListingRights::shownByRights()
{
    QFETCH(QString, shot);
    QFETCH(QString, control);
    QFETCH(int, reply);
    QFETCH(bool, shown);
    const QHash<QString, bool> &seen = seenUnder(shot, Reply(reply));
    QVERIFY2(!seen.contains(QStringLiteral("!")), "the listing did not come up");
    QCOMPARE(seen.value(control), shown);
}

void tst_ListingRights::shownUnderViewAlone_data()
{
    QTest::addColumn<QString>("shot");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("shown");
    for (const ViewAloneRow &row : kViewAloneTable)
        QTest::addRow("%s %s", row.shot, row.control)
            << QString::fromLatin1(row.shot) << QString::fromLatin1(row.control) << row.shown;
}

void tst_ListingRights::shownUnderViewAlone()
{
    QFETCH(QString, shot);
    QFETCH(QString, control);
    QFETCH(bool, shown);
    const QHash<QString, bool> &seen = seenUnder(shot, ViewAlone);
    QVERIFY2(!seen.contains(QStringLiteral("!")), "the listing did not come up");
    QCOMPARE(seen.value(control), shown);
}

QTEST_MAIN(tst_ListingRights)
#include "tst_ListingRights.moc"
