#include "dailyCosting/DailyCostingModels.h"

#include "core/api/FormKeys.h"
#include "core/api/JsonReaders.h"

#include <utility>

namespace dailyCosting {

using core::FormMap;
using core::json::readText;

namespace {

using Field = core::FormEntry;
using core::buildForm;
using core::readTextRow;

using namespace core::formKeys;
const QString kLegacyAppVersion = QStringLiteral("_appVersion");

} // namespace

// ---- getAllDailyCosting ----

GetAllDailyCostingArrData GetAllDailyCostingArrData::fromMap(const QJsonObject &o)
{
    using R = GetAllDailyCostingArrData;
    return readTextRow<R>(o, {{"userId", &R::userId},
                              {"daily_costing_date", &R::dailyCostingDate},
                              {"machine_no", &R::machineNo},
                              {"item_name", &R::itemName},
                              {"pick", &R::pick},
                              {"meter_production", &R::meterProduction},
                              {"serial_number", &R::serialNumber},
                              {"item_prefix", &R::itemPrefix},
                              {"cut", &R::cut},
                              {"saree", &R::saree},
                              {"final_dcv", &R::finalDcv},
                              {"wastage", &R::wastage}});
}

GetAllCostingArrData GetAllCostingArrData::fromMap(const QJsonObject &o)
{
    using R = GetAllCostingArrData;
    R row = readTextRow<R>(o, {{"daily_costing_date", &R::dailyCostingDate},
                               {"dailyTotal", &R::dailyTotal},
                               {"monthlyTotal", &R::monthlyTotal},
                               {"item_id", &R::itemId}});
    row.expenseData = core::readRows<GetAllDailyCostingArrData>(core::json::readObjects(o, QStringLiteral("expenseData")));
    return row;
}

FormMap GetAllDailyCostingRequestModel::getMapData() const
{
    const core::Session &s = session;
    return buildForm(QStringLiteral("GetAllDailyCostingRequestModel"),
                     {{kOption, QStringLiteral("getAllDailyCosting"), false},
                      {kUserId, s.userId},
                      {kDeviceType, s.deviceType},
                      {kDeviceId, s.deviceId},
                      {kSessionToken, s.sessionToken},
                      {kAppVersion, s.appVersion, true, kLegacyAppVersion},
                      {QStringLiteral("page"), page},
                      {QStringLiteral("fromDate"), fromDate, false},
                      {QStringLiteral("toDate"), toDate, false},
                      {kCompanyId, s.companyId, false},
                      {QStringLiteral("searchText"), QString(), false},
                      {QStringLiteral("item_name"), itemName, false},
                      {QStringLiteral("machine_no"), machineNo, false},
                      {kUnitId, s.unitId}});
}

// ---- getCostingTotals ----

FormMap GetCostingTotalsRequestModel::getMapData() const
{
    const core::Session &s = session;
    return buildForm(QStringLiteral("GetCostingTotalsRequestModel"),
                     {{kOption, QStringLiteral("getCostingTotals"), false},
                      {kUserId, s.userId},
                      {kDeviceType, s.deviceType},
                      {kDeviceId, s.deviceId},
                      {kSessionToken, s.sessionToken},
                      {QStringLiteral("pushKey"), pushKey},
                      {QStringLiteral("strDate"), strDate},
                      {kCompanyId, s.companyId},
                      {kUnitId, s.unitId}});
}

void GetCostingTotalsResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    monthyExpenses = readText(o, QStringLiteral("monthyExpenses"));
    perDayExpense = readText(o, QStringLiteral("perDayExpense"));
    perDayExpenseTillNow = readText(o, QStringLiteral("perDayExpenseTillNow"));
    meterProduction = readText(o, QStringLiteral("meterProduction"));
    totalPick = readText(o, QStringLiteral("totalPick"));
    todayTotalPick = readText(o, QStringLiteral("todayTotalPick"));
    previousDatePick = readText(o, QStringLiteral("previousDatePick"));
    itemChangeMessage = readText(o, QStringLiteral("itemChangeMessage"));
}

// ---- addDailyCostingMultiple ----

FormMap AddDailyCostingMultipleRequestModel::getMapData() const
{
    const core::Session &s = session;
    return buildForm(QStringLiteral("AddDailyCostingMultipleRequestModel"),
                     {{kOption, QStringLiteral("addDailyCostingMultiple"), false},
                      {kUserId, s.userId},
                      {kDeviceType, s.deviceType},
                      {kDeviceId, s.deviceId},
                      {kSessionToken, s.sessionToken},
                      {kAppVersion, s.appVersion, true, kLegacyAppVersion},
                      {QStringLiteral("daily_costing_date"), dailyCostingDate},
                      {QStringLiteral("machine_no"), QString(), false},
                      {QStringLiteral("item_name"), QString(), false},
                      {QStringLiteral("pick"), QString(), false},
                      {QStringLiteral("meter_production"), meterProduction},
                      {QStringLiteral("total_pick"), totalPick},
                      {QStringLiteral("per_day_pick_total"), perDayPickTotal},
                      {QStringLiteral("per_pick_expense"), perPickExpense},
                      {QStringLiteral("total_expenses"), totalExpenses},
                      {QStringLiteral("total_pick_avg"), totalPickAvg},
                      {QStringLiteral("per_pick_expense_avg"), perPickExpenseAvg},
                      {QStringLiteral("jsonData"), jsonData},
                      {kCompanyId, s.companyId},
                      {QStringLiteral("labour_id"), labourId, false},
                      {QStringLiteral("labour_rates"), labourRates, false},
                      {kUnitId, s.unitId}});
}

