/*
 * Declares the data that goes out with the warping requests and the records read from their
 * replies. A request struct is filled by its caller with the session and text values, then turned
 * into a core::FormMap for sending. Replies take the other direction: fromMap reads a QJsonObject
 * into a record or a response struct. Replies with no data of their own are aliases of one
 * envelope template and differ only in their name constant.
 */
#pragma once

#include "core/api/FormMap.h"
#include "core/api/ReplyRows.h"
#include "core/api/ResponseEnvelope.h"
#include "warping/WarpingFormulaChain.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include "screens/WarpingScreens.h"

namespace warping {

// ---- the warping formula

// What createWarpingFormula and updateWarpingFormula send. The six figures are worked out from
// the inputs when the map is built; a figure that is not finite refuses the form.
struct WarpingFormulaRequestFields
{
    core::Session session;
    QString description;
    WarpingInputs inputs; // head texts are sent trimmed, rows as typed
    QString warpingDate;  // "yyyy-MM-dd"
    QString yarnQualityId;
    QString serialNumberId;
    QString lotNumberId;
    QString partyId;
    QString warpingOrderId;
};

// A formula being created has no id yet, so this model carries nothing beyond the shared fields;
// the update model adds the id.
struct CreateWarpingFormulaRequestModel : WarpingFormulaRequestFields
{
    core::FormMap getMapData() const;
};

// Also sends every stored row: `stored` are the records of the last load.
struct UpdateWarpingRequestModel : WarpingFormulaRequestFields
{
    QString warpingFormulaId;
    // Has the same element type as GetWarpingFormulaDetailsResponseModel::warpingItems, so the
    // loaded list can be assigned here as it is.
    QList<GetWarpingDetailItemsArrData> stored;
    core::FormMap getMapData() const;
};

struct GetWarpingFormulaDetailsRequestModel
{
    core::Session session;
    QString warpingFormulaId;
    core::FormMap getMapData() const;
};

// Names a row together with the formula it belongs to. The map builder is called getMap here,
// unlike the getMapData of the other requests, so generic code that calls getMapData does not
// compile with this type.
struct DeleteWarpingFormulaItemRequestModel
{
    core::Session session;
    QString warpingFormulaId;
    QString rowId;
    core::FormMap getMap() const;
};

// One stored formula head.
struct GetWarpingFormulaDetailsArrData
{
    // Figures, dates and ids are all held as text; code that calculates with them has to convert
    // them first.
    QString name, party, weight, denier, total_denier, total, total_balance, total_real, sort_goods, warping_date,
        serial_number, serial_number_id, lot_number_id, party_lot, party_id, description, yarn_quality_id;
    // Returns a new record, whereas the fromMap of a response struct is a member that fills the
    // object it is called on.
    static GetWarpingFormulaDetailsArrData fromMap(const QJsonObject &o);
};

// Holds the formula's head and its item rows side by side. The heads are a list as well, so a
// reader has to check that it is not empty before taking the first one.
struct GetWarpingFormulaDetailsResponseModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = "GetWarpingFormulaDetailsResponseModel";
    QList<GetWarpingFormulaDetailsArrData> heads;
    QList<GetWarpingDetailItemsArrData> warpingItems;
    void fromMap(const QJsonObject &o);
};

// These names are arrays rather than plain literals because a string literal cannot be a template
// argument. Being inline, each is one object across the whole program, so an alias built on it is
// the same type in every source file. Separate arrays also keep the three aliases separate types.
inline constexpr char kCreateWarpingFormulaResponseModel[] = "CreateWarpingFormulaResponseModel";
inline constexpr char kUpdateWarpingFormulaResponseModel[] = "UpdateWarpingFormulaResponseModel";
inline constexpr char kDeleteWarpingFormulaItemResponseModel[] = "DeleteWarpingFormulaItemResponseModel";
using CreateWarpingFormulaResponseModel = core::NamedEnvelope<kCreateWarpingFormulaResponseModel>;
using UpdateWarpingFormulaResponseModel = core::NamedEnvelope<kUpdateWarpingFormulaResponseModel>;
using DeleteWarpingFormulaItemResponseModel = core::NamedEnvelope<kDeleteWarpingFormulaItemResponseModel>;

// ---- the two pickers

// getWarpingOrderNos and getYarnStocksForDD: the whole list of the unit.
struct WarpingOrdersListingRequestModel
{
    core::Session session;
    core::FormMap getMapData() const;
};

struct GetAllYarnStocksForDDRequestModel
{
    core::Session session;
    core::FormMap getMapData() const;
};

