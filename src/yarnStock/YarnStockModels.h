#pragma once

#include "books/BookModels.h"
#include "core/api/FormMap.h"
#include "core/api/ReplyRows.h"
#include "screens/StockScreens.h"

#include <QJsonObject>
#include <QList>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <optional>

// The request and reply models of the yarn stock: the entries listing with its totals, the
// delete, the add and edit of an entry, and the entry's edit history.
namespace yarnStock {

// ---- getAllYarnStocks ----

// One yarn stock entry; every value is text. A plain record: the edit form writes the changed
// values back into the listing's row.
struct GetAllYarnStocksArrData
{
    QString yarnStockId;
    QString amount;
    QString partyId;
    QString entryType; // "1" stock in, "2" stock out
    QString quality;
    QString datetime; // the grouping key of the listing
    QString lotNumber;
    QString createdOn;
    QString updatedOn;
    QString datetimefilter;
    QString balance;
    QString partyName;
    QString enteredByFirstName;
    QString userId;
    QString entryTypeName;
    QString updatedByFirstName;
    QString lotNumberName;
    QString qualityName;
    QString cashInAmount;
    QString cashOutAmount;
    QString dailyCostingId; // "0" for an entry made by hand
    QString rates;
    static GetAllYarnStocksArrData fromMap(const QJsonObject &o);
    bool stockIn() const { return entryType == QLatin1String("1"); }
    // An entry made by hand, not by daily costing: only these are edited and deleted.
    bool byHand() const { return dailyCostingId == QLatin1String("0"); }
};

using GetAllYarnStocksPermissionArrData = core::PermissionArrData;
using books::GetArrNetBalanceStock;

// The report screens send the same fields under options of their own: `option` stays a field.
struct GetAllYarnStocksRequestModel
{
    core::Session session;
    QString page;
    QString searchText;
    QString jsonFilters;
    QString option = QStringLiteral("getAllYarnStocks");
    core::FormMap getMapData() const;
};

struct GetAllYarnStockResponseModel : core::RowsResponse<GetAllYarnStocksArrData>
{
    static constexpr const char *modelName = "GetAllYarnStockResponseModel     ";
    QString firstRecordDate;
    QString lastRecordDate;
    QList<GetArrNetBalanceStock> arrNetBalance;
    void fromMap(const QJsonObject &o);
};

// ---- deleteYarnStock ----

struct DeleteYarnStockEntryRequestModel
{
    core::Session session;
    QString yarnStockId;
    core::FormMap getMap() const;
    core::FormMap getMapData() const { return getMap(); }
};
inline constexpr char kDeleteYarnStockEntry[] = "DeleteYarnStockEntryResponseModel     ";
using DeleteYarnStockEntryResponseModel = core::NamedEnvelope<kDeleteYarnStockEntry>;

// ---- addYarkStock, editYarnStock ----

// The values of an entry form. `yarnStockId` only for an edit.
struct YarnStockValues
{
    QString amount;
    QString partyId;
    QString entryType;
    QString quality;
    QString datetime;  // "yyyy-MM-dd HH:mm:ss"
    QString lotNumber; // "0" when no lot is chosen
    QString yarnStockId;
    QString rates;
};

struct AddYarnStockRequestModel
{
    core::Session session;
    YarnStockValues values;
    QString option = QStringLiteral("addYarkStock");
    core::FormMap getMapData() const;
};
inline constexpr char kAddYarnStock[] = "AddYarnStockResponseModel     ";
using AddYarnStockResponseModel = core::NamedEnvelope<kAddYarnStock>;

struct EditStockRequestModel
{
    core::Session session;
    YarnStockValues values;
    QString option = QStringLiteral("editYarnStock");
    core::FormMap getMapData() const;
};
inline constexpr char kEditYarnStock[] = "EditYarnStockResponseModel     ";
using EditYarnStockResponseModel = core::NamedEnvelope<kEditYarnStock>;

// ---- getYarnStockEditHistory ----

// A day of changes: the day and its change maps, as the books' history has them.
using GetYarnStockEditHistoryArrData = books::GetEditHistoryArrData;

// The entry as it was created.
struct GetYarnStockInitialDataArrData
{
    QString amount;
    QString lotNumber;
    QString datetime;
    QString partyName;
    QString createdByFirstName;
    QString createdByLastName;
    QString entryTypeName;
    QString lotNumberName;
    static GetYarnStockInitialDataArrData fromMap(const QJsonObject &o);
    bool stockIn() const { return entryTypeName == QLatin1String("Stock In"); }
};

struct EditYarnStockHistoryRequestModel
{
    core::Session session;
    QString yarnStockId;
    QString option = QStringLiteral("getYarnStockEditHistory");
    core::FormMap getMapData() const;
};

struct GetYarnStockEditHistoryResponseModel : core::RowsResponse<GetYarnStockEditHistoryArrData>
{
    static constexpr const char *modelName = "GetYarnStockEditHistoryResponseModel     ";
    QString totalRecordCounts;
    QList<GetYarnStockInitialDataArrData> arrInitialData;
    void fromMap(const QJsonObject &o);
};

// ---- date and time of an entry form ----

// The time of a form in its 12-hour form: "hh:mm AM" / "hh:mm PM" (0 hours shown as 12).
QString twelveHourText(const QTime &time);

// The date-time an entry is sent with: the date, the hours and minutes of `time`, and the
// seconds of `time` when it carries its own (a picked time, a stored entry's time), else the
// seconds of `now`.
QString composeDateTime(const QDate &date, const QTime &time, bool ownSeconds, const QTime &now);

// The moment the edit form opens on: the details' date-time text when it reads as a date-time
// (core::DateText::parseDateTime, the reader the details screen uses), else the date
// "yyyy-MM-dd" at the time "hh:mm AM"; nothing when neither reads.
std::optional<QDateTime> entryMoment(const QString &entryDate, const QString &entryTime);

// What its screens are opened with: their contracts, declared in src/screens.
using screens::YarnViewEditHistoryArgs;

} // namespace yarnStock
