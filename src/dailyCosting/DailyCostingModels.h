/*
 * Describes what daily costing sends to the service and what it gets back, one group per service
 * option. A request is a plain struct that is filled by its caller and turned into a form by
 * getMapData, or getMap for the delete. A reply is either a bare envelope, an envelope with a list
 * of rows that are built by a static fromMap, or, for the totals, an envelope with fields of its
 * own. Figures stay text throughout; DailyCostingArithmetic does the number work.
 */
#pragma once

#include "core/api/FormMap.h"
#include "core/api/ReplyRows.h"
#include "core/api/ResponseEnvelope.h"
#include "items/ListModels.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include "core/api/Permissions.h"
#include "screens/DailyCostingScreens.h"

// The request and reply models of daily costing. Rows keep every value as the trimmed text of
// its key ("" when absent or null); a list key that holds anything but a list fails the reply.
namespace dailyCosting {

// The name is a template argument, and a string literal cannot be one. That is why each reply
// below has a named inline constexpr array, which is also the same object in every source file, so
// the reply type is the same everywhere.
template <const char *Name>
using Envelope = core::NamedEnvelope<Name>;
template <class Row, const char *Name>
using RowsReply = core::NamedRowsResponse<Row, Name>;

// ---- getAllDailyCosting ----

// One machine row of a listed day.
struct GetAllDailyCostingArrData
{
    // The members of this struct must stay QStrings, since fromMap fills them through one table of
    // member pointers.
    QString userId;
    QString dailyCostingDate;
    QString machineNo;
    QString itemName;
    QString pick;
    QString meterProduction;
    QString serialNumber;
    QString itemPrefix;
    QString cut;
    QString saree;
    QString finalDcv;
    QString wastage;
    static GetAllDailyCostingArrData fromMap(const QJsonObject &o);
};

// One day of the listing.
struct GetAllCostingArrData
{
    QString dailyCostingDate;
    QString dailyTotal;
    QString monthlyTotal;
    // With the date, this is the pair getDailyCostingDetails asks for when the day is opened for
    // editing.
    QString itemId;
    // The day's machine rows, read from a nested list rather than from a text key.
    QList<GetAllDailyCostingArrData> expenseData;
    static GetAllCostingArrData fromMap(const QJsonObject &o);
};

struct GetAllDailyCostingRequestModel
{
    core::Session session;
    QString page;
    // The filters default to empty, so a caller can give just the session and the page. They are
    // neighbouring QStrings, so reordering them would silently change what a positional
    // initialiser means.
    QString fromDate = {};
    QString toDate = {};
    QString itemName = {};
    QString machineNo = {};
    core::FormMap getMapData() const;
};

inline constexpr char kGetAllDailyCosting[] = "GetAllDailyCostingResponseModel";
using GetAllDailyCostingResponseModel = RowsReply<GetAllCostingArrData, kGetAllDailyCosting>;

// ---- getCostingTotals ----

struct GetCostingTotalsRequestModel
{
    core::Session session;
    QString pushKey;
    QString strDate;
    core::FormMap getMapData() const;
};

// Derives from the envelope directly instead of using the Envelope alias, because the reply has
// figures of its own next to the envelope's values.
struct GetCostingTotalsResponseModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = "GetCostingTotalsResponseModel";
    QString monthyExpenses;
    QString perDayExpense;
    QString perDayExpenseTillNow;
    QString meterProduction;
    // A running figure from the service, not the finished total: createTotalPick adds the day's
    // picks to it in the create form.
    QString totalPick;
    QString todayTotalPick;
    // Used by the edit form, where editTotalPick adds it to the day's picks; empty counts as 0
    // there.
    QString previousDatePick;
    QString itemChangeMessage;
    void fromMap(const QJsonObject &o);
};

// ---- addDailyCostingMultiple ----

struct AddDailyCostingMultipleRequestModel
{
    core::Session session;
    QString dailyCostingDate;
    // The figures are sent as number text, not as numbers: finiteText writes 100 as "100.0" and a
    // value that is not finite as "0".
    QString meterProduction;
    QString totalPick;
    QString perDayPickTotal;
    QString perPickExpense;
    QString totalExpenses;
    QString totalPickAvg;
    QString perPickExpenseAvg;
    // The looms as rowsJson writes them: an object with one "items" list, 12 keys per row or 15
    // for the rapier layout.
    QString jsonData;
    QString labourId;
    QString labourRates;
    core::FormMap getMapData() const;
};

