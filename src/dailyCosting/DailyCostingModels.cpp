/*
 * Turns the daily costing requests into form fields and the reply JSON into rows. A request hands
 * over its model name, its option, the session, a text naming the form's keys, and values for the
 * keys it fills itself; keys such as userId or company_id are named in that text but get no value
 * here. Row replies go the other way, through a table that pairs a JSON key with the QString
 * member that receives it. A new field therefore needs the struct and its table changed together,
 * and for a request the key text as well.
 */
#include "dailyCosting/DailyCostingModels.h"

#include "core/api/JsonReaders.h"

namespace dailyCosting {

using core::FormMap;
using core::json::readText;

using core::readTextRow;

// ---- getAllDailyCosting ----

GetAllDailyCostingArrData GetAllDailyCostingArrData::fromMap(const QJsonObject &o)
{
    using R = GetAllDailyCostingArrData;
    // Picks, meter production and the other figures stay text here, so an unreadable number does
    // not fail the row; it only matters once someone does arithmetic with it.
    return readTextRow<R>(o,
                          {{"userId", &R::userId},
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
    // The keys mix two styles, daily_costing_date beside dailyTotal, and have to be copied
    // exactly: a misspelt one reads as absent and leaves its member empty.
    R row = readTextRow<R>(o,
                           {{"daily_costing_date", &R::dailyCostingDate},
                            {"dailyTotal", &R::dailyTotal},
                            {"monthlyTotal", &R::monthlyTotal},
                            {"item_id", &R::itemId}});
    // The table above can only fill QString members, so the nested list is read apart from it, its
    // objects becoming the machine rows of this day.
    row.expenseData =
        core::readRows<GetAllDailyCostingArrData>(core::json::readObjects(o, QStringLiteral("expenseData")));
    return row;
}

FormMap GetAllDailyCostingRequestModel::getMapData() const
{
    // The model has no field for searchText, so a null QString is passed for it; the listing is
    // narrowed by the dates, the item name and the machine number instead.
    return core::form("GetAllDailyCostingRequestModel", QStringLiteral("getAllDailyCosting"), session,
                      "option? userId deviceType deviceId sessionToken appVersion(_appVersion) page fromDate? toDate? "
                      "company_id? searchText? item_name? machine_no? unit_id",
                      {{"page", page},
                       {"fromDate", fromDate},
                       {"toDate", toDate},
                       {"searchText", QString()},
                       {"item_name", itemName},
                       {"machine_no", machineNo}});
}

// ---- getCostingTotals ----

FormMap GetCostingTotalsRequestModel::getMapData() const
{
    // The date goes under strDate here, while the save and the details request name it
    // daily_costing_date.
    return core::form("GetCostingTotalsRequestModel", QStringLiteral("getCostingTotals"), session,
                      "option? userId deviceType deviceId sessionToken pushKey strDate company_id unit_id",
                      {{"pushKey", pushKey}, {"strDate", strDate}});
}

// Fills this object in place, unlike the static fromMap of the rows, because the totals are single
// values that sit beside the envelope's own in one JSON object.
void GetCostingTotalsResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    // The key is spelled monthyExpenses, in the reply as in the member; reading it under the
    // corrected spelling would find nothing and leave the text empty.
    monthyExpenses = readText(o, QStringLiteral("monthyExpenses"));
    // Kept unparsed: DailyCostingArithmetic::readTotals takes the same eight texts and gives no
    // totals at all when one of its four numeric figures is unreadable, which an early conversion
    // to 0 would hide.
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
    // One form saves the whole day. machine_no, item_name and pick are passed as null strings
    // because they differ from loom to loom, and the looms travel together in jsonData; the
    // remaining figures are for the day as a whole.
    return core::form(
        "AddDailyCostingMultipleRequestModel", QStringLiteral("addDailyCostingMultiple"), session,
        "option? userId deviceType deviceId sessionToken appVersion(_appVersion) daily_costing_date machine_no? "
        "item_name? pick? meter_production total_pick per_day_pick_total per_pick_expense total_expenses "
        "total_pick_avg per_pick_expense_avg jsonData company_id labour_id? labour_rates? unit_id",
        {{"daily_costing_date", dailyCostingDate},
         {"machine_no", QString()},
         {"item_name", QString()},
         {"pick", QString()},
         {"meter_production", meterProduction},
         {"total_pick", totalPick},
         {"per_day_pick_total", perDayPickTotal},
         {"per_pick_expense", perPickExpense},
         {"total_expenses", totalExpenses},
         {"total_pick_avg", totalPickAvg},
         {"per_pick_expense_avg", perPickExpenseAvg},
         {"jsonData", jsonData},
         {"labour_id", labourId},
         {"labour_rates", labourRates}});
}

// ---- getDailyCostingDetails ----

GetDailyCostingDetailsArrData GetDailyCostingDetailsArrData::fromMap(const QJsonObject &o)
{
    using R = GetDailyCostingDetailsArrData;
    // sold arrives as text although CostingRow holds it as a bool, so it has to be interpreted
    // when the form's row is built.
    return readTextRow<R>(o,
                          {{"dailyCostingId", &R::dailyCostingId},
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
    // Date and item go together: the edit form shows the saved rows of one item on one date, not
    // everything costed that day.
    return core::form(
        "GetDailyCostingDetailsRequestModel", QStringLiteral("getDailyCostingDetails"), session,
        "option? userId deviceType deviceId sessionToken appVersion daily_costing_date company_id item_id unit_id",
        {{"daily_costing_date", dailyCostingDate}, {"item_id", itemId}});
}

// ---- deleteDailyCosting ----

FormMap DeleteDailyCostingRequestModel::getMap() const
{
    // Removes by record id alone, so the id must be that of a saved row; a row just added on the
    // screen has none.
    return core::form("DeleteDailyCostingRequestModel", QStringLiteral("deleteDailyCosting"), session,
                      "option? userId deviceType deviceId sessionToken appVersion dailyCostingId company_id unit_id",
                      {{"dailyCostingId", dailyCostingId}});
}

// ---- checkItemSerialNoAlreadyInUsed ----

FormMap CheckSerialNumberRequestModel::getMapData() const
{
    // The number is sent with its item, as serial numbers are counted per item: itemSerialNumber
    // likewise keeps the last number given for each one.
    return core::form(
        "CheckSerialNumberRequestModel", QStringLiteral("checkItemSerialNoAlreadyInUsed"), session,
        "option? userId deviceType deviceId sessionToken company_id appVersion item_id serial_number unit_id",
        {{"item_id", itemId}, {"serial_number", serialNumber}});
}

// ---- getItemNames and getMachinNos ----

GetItemNamesArrData GetItemNamesArrData::fromMap(const QJsonObject &o)
{
    using R = GetItemNamesArrData;
    // The id's key is itemId here but item_id in the listing and details replies, so this table
    // cannot be copied from theirs.
    return readTextRow<R>(o, {{"item_name", &R::itemName}, {"itemId", &R::itemId}});
}

GetMachineNoArrData GetMachineNoArrData::fromMap(const QJsonObject &o)
{
    using R = GetMachineNoArrData;
    return readTextRow<R>(o, {{"machine_no", &R::machineNo}, {"machine_id", &R::machineId}});
}

NameSearchRequestModel NameSearchRequestModel::itemNames(const core::Session &s, const QString &searchText)
{
    // The braces fill the members in declared order. The last three are all QStrings, so swapping
    // the option and the model name would still compile and send the wrong option.
    return {s, searchText, QStringLiteral("getItemNames"), QStringLiteral("GetItemNamesRequestModel")};
}

NameSearchRequestModel NameSearchRequestModel::machineNumbers(const core::Session &s, const QString &searchText)
{
    return {s, searchText, QStringLiteral("getMachinNos"), QStringLiteral("GetMachineNumbersRequestModel")};
}

FormMap NameSearchRequestModel::getMapData() const
{
    // Uses the builder directly because the model name and the option are members, chosen by
    // itemNames or machineNumbers, and both searches share this one key text.
    return core::FormBuilder(modelName)
        .fields(
            option, session,
            "option? userId deviceType deviceId sessionToken appVersion(_appVersion) company_id searchText? unit_id",
            {{"searchText", searchText}})
        .build();
}

} // namespace dailyCosting
