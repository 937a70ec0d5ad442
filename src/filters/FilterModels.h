#pragma once

#include "core/api/FormMap.h"
#include "core/api/Presenter.h"
#include "core/api/ReplyRows.h"
#include "core/api/ResponseEnvelope.h"
#include "screens/FilterScreens.h"

#include <QJsonObject>
#include <QList>
#include <QString>

// The four operations that fill the filter lists: the parties, the lots, the values found in the
// beam stock entries and the item names and machines found in the efficiency entries. The filter
// screen and the report screen both send them ("report" tells the two apart where it varies).
namespace filters {

// One row of a filter list: the id it is stored with and the text it shows (and is searched by).
struct FilterRow
{
    QString id;
    QString name;
    bool operator==(const FilterRow &) const = default;
};

// The rows of a reply's list, each read by its `id` and `name`.
template <class Row>
QList<FilterRow> filterRows(const QList<Row> &rows, QString Row::*id, QString Row::*name)
{
    QList<FilterRow> out;
    out.reserve(rows.size());
    for (const Row &r : rows)
        out.append({r.*id, r.*name});
    return out;
}

// ---- getPartyListingFilters ----

struct GetPartyListingFiltersArrData
{
    QString partyId;
    QString name;
    static GetPartyListingFiltersArrData fromMap(const QJsonObject &o);
};

struct GetPartyListingFiltersRequestModel
{
    core::Session session;
    QString page = QStringLiteral("0");
    QString searchText;
    QString report = QStringLiteral("0"); // "1" from the report screen
    QString bookMasterId;
    QString isFlag; // "1" for the yarn stock filter
    QString option = QStringLiteral("getPartyListingFilters");
    core::FormMap getMapData() const;
};

inline constexpr char kGetPartyListingFilter[] = "GetPartyListingFilterResponseModel";
using GetPartyListingFilterResponseModel =
    core::NamedRowsResponse<GetPartyListingFiltersArrData, kGetPartyListingFilter>;

// ---- getAllLots ----

struct GetLotListingFiltersArrData
{
    QString name;
    QString lotId;
    static GetLotListingFiltersArrData fromMap(const QJsonObject &o);
};

struct GetLotListingFiltersRequestModel
{
    core::Session session;
    QString report = QStringLiteral("1");
    QString option = QStringLiteral("getAllLots");
    core::FormMap getMapData() const;
};

inline constexpr char kGetLotListingFilter[] = "GetLotListingFilterResponseModel";
using GetLotListingFilterResponseModel = core::NamedRowsResponse<GetLotListingFiltersArrData, kGetLotListingFilter>;

// ---- getEfficiencyFilters ----

struct GetItemNameFilterArrData
{
    QString efficiencyId;
    QString itemName;
    static GetItemNameFilterArrData fromMap(const QJsonObject &o);
};

struct GetMachineFilterArrData
{
    QString efficiencyId;
    QString machine;
    static GetMachineFilterArrData fromMap(const QJsonObject &o);
};

struct GetItemNameFiltersRequestModel
{
    core::Session session;
    QString report = QStringLiteral("1");
    QString option = QStringLiteral("getEfficiencyFilters");
    core::FormMap getMapData() const;
};

struct GetItemNameFilterResponseModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = "GetItemNameFilterResponseModel";
    QList<GetItemNameFilterArrData> arrItemsData;
    QList<GetMachineFilterArrData> arrMachineData;
    void fromMap(const QJsonObject &o);
};

// ---- getBeamStockFieldsValuesFilters ----

struct GetBeamStockArrSerialNumberData
{
    QString beamId;
    QString serialNumber;
    static GetBeamStockArrSerialNumberData fromMap(const QJsonObject &o);
};

// A beam's quantity ("arrQtyFilters"); the report screen reads "arrItemsFilters" in the same shape.
struct GetBeamStockArrQtyFiltersData
{
    QString beamId;
    QString qty;
    static GetBeamStockArrQtyFiltersData fromMap(const QJsonObject &o);
};
using GetItemFiltersData = GetBeamStockArrQtyFiltersData;

struct GetBeamStockArrMetersFilters
{
    QString meter;
    static GetBeamStockArrMetersFilters fromMap(const QJsonObject &o);
};

struct GetBeamStockWarpFiltersData
{
    QString beamId;
    QString warpOther;
    static GetBeamStockWarpFiltersData fromMap(const QJsonObject &o);
};

struct GetBeamStockFieldsValuesFilterRequestModel
{
    core::Session session;
    QString report = QStringLiteral("1");
    QString option = QStringLiteral("getBeamStockFieldsValuesFilters");
    core::FormMap getMapData() const;
};

struct GetBeamStockFieldsValuesResponseModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = "GetBeamStockFieldsValuesResponseModel";
    QList<GetBeamStockArrSerialNumberData> arrSerialNumbersData;
    QList<GetBeamStockArrQtyFiltersData> arrQtyFilters;
    QList<GetItemFiltersData> arrItemsFilters;
    QList<GetBeamStockArrMetersFilters> arrMetersFilters;
    QList<GetBeamStockWarpFiltersData> arrWarpFilters;
    void fromMap(const QJsonObject &o);
};

using GetPartyListingFiltersPresenter = core::Presenter<GetPartyListingFilterResponseModel>;
using GetLotListingFiltersPresenter = core::Presenter<GetLotListingFilterResponseModel>;
using GetBeamStockFieldsValuesPresenter = core::Presenter<GetBeamStockFieldsValuesResponseModel>;
using GetItemNameFilterPresenter = core::Presenter<GetItemNameFilterResponseModel>;

// What its screens are opened with: their contracts, declared in src/screens.
using screens::FilterArgs;
using screens::FilterKind;

} // namespace filters
