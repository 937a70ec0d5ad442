#pragma once

#include "core/api/FormMap.h"
#include "core/api/ReplyRows.h"
#include "core/api/ResponseEnvelope.h"
#include "screens/StockScreens.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// The request and reply models of the lot-number and warp/other pickers, the beam stock listing,
// its entry form and the beam load screens; and the two JSON texts the client builds (the beam
// stock entry record and the bhidan rows).
namespace beamStock {

using core::NamedEnvelope;
using core::NamedRowsResponse;

// Rows a page of every list of this area.
inline constexpr int kPageSize = 10;

// ---- getYarnLotListing, addYarnLot; getBeamStockWarpOtherListing, addBeamStockWarpOther ----

// One lot ("lotId") or one warp/other entry ("WARP_OTHER_ID") as the pickers show it.
struct PickerEntry
{
    QString id;
    QString name;
    static PickerEntry fromMap(const QJsonObject &o, const QString &idKey);
};
using GetYarnLotListingArrData = PickerEntry;
using GetWarpListingArrData = PickerEntry;

// A picker's list reply: the envelope and its entries, the id read under `IdKey`; the
// warp/other reply carries no rights (a permission list in it is not read).
template <const char *Name, const char *IdKey, bool ReadsRights>
struct PickerListReply : core::ResponseEnvelope
{
    static constexpr const char *modelName = Name;
    QList<PickerEntry> rows;
    void fromMap(const QJsonObject &o)
    {
        readEnvelope(o);
        if (!ReadsRights)
            arrPermissions.clear();
        rows.clear();
        for (const QJsonObject &row : arrData)
            rows.append(PickerEntry::fromMap(row, QString::fromLatin1(IdKey)));
    }
};

// getYarnLotListing (page before the search) or getBeamStockWarpOtherListing (search first).
struct GetYarnLotListingRequestModel
{
    core::Session session;
    int page = 0;
    QString searchText;
    core::FormMap getMapData() const;
};

struct GetWarpListingRequestModel
{
    core::Session session;
    int page = 0;
    QString searchText;
    core::FormMap getMapData() const;
};

inline constexpr char kGetYarnLotListing[] = "GetYarnLotListingResponseModel";
inline constexpr char kLotId[] = "lotId";
using GetYarnLotListingResponseModel = PickerListReply<kGetYarnLotListing, kLotId, true>;
inline constexpr char kGetWarpListing[] = "GetWarpListingResponseModel";
inline constexpr char kWarpOtherId[] = "WARP_OTHER_ID";
using GetWarpListingResponseModel = PickerListReply<kGetWarpListing, kWarpOtherId, false>;

// addYarnLot or addBeamStockWarpOther: the same form under two options ("option" fifth).
struct AddPickerEntryRequestModel
{
    core::Session session;
    QString name;
    QString option;    // "addYarnLot" or "addBeamStockWarpOther"
    QString modelName; // "AddYarnLotRequestModel" or "AddWarpRequestModel"
    core::FormMap getMapData() const;
};
AddPickerEntryRequestModel AddYarnLotRequestModel(const core::Session &s, const QString &name);
AddPickerEntryRequestModel AddWarpRequestModel(const core::Session &s, const QString &name);

inline constexpr char kAddYarnLot[] = "AddYarnLotResponseModel";
using AddYarnLotResponseModel = NamedEnvelope<kAddYarnLot>;
inline constexpr char kAddWarp[] = "AddWarpResponseModel";
using AddWarpResponseModel = NamedEnvelope<kAddWarp>;

// ---- getAllBeamStock, deleteBeamStock ----

struct GetAllBeamStockListingDetailsArrData
{
    QString beamStockId;
    QString serialNumber;
    QString meter;
    QString warpOther;
    QString stock;
    QString bp;
    QString bc;
    QString br;
    QString stockDate;
    QString warpingId;
    QString itemName;
    QString itemId;
    QString stockOther;
    QString warpingStatusName;
    QString orderNo;
    static GetAllBeamStockListingDetailsArrData fromMap(const QJsonObject &o);
};

struct GetAllBeamStockRequestModel
{
    core::Session session;
    QString fromDate;
    QString toDate;
    int page = 0;
    QString jsonFilters;
    QString searchText;
    core::FormMap getMapData() const;
};

inline constexpr char kGetAllBeamStock[] = "GetAllBeamStockResponseModel";
using GetAllBeamStockResponseModel = NamedRowsResponse<GetAllBeamStockListingDetailsArrData, kGetAllBeamStock>;

struct DeleteBeamStockRequestModel
{
    core::Session session;
    QString beamStockId;
    core::FormMap getMapData() const;
};

inline constexpr char kDeleteBeamStock[] = "DeleteBeamStockResponseModel";
using DeleteBeamStockResponseModel = NamedEnvelope<kDeleteBeamStock>;

// ---- the beam stock entry record, insertBeamStock ----

// What a beam stock entry is on a plain unit.
enum class StockChoice { Stock, BP, BR, BL, Other };

// The record's shape: the add form's and the edit form's, each on a plain or a warping unit.
enum class RecordShape { Stock, EditStock, Warping, EditWarping };

// The five choice values of a stored entry, as the service sent them.
struct ChoiceFlags
{
    int stock = 0;
    int bp = 0;
    int br = 0;
    int bc = 0;
    int stockOther = 0;
};

// The entry as the form holds it.
struct BeamStockEntry
{
    QString id;
    QString serialNumber;
    QString meter;
    QString warpOther;
    StockChoice choice = StockChoice::Stock;
    // An edited entry's choice values as received: they go back in place of `choice` until the
    // user picks a choice, since a stored entry may hold no 1, two 1s or a 2, which no choice
    // writes. The warping shape sends its "stock" back (1 when the entry came without one).
    std::optional<ChoiceFlags> storedFlags;
    QString stockDate; // "yyyy-MM-dd HH:mm:ss"
    QString beamLoadDate;
    QString machineName;
    QString machineId;
    QString itemName;
    QString itemId;
    QString warpingStatusId = QStringLiteral("1");
    QString warpingOrderId;
    QString orderNo;
};

// "Pending", "Completed" and "Delivered" for "1", "2" and "3"; empty for any other id.
QString warpingStatusName(const QString &statusId);

// The record sent as "dataSet": compact JSON, members in the shape's order, the choice flags as
// numbers and every other value a string.
QString beamStockRecord(const BeamStockEntry &entry, RecordShape shape);

struct InsetBeamStockRequestModel
{
    core::Session session;
    QString dataSet;
    core::FormMap getMapData() const;
};

inline constexpr char kInsetBeamStock[] = "InsetBeamStockResponseModel";
using InsetBeamStockResponseModel = NamedEnvelope<kInsetBeamStock>;

// ---- getBeamStockDetails ----

struct GetBeamStockDetailsRequestModel
{
    core::Session session;
    QString beamStockId;
    core::FormMap getMapData() const;
};

// The entry itself.
struct GetBeamStockArrData
{
    QString serialNumber;
    QString meter;
    QString qty;
    QString warpOther;
    int stock = 0;
    int bp = 0;
    int bc = 0;
    int br = 0;
    int stockOther = 0;
    QString stockDate;
    QString itemName;
    QString itemId;
    QString warpingOrderId;
    QString orderNo;
    QString warpingStatusId;
    static GetBeamStockArrData fromMap(const QJsonObject &o);
};

// A beam load of the entry.
struct GetAllBeamStockDetailsArrData
{
    QString machine;
    QString itemName;
    QString machineId;
    QString machineName;
    QString itemId;
    QString date;
    static GetAllBeamStockDetailsArrData fromMap(const QJsonObject &o);
};

struct GetBeamStockDetailsResponseModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = "GetBeamStockDetailsResponseModel";
    QList<GetBeamStockArrData> rows;
    QList<GetAllBeamStockDetailsArrData> arrLoadDetails;
    void fromMap(const QJsonObject &o);
};

