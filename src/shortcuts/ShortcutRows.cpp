/*
 * Holds the program's keyboard shortcuts as constant data and hands them over once, during
 * start-up. Each small array lists the keys of one handler; kHandlerRows ties a screen name to a
 * handler, a guard and one of those arrays, while kIntentRows, kGlobalBindings and
 * kListenerScreens carry the data that is not tied to a handler. The last definition passes all
 * four tables to ShortcutTable::install. Screens, actions and guards are named by plain strings,
 * which the compiler cannot check against the code they refer to, so a rename elsewhere has to be
 * repeated here in each table that uses the name.
 */
#include "core/keyboard/ShortcutTable.h"

// Every screen's keys, one row per handler, keyed by the names under which the screens are
// registered: the one place to read which key does what on which screen. Installed into the
// shortcut table of core as the program starts (see src/CMakeLists.txt).
namespace shortcuts {

namespace {

using namespace core;

// Short names that let a binding fit on one line. A bare W, N or U is the way an action runs,
// whereas a quoted letter is a key: {'W', true, "navigateToWarping", {}, U} is the W key with an
// unguarded action. Bindings marked W or N fill in the second string, and those marked U leave it
// empty, so changing a binding to or from U means changing that string as well.
constexpr ActionWay W = ActionWay::Waits;
constexpr ActionWay N = ActionWay::AtOnce;
constexpr ActionWay U = ActionWay::Unguarded;
// The guard kind goes with the shape of the row. A Fixed row names one string of its own and
// points to an array with a single binding; a Caller row leaves that string empty and points to
// two or more bindings, each with its own second string unless it is unguarded; an Inert row names
// nothing. Adding a second key to a Fixed row's array therefore calls for a look at the row's
// guard too, as the row has room for one name only.
constexpr GuardKind Caller = GuardKind::Caller;
constexpr GuardKind Fixed = GuardKind::Fixed;
constexpr GuardKind Inert = GuardKind::Inert;

using B = ShortcutBinding;

// Bindings, in the order each handler tries them.
constexpr B kHomeFilterDialog[] = {{'S', false, "saveFilter", "save", W}, {'R', false, "resetFilter", "reset", W}};
constexpr B kAddItemsActivity[] = {{'I', false, "addItemDailyCosting", "addItemDailyCosting", N}};
// Four rows share this array: the item, shortage, issue type and job work type dialogs. A change
// here reaches all of them, so a dialog that needs a different key or action must get an array of
// its own.
constexpr B kSaveItem[] = {{'S', false, "saveItem", "saveItem", N}};
constexpr B kSaveMachine[] = {{'S', false, "saveMachine", "saveMachine", N}};
// Has the same content as kAddItem further down, but the two are separate arrays. This one serves
// the shortage list and the other the item master, so editing one leaves the other as it was.
constexpr B kAddShortage[] = {{'I', false, "addItem", "addItem", N}};
constexpr B kCreateItemList[] = {{'I', false, "createItemList", "createItemList", N}};
// Shared by four rows: the machine, colour, feeder and shade lists. The action name speaks of
// machines on all four, so it cannot be used to tell which list the key was pressed on.
constexpr B kAddMachineDailyCosting[] = {{'I', false, "addMachineDailyCosting", "addMachineDailyCosting", N}};
constexpr B kSaveGeneral[] = {{'S', false, "saveGeneral", "saveGeneral", N}};
// Both strings are the bare "update", unlike the longer names used for the multiple, rapier and
// warping formulas. The row for UpdateFormulaActivity repeats "update" as its guard name.
constexpr B kUpdateGeneral[] = {{'S', false, "update", "update", N}};
constexpr B kSaveMultiple[] = {{'S', false, "saveMultiple", "saveMultiple", N}};
constexpr B kUpdateMultiple[] = {{'S', false, "updateMultiple", "updateMultiple", N}};
// The second value is true for each key here, and the actions are unguarded, so no second string
// is given. Throughout the bindings 'S' with true leads to a search and 'S' with false to a save,
// create or add action; the flag is what keeps the two apart on the same letter. Copying an 'S'
// entry with the wrong flag would turn one into the other's key.
constexpr B kFormulaHub[] = {
    {'G', true, "navigateToGeneral", {}, U},
    {'M', true, "navigateToMultiple", {}, U},
    {'R', true, "navigateToRapier", {}, U},
    {'W', true, "navigateToWarping", {}, U},
    {'S', true, "navigateToSearch", {}, U},
};
constexpr B kAddGeneral[] = {{'I', false, "addGeneral", "addGeneral", W}};
constexpr B kAddMultiple[] = {{'I', false, "addMultiple", "addMultiple", W}};
// Its first string is the same as in kAddRapier; only the second string tells the two bindings
// apart. That is why the warping and rapier lists cannot share one array.
constexpr B kAddWarping[] = {{'I', false, "addRapier", "addWarping", W}};
// The two keys run in different ways: adding waits, opening the filter happens at once. The row is
// a Caller row, so 'I' goes with "addDailyCosting" and 'F' with "filter" rather than both with one
// name.
constexpr B kDailyCosting[] = {{'I', false, "addDailyCosting", "addDailyCosting", W}, {'F', false, "openFilter", "filter", N}};
// Reuses the first string "addDailyCosting" from the listing's array above, but on 'S' and with
// "save" as the second string. An action name is thus not unique across the arrays and means
// something only together with its screen.
constexpr B kAddDailyCosting[] = {{'S', false, "addDailyCosting", "save", N}};
// Has the same keys and strings as kHomeFilterDialog, yet both actions run at once here and wait
// there. Merging the two arrays would change how one of the dialogs behaves.
constexpr B kFilterDialog[] = {{'S', false, "saveFilter", "save", N}, {'R', false, "resetFilter", "reset", N}};
constexpr B kAddRapier[] = {{'I', false, "addRapier", "addRapier", W}};
constexpr B kSaveRapier[] = {{'S', false, "saveRapier", "saveRapier", N}};
constexpr B kUpdateRapier[] = {{'S', false, "updateRapier", "updateRapier", N}};
constexpr B kSaveWarping[] = {{'S', false, "saveWarping", "saveWarping", N}};
constexpr B kUpdateWarping[] = {{'S', false, "updateWarping", "updateWarping", N}};
constexpr B kAddParty[] = {{'S', false, "addParty", "addParty", N}};
// Shared by four rows: the party, vendor, issue and job work type choosers. It is the opening half
// of a pair for parties: 'I' on the chooser creates one, and 'S' in the party dialog, bound by
// kAddParty, adds it.
constexpr B kCreateParty[] = {{'I', false, "createParty", "createParty", N}};
// The second strings are short words that differ from the action names, so both columns have to be
// read: 'G' runs "navigateToGroup" and goes with "groups". Search has the flag set, as on the
// other listings.
constexpr B kBooks[] = {
    {'G', false, "navigateToGroup", "groups", N},
    {'P', false, "navigateToPersonal", "personal", N},
    {'S', true, "openSearch", "search", N},
};
// The three actions that lead to another page wait, while search opens at once. Apart from the 'I'
// entry this is the same set as kEfficiency, so a change to the filter, PDF or search key probably
// belongs in both arrays.
constexpr B kYarnStockListing[] = {
    {'I', false, "navigateToCreateBeamStock", "addYarnStock", W},
    {'F', false, "navigateToFilter", "filter", W},
    {'P', false, "navigateToPdf", "pdf", W},
    {'S', true, "openSearch", "search", N},
};
// 'I' and 'O' switch between stock in and stock out on the same screen, and 'S' saves. Here 'I'
// does not add a record as it does on the listings, and 'S' has the flag false, so it is the save
// key and not search.
constexpr B kCreateYarnStock[] = {
    {'I', false, "changeToStockIn", "stockIn", N},
    {'O', false, "changeToStockOut", "stockOut", N},
    {'S', false, "saveYarnStock", "save", N},
};
// Search uses "searchBeamStock" for both strings here, where most other listings use "openSearch"
// and "search". A change made to all "openSearch" entries would pass this one by.
constexpr B kBeamStockListing[] = {
    {'I', false, "addPageOpen", "addPageOpen", W},
    {'S', true, "searchBeamStock", "searchBeamStock", N},
};
constexpr B kCreateBeamStock[] = {{'S', false, "createBeamStock", "createBeamStock", N}};
constexpr B kAddWarpOther[] = {{'S', false, "addWarpOther", "addWarpOther", N}};
constexpr B kChooseLot[] = {{'I', false, "chooseLotAdd", "chooseLotAdd", N}};
constexpr B kAddLot[] = {{'S', false, "addLotNumber", "addLotNumber", N}};
constexpr B kChooseWarpOther[] = {{'I', false, "chooseWarpOther", "chooseWarpOther", N}};
// Unguarded like kFormulaHub, but with the flag false on both keys, and its row has the Inert
// guard where the formula hub has Caller. The two arrays are the only ones that use U.
constexpr B kBeamLoad[] = {
    {'U', false, "navigateToUnderProduction", {}, U},
    {'B', false, "navigateToBhiran", {}, U},
};
// The colour, feeder and shade actions begin with a capital S, unlike the other save actions.
// String comparison is case-sensitive, so "saveColour" would be a different name.
constexpr B kSaveColour[] = {{'S', false, "SaveColour", "SaveColour", N}};
constexpr B kSaveFeeder[] = {{'S', false, "SaveFeeder", "SaveFeeder", N}};
constexpr B kSaveShade[] = {{'S', false, "SaveShade", "SaveShade", N}};
constexpr B kEfficiency[] = {
    {'I', false, "navigateToCreateEfficiency", "addEfficiency", W},
    {'F', false, "navigateToFilter", "filter", W},
    {'P', false, "navigateToPdf", "pdf", W},
    {'S', true, "openSearch", "search", N},
};
constexpr B kCreateEfficiency[] = {{'S', false, "createEfficiency", "createEfficiency", N}};
// Adding waits and search opens at once. kLabour has the same pair of keys but runs both at once,
// so the two are alike in layout and not in behaviour.
constexpr B kSalesListing[] = {{'I', false, "addSales", "addSales", W}, {'S', true, "openSearch", "search", N}};
constexpr B kSaveSales[] = {{'S', false, "saveSales", "saveSales", N}};
constexpr B kAttendance[] = {{'S', false, "saveAttendance", "save", N}};
constexpr B kLabour[] = {{'I', false, "addLabour", "addLabour", N}, {'S', true, "openSearch", "search", N}};
constexpr B kSaveLabour[] = {{'S', false, "saveLabour", "saveLabour", N}};
// 'A' and 'P' switch between the two views at once, while adding a payment waits. 'P' means
// history here but PDF on the stock and efficiency listings, as a letter has its meaning per
// screen.
constexpr B kPayments[] = {
    {'A', false, "switchToActive", "active", N},
    {'P', false, "switchToHistory", "history", N},
    {'I', false, "addPayment", "addPayment", W},
};
// The first string is "addPayment" as in kPayments, but the key is 'S' and the second string
// "savePayment". Whoever searches for the action name will find both bindings and must tell them
// apart by the array.
constexpr B kSavePayment[] = {{'S', false, "addPayment", "savePayment", N}};
// The 'I' entry is the only binding with a sixth value, "personal"; the others stop after five and
// keep the default for it. Values are matched by position, so a member added before it in
// ShortcutBinding would shift this string.
constexpr B kExpenses[] = {{'I', false, "addExpense", "addExpense", W, "personal"}, {'F', false, "openFilter", "filter", N}};
constexpr B kSaveExpense[] = {{'S', false, "saveExpense", "save", N}};
constexpr B kUpdateExpense[] = {{'S', false, "updateExpense", "update", N}};
constexpr B kAddItem[] = {{'I', false, "addItem", "addItem", N}};
constexpr B kAddMachine[] = {{'I', false, "addMachine", "addMachine", N}};
constexpr B kRoles[] = {{'I', false, "addRole", "addRole", W}};
constexpr B kSaveRole[] = {{'S', false, "saveRole", "saveRole", N}};
constexpr B kAddMember[] = {{'I', false, "addMember", "addMember", W}};
constexpr B kSaveMember[] = {{'S', false, "saveMember", "save", N}};
// The help screen and its most-used page have rows of their own, and their letters do not overlap:
// 'M' and 'Q' here, 'C' and 'E' in kMostUsed.
constexpr B kSendSupport[] = {{'M', false, "switchToMostUsed", "mostUsed", N}, {'Q', false, "switchToFaq", "faq", N}};
constexpr B kMostUsed[] = {{'C', false, "contact", "contact", W}, {'E', false, "sendSupport", "sendSupport", N}};

using R = ShortcutHandlerRow;

// Each screen name heads one row. The second value is another screen name, set only for
// ItemMasterMainActivity, so that YarnMasterMainActivity shares its row. Where several screens use
// the same handler or state manager name, ":" and the screen name are appended, which keeps the
// entries distinct; a new screen reusing such a name needs its own suffix. The flag before the
// array is false in the three rows that have no W or N binding: the formula hub, the beam load
// page and the code series. The arrays must be defined above, since the rows refer to them.
constexpr R kHandlerRows[] = {
    {"HomeFilterDialog", {}, "KeyboardFilterDialogShortcutHandler", "NavigationFilterDialogStateManager", Caller, {}, true, kHomeFilterDialog},
    {"AddItemsActivity", {}, "KeyboardDailyCostingAddItemShortcutHandler", "NavigationDailyCostingAddItemStateManager", Fixed, "addItemDailyCosting", true, kAddItemsActivity},
    {"AddItemDialog", {}, "KeyboardSaveItemShortcutHandler", "NavigationSaveItemStateManager", Fixed, "saveItem", true, kSaveItem},
    {"AddMachineDialog", {}, "KeyboardSaveMachineShortcutHandler", "NavigationSaveMachineStateManager", Fixed, "addItem", true, kSaveMachine},
    {"AddShortageDialog", {}, "KeyboardSaveShortageShortcutHandler:AddShortageDialog", "NavigationSaveShortageStateManager:AddShortageDialog", Fixed, "saveItem", true, kSaveItem},
    {"ShortageListingActivity", {}, "KeyboardAddShortageShortcutHandler", "NavigationAddShortageStateManager", Fixed, "addItem", true, kAddShortage},
    {"DailyCostingItemListActivity", {}, "KeyboardCreateItemListShortcutHandler", "NavigationCreateItemListStateManager", Fixed, "createItemList", true, kCreateItemList},
    {"DailyMachineListingActivity", {}, "KeyboardDailyCostingAddMachineShortcutHandler:DailyMachineListingActivity", "NavigationDailyCostingAddMachineStateManager:DailyMachineListingActivity", Fixed, "addMachineDailyCosting", true, kAddMachineDailyCosting},
    {"CreateFormulaActivity", {}, "KeyboardSaveGeneralShortcutHandler", "NavigationSaveGeneralStateManager", Fixed, "saveGeneral", true, kSaveGeneral},
    {"UpdateFormulaActivity", {}, "KeyboardUpdateGeneralShortcutHandler", "NavigationUpdateGeneralStateManager", Fixed, "update", true, kUpdateGeneral},
    {"MultipleFormulaActivity", {}, "KeyboardSaveMultipleShortcutHandler", "NavigationSaveMultipleStateManager", Fixed, "saveMultiple", true, kSaveMultiple},
    {"EditMultipleCostActivity", {}, "KeyboardUpdateMultipleShortcutHandler", "NavigationUpdateMultipleStateManager", Fixed, "updateMultiple", true, kUpdateMultiple},
    {"MainListingActivity", {}, "KeyboardFormulaShortcutHandler", "NavigationFormulaStateManager", Caller, {}, false, kFormulaHub},
    {"FormulaListingActivity", {}, "KeyboardAddGeneralShortcutHandler", "NavigationAddGeneralStateManager", Fixed, "addGeneral", true, kAddGeneral},
    {"MultipleFormulaListingActivity", {}, "KeyboardMultipleShortcutHandler", "NavigationMultipleStateManager", Fixed, "addMultiple", true, kAddMultiple},
    {"WarpingFormulaListingActivity", {}, "KeyboardAddWarpingShortcutHandler", "NavigationAddWarpingStateManager", Fixed, "addWarping", true, kAddWarping},
    {"DailyCostingActivity", {}, "KeyboardDailyCostingShortcutHandler", "NavigationDailyCostingStateManager", Caller, {}, true, kDailyCosting},
    {"MultipleCostingActivity", {}, "KeyboardAddDailyCostingShortcutHandler", "NavigationAddDailyCostingStateManager", Fixed, "save", true, kAddDailyCosting},
    {"FilterDialog", {}, "KeyboardFilterShortcutHandler", "NavigationFilterStateManager", Caller, {}, true, kFilterDialog},
    {"RapierListingActivity", {}, "KeyboardAddRapierShortcutHandler", "NavigationAddRapierStateManager", Fixed, "addRapier", true, kAddRapier},
    {"RapierCostFormulaActivity", {}, "KeyboardSaveRapierShortcutHandler", "NavigationSaveRapierStateManager", Fixed, "saveRapier", true, kSaveRapier},
    {"EditRapierFormulaActivity", {}, "KeyboardUpdateRapierShortcutHandler", "NavigationUpdateRapierStateManager", Fixed, "updateRapier", true, kUpdateRapier},
    {"CreateWarpingActivity", {}, "KeyboardSaveWarpingShortcutHandler", "NavigationSaveWarpingStateManager", Fixed, "saveWarping", true, kSaveWarping},
    {"EditWarpingActivity", {}, "KeyboardUpdateWarpingShortcutHandler", "NavigationUpdateWarpingStateManager", Fixed, "updateWarping", true, kUpdateWarping},
    {"AddPartyDialog", {}, "KeyboardAddPartyShortcutHandler", "NavigationAddPartyStateManager", Fixed, "addParty", true, kAddParty},
    {"ChoosePartyActivity", {}, "KeyboardCreatePartyShortcutHandler:ChoosePartyActivity", "NavigationCreatePartyStateManager:ChoosePartyActivity", Fixed, "createParty", true, kCreateParty},
    {"BookListingFragment", {}, "KeyboardBooksShortcutHandler", "NavigationBooksStateManager", Caller, {}, true, kBooks},
    {"MenuYarnStockListing", {}, "KeyboardBeamStockShortcutHandler:MenuYarnStockListing", "NavigationAddYarnStockStateManager", Caller, {}, true, kYarnStockListing},
    {"YarnStockListingActivity", {}, "KeyboardCreateYarnStockShortcutHandler", "NavigationCreateYarnStockStateManager", Caller, {}, true, kCreateYarnStock},
    {"BeamStockMainActivity", {}, "KeyboardBeamStockShortcutHandler:BeamStockMainActivity", "NavigationBeamStockStateManager", Caller, {}, true, kBeamStockListing},
    {"CreateBeamStockListing", {}, "KeyboardCreateBeamStockShortcutHandler", "NavigationCreateBeamStockStateManager", Fixed, "createBeamStock", true, kCreateBeamStock},
    {"CreateWarpDialog", {}, "KeyboardAddWarpListingShortcutHandler", "NavigationAddWarpListingStateManager", Fixed, "addWarpOther", true, kAddWarpOther},
    {"ChooseLotNumberActivity", {}, "KeyboardChooseLotShortcutHandler", "NavigationChooseLotStateManager", Fixed, "createItemList", true, kChooseLot},
    {"CreateLotNumberDialog", {}, "KeyboardAddLotShortcutHandler", "NavigationAddLotStateManager", Fixed, "addLotNumber", true, kAddLot},
    {"ChooseWarpListing", {}, "KeyboardCreateWarpListingShortcutHandler", "NavigationCreateWarpListingStateManager", Fixed, "chooseWarpOther", true, kChooseWarpOther},
    {"BeamLoadParentPageActivity", {}, "KeyboardBeamLoadShortcutHandler", "NavigationBeamLoadStateManager", Inert, {}, false, kBeamLoad},
    {"ColourListingActivity", {}, "KeyboardDailyCostingAddMachineShortcutHandler:ColourListingActivity", "NavigationDailyCostingAddMachineStateManager:ColourListingActivity", Fixed, "addMachineDailyCosting", true, kAddMachineDailyCosting},
    {"AddColourDialog", {}, "KeyboardSaveColourShortcutHandler", "NavigationSaveColourStateManager", Fixed, "addItem", true, kSaveColour},
    {"FeederListingActivity", {}, "KeyboardDailyCostingAddMachineShortcutHandler:FeederListingActivity", "NavigationDailyCostingAddMachineStateManager:FeederListingActivity", Fixed, "addMachineDailyCosting", true, kAddMachineDailyCosting},
    {"AddFeederDialog", {}, "KeyboardSaveFeederShortcutHandler", "NavigationSaveFeederStateManager", Fixed, "addItem", true, kSaveFeeder},
    {"ShadeListingActivity", {}, "KeyboardDailyCostingAddMachineShortcutHandler:ShadeListingActivity", "NavigationDailyCostingAddMachineStateManager:ShadeListingActivity", Fixed, "addMachineDailyCosting", true, kAddMachineDailyCosting},
    {"AddShadeDialog", {}, "KeyboardSaveShadeShortcutHandler", "NavigationSaveShadeStateManager", Fixed, "addItem", true, kSaveShade},
    {"ChooseVendorActivity", {}, "KeyboardCreatePartyShortcutHandler:ChooseVendorActivity", "NavigationCreatePartyStateManager:ChooseVendorActivity", Fixed, "createParty", true, kCreateParty},
    {"AddIssueTypeDialog", {}, "KeyboardSaveShortageShortcutHandler:AddIssueTypeDialog", "NavigationSaveShortageStateManager:AddIssueTypeDialog", Fixed, "saveItem", true, kSaveItem},
    {"IssueListingActivity", {}, "KeyboardCreatePartyShortcutHandler:IssueListingActivity", "NavigationCreatePartyStateManager:IssueListingActivity", Fixed, "createParty", true, kCreateParty},
    {"AddJobWorkTypeDialog", {}, "KeyboardSaveShortageShortcutHandler:AddJobWorkTypeDialog", "NavigationSaveShortageStateManager:AddJobWorkTypeDialog", Fixed, "saveItem", true, kSaveItem},
    {"JobWorkTypeListing", {}, "KeyboardCreatePartyShortcutHandler:JobWorkTypeListing", "NavigationCreatePartyStateManager:JobWorkTypeListing", Fixed, "createParty", true, kCreateParty},
    {"EfficiencyMainActivity", {}, "KeyboardEfficiencyShortcutHandler", "NavigationEfficiencyStateManager", Caller, {}, true, kEfficiency},
    {"CreateEfficiencyActivity", {}, "KeyboardCreateEfficiencyShortcutHandler", "NavigationCreateEfficiencyStateManager", Fixed, "createBeamStock", true, kCreateEfficiency},
    {"SalesListingActivity", {}, "KeyboardSalesListingShortcutHandler", "NavigationSalesListingStateManager", Caller, {}, true, kSalesListing},
    {"CreateSalesActivity", {}, "KeyboardAddSalesListingShortcutHandler", "NavigationAddSalesListingStateManager", Fixed, "addSales", true, kSaveSales},
    {"AttendanceListActivity", {}, "KeyboardAttendanceShortcutHandler", "NavigationAttendanceStateManager", Fixed, "save", true, kAttendance},
    {"LabourManagementListActivity", {}, "KeyboardLabourShortcutHandler", "NavigationLabourStateManager", Caller, {}, true, kLabour},
    {"CreateLabourActivity", {}, "KeyboardAddLabourShortcutHandler", "NavigationAddLabourStateManager", Fixed, "saveLabour", true, kSaveLabour},
    {"GetAllPaidPayments", {}, "KeyboardPaymentsListingShortcutHandler", "NavigationPaymentsListingStateManager", Caller, {}, true, kPayments},
    {"SaveLabourPaymentActivity", {}, "KeyboardSavePaymentsListingShortcutHandler", "NavigationSavePaymentsListingStateManager", Fixed, "addPayment", true, kSavePayment},
    {"GetAllExpenses", {}, "KeyboardExpensesShortcutHandler", "NavigationExpensesStateManager", Caller, {}, true, kExpenses},
    {"AddExpenseActivity", {}, "KeyboardAddExpensesShortcutHandler", "NavigationAddExpensesStateManager", Fixed, "save", true, kSaveExpense},
    {"EditExpenseActivity", {}, "KeyboardUpdateExpensesShortcutHandler", "NavigationUpdateExpensesStateManager", Fixed, "update", true, kUpdateExpense},
    {"ItemMasterMainActivity", "YarnMasterMainActivity", "KeyboardAddItemShortcutHandler", "NavigationAddItemStateManager", Fixed, "addItem", true, kAddItem},
    {"MachineMasterMainActivity", {}, "KeyboardAddMachineShortcutHandler", "NavigationAddMachineStateManager", Fixed, "addItem", true, kAddMachine},
    {"RolesMainActivity", {}, "KeyboardRolesShortcutHandler", "NavigationRolesStateManager", Fixed, "addRole", true, kRoles},
    {"CreateRolesDialog", {}, "KeyboardSaveRoleShortcutHandler", "NavigationSaveRoleStateManager", Fixed, "saveRole", true, kSaveRole},
    {"MainUserManagementListingActivity", {}, "KeyboardAddMemberShortcutHandler", "NavigationAddMemberStateManager", Fixed, "addMember", true, kAddMember},
    {"CreateUserManagementActivity", {}, "KeyboardSaveMemberShortcutHandler", "NavigationSaveMemberStateManager", Fixed, "saveMember", true, kSaveMember},
    {"HelpAndSupportActivity", {}, "KeyboardSendSupportShortcutHandler", "NavigationSendSupportStateManager", Caller, {}, true, kSendSupport},
    {"MostUsedActivity", {}, "KeyboardMostUsedShortcutHandler", "NavigationMostUsedStateManager", Caller, {}, true, kMostUsed},
    // The code series screen installs a handler that binds nothing, with a guard of no fields.
    {"UpdateCodes", {}, "KeyboardSaveShortageShortcutHandler:UpdateCodes", "NavigationSaveShortageStateManager:UpdateCodes", Inert, {}, false, {}},
};

// A '|' separates alternative names within one string, as in
// "callAddLabourApi|callEditLabourApiFunction" for a screen that both adds and edits; a name must
// therefore not contain that character. The third value is set only for the two yarn stock
// screens, where it repeats the second. AddVendorDialog and UpdateCodes are listed with no names
// at all. The table is keyed by screen name like kHandlerRows but does not mirror it: LoginPage
// appears only here, and SaveLabourPaymentActivity only there.
constexpr IntentRow kIntentRows[] = {
    {"ShowInformation", "close", {}},
    {"LoginPage", "callLoginApi", {}},
    {"LoginOtpActivity", "callValidateOtpApi", {}},
    {"ValidOtpActivity", "callValidateOtpApi", {}},
    {"CompanyProfileMainActivity", "callUpdateCompanyProfileApiFunction", {}},
    {"AddItemDialog", "callSaveItemNameApiFunction|callEditItemNameApi|sendDataToServer", {}},
    {"AddMachineDialog", "callSaveMachineApiFunction|callEditMachineApi", {}},
    {"AddShortageDialog", "callAddShortageApiFunction|callEditShortageApiFunction", {}},
    {"CreateFormulaActivity", "callCreateFormulaApiFunction", {}},
    {"UpdateFormulaActivity", "callEditFormulaApiFunction", {}},
    {"MultipleFormulaActivity", "sendDataToServer", {}},
    {"EditMultipleCostActivity", "sendDataToServer", {}},
    {"RapierCostFormulaActivity", "sendDataToServer", {}},
    {"EditRapierFormulaActivity", "sendDataToServer", {}},
    {"CreateWarpingActivity", "sendDataToServer", {}},
    {"EditWarpingActivity", "sendDataToServer", {}},
    {"AddPartyDialog", "callAddPartyApiFunction", {}},
    {"AddNewCategoryDialog", "callAddCategoryApi", {}},
    {"AddNewPaymentModeDialog", "callAddPaymentModeApiCall", {}},
    {"CreateAmountUnitDialog", "callAddAmountUnitApiFunction", {}},
    {"AddSerialNumberDialog", "callAddPartyApiFunction|callEditItemNameApi", {}},
    {"CreateBookDialog", "callAddNewBookMasterApiFunction|callUpdateNewBookApiFunction", {}},
    {"CashInActivity", "callBookEntryApi", {}},
    {"EditBookingEntryActivity", "callEditBookEntryApi", {}},
    {"YarnStockListingActivity", "callAddYarnStockApiFunction", "callAddYarnStockApiFunction"},
    {"EditYarnStockActivity", "callEditYarnStockApiFunction", "callEditYarnStockApiFunction"},
    {"CreateBeamStockListing", "callCreateBeamStockApi", {}},
    {"UpdateBeamStockListing", "callCreateBeamStockApi", {}},
    {"CreateWarpDialog", "callAddQualityApi", {}},
    {"CreateLotNumberDialog", "callAddQualityApi", {}},
    {"AddColourDialog", "callSaveColourApiFunction|callEditColoursApi", {}},
    {"AddFeederDialog", "callSaveFeederApiFunction|callEditFeederApi", {}},
    {"AddShadeDialog", "callSaveShadeApiFunction|callEditShadeApi", {}},
    {"AddIssueTypeDialog", "callAddIssueTypeApiFunction", {}},
    {"AddJobWorkTypeDialog", "callAddJobWorkTypeApiFunction", {}},
    {"AddVendorDialog", {}, {}},
    {"CreateEfficiencyActivity", "callAddEfficiencyApi", {}},
    {"SalesAddPartyDialog", "callAddPartyApiFunction|callEditPartyApiFunction", {}},
    {"CreateSalesActivity", "callAddSalesApiFunction", {}},
    {"CreateLabourActivity", "callAddLabourApi|callEditLabourApiFunction", {}},
    {"AddExpenseActivity", "callAddExpenseApi", {}},
    {"EditExpenseActivity", "callEditExpenseApiFunction", {}},
    {"UpdateCodes", {}, {}},
    {"CreateRolesDialog", "callCreateRoleApi|callEditRoleApi", {}},
    {"CreateUserManagementActivity", "callAddUserApi", {}},
    {"EditUserActivity", "callEditUserApi", {}},
};

// These bindings name no screen and belong to no handler row. 'B', 'E' and 'F' are also used by
// screen arrays, for instance 'F' in kExpenses and 'E' in kMostUsed, so check those arrays before
// adding or changing a letter here. Opening a section waits, while the filter runs at once.
constexpr B kGlobalBindings[] = {
    {'Y', false, "onYarnStock", "yarnStock", W},
    {'B', false, "onBeamStock", "beamStock", W},
    {'L', false, "onBeamLoad", "beamLoad", W},
    {'E', false, "onEfficiency", "efficiency", W},
    {'F', false, "onFilter", "filter", N},
};

// Plain screen names without keys. The two formula listings also have handler rows, but
// QuickActionsActivity appears in this list alone, so removing it here would drop that screen from
// the tables altogether.
constexpr std::string_view kListenerScreens[] = {
    "MultipleFormulaListingActivity",
    "RapierListingActivity",
    "QuickActionsActivity",
};

// The comma operator runs install first, drops its result and yields true, which gives a
// namespace-scope constant whose initialiser does the work before main's body needs the table. The
// four tables are constexpr and so are ready by then. The order against the dynamic initialisers
// of other source files is not fixed, so nothing there may count on the shortcuts being installed.
// No other code refers to this object: in a static library the linker may leave the whole object
// file out unless the build forces it in, and the shortcuts would then be missing without an
// error.
const bool installed = (ShortcutTable::install({kHandlerRows, kIntentRows, kGlobalBindings, kListenerScreens}), true);

} // namespace

} // namespace shortcuts
