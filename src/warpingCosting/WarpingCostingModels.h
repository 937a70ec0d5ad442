#pragma once

#include "core/api/FormMap.h"
#include "core/api/ReplyRows.h"
#include "screens/StockScreens.h"

#include <QJsonObject>
#include <QString>

// The request and reply models of the warping costings. Rows keep every value as the trimmed text
// of its key ("" when absent or null).
namespace warpingCosting {

// One saved costing of the listing.
struct GetWarpingCostingListingArrData
{
    QString costingId;
    QString itemId;
    QString tarEnds;
    QString meter;
    QString denier;
    QString weight;
    QString jobChargePerMeter;
    QString logisticExpense;
    QString logisticExpensePerKg;
    QString jobChargePerKg;
    QString splitMajuriPerKg;
    QString motherYarnRate;
    QString motherYarnRateInput;
    QString total;
    QString gstPayable;
    QString padtarAfterGst;
    QString saleRate;
    QString saleRateInput;
    QString netProfitYarn;
    QString itemName;
    static GetWarpingCostingListingArrData fromMap(const QJsonObject &o);
};

struct GetWarpingCostingListingRequestModel
{
    core::Session session;
    QString page;
    core::FormMap getMapData() const;
};

struct DeleteWarpingCostingRequestModel
{
    core::Session session;
    QString costingId;
    core::FormMap getMapData() const;
};

// The listing's reply; a delete is answered in the same shape.
inline constexpr char kGetWarpingCostingListing[] = "GetWarpingCostingListingResponseModel";
using GetWarpingCostingListingResponseModel =
    core::NamedRowsResponse<GetWarpingCostingListingArrData, kGetWarpingCostingListing>;

// The values a create or edit sends: the typed texts (trimmed) and the ten worked-out figures
// with two decimals.
struct WarpingCostingValues
{
    QString itemId;
    QString tarEnds;
    QString meter;
    QString denier;
    QString weight;
    QString jobChargePerMeter;
    QString logisticExpense;
    QString logisticExpensePerKg;
    QString jobChargePerMeters;
    QString jobChargePerKg;
    QString splitMajuriPerKg;
    QString motherYarnRate;
    QString motherYarnRateInput;
    QString total;
    QString gstPayable;
    QString padtarAfterGst;
    QString saleRate;
    QString netProfitYarn;
    QString saleRateInput;
};

struct SaveWarpingCostingRequestModel
{
    core::Session session;
    WarpingCostingValues values;
    core::FormMap getMapData() const;
};

struct EditWarpingCostingRequestModel
{
    core::Session session;
    WarpingCostingValues values;
    QString costingId;
    core::FormMap getMapData() const;
};

inline constexpr char kSaveWarpingCosting[] = "SaveWarpingCostingResponseModel";
using SaveWarpingCostingResponseModel = core::NamedEnvelope<kSaveWarpingCosting>;
inline constexpr char kEditWarpingCosting[] = "EditWarpingCostingResponseModel";
using EditWarpingCostingResponseModel = core::NamedEnvelope<kEditWarpingCosting>;

// What its screens are opened with: their contracts, declared in src/screens.
using screens::CostingListingArgs;

} // namespace warpingCosting