// ---- getBeamLoad ----

struct GetBeamLoadArrData
{
    QString beamLoadId;
    QString beamId;
    QString machine;
    QString date;
    QString itemName;
    QString bhidan;
    QString bhidanDate;
    QString itemId;
    QString machineId;
    QString bhidanEndDate;
    QString serialNumber;
    QString meterProduction;
    static GetBeamLoadArrData fromMap(const QJsonObject &o);
};

struct GetBeamLoadRequestModel
{
    core::Session session;
    int page = 0;
    QString bhidanFlag; // "0" under production, "1" bhidan done
    core::FormMap getMapData() const;
};

inline constexpr char kGetBeamLoad[] = "GetBeamLoadResponseModel";
struct GetBeamLoadResponseModel : NamedRowsResponse<GetBeamLoadArrData, kGetBeamLoad>
{
    QString userId;
    void fromMap(const QJsonObject &o);
};

// ---- getBeamLoadListingForBhidan, saveBhidanData, revertBhidanData ----

struct GetBeamLoadListingForBhidanRequestModel
{
    core::Session session;
    QString machineNo;
    QString itemName;
    QString beamLoadId;
    QString beamId;
    QString itemId;
    QString machineId;
    core::FormMap getMapData() const;
};

// One production day of a beam.
struct GetBeamLoadListingForBhidanArrData
{
    QString date;
    QString production;
    QString totalProd;
    QString average;
    QString noOfDaysRequired;
    QString shortage;
    QString endDate;
    QString day;
    QString meterProduction;
    static GetBeamLoadListingForBhidanArrData fromMap(const QJsonObject &o);
};

struct ArrBeamLoadHeadingData
{
    QString machineName;
    QString date;
    QString meterProduction;
    QString dailyCostingDate;
    QString bhidanDate;
    QString serialNumber;
    static ArrBeamLoadHeadingData fromMap(const QJsonObject &o);
};

struct GetBeamLoadListingForBhidanResponseModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = "GetBeamLoadListingForBhidanResponseModel";
    QString strBeamLoadBhidanMsg;
    QString strBhidanLabel;
    QString strRevertLabel;
    QString strBeamLoadBhidanRevertMsg;
    QList<GetBeamLoadListingForBhidanArrData> rows;
    QList<ArrBeamLoadHeadingData> arrBeamLoadData;
    void fromMap(const QJsonObject &o);
};

// The day rows as the bhidan save sends them: one object per row, each ending in "dayArray", an
// object of its first nine members again; "[]" for no rows.
QString bhidanJson(const QList<GetBeamLoadListingForBhidanArrData> &rows);

struct SaveBhidanRequestModel
{
    core::Session session;
    QString beamId;
    QString bhidanJson;
    core::FormMap getMapData() const;
};

struct SaveBhidanResponseModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = "SaveBhidanResponseModel";
    QString bhidanDate;
    void fromMap(const QJsonObject &o);
};

struct RevertBhidanDataRequestModel
{
    core::Session session;
    QString beamId;
    core::FormMap getMapData() const;
};

inline constexpr char kRevertBhidanData[] = "RevertBhidanDataResponseModel";
using RevertBhidanDataResponseModel = NamedEnvelope<kRevertBhidanData>;

// What its screens are opened with: their contracts, declared in src/screens.
using screens::ChooseLotNumberArgs;

} // namespace beamStock
