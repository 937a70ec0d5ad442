#pragma once

#include "core/api/FormMap.h"
#include "core/api/ReplyRows.h"
#include "core/api/ResponseEnvelope.h"

#include <QJsonObject>
#include <QList>
#include <QString>

// The request and reply models of sales and grey stock: the sales listing and its delete, the
// stock entries of an item and the new sale, the sales parties with their delete, add and edit,
// and the grey stock listing. Texts are read trimmed, "" when absent.
namespace sales {

// ---- getSales ----

// One sold item of a sale.
struct GetSalesItemsPermissionArrData
{
    QString meter;
    QString serialNumber;
    QString itemPrefix;
    QString itemName;
    static GetSalesItemsPermissionArrData fromMap(const QJsonObject &o);
};

struct GetSalesArrData
{
    QString saleId;
    QString rates;
    QString saleDate;
    QString partyName;
    QList<QJsonObject> salesItems;
    static GetSalesArrData fromMap(const QJsonObject &o);
    QList<GetSalesItemsPermissionArrData> items() const;
};

struct GetSalesRequestModel
{
    core::Session session;
    QString page;
    QString searchText;
    core::FormMap getMapData() const;
};

struct GetSalesResponseModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = "GetSalesResponseModel";
    QString totalSalesTillNow;
    QString totalSalesCurrentMonth;
    QString totalSalesPreviousMonth;
    QList<GetSalesArrData> rows;
    void fromMap(const QJsonObject &o);
};

// ---- deleteSale ----

struct DeleteSaleRequestModel
{
    core::Session session;
    QString saleId;
    core::FormMap getMapData() const;
};

inline constexpr char kDeleteSale[] = "DeleteSaleResponseModel";
using DeleteSaleResponseModel = core::NamedEnvelope<kDeleteSale>;

// ---- getStockItemEntries ----

struct GetStockItemEntriesArrData
{
    QString stock;
    QString itemId;
    QString serialNumber;
    QString dailyCostingId;
    QString itemPrefix;
    bool selected = false;
    static GetStockItemEntriesArrData fromMap(const QJsonObject &o);
};

struct GetStockItemEntriesRequestModel
{
    core::Session session;
    QString itemId;
    core::FormMap getMapData() const;
};

struct GetStockItemEntriesResponseModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = "GetStockItemEntriesResponseModel";
    QString totalStock;
    QList<GetStockItemEntriesArrData> rows;
    void fromMap(const QJsonObject &o);
};

// ---- createSale ----

struct CreateSalesRequestModel
{
    core::Session session;
    QString partyId;
    QString meter;
    QString itemId;
    QString rates;
    QString jsonData;
    QString saleDate;
    core::FormMap getMapData() const;
};

inline constexpr char kCreateSale[] = "CreateSaleResponseModel";
using CreateSaleResponseModel = core::NamedEnvelope<kCreateSale>;

// ---- getSalesParty / deleteSalesParty ----

struct SalesPartyListingArrData
{
    QString partyId;
    QString partyName;
    QString address;
    QString zipcode;
    QString stateId;
    QString city;
    QString email;
    QString landlinePhone;
    QString mobile;
    QString gst;
    QString stateName;
    static SalesPartyListingArrData fromMap(const QJsonObject &o);
};

struct SalesPartyListingRequestModel
{
    core::Session session;
    QString page;
    QString searchText;
    core::FormMap getMapData() const;
};

inline constexpr char kSalesPartyListing[] = "SalesPartyListingResponseModel";
using SalesPartyListingResponseModel = core::NamedRowsResponse<SalesPartyListingArrData, kSalesPartyListing>;

struct DeleteSalesPartyAccountRequestModel
{
    core::Session session;
    QString partyId;
    core::FormMap getMapData() const;
};

inline constexpr char kDeleteSalesParty[] = "DeleteSalesPartyResponseModel";
using DeleteSalesPartyResponseModel = core::NamedEnvelope<kDeleteSalesParty>;

// ---- createParty / editSalesParty ----

struct SalesPartyValues
{
    QString partyName;
    QString zipcode;
    QString address;
    QString stateId;
    QString city;
    QString landlinePhone;
    QString mobile;
    QString gst;
    QString email;
};

struct SalesAddPartyRequestModel
{
    core::Session session;
    SalesPartyValues values;
    core::FormMap getMapData() const;
};

struct SalesEditPartyRequestModel
{
    core::Session session;
    SalesPartyValues values;
    QString partyId;
    core::FormMap getMapData() const;
};

inline constexpr char kSalesAddParty[] = "SalesAddPartyResponseModel";
using SalesAddPartyResponseModel = core::NamedEnvelope<kSalesAddParty>;
inline constexpr char kSalesEditParty[] = "SalesEditPartyResponseModel";
using SalesEditPartyResponseModel = core::NamedEnvelope<kSalesEditParty>;

// ---- getStock ----

struct GetStockArrData
{
    QString stock;
    QString itemId;
    QString name;
    QString itemPrefix;
    QString totalReceivedQty;
    QString saleble;
    QString qtySend;
    static GetStockArrData fromMap(const QJsonObject &o);
};

struct GetStockRequestModel
{
    core::Session session;
    QString page;
    core::FormMap getMapData() const;
};

struct GetStockResponseModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = "GetStockResponseModel";
    QString totalItems;
    QString totalStock;
    QString totalSales;
    QList<GetStockArrData> rows;
    void fromMap(const QJsonObject &o);
};

// ---- pure rules ----

// The growth of this month's sales against the previous month's, as the listing's card shows it.
struct GrowthRate
{
    enum class Direction { Up, Level, Down };
    QString text; // "50%", "-33%", "0%"
    Direction direction = Direction::Level;
};
GrowthRate calculateGrowthRate(const QString &thisMonth, const QString &previousMonth);

// The "jsonData" of a sale: {"items":[{"meter","dailyCostingId","serial_number","item_id"}...]}.
// By quantity (khata type "3"): one object with the typed quantity; by entries: the ticked ones.
QString quantityJson(const QString &quantity, const QString &itemId);
QString entriesJson(const QList<GetStockItemEntriesArrData> &entries);

// The sales party form's checks on Save (each on the text as the form tests it).
namespace partyRules {
bool pinCodeValid(const QString &text);  // empty, or exactly 6 characters
bool landlineValid(const QString &text); // empty, or exactly 10 characters
bool mobileValid(const QString &text);   // empty, or 10 to 13 digits not all zeros
bool emailValid(const QString &text);    // empty, or the general e-mail rule
bool gstValid(const QString &text);      // empty, or the GST number pattern
} // namespace partyRules

} // namespace sales