struct WarpingOrdersListingArrData
{
    // All three values go back to the opener when the row is picked; order_no is also the text the
    // list shows.
    QString orderId, order_no, pipe_qty;
    static WarpingOrdersListingArrData fromMap(const QJsonObject &o);
};

struct GetAllYarnStocksForDDArrData
{
    // The picker hands all six values to its opener; yarn_name is the one shown in the list.
    QString yarn_id, yarn_name, denier, avgRates, lot_number, lotname;
    static GetAllYarnStocksForDDArrData fromMap(const QJsonObject &o);
};

inline constexpr char kWarpingOrdersListingResponseModel[] = "WarpingOrdersListingResponseModel";
inline constexpr char kGetAllYarnStockForDDResponseModel[] = "GetAllYarnStockForDDResponseModel";
using WarpingOrdersListingResponseModel =
    core::NamedRowsResponse<WarpingOrdersListingArrData, kWarpingOrdersListingResponseModel>;
using GetAllYarnStockForDDResponseModel =
    core::NamedRowsResponse<GetAllYarnStocksForDDArrData, kGetAllYarnStockForDDResponseModel>;

// ---- warping orders

// One warping order of getWarpingOrders.
struct GetWarpingOrdersListingArrData
{
    QString orderId, order_no, party_customer_id, quality_item_id, ends, panna_width, meter_production, pipe_qty,
        pipe_meter_production, center_tar_required, rates, customerName, order_date, item_name;
    static GetWarpingOrdersListingArrData fromMap(const QJsonObject &o);
};

// The text lacks the word "Listing" that its alias GetWarpingOrdersListingResponseModel has, so a
// search for the alias name does not find this string.
inline constexpr char kGetWarpingOrdersResponseModel[] = "GetWarpingOrdersResponseModel";
inline constexpr char kDeleteWarpingOrdersResponseModel[] = "DeleteWarpingOrdersResponseModel";
inline constexpr char kGetLatestSeriesCodeResponseModel[] = "GetLatestSeriesCodeResponseModel";
inline constexpr char kCreateWarpingOrdersResponseModel[] = "CreateWarpingOrdersResponseModel";
inline constexpr char kEditWarpingOrdersResponseModel[] = "EditWarpingOrdersResponseModel";
using GetWarpingOrdersListingResponseModel =
    core::NamedRowsResponse<GetWarpingOrdersListingArrData, kGetWarpingOrdersResponseModel>;
using DeleteWarpingOrdersResponseModel = core::NamedEnvelope<kDeleteWarpingOrdersResponseModel>;
using CreateWarpingOrdersResponseModel = core::NamedEnvelope<kCreateWarpingOrdersResponseModel>;
using EditWarpingOrdersResponseModel = core::NamedEnvelope<kEditWarpingOrdersResponseModel>;

// Brings one code instead of rows, so it extends the envelope directly with its own fromMap rather
// than using the named aliases.
struct GetLatestSeriesCodeResponseModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = kGetLatestSeriesCodeResponseModel;
    QString code;
    void fromMap(const QJsonObject &o);
};

struct GetWarpingOrdersRequestModel
{
    core::Session session;
    // The page number travels as text, like the other form values.
    QString page;
    core::FormMap getMapData() const;
};

struct DeleteWarpingOrdersRequestModel
{
    core::Session session;
    QString orderId;
    core::FormMap getMapData() const;
};

// getLatestSeriesCode of the warping orders' series ("module_id" "53").
struct GetLatestSeriesCodeRequestModel
{
    core::Session session;
    core::FormMap getMapData() const;
};

// createWarpingOrders (no order id) and editWarpingOrders (with `orderId`).
struct WarpingOrderFields
{
    core::Session session;
    // Both order requests inherit these fields, so a field added here reaches the create and the
    // edit model; each getMapData still has to put it into its own map.
    QString partyId, itemId, ends, pannaWidth, meter, pipeQty, pipeMeter, centerTarRequired, rates, orderNo, orderDate;
};

struct CreateWarpingOrdersRequestModel : WarpingOrderFields
{
    core::FormMap getMapData() const;
};

struct EditWarpingOrdersRequestModel : WarpingOrderFields
{
    // The only difference in data from the create request: it tells which stored order the shared
    // fields replace.
    QString orderId;
    core::FormMap getMapData() const;
};

// What its screens are opened with: their contracts, declared in src/screens.
using screens::EditWarpingArgs;
using screens::ChooseYarnNameArgs;
using screens::OrdersListingArgs;

} // namespace warping
