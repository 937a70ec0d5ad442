// The screen rules, one row per shot of the gallery (see ScreenRules.h). Rows name the gallery's
// shots, area by area in the order of tools/gallery; a column left out is the rule's default:
// nothing said, no pull, no panel. Every row says its title bar and add button ("NoBar" and
// "NoAdd" where the screen has none); a title that the description does not give is left out,
// and where it does not say where the title stands, the row holds where the screen puts it.

#include "ScreenRules.h"

#include <iterator>

namespace screenrules {
namespace {

// Goes in the empty column. It does not follow from the pull column: UnitsListingDialog and
// FilterPartyActivity have it without a pull, while BeamStockMainActivity has a pull and no empty
// value. Leaving the column out is a different statement from OneLine, so neighbours may differ.
// FilterCategoryActivity says OneLine, and FilterPaymentModeActivity, the next row and otherwise
// alike except for its name, says nothing. When copying a row for a new shot, decide this column
// afresh.
constexpr Text OneLine = Text::OneLine;
// The other value of the empty column, held by three rows: HelpAndSupportActivity,
// ReceiveBootaCuttingListing and LabourWiseReportListing. It belongs to a shot and not to a whole
// screen, since "HelpAndSupportActivity faq" leaves the column out. It cannot be worked out from
// the other columns either: LabourWiseReportListing and WastageReportListing agree on alignment,
// bar, add button and pull, yet the first is Wrapped and the second OneLine.
constexpr Text Wrapped = Text::Wrapped;
// Goes in the tap column. Similar dialogs do not share one value, so it has to be set row by row:
// CreateWarpDialog has TakesFocus, while CreateLotNumberDialog, which matches it in alignment, bar
// and add button, has KeepsFocus. The NameDialog rows are split in the same way, with the amount
// unit, category and payment mode shots on TakesFocus and the party and serial number shots on
// KeepsFocus.
constexpr Tap TakesFocus = Tap::TakesFocus;
// The opposite value of the tap column, and not its default: a row without tap makes no statement
// about focus at all. The three SaveLabourPaymentActivity rows show the difference. The plain shot
// leaves tap out, while its errors and edit shots both say KeepsFocus. LabourExpenseReportActivity
// does the same, giving tap and clear only in its search shot. A rule moved from one state of a
// screen to another may therefore need this column added or removed.
constexpr Tap KeepsFocus = Tap::KeepsFocus;
// Goes in the clear column, which is separate from tap, so the two values may point different
// ways. ChoosePartyActivity, ChooseVendorActivity and MenuYarnStockListing combine KeepsFocus on
// tap with Focuses on clear, while ItemNameDialog and MachineNumberDialog combine TakesFocus with
// Focuses. The name is close to TakesFocus, but this one is a Clear and that one a Tap, so each
// fits only its own column.
constexpr Clear Focuses = Clear::Focuses;
// Pairs with either tap value. The filter screens from FilterPartyActivity down to
// FilterMachineActivity all hold TakesFocus with Unfocused, and the filter rows above them hold
// neither column. LaboursListingForPaymentTrack and ChooseLabourForReport hold KeepsFocus with
// Unfocused. In the report dialogs it stands beside drops = "dialogSearch"; SerialFilterDialog has
// none of the three columns, so it should not be filled in to match its neighbours.
constexpr Clear Unfocused = Clear::Unfocused;
// The third value of the clear column. It is a statement of its own and not what an omitted clear
// means: MainListingActivity gives a tap value and says nothing about clear. Screens that look
// alike can part here, as AddItemsActivity has Stays where DailyMachineListingActivity has
// Unfocused, although both drop "search" and have TakesFocus. It also appears with KeepsFocus, for
// example in EfficiencyMainActivity and SalesListingActivity.
constexpr Clear Stays = Clear::Stays;
// Goes in the align column and does not depend on a title bar: LoginOtpActivity and LogoutDialog
// are Centred with NoBar. The bar style does not settle it either, since SettingsActivity is
// Centred and NotificationActivity is Left, both with Pushed. Four rows give a title but no
// alignment, namely UpdateInformationActivity, SelectUnitKhataActivity and the two
// LabourExpenseFilterDialog shots. Adding Centred to one of them would turn an open point into a
// requirement.
constexpr Align Centred = Align::Centred;
// Also used without a title: UpdateJobCardDatesDialog and EndUpdateJobCardDatesDialog give Left
// and leave the title out, so align must not be taken as proof that a title is present. Add and
// edit screens do not always agree with the listing they belong to. SalesPartyListingActivity is
// Left while SalesAddPartyDialog is Centred, and ChooseVendorActivity is Left while
// AddVendorDialog is Centred.
constexpr Align Left = Align::Left;
// Named NoBar because Bar and Add both have a member None, and two constants called None could not
// stand side by side here. A row with NoBar may still give a title and an alignment, as
// AddUnitsDialog does with "Units" and Left. It may also have an add button: the
// BookMasterListing, FormulaListing and RapierListingActivity rows combine NoBar with Round. No
// row with NoBar gives a share, so that column is left out when a bar is removed from a rule.
constexpr Bar NoBar = Bar::None;
// Appears with a share of 10, a share of 12 or none, so the share cannot be read off the bar. The
// rows under filters all have 10. In daily costing the listing and the edit screen have 12, while
// MultipleCostingActivity has 10. BeamLoadParentPageActivity has no share. Alignment varies as
// well: DailyCostingActivity is Centred, but the PdfViewerPage, AddCostingActivity and SheetViewer
// rows are Left.
constexpr Bar Band = Bar::Band;
// Stands with each of the three add values: Round in BookListingFragment, Pill in YarnStockListing
// and NoAdd in CashEntryDetailActivity. Where a share is given with it, the value is 12, as in
// DashboardActivity. A bar does not imply a title rule: "BookListingFragment Search" and
// MenuActivity have Family and no title. AddItemDialog has this bar although the neighbouring
// AddMachineDialog and AddShortageDialog have NoBar, so the word Dialog in a shot's name does not
// decide the column.
constexpr Bar Family = Bar::Family;
// Two rows with this bar have an add button, JobCardListing and BootaCuttingListing, both Round;
// the others say NoAdd. UpdateInformationActivity gives a share of 10, while
// SelectUnitKhataActivity, NotificationActivity and the QuickActionsActivity rows give 12, and the
// job card rows give none. The two QuickActionsActivity shots have equal title, alignment, bar,
// share and add columns, but only the drawer shot sets panel, so the two must be kept as separate
// rows.
constexpr Bar Pushed = Bar::Pushed;
// The share beside this bar is either 12 or left out, and the choice follows no other column.
// ChooseCategoryActivity and ChooseSerialNumberActivity agree on alignment, bar, add button,
// empty, pull and panel, yet the first has a share of 12 and the second none. The bar occurs with
// Pill in the choosing lists, with Round in OrdersListingActivity and RolesMainActivity, and with
// NoAdd in KhataTypeListingDialog.
constexpr Bar Curved = Bar::Curved;
// The counterpart of NoBar for the add column, with a name of its own for the same reason. The
// value can change between states of one screen. GetAllPaidPayments has Round, but its history and
// month picker shots have NoAdd. GetAllExpenses has Round and its filter shot NoAdd;
// MenuYarnStockListing has Pill and its Delete shot NoAdd. A button added to a screen therefore
// has to be checked against each of its rows, not just the first.
constexpr Add NoAdd = Add::None;
// As the table stands, each row with Pill is also Left and has a pull, and its bar is Curved or
// Family. Family occurs with it in YarnStockListing and in the first two MenuYarnStockListing
// rows. Nothing in this code enforces the combination, so a new row that breaks it will still
// compile. The panel column does vary: AmountUnitListingActivity leaves it out, while
// ChoosePartyActivity sets it.
constexpr Add Pill = Add::Pill;
// Found with every bar value, including NoBar in BookMasterListing, so it says nothing about the
// title bar. Most of its neighbours in a listing are Centred, but UnitsListingDialog and
// RolesMainActivity combine Round with Left. It does not imply an empty value either:
// BookListingFragment and BeamStockMainActivity have Round and leave empty out, while
// DailyCostingActivity has Round with OneLine.
constexpr Add Round = Add::Round;

// The initialisers are designated, so C++ requires each row to name its columns in the order Rule
// declares them; columns may be skipped but not swapped. The keeps and drops columns hold names
// separated by spaces, as in "serialNumber rate", and fill holds a name and a value, as in
// "amount=100". A greyed value can stand without fill, as in EditWarpingActivity. YarnStockListing
// and RolesPermissionScreen have "/.+/" as title where other rows have wording. A state of a
// screen is part of the shot text, so "LoginPage errors" inherits nothing from "LoginPage".
const Rule kRules[] = {
    // account
    {.shot = "LoginPage", .bar = NoBar, .add = NoAdd, .tap = TakesFocus},
    {.shot = "LoginPage errors", .bar = NoBar, .add = NoAdd, .tap = TakesFocus},
    {.shot = "SignUpPage", .bar = NoBar, .add = NoAdd, .tap = TakesFocus},
    {.shot = "LoginOtpActivity", .title = "OTP", .align = Centred, .bar = NoBar, .add = NoAdd, .tap = TakesFocus},
    {.shot = "ValidOtpActivity", .title = "OTP", .align = Centred, .bar = NoBar, .add = NoAdd, .tap = TakesFocus},
    {.shot = "UpdateInformationActivity", .title = "Update Information", .bar = Pushed, .share = 10, .add = NoAdd, .tap = TakesFocus},
    {.shot = "SelectUnitKhataActivity", .title = "Please Add Your Unit", .bar = Pushed, .share = 12, .add = NoAdd, .tap = TakesFocus},
    {.shot = "UnitsListingDialog", .title = "Units", .align = Left, .bar = Curved, .add = Round, .empty = OneLine},
    {.shot = "AddUnitsDialog", .title = "Units", .align = Left, .bar = NoBar, .add = NoAdd, .tap = TakesFocus},
    {.shot = "KhataTypeListingDialog", .title = "Khata Type", .align = Left, .bar = Curved, .add = NoAdd, .empty = OneLine},
    {.shot = "CompanyProfileMainActivity", .title = "Company Profile", .align = Left, .bar = Pushed, .add = NoAdd, .panel = true, .tap = KeepsFocus},
    {.shot = "CompanyProfileMainActivity errors", .title = "Company Profile", .align = Left, .bar = Pushed, .add = NoAdd, .panel = true, .tap = KeepsFocus},
    {.shot = "SettingsActivity", .title = "Settings", .align = Centred, .bar = Pushed, .add = NoAdd},
    {.shot = "MasterDataCountryStateDialog", .bar = NoBar, .add = NoAdd, .tap = KeepsFocus, .clear = Stays},
    {.shot = "NotificationActivity", .title = "Notifications", .align = Left, .bar = Pushed, .share = 12, .add = NoAdd, .pull = true, .panel = true},
    // beamStock
    {.shot = "ChooseLotNumberActivity", .title = "Choose Lot Number", .align = Left, .bar = Curved, .add = Pill, .empty = OneLine, .pull = true, .panel = true, .drops = "search", .tap = KeepsFocus, .clear = Unfocused},
    {.shot = "ChooseWarpListing", .title = "Choose Warp/Other", .align = Left, .bar = Curved, .add = Pill, .empty = OneLine, .pull = true, .panel = true, .drops = "search", .tap = TakesFocus, .clear = Unfocused},
    {.shot = "CreateLotNumberDialog", .title = "Add Lot Number", .align = Left, .bar = NoBar, .add = NoAdd, .tap = KeepsFocus},
    {.shot = "CreateWarpDialog", .title = "Add Warp/Other", .align = Left, .bar = NoBar, .add = NoAdd, .tap = TakesFocus},
    {.shot = "BeamStockMainActivity", .title = "Beam Stock", .align = Centred, .bar = Curved, .share = 12, .add = Round, .pull = true, .panel = true, .tap = KeepsFocus, .clear = Unfocused},
    {.shot = "BeamStockMainActivity Warping", .title = "Beam Stock", .align = Centred, .bar = Curved, .share = 12, .add = Round, .pull = true, .panel = true, .tap = KeepsFocus, .clear = Unfocused},
    {.shot = "CreateBeamStockListing", .title = "Add Beam Stock", .align = Centred, .bar = Band, .add = NoAdd, .panel = true, .tap = TakesFocus},
    {.shot = "CreateBeamStockListing Warping", .title = "Add Beam Stock", .align = Centred, .bar = Band, .add = NoAdd, .panel = true, .tap = TakesFocus},
    {.shot = "UpdateBeamStockListing", .title = "Edit Beam Stock", .align = Centred, .bar = Band, .add = NoAdd, .panel = true, .tap = TakesFocus},
    {.shot = "BeamLoadParentPageActivity", .title = "Beam Load", .align = Centred, .bar = Band, .add = NoAdd, .pull = true, .panel = true},
    {.shot = "BeamLoadParentPageActivity Bhiran", .title = "Beam Load", .align = Centred, .bar = Band, .add = NoAdd, .pull = true, .panel = true},
    {.shot = "BeamLoadPage", .bar = NoBar, .add = NoAdd, .pull = true},
    {.shot = "BeamLoadDetailsActivity", .title = "Beam Load Details", .align = Centred, .bar = Band, .add = NoAdd, .pull = true, .panel = true},
    // bookMasters
    {.shot = "ChoosePartyActivity", .title = "Choose Party", .align = Left, .bar = Curved, .share = 12, .add = Pill, .empty = OneLine, .pull = true, .panel = true, .keeps = "search", .tap = KeepsFocus, .clear = Focuses},
    {.shot = "AmountUnitListingActivity", .title = "Choose Unit", .align = Left, .bar = Curved, .add = Pill, .empty = OneLine, .pull = true, .tap = KeepsFocus, .clear = Focuses},
    {.shot = "ChooseCategoryActivity", .title = "Choose Category", .align = Left, .bar = Curved, .share = 12, .add = Pill, .empty = OneLine, .pull = true, .panel = true},
    {.shot = "ChoosePaymentModesActivity", .title = "Choose Payment Mode", .align = Left, .bar = Curved, .share = 12, .add = Pill, .empty = OneLine, .pull = true, .panel = true},
    {.shot = "ChooseSerialNumberActivity", .title = "Choose Serial Number", .align = Left, .bar = Curved, .add = Pill, .empty = OneLine, .pull = true, .panel = true},
    {.shot = "NameDialog AddPartyDialog", .title = "Add Party", .align = Left, .bar = NoBar, .add = NoAdd, .tap = KeepsFocus},
    {.shot = "NameDialog CreateAmountUnitDialog", .title = "Add Amount Unit", .align = Left, .bar = NoBar, .add = NoAdd, .tap = TakesFocus},
    {.shot = "NameDialog AddNewCategoryDialog", .title = "Add Category", .align = Left, .bar = NoBar, .add = NoAdd, .tap = TakesFocus},
    {.shot = "NameDialog AddNewPaymentModeDialog", .title = "Add Payment Mode", .align = Left, .bar = NoBar, .add = NoAdd, .tap = TakesFocus},
    {.shot = "NameDialog AddSerialNumberDialog", .title = "Add Serial Number", .align = Left, .bar = NoBar, .add = NoAdd, .tap = KeepsFocus},
    {.shot = "NameDialog AddSerialNumberDialog Edit", .title = "Edit Serial Number", .align = Left, .bar = NoBar, .add = NoAdd, .tap = KeepsFocus},
    // books
    {.shot = "BookListingFragment", .title = "Books", .align = Centred, .bar = Family, .add = Round, .pull = true, .panel = true, .drops = "search", .tap = TakesFocus, .clear = Unfocused},
    {.shot = "BookListingFragment Personal", .title = "Books", .align = Centred, .bar = Family, .add = Round, .pull = true, .panel = true, .drops = "search", .tap = TakesFocus, .clear = Unfocused},
    {.shot = "BookListingFragment Search", .bar = Family, .add = Round, .pull = true, .panel = true, .drops = "search", .tap = TakesFocus, .clear = Unfocused},
    {.shot = "BookMasterListing Groups", .bar = NoBar, .add = Round, .pull = true},
    {.shot = "BookMasterListing Personal", .bar = NoBar, .add = Round, .pull = true},
    {.shot = "CreateBookDialog", .title = "Create New Book", .align = Left, .bar = NoBar, .add = NoAdd, .tap = TakesFocus},
    {.shot = "CreateBookDialog Edit", .title = "Edit Book", .align = Left, .bar = NoBar, .add = NoAdd, .tap = TakesFocus},
    {.shot = "YarnStockListing", .title = "/.+/", .align = Left, .bar = Family, .add = Pill, .pull = true, .panel = true, .keeps = "search", .tap = TakesFocus, .clear = Unfocused},
    {.shot = "CashEntryDetailActivity", .title = "Entry Details", .align = Left, .bar = Family, .add = NoAdd, .panel = true},
    {.shot = "CashEntryDetailActivity Cash Out", .title = "Entry Details", .align = Left, .bar = Family, .add = NoAdd, .panel = true},
    {.shot = "CashInActivity", .title = "Add Cash In Entry", .align = Left, .bar = Family, .add = NoAdd, .tap = KeepsFocus, .greyed = "save", .fill = "amount=100"},
    {.shot = "CashInActivity Cash Out", .title = "Add Cash In Entry", .align = Left, .bar = Family, .add = NoAdd, .tap = KeepsFocus, .greyed = "save", .fill = "amount=100"},
    {.shot = "EditBookingEntryActivity", .title = "Edit Entry", .align = Left, .bar = Family, .add = NoAdd, .tap = KeepsFocus},
    {.shot = "ViewEditHistory", .title = "Edit History", .align = Left, .bar = Family, .add = NoAdd, .pull = true},
    // core
    {.shot = "MyHomePage", .bar = NoBar, .add = NoAdd, .tap = TakesFocus},
    {.shot = "EditHistoryPage", .title = "Edit History", .align = Left, .bar = Family, .add = NoAdd, .pull = true},
    {.shot = "LogoutDialog", .title = "Logout", .align = Centred, .bar = NoBar, .add = NoAdd},
    // dailyCosting
    {.shot = "DailyCostingActivity", .title = "Daily Costing", .align = Centred, .bar = Band, .share = 12, .add = Round, .empty = OneLine, .pull = true, .panel = true},
    {.shot = "DailyCostingActivity khata 3", .title = "Daily Costing", .align = Centred, .bar = Band, .share = 12, .add = Round, .empty = OneLine, .pull = true, .panel = true},
    {.shot = "MultipleCostingActivity", .title = "Daily Costing", .align = Centred, .bar = Band, .share = 10, .add = NoAdd, .panel = true, .tap = KeepsFocus},
    {.shot = "MultipleCostingActivity khata 3", .title = "Daily Costing", .align = Centred, .bar = Band, .share = 10, .add = NoAdd, .panel = true, .tap = KeepsFocus},
    {.shot = "MultipleCostingActivity serial number", .title = "Update Serial Number", .align = Left, .bar = NoBar, .add = NoAdd, .tap = KeepsFocus},
    {.shot = "EditMultipleCostingActivity", .title = "Edit Daily Costing", .align = Centred, .bar = Band, .share = 12, .add = NoAdd, .panel = true},
    {.shot = "FilterDialog", .title = "Filter", .align = Left, .bar = NoBar, .add = NoAdd},
    {.shot = "FilterDialog range", .title = "Filter", .align = Left, .bar = NoBar, .add = NoAdd},
    {.shot = "ItemNameDialog", .bar = NoBar, .add = NoAdd, .tap = TakesFocus, .clear = Focuses},
    {.shot = "MachineNumberDialog", .bar = NoBar, .add = NoAdd, .tap = TakesFocus, .clear = Focuses},
    // efficiency
    {.shot = "EfficiencyMainActivity", .title = "Efficiency", .align = Centred, .bar = Band, .share = 12, .add = Round, .empty = OneLine, .pull = true, .panel = true, .tap = KeepsFocus, .clear = Stays},
    {.shot = "EfficiencyMainActivity search", .title = "Efficiency", .align = Centred, .bar = Band, .share = 12, .add = Round, .empty = OneLine, .pull = true, .panel = true, .tap = KeepsFocus, .clear = Stays},
    {.shot = "CreateEfficiencyActivity", .title = "Create Efficiency", .align = Centred, .bar = Curved, .share = 12, .add = NoAdd, .panel = true, .tap = KeepsFocus},
    {.shot = "CreateEfficiencyActivity errors", .title = "Create Efficiency", .align = Centred, .bar = Curved, .share = 12, .add = NoAdd, .panel = true, .tap = KeepsFocus},
    {.shot = "EditEfficiencyActivity", .title = "Edit Efficiency", .align = Centred, .bar = Curved, .share = 12, .add = NoAdd, .panel = true, .tap = KeepsFocus},
    {.shot = "EditEfficiencyActivity read only", .title = "Edit Efficiency", .align = Centred, .bar = Curved, .share = 12, .add = NoAdd, .panel = true, .tap = KeepsFocus},
    // expenses
    {.shot = "GetAllExpenses", .title = "Company Expenses", .align = Centred, .bar = Band, .add = Round, .pull = true, .panel = true, .drops = "search", .tap = KeepsFocus, .clear = Unfocused},
    {.shot = "GetAllExpenses filter", .bar = NoBar, .add = NoAdd},
    {.shot = "AddExpenseActivity", .title = "Add Expense", .align = Centred, .bar = Band, .add = NoAdd, .panel = true, .tap = KeepsFocus},
    {.shot = "AddExpenseActivity errors", .title = "Add Expense", .align = Centred, .bar = Band, .add = NoAdd, .panel = true, .tap = KeepsFocus},
    {.shot = "AddExpenseActivity bill", .title = "Add Expense", .align = Centred, .bar = Band, .add = NoAdd, .panel = true, .tap = KeepsFocus},
    {.shot = "EditExpenseActivity", .title = "Edit Expense", .align = Centred, .bar = Band, .add = NoAdd, .panel = true, .tap = KeepsFocus},
    {.shot = "EditExpenseActivity read only", .title = "Edit Expense", .align = Centred, .bar = Band, .add = NoAdd, .panel = true, .tap = KeepsFocus},
    // filters
    {.shot = "FilterActivity", .title = "Filters", .align = Centred, .bar = Band, .share = 10, .add = NoAdd},
    {.shot = "FilterActivity Stock", .title = "Filters", .align = Centred, .bar = Band, .share = 10, .add = NoAdd},
    {.shot = "FilterActivity Beam", .title = "Filters", .align = Centred, .bar = Band, .share = 10, .add = NoAdd},
    {.shot = "FilterActivity Efficiency", .title = "Filters", .align = Centred, .bar = Band, .share = 10, .add = NoAdd},
    {.shot = "FilterDateActivity Stored Range", .title = "Filters", .align = Centred, .bar = Band, .share = 10, .add = NoAdd},
    {.shot = "FilterEntryTypeActivity", .title = "Filters", .align = Centred, .bar = Band, .share = 10, .add = NoAdd},
    {.shot = "FilterEntryTypeActivity Stock", .title = "Filters", .align = Centred, .bar = Band, .share = 10, .add = NoAdd},
    {.shot = "FilterShiftTypeActivity", .title = "Filters", .align = Centred, .bar = Band, .share = 10, .add = NoAdd},
    {.shot = "FilterChooseActivity", .title = "Filters", .align = Centred, .bar = Band, .share = 10, .add = NoAdd},
    {.shot = "FilterPartyActivity", .title = "Filters", .align = Centred, .bar = Band, .share = 10, .add = NoAdd, .empty = OneLine, .tap = TakesFocus, .clear = Unfocused},
    {.shot = "FilterCategoryActivity", .title = "Filters", .align = Centred, .bar = Band, .share = 10, .add = NoAdd, .empty = OneLine, .tap = TakesFocus, .clear = Unfocused},
    {.shot = "FilterPaymentModeActivity", .title = "Filters", .align = Centred, .bar = Band, .share = 10, .add = NoAdd, .tap = TakesFocus, .clear = Unfocused},
    {.shot = "FilterQualityListingActivity", .title = "Filters", .align = Centred, .bar = Band, .share = 10, .add = NoAdd, .tap = TakesFocus, .clear = Unfocused},
    {.shot = "FilterLotListingActivity", .title = "Filters", .align = Centred, .bar = Band, .share = 10, .add = NoAdd, .tap = TakesFocus, .clear = Unfocused},
    {.shot = "FilterSerialNumberListingActivity", .title = "Filters", .align = Centred, .bar = Band, .share = 10, .add = NoAdd, .tap = TakesFocus, .clear = Unfocused},
    {.shot = "FilterQtyListingActivity", .title = "Filters", .align = Centred, .bar = Band, .share = 10, .add = NoAdd, .tap = TakesFocus, .clear = Unfocused},
    {.shot = "FilterWarpListingActivity", .title = "Filters", .align = Centred, .bar = Band, .share = 10, .add = NoAdd, .tap = TakesFocus, .clear = Unfocused},
    {.shot = "FilterItemNameActivity", .title = "Filters", .align = Centred, .bar = Band, .share = 10, .add = NoAdd, .tap = TakesFocus, .clear = Unfocused},
    {.shot = "FilterMachineActivity", .title = "Filters", .align = Centred, .bar = Band, .share = 10, .add = NoAdd, .tap = TakesFocus, .clear = Unfocused},
    // formula
    {.shot = "MainListingActivity", .title = "Formula", .align = Centred, .bar = Family, .add = Round, .empty = OneLine, .pull = true, .panel = true, .keeps = "search", .tap = TakesFocus},
    {.shot = "FormulaListing general", .bar = NoBar, .add = Round, .empty = OneLine, .pull = true, .panel = true},
    {.shot = "FormulaListing multiple", .bar = NoBar, .add = Round, .empty = OneLine, .pull = true, .panel = true},
    {.shot = "FormulaListing warping", .bar = NoBar, .add = Round, .empty = OneLine, .pull = true, .panel = true},
    {.shot = "CreateFormulaActivity", .title = "General Machine", .align = Centred, .bar = Curved, .share = 12, .add = NoAdd, .tap = KeepsFocus},
    {.shot = "UpdateFormulaActivity", .title = "Edit General Machine", .align = Centred, .bar = Curved, .share = 12, .add = NoAdd, .tap = KeepsFocus},
    {.shot = "MultipleFormulaActivity", .title = "Multiple Yarn Machine", .align = Centred, .bar = Curved, .share = 12, .add = NoAdd, .drops = "pick_0 weft_item_total_0 weft_yarn_amount_0", .tap = KeepsFocus},
    {.shot = "EditMultipleCostActivity", .title = "Edit Multiple Yarn Machine", .align = Centred, .bar = Curved, .share = 12, .add = NoAdd, .drops = "pick_0 weft_item_total_0 weft_yarn_amount_0", .tap = KeepsFocus},
    {.shot = "MainListingActivity Multiple", .title = "Formula", .align = Centred, .bar = Family, .add = Round, .empty = OneLine, .pull = true, .panel = true, .keeps = "search", .tap = TakesFocus},
    {.shot = "MainListingActivity Rapier", .title = "Formula", .align = Centred, .bar = Family, .add = Round, .empty = OneLine, .pull = true, .panel = true, .keeps = "search", .tap = TakesFocus},
    {.shot = "MainListingActivity Warping", .title = "Formula", .align = Centred, .bar = Family, .add = Round, .empty = OneLine, .pull = true, .panel = true, .keeps = "search", .tap = TakesFocus},
    {.shot = "MainListingActivity search", .title = "Formula", .align = Centred, .bar = Family, .add = Round, .empty = OneLine, .pull = true, .panel = true, .keeps = "search", .tap = TakesFocus},
    {.shot = "UnitWarpingFormulaListingActivity", .title = "Warping", .align = Centred, .bar = Family, .add = Round, .empty = OneLine, .pull = true, .panel = true, .keeps = "search", .tap = KeepsFocus},
    // help
    {.shot = "HelpAndSupportActivity", .title = "Help And Support", .align = Centred, .bar = Band, .share = 12, .add = NoAdd, .empty = Wrapped, .panel = true},
    {.shot = "HelpAndSupportActivity faq", .title = "Help And Support", .align = Centred, .bar = Band, .share = 12, .add = NoAdd, .pull = true, .panel = true},
    {.shot = "FAQDetailsActivity", .title = "Details", .align = Centred, .bar = Band, .share = 12, .add = NoAdd},
    {.shot = "SupportPageActivity", .title = "Support", .align = Centred, .bar = Curved, .share = 12, .add = NoAdd, .panel = true, .tap = KeepsFocus},
    {.shot = "SupportPageActivity errors", .title = "Support", .align = Centred, .bar = Curved, .share = 12, .add = NoAdd, .panel = true, .tap = KeepsFocus},
    {.shot = "SupportPageActivity picture", .title = "Support", .align = Centred, .bar = Curved, .share = 12, .add = NoAdd, .panel = true, .tap = KeepsFocus},
    {.shot = "VideoFullViewActivity", .title = "View", .align = Centred, .bar = Band, .share = 12, .add = NoAdd},
    // items
    {.shot = "DailyCostingItemListActivity", .title = "Item Master", .align = Left, .bar = Curved, .share = 12, .add = Pill, .empty = OneLine, .pull = true, .panel = true, .tap = KeepsFocus, .clear = Stays},
    {.shot = "DailyCostingItemListActivity yarn", .title = "Item Master", .align = Left, .bar = Curved, .share = 12, .add = Pill, .empty = OneLine, .pull = true, .panel = true, .tap = KeepsFocus, .clear = Stays},
    {.shot = "AddItemsActivity", .title = "Item Names", .align = Left, .bar = Curved, .share = 12, .add = Pill, .empty = OneLine, .pull = true, .drops = "search", .tap = TakesFocus, .clear = Stays},
    {.shot = "DailyMachineListingActivity", .title = "Machine Number", .align = Left, .bar = Curved, .share = 12, .add = Pill, .empty = OneLine, .pull = true, .drops = "search", .tap = TakesFocus, .clear = Unfocused},
    {.shot = "ShortageListingActivity", .title = "Shortage List", .align = Left, .bar = Curved, .share = 12, .add = Pill, .empty = OneLine, .pull = true, .panel = true, .drops = "search", .tap = KeepsFocus, .clear = Stays},
    {.shot = "AddItemDialog create", .title = "Add Item Name", .align = Left, .bar = Family, .share = 12, .add = NoAdd, .tap = KeepsFocus},
    {.shot = "AddItemDialog Edit", .title = "Edit Item Name", .align = Left, .bar = Family, .share = 12, .add = NoAdd, .tap = KeepsFocus},
    {.shot = "AddItemDialog yarn", .title = "Add Yarn Name", .align = Left, .bar = Family, .share = 12, .add = NoAdd, .tap = KeepsFocus},
    {.shot = "AddMachineDialog", .title = "Add Machine Number", .align = Left, .bar = NoBar, .add = NoAdd, .tap = KeepsFocus, .greyed = "save", .fill = "machineNumber=12"},
    {.shot = "AddShortageDialog", .title = "Add Shortage", .align = Left, .bar = NoBar, .add = NoAdd, .tap = KeepsFocus},
    {.shot = "ChoiceAlert", .title = "Select", .align = Left, .bar = NoBar, .add = NoAdd},
    // jobCards
    {.shot = "JobCardListing", .title = "Job Card", .align = Centred, .bar = Pushed, .add = Round, .empty = OneLine, .pull = true},
    {.shot = "JobCardMakingForm", .title = "Job Card", .align = Centred, .bar = Pushed, .add = NoAdd, .keeps = "pick repeat", .tap = KeepsFocus},
    {.shot = "JobCardMakingForm Design", .title = "Job Card", .align = Centred, .bar = Pushed, .add = NoAdd, .keeps = "pick repeat", .tap = KeepsFocus},
    {.shot = "JobCardMakingFormStandalone", .title = "Job Card", .align = Centred, .bar = Pushed, .add = NoAdd, .keeps = "pick repeat", .tap = KeepsFocus},
    {.shot = "JobCardMakingForDetails", .title = "Job Card Details", .align = Centred, .bar = Pushed, .add = NoAdd},
    {.shot = "JobCardMakingForDetailsStandalone", .title = "Job Card Details", .align = Centred, .bar = Pushed, .add = NoAdd},
    {.shot = "UpdateJobCardDatesDialog", .align = Left, .bar = NoBar, .add = NoAdd},
    {.shot = "EndUpdateJobCardDatesDialog", .align = Left, .bar = NoBar, .add = NoAdd, .tap = KeepsFocus},
    {.shot = "ColourListingActivity", .title = "Colour Number", .align = Left, .bar = Curved, .add = Pill, .empty = OneLine, .pull = true, .drops = "search", .tap = TakesFocus, .clear = Unfocused},
    {.shot = "ShadeListingActivity", .title = "Shade Number", .align = Left, .bar = Curved, .add = Pill, .empty = OneLine, .pull = true, .drops = "search", .tap = TakesFocus, .clear = Unfocused},
    {.shot = "FeederListingActivity", .title = "Feeder Number", .align = Left, .bar = Curved, .add = Pill, .empty = OneLine, .pull = true, .drops = "search", .tap = TakesFocus, .clear = Unfocused},
    {.shot = "AddColourDialog", .title = "Add Colour Number", .align = Left, .bar = NoBar, .add = NoAdd, .tap = KeepsFocus},
    {.shot = "AddShadeDialog Edit", .title = "Edit Shade Number", .align = Left, .bar = NoBar, .add = NoAdd, .tap = KeepsFocus},
    {.shot = "AddFeederDialog", .title = "Add Feeder Number", .align = Left, .bar = NoBar, .add = NoAdd, .tap = KeepsFocus},
    // jobWork
    {.shot = "BootaCuttingListing", .title = "Job Work", .align = Centred, .bar = Pushed, .add = Round, .empty = OneLine, .pull = true},
    {.shot = "SendItemForBootaCuttingActivity", .title = "Send Item", .align = Centred, .bar = Pushed, .add = NoAdd, .drops = "serialNumber rate", .tap = KeepsFocus},
    {.shot = "SendItemForBootaCuttingActivity Edit", .title = "Send Item", .align = Centred, .bar = Pushed, .add = NoAdd, .drops = "serialNumber rate", .tap = KeepsFocus},
    {.shot = "ReceiveBootaCuttingListing", .title = "Receive", .align = Centred, .bar = Curved, .share = 12, .add = Round, .empty = Wrapped, .pull = true},
    {.shot = "ReceiveBootaCutting", .title = "Receive Item", .align = Centred, .bar = Curved, .share = 12, .add = NoAdd, .drops = "quantityReceived partySerialNumber", .tap = KeepsFocus},
    {.shot = "ReceiveBootaCutting Edit", .title = "Receive Item", .align = Centred, .bar = Curved, .share = 12, .add = NoAdd, .drops = "quantityReceived partySerialNumber", .tap = KeepsFocus},
    {.shot = "RefinishedListing", .title = "Re-Finished (RF)", .align = Centred, .bar = Curved, .share = 12, .add = Round, .empty = OneLine, .pull = true},
    {.shot = "CreateRefinished", .title = "Add Re-Finished (RF)", .align = Centred, .bar = Curved, .share = 12, .add = NoAdd, .tap = KeepsFocus},
    {.shot = "CreateRefinished Edit", .title = "Edit Re-Finished (RF)", .align = Centred, .bar = Curved, .share = 12, .add = NoAdd, .tap = KeepsFocus},
    {.shot = "ChooseVendorActivity", .title = "Choose Vendor", .align = Left, .bar = Curved, .add = Pill, .empty = OneLine, .pull = true, .panel = true, .keeps = "search", .tap = KeepsFocus, .clear = Focuses},
    {.shot = "AddVendorDialog", .title = "Add Vendor", .align = Centred, .bar = Pushed, .add = NoAdd, .keeps = "companyName contactPersonName email mobileNumber address city pinCode", .tap = KeepsFocus},
    {.shot = "JobWorkTypeListing", .title = "Choose Job Work Type", .align = Left, .bar = Curved, .add = Pill, .empty = OneLine, .pull = true, .keeps = "search", .tap = KeepsFocus, .clear = Focuses},
    {.shot = "AddJobWorkTypeDialog", .title = "Add Job Work Type", .align = Left, .bar = NoBar, .add = NoAdd, .tap = KeepsFocus},
    {.shot = "IssueListingActivity", .title = "Choose Issue", .align = Left, .bar = Curved, .add = Pill, .empty = OneLine, .pull = true, .keeps = "search", .tap = KeepsFocus, .clear = Focuses},
    {.shot = "AddIssueTypeDialog", .title = "Add Issue Type", .align = Left, .bar = NoBar, .add = NoAdd, .tap = KeepsFocus},
    // labour
    {.shot = "LabourManagementListActivity", .title = "Labour Management", .align = Centred, .bar = Band, .add = Round, .empty = OneLine, .pull = true, .panel = true, .keeps = "search", .tap = KeepsFocus, .clear = Stays},
    {.shot = "LaboursListingForPaymentTrack", .title = "Labours", .align = Left, .bar = Curved, .add = NoAdd, .empty = OneLine, .pull = true, .keeps = "search", .tap = KeepsFocus, .clear = Unfocused},
    {.shot = "CreateLabourActivity", .title = "Add Labour", .align = Centred, .bar = Band, .add = NoAdd, .panel = true, .tap = KeepsFocus},
    {.shot = "CreateLabourActivity errors", .title = "Add Labour", .align = Centred, .bar = Band, .add = NoAdd, .panel = true, .tap = KeepsFocus},
    {.shot = "CreateLabourActivity edit", .title = "Edit Labour", .align = Centred, .bar = Band, .add = NoAdd, .panel = true, .tap = KeepsFocus},
    {.shot = "CreateLabourActivity read only", .title = "Edit Labour", .align = Centred, .bar = Band, .add = NoAdd, .panel = true, .tap = KeepsFocus},
    {.shot = "CreateLabourActivity invalid relieving date", .title = "Invalid Date", .align = Left, .bar = NoBar, .add = NoAdd},
    {.shot = "AttendanceListActivity", .title = "Attendance", .align = Centred, .bar = Band, .add = NoAdd, .empty = OneLine, .pull = true, .panel = true},
    {.shot = "GetAllPaidPayments", .title = "Payments", .align = Centred, .bar = Band, .add = Round, .pull = true},
    {.shot = "GetAllPaidPayments history", .title = "Payments", .align = Centred, .bar = Band, .add = NoAdd, .pull = true},
    {.shot = "GetAllPaidPayments month picker", .title = "Select Month and Year", .align = Left, .bar = NoBar, .add = NoAdd, .pull = true},
    {.shot = "SaveLabourPaymentActivity", .title = "Add Payment", .align = Left, .bar = NoBar, .add = NoAdd},
    {.shot = "SaveLabourPaymentActivity errors", .title = "Add Payment", .align = Left, .bar = NoBar, .add = NoAdd, .tap = KeepsFocus},
    {.shot = "SaveLabourPaymentActivity edit", .title = "Edit Payment", .align = Left, .bar = NoBar, .add = NoAdd, .tap = KeepsFocus},
    {.shot = "WarningDialogPayments", .title = "Warning!", .align = Left, .bar = NoBar, .add = NoAdd},
    {.shot = "PaymentHistoryDetailsActivity", .title = "Payment History", .align = Centred, .bar = Band, .add = NoAdd, .pull = true},
    {.shot = "PaymentHistoryDetailsActivity delete", .bar = NoBar, .add = NoAdd, .pull = true},
    {.shot = "LabourReportsListActivity", .title = "Reports", .align = Centred, .bar = Band, .add = NoAdd, .panel = true},
    {.shot = "LabourWiseReportListing", .title = "Labour Wise Production Report", .align = Centred, .bar = Band, .add = NoAdd, .empty = Wrapped, .pull = true},
    {.shot = "WastageReportListing", .title = "Wastage Report", .align = Centred, .bar = Band, .add = NoAdd, .empty = OneLine, .pull = true},
    {.shot = "LabourExpenseReportActivity", .title = "Labour Expense Report", .align = Centred, .bar = Band, .add = NoAdd, .pull = true, .panel = true},
    {.shot = "LabourExpenseReportActivity search", .title = "Labour Expense Report", .align = Centred, .bar = Band, .add = NoAdd, .pull = true, .panel = true, .tap = KeepsFocus, .clear = Stays},
    {.shot = "LabourExpenseFilterDialog", .title = "Filter", .bar = NoBar, .add = NoAdd},
    {.shot = "LabourExpenseFilterDialog empty", .title = "Filter", .bar = NoBar, .add = NoAdd},
    {.shot = "LabourNameDialog", .bar = NoBar, .add = NoAdd, .tap = KeepsFocus, .clear = Stays},
    {.shot = "PdfAndExcelReportActivity", .title = "Pdf and Excel Report", .align = Centred, .bar = Band, .add = NoAdd, .panel = true},
    {.shot = "ChooseLabourForReport", .title = "Labours", .align = Left, .bar = Curved, .add = NoAdd, .empty = OneLine, .pull = true, .keeps = "search", .tap = KeepsFocus, .clear = Unfocused},
    {.shot = "ChooseLabourForReport none", .title = "Labours", .align = Left, .bar = Curved, .add = NoAdd, .empty = OneLine, .pull = true, .keeps = "search", .tap = KeepsFocus, .clear = Unfocused},
    // masters
    {.shot = "MachineMasterMainActivity", .title = "Machine Number", .align = Left, .bar = Curved, .add = Pill, .empty = OneLine, .pull = true, .drops = "search", .tap = TakesFocus, .clear = Stays},
    {.shot = "MachineNumberScreen", .title = "Add Machine Number", .align = Left, .bar = NoBar, .add = NoAdd, .tap = KeepsFocus},
    {.shot = "ItemMasterMainActivity", .title = "Item Master", .align = Left, .bar = Curved, .add = Pill, .empty = OneLine, .pull = true, .panel = true, .drops = "search", .tap = TakesFocus, .clear = Stays},
    {.shot = "YarnMasterMainActivity", .title = "Yarn Master", .align = Left, .bar = Curved, .add = Pill, .empty = OneLine, .pull = true, .panel = true, .drops = "search", .tap = TakesFocus, .clear = Stays},
    {.shot = "ManageCodesListing", .title = "Manage Codes", .align = Left, .bar = Curved, .add = NoAdd, .empty = OneLine, .pull = true, .panel = true},
    {.shot = "UpdateCodes page", .title = "Update", .align = Left, .bar = NoBar, .add = NoAdd, .tap = KeepsFocus},
    {.shot = "UpdateCodes dialog", .title = "Update", .align = Left, .bar = NoBar, .add = NoAdd, .tap = KeepsFocus},
    // rapier
    {.shot = "RapierListingActivity", .bar = NoBar, .add = Round, .empty = OneLine, .pull = true, .panel = true},
    {.shot = "RapierCostFormulaActivity", .title = "Rapier Formula", .align = Centred, .bar = Curved, .share = 12, .add = NoAdd, .panel = true, .tap = KeepsFocus},
    {.shot = "EditRapierFormulaActivity", .title = "Edit Rapier", .align = Centred, .bar = Curved, .share = 12, .add = NoAdd, .panel = true, .tap = KeepsFocus},
    // reports
    {.shot = "GenerateReportActivity", .title = "Generate Report", .align = Centred, .bar = Band, .add = NoAdd},
    {.shot = "GenerateReportActivity Stock", .title = "Generate Report", .align = Centred, .bar = Band, .add = NoAdd},
    {.shot = "GenerateReportActivity Beam", .title = "Generate Report", .align = Centred, .bar = Band, .add = NoAdd},
    {.shot = "GenerateReportActivity Efficiency", .title = "Generate Report", .align = Centred, .bar = Band, .add = NoAdd},
    {.shot = "GenerateReportActivity Payments", .title = "Generate Report", .align = Centred, .bar = Band, .add = NoAdd},
    {.shot = "GenerateReportActivity Grey", .title = "Generate Report", .align = Centred, .bar = Band, .add = NoAdd},
    {.shot = "GenerateReportActivity Beam Load", .title = "Generate Report", .align = Centred, .bar = Band, .add = NoAdd},
    {.shot = "GenerateReportActivity Beam Load Items Chosen", .title = "Generate Report", .align = Centred, .bar = Band, .add = NoAdd},
    {.shot = "GenerateReportActivity Chosen", .title = "Generate Report", .align = Centred, .bar = Band, .add = NoAdd},
    {.shot = "PartyFilterDialog", .title = "Select Party", .align = Left, .bar = NoBar, .add = NoAdd, .drops = "dialogSearch", .tap = TakesFocus, .clear = Unfocused},
    {.shot = "CategoryFilterDialog", .title = "Select Category Filter", .align = Left, .bar = NoBar, .add = NoAdd, .drops = "dialogSearch", .tap = TakesFocus, .clear = Unfocused},
    {.shot = "PaymentModeDialog", .title = "Select Payment Mode Filter", .align = Left, .bar = NoBar, .add = NoAdd, .drops = "dialogSearch", .tap = TakesFocus, .clear = Unfocused},
    {.shot = "LotFilterDialog", .title = "Select Lot Number", .align = Left, .bar = NoBar, .add = NoAdd, .drops = "dialogSearch", .tap = TakesFocus, .clear = Unfocused},
    {.shot = "QualityFilterDialog", .title = "Select Quality", .align = Left, .bar = NoBar, .add = NoAdd, .drops = "dialogSearch", .tap = TakesFocus, .clear = Unfocused},
    {.shot = "SerialFilterDialog", .title = "Select Serial Number", .align = Left, .bar = NoBar, .add = NoAdd},
    {.shot = "QtyFilterDialog", .title = "Select Quality", .align = Left, .bar = NoBar, .add = NoAdd, .drops = "dialogSearch", .tap = TakesFocus, .clear = Unfocused},
    {.shot = "WarpFilterDialog", .title = "Select Warp/Other", .align = Left, .bar = NoBar, .add = NoAdd, .drops = "dialogSearch", .tap = TakesFocus, .clear = Unfocused},
    {.shot = "ItemFilterDialog", .title = "Select Items", .align = Left, .bar = NoBar, .add = NoAdd, .drops = "dialogSearch", .tap = TakesFocus, .clear = Unfocused},
    {.shot = "MachineFilterDialog", .title = "Select Machine", .align = Left, .bar = NoBar, .add = NoAdd, .drops = "dialogSearch", .tap = TakesFocus, .clear = Unfocused},
    {.shot = "BeamLoadItemSelectionDialog", .title = "Select Items", .align = Left, .bar = NoBar, .add = NoAdd, .drops = "dialogSearch", .tap = KeepsFocus, .clear = Unfocused},
    {.shot = "PdfViewerPage Books", .title = "Books", .align = Left, .bar = Band, .add = NoAdd},
    {.shot = "PdfViewerPage Books Party Wise", .title = "Books", .align = Left, .bar = Band, .add = NoAdd},
    {.shot = "PdfViewerPage Yarn Stock", .title = "Yarn Stock", .align = Left, .bar = Band, .add = NoAdd},
    {.shot = "PdfViewerPage Yarn Stock Party Wise", .title = "Yarn Stock", .align = Left, .bar = Band, .add = NoAdd},
    {.shot = "PdfViewerPage beam load", .title = "Beam Load", .align = Left, .bar = Band, .add = NoAdd},
    {.shot = "PdfViewerPage beam stock", .title = "Beam Stock", .align = Left, .bar = Band, .add = NoAdd},
    {.shot = "PdfViewerPage beam stock quality wise", .title = "Beam Stock", .align = Left, .bar = Band, .add = NoAdd},
    {.shot = "PdfViewerPage efficiency", .title = "Efficiency", .align = Left, .bar = Band, .add = NoAdd},
    // sales
    {.shot = "SalesListingActivity", .title = "Sales", .align = Centred, .bar = Band, .add = Round, .empty = OneLine, .pull = true, .tap = KeepsFocus, .clear = Stays},
    {.shot = "CreateSalesActivity", .title = "Add Sales", .align = Centred, .bar = Band, .add = NoAdd, .panel = true, .tap = KeepsFocus},
    {.shot = "CreateSalesActivity quantity", .title = "Add Sales", .align = Centred, .bar = Band, .add = NoAdd, .panel = true, .tap = KeepsFocus},
    {.shot = "CreateSalesActivity errors", .title = "Add Sales", .align = Centred, .bar = Band, .add = NoAdd, .panel = true, .tap = KeepsFocus},
    {.shot = "SalesPartyListingActivity", .title = "Choose Party", .align = Left, .bar = Curved, .add = Pill, .empty = OneLine, .pull = true, .panel = true, .drops = "search", .tap = KeepsFocus, .clear = Stays},
    {.shot = "SalesAddPartyDialog", .title = "Add Party", .align = Centred, .bar = Band, .add = NoAdd, .tap = KeepsFocus},
    {.shot = "SalesAddPartyDialog edit", .title = "Edit Party", .align = Centred, .bar = Band, .add = NoAdd, .tap = KeepsFocus},
    {.shot = "StockListingActivity", .title = "Stock", .align = Centred, .bar = Band, .add = NoAdd, .empty = OneLine, .pull = true},
    {.shot = "GreyStockDetailsPage", .title = "Item Stock Summary", .align = Centred, .bar = Band, .add = NoAdd, .empty = OneLine, .pull = true},
    // shell
    {.shot = "DashboardActivity from start", .title = "Home", .align = Centred, .bar = Family, .share = 12, .add = NoAdd, .pull = true, .panel = true},
    {.shot = "DashboardActivity khata 1", .title = "Home", .align = Centred, .bar = Family, .share = 12, .add = NoAdd, .pull = true, .panel = true},
    {.shot = "DashboardActivity khata 3", .title = "Home", .align = Centred, .bar = Family, .share = 12, .add = NoAdd, .pull = true, .panel = true},
    {.shot = "DashboardActivity khata 6", .title = "Home", .align = Centred, .bar = Family, .share = 12, .add = NoAdd, .pull = true, .panel = true},
    {.shot = "MenuActivity", .bar = Family, .share = 12, .add = NoAdd, .panel = true},
    {.shot = "QuickActionsActivity drawer", .title = "Quick Actions", .align = Left, .bar = Pushed, .share = 12, .add = NoAdd, .panel = true},
    {.shot = "QuickActionsActivity page", .title = "Quick Actions", .align = Left, .bar = Pushed, .share = 12, .add = NoAdd},
    {.shot = "HomeFilterDialog", .title = "Filter", .align = Left, .bar = NoBar, .add = NoAdd},
    // users
    {.shot = "MainUserManagementListingActivity", .title = "Add Member", .align = Centred, .bar = Curved, .add = Round, .pull = true, .panel = true},
    {.shot = "CreateUserManagementActivity", .title = "Add Member", .align = Centred, .bar = Band, .add = NoAdd, .panel = true, .tap = KeepsFocus},
    {.shot = "EditUserActivity", .title = "Edit Member", .align = Centred, .bar = Band, .add = NoAdd, .panel = true, .tap = KeepsFocus},
    {.shot = "ChooseRoleDialog", .title = "Select Role", .align = Centred, .bar = Curved, .add = NoAdd},
    {.shot = "TransferUserDialog", .bar = NoBar, .add = NoAdd},
    {.shot = "TransferUserOtpDialog", .bar = NoBar, .add = NoAdd, .tap = KeepsFocus},
    {.shot = "RolesMainActivity", .title = "Roles", .align = Left, .bar = Curved, .add = Round, .pull = true, .panel = true},
    {.shot = "CreateRolesDialog Create", .title = "Add Role", .align = Left, .bar = NoBar, .add = NoAdd, .tap = KeepsFocus},
    {.shot = "CreateRolesDialog Edit", .title = "Edit Role", .align = Left, .bar = NoBar, .add = NoAdd, .tap = KeepsFocus},
    {.shot = "RolesPermissionScreen", .title = "/.+/", .align = Centred, .bar = Band, .add = NoAdd},
    // warping
    {.shot = "CreateWarpingActivity", .title = "Warping Formula", .align = Centred, .bar = Curved, .share = 12, .add = NoAdd, .panel = true, .tap = KeepsFocus},
    {.shot = "EditWarpingActivity", .title = "Edit Warping", .align = Centred, .bar = Curved, .share = 12, .add = NoAdd, .panel = true, .tap = KeepsFocus, .greyed = "save"},
    {.shot = "WarpingOrderListingActivity", .title = "Warping Orders", .align = Left, .bar = Curved, .share = 12, .add = NoAdd, .empty = OneLine, .pull = true},
    {.shot = "ChooseYarnNameActivity", .title = "Choose Yarn Name", .align = Left, .bar = Curved, .share = 12, .add = NoAdd, .empty = OneLine, .pull = true, .panel = true},
    {.shot = "OrdersListingActivity", .title = "Orders", .align = Centred, .bar = Curved, .share = 12, .add = Round, .empty = OneLine, .pull = true, .panel = true},
    {.shot = "AddOrdersActivity", .title = "Add Orders", .align = Centred, .bar = Band, .add = NoAdd, .tap = KeepsFocus},
    {.shot = "AddOrdersActivity Edit", .title = "Edit Orders", .align = Centred, .bar = Band, .add = NoAdd, .tap = KeepsFocus},
    // warpingCosting
    {.shot = "CostingListingActivity", .title = "Costing", .align = Centred, .bar = Band, .add = Round, .empty = OneLine, .pull = true, .panel = true},
    {.shot = "AddCostingActivity", .title = "Add Costing", .align = Left, .bar = Band, .add = NoAdd, .tap = KeepsFocus},
    {.shot = "AddCostingActivity marks", .title = "Add Costing", .align = Left, .bar = Band, .add = NoAdd, .tap = KeepsFocus},
    {.shot = "AddCostingActivity edit", .title = "Edit Costing", .align = Left, .bar = Band, .add = NoAdd, .tap = KeepsFocus},
    {.shot = "GSMCalculationActivity", .title = "Formulas", .align = Centred, .bar = Band, .add = NoAdd, .panel = true},
    {.shot = "EndsCalculationActivity", .title = "ENDS Formula", .align = Centred, .bar = Band, .add = NoAdd, .panel = true, .tap = TakesFocus},
    {.shot = "GSMCalculationFormulaActivity", .title = "GSM Formula", .align = Centred, .bar = Band, .add = NoAdd, .panel = true, .tap = TakesFocus},
    {.shot = "PickProductionFormulaActivity", .title = "Pick Production Formula", .align = Centred, .bar = Band, .add = NoAdd, .panel = true, .tap = TakesFocus},
    {.shot = "WarpingFormulaActivity", .title = "Warping Formula", .align = Centred, .bar = Band, .add = NoAdd, .panel = true, .tap = KeepsFocus},
    {.shot = "SheetViewer", .title = "ENDS Formula", .align = Left, .bar = Band, .add = NoAdd},
    {.shot = "CalculatorMainActivity", .bar = NoBar, .add = NoAdd},
    // yarnStock
    {.shot = "MenuYarnStockListing", .title = "Yarn Stock", .align = Left, .bar = Family, .share = 12, .add = Pill, .pull = true, .panel = true, .keeps = "search", .tap = KeepsFocus, .clear = Focuses},
    {.shot = "MenuYarnStockListing Search", .title = "Yarn Stock", .align = Left, .bar = Family, .share = 12, .add = Pill, .pull = true, .panel = true, .keeps = "search", .tap = KeepsFocus, .clear = Focuses},
    {.shot = "MenuYarnStockListing Delete", .bar = NoBar, .add = NoAdd},
    {.shot = "YarnStockDetailActivity", .title = "Yarn Stock Details", .align = Left, .bar = Family, .share = 12, .add = NoAdd, .pull = true, .panel = true},
    {.shot = "YarnStockDetailActivity Stock Out", .title = "Yarn Stock Details", .align = Left, .bar = Family, .share = 12, .add = NoAdd, .pull = true, .panel = true},
    {.shot = "YarnStockDetailActivity Daily Costing", .title = "Yarn Stock Details", .align = Left, .bar = Family, .share = 12, .add = NoAdd, .pull = true, .panel = true},
    {.shot = "YarnStockListingActivity", .title = "Add Yarn Stock", .align = Left, .bar = Family, .add = NoAdd, .panel = true, .tap = KeepsFocus},
    {.shot = "YarnStockListingActivity Errors", .title = "Add Yarn Stock", .align = Left, .bar = Family, .add = NoAdd, .panel = true, .tap = KeepsFocus},
    {.shot = "EditYarnStockActivity", .title = "Edit Yarn Stock", .align = Left, .bar = Family, .add = NoAdd, .panel = true, .tap = KeepsFocus},
    {.shot = "YarnViewEditHistory", .title = "Edit History", .align = Left, .bar = Family, .share = 12, .add = NoAdd, .pull = true, .panel = true},
};

} // namespace

// Finds the rule by comparing the shot's full name with each row from the top and returns a
// pointer into kRules. The array lasts as long as the program, so the caller may keep the pointer
// and must not delete it; the rule is const and shared by all callers. Only the first match is
// returned, so a second row with the same shot text would never be reached. An empty or null
// QString matches no row, because each row has a name that is not empty.
const Rule *ruleFor(const QString &shot)
{
    // The loop variable has to be a reference. Taken by value, rule would be a copy that ends with
    // each pass, and the address returned below would point to a dead object. The scan is linear
    // and needs no sorting, so rows can stay grouped by area and new ones can go anywhere in their
    // group.
    for (const Rule &rule : kRules) {
        // The match is exact and case-sensitive, with no search for a prefix. For "LoginPage
        // errors" the first row, "LoginPage", compares unequal, the second matches, and &kRules[1]
        // is returned. "loginpage" or a name with a trailing space would find nothing.
        // QLatin1String wraps the row's characters without building a QString for each comparison,
        // and reads them as Latin-1. The names here are plain ASCII; one with other characters,
        // saved as UTF-8, would be read byte by byte and would not match.
        if (shot == QLatin1String(rule.shot))
            return &rule;
    }
    // Reached when no row has this name, for example after a shot was renamed in the gallery but
    // not in the table. Null means that no rule exists, which differs from a row whose optional
    // columns are left out, so the caller has to test the pointer before reading a column.
    return nullptr;
}

} // namespace screenrules