// ---- getDailyCostingDetails ----

GetDailyCostingDetailsArrData GetDailyCostingDetailsArrData::fromMap(const QJsonObject &o)
{
    using R = GetDailyCostingDetailsArrData;
    return readTextRow<R>(o, {{"dailyCostingId", &R::dailyCostingId},
                              {"machine_no", &R::machineNo},
                              {"item_id", &R::itemId},
                              {"item_name", &R::itemName},
                              {"pick", &R::pick},
                              {"meter_production", &R::meterProduction},
                              {"item_prefix", &R::itemPrefix},
                              {"serial_number", &R::serialNumber},
                              {"saree", &R::saree},
                              {"cut", &R::cut},
                              {"sold", &R::sold},
                              {"wastage", &R::wastage},
                              {"labour_name", &R::labourName},
                              {"labour_id", &R::labourId},
                              {"labour_rates", &R::labourRates}});
}

FormMap GetDailyCostingDetailsRequestModel::getMapData() const
{
    const core::Session &s = session;
    return buildForm(QStringLiteral("GetDailyCostingDetailsRequestModel"),
                     {{kOption, QStringLiteral("getDailyCostingDetails"), false},
                      {kUserId, s.userId},
                      {kDeviceType, s.deviceType},
                      {kDeviceId, s.deviceId},
                      {kSessionToken, s.sessionToken},
                      {kAppVersion, s.appVersion},
                      {QStringLiteral("daily_costing_date"), dailyCostingDate},
                      {kCompanyId, s.companyId},
                      {QStringLiteral("item_id"), itemId},
                      {kUnitId, s.unitId}});
}

// ---- deleteDailyCosting ----

FormMap DeleteDailyCostingRequestModel::getMap() const
{
    const core::Session &s = session;
    return buildForm(QStringLiteral("DeleteDailyCostingRequestModel"),
                     {{kOption, QStringLiteral("deleteDailyCosting"), false},
                      {kUserId, s.userId},
                      {kDeviceType, s.deviceType},
                      {kDeviceId, s.deviceId},
                      {kSessionToken, s.sessionToken},
                      {kAppVersion, s.appVersion},
                      {QStringLiteral("dailyCostingId"), dailyCostingId},
                      {kCompanyId, s.companyId},
                      {kUnitId, s.unitId}});
}

// ---- checkItemSerialNoAlreadyInUsed ----

FormMap CheckSerialNumberRequestModel::getMapData() const
{
    const core::Session &s = session;
    return buildForm(QStringLiteral("CheckSerialNumberRequestModel"),
                     {{kOption, QStringLiteral("checkItemSerialNoAlreadyInUsed"), false},
                      {kUserId, s.userId},
                      {kDeviceType, s.deviceType},
                      {kDeviceId, s.deviceId},
                      {kSessionToken, s.sessionToken},
                      {kCompanyId, s.companyId},
                      {kAppVersion, s.appVersion},
                      {QStringLiteral("item_id"), itemId},
                      {QStringLiteral("serial_number"), serialNumber},
                      {kUnitId, s.unitId}});
}

// ---- getItemNames and getMachinNos ----

GetItemNamesArrData GetItemNamesArrData::fromMap(const QJsonObject &o)
{
    using R = GetItemNamesArrData;
    return readTextRow<R>(o, {{"item_name", &R::itemName}, {"itemId", &R::itemId}});
}

GetMachineNoArrData GetMachineNoArrData::fromMap(const QJsonObject &o)
{
    using R = GetMachineNoArrData;
    return readTextRow<R>(o, {{"machine_no", &R::machineNo}, {"machine_id", &R::machineId}});
}

NameSearchRequestModel NameSearchRequestModel::itemNames(const core::Session &s, const QString &searchText)
{
    return {s, searchText, QStringLiteral("getItemNames"), QStringLiteral("GetItemNamesRequestModel")};
}

NameSearchRequestModel NameSearchRequestModel::machineNumbers(const core::Session &s, const QString &searchText)
{
    return {s, searchText, QStringLiteral("getMachinNos"), QStringLiteral("GetMachineNumbersRequestModel")};
}

FormMap NameSearchRequestModel::getMapData() const
{
    const core::Session &s = session;
    return buildForm(modelName, {{kOption, option, false},
                                 {kUserId, s.userId},
                                 {kDeviceType, s.deviceType},
                                 {kDeviceId, s.deviceId},
                                 {kSessionToken, s.sessionToken},
                                 {kAppVersion, s.appVersion, true, kLegacyAppVersion},
                                 {kCompanyId, s.companyId},
                                 {QStringLiteral("searchText"), searchText, false},
                                 {kUnitId, s.unitId}});
}

} // namespace dailyCosting