inline constexpr char kAddDailyCostingMultiple[] = "AddDailyCostingMultipleResponseModel";
using AddDailyCostingMultipleResponseModel = Envelope<kAddDailyCostingMultiple>;

// ---- getDailyCostingDetails ----

struct GetDailyCostingDetailsArrData
{
    // What tells a saved row from a new one, as CostingRow::isSaved tests for a non-empty id, and
    // what the delete request needs.
    QString dailyCostingId;
    QString machineNo;
    QString itemId;
    QString itemName;
    QString pick;
    QString meterProduction;
    QString itemPrefix;
    QString serialNumber;
    QString saree;
    QString cut;
    QString sold;
    QString wastage;
    // The labour values come back on each row, while the save sends one labour id and one rate for
    // the whole day.
    QString labourName;
    QString labourId;
    QString labourRates;
    static GetDailyCostingDetailsArrData fromMap(const QJsonObject &o);
};

struct GetDailyCostingDetailsRequestModel
{
    core::Session session;
    QString dailyCostingDate;
    QString itemId;
    core::FormMap getMapData() const;
};

inline constexpr char kGetDailyCostingDetails[] = "GetDailyCostingDetailsResponseModel";
using GetDailyCostingDetailsResponseModel = RowsReply<GetDailyCostingDetailsArrData, kGetDailyCostingDetails>;

// ---- deleteDailyCosting ----

struct DeleteDailyCostingRequestModel
{
    core::Session session;
    QString dailyCostingId;
    // Named getMap, unlike getMapData on the other requests here, so generic code cannot call them
    // all by one name.
    core::FormMap getMap() const;
};

inline constexpr char kDeleteDailyCosting[] = "DeleteDailyCostingResponseModel";
using DeleteDailyCostingResponseModel = Envelope<kDeleteDailyCosting>;

// ---- checkItemSerialNoAlreadyInUsed ----

struct CheckSerialNumberRequestModel
{
    core::Session session;
    QString itemId;
    QString serialNumber;
    core::FormMap getMapData() const;
};

inline constexpr char kCheckSerialNumber[] = "CheckSerialNumberResponseModel";
using CheckSerialNumberResponseModel = Envelope<kCheckSerialNumber>;
// The one answer that lets a serial number be used.
inline constexpr char kSerialNumberAvailable[] = "This serial number is available for use.";

// ---- getMachineMeterProductionData: the machine picker's model ----

using GetMachineMeterProdDataRequestModel = items::GetMachineMeterProdDataRequestModel;
using GetMachineMeterProdDataResponseModel = items::GetMachineMeterProdDataResponseModel;

// ---- getItemNames and getMachinNos of the filter's pickers ----

struct GetItemNamesArrData
{
    QString itemName;
    QString itemId;
    static GetItemNamesArrData fromMap(const QJsonObject &o);
};

struct GetMachineNoArrData
{
    QString machineNo;
    QString machineId;
    static GetMachineNoArrData fromMap(const QJsonObject &o);
};

// getItemNames ("GetItemNamesRequestModel") or getMachinNos ("GetMachineNumbersRequestModel"):
// the same form under two options.
struct NameSearchRequestModel
{
    // The order of these members is relied on by itemNames and machineNumbers, which fill them by
    // position.
    core::Session session;
    QString searchText;
    QString option;
    QString modelName;
    static NameSearchRequestModel itemNames(const core::Session &s, const QString &searchText);
    static NameSearchRequestModel machineNumbers(const core::Session &s, const QString &searchText);
    core::FormMap getMapData() const;
};

inline constexpr char kGetItemNames[] = "GetItemNamesResponseModel";
using GetItemNamesResponseModel = RowsReply<GetItemNamesArrData, kGetItemNames>;
inline constexpr char kGetMachineNumbers[] = "GetMachineNumbersResponseModel";
using GetMachineNumbersResponseModel = RowsReply<GetMachineNoArrData, kGetMachineNumbers>;

// What its screens are opened with: their contracts, declared in src/screens.
using screens::DailyCostingArgs;
using screens::EditDailyCostingArgs;

} // namespace dailyCosting
