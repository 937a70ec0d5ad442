#pragma once

#include "core/api/FormMap.h"
#include "core/api/ReplyRows.h"
#include "core/api/ResponseEnvelope.h"

#include <QJsonObject>
#include <QList>
#include <QString>

// The request and reply models of loom efficiency: the listing of one date and shift, the
// delete, the higher time of a day, the new entry, and the details and update of one entry.
// Texts are read trimmed, "" when absent.
namespace efficiency {

// ---- getEfficiencyListing ----

// One entry of the listing; the details of one entry (getEfficiencyDetails) and the efficiency
// report read the same row.
struct GetEfficiencyArrData
{
    QString efficiencyId;
    QString efficiency;
    QString date;
    QString shift;
    QString useTime;
    QString powerTime;
    QString meter;
    QString rpm;
    QString remarks;
    QString itemName;
    QString machine;
    QString actualEfficiency;
    QString machineId;
    QString itemId;
    static GetEfficiencyArrData fromMap(const QJsonObject &o);
};

struct GetEfficiencyListingRequestModel
{
    core::Session session;
    QString page;
    QString searchText;
    QString jsonFilters;
    QString efficiencyDate;
    QString shift;
    core::FormMap getMapData() const;
};

struct GetEfficiencyListingResponseModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = "GetEfficiencyListingResponseModel";
    QString totalEfficiencyAverage;
    QString totalActualEfficiencyAverage;
    QList<GetEfficiencyArrData> rows;
    void fromMap(const QJsonObject &o);
};

// ---- deleteEfficiency ----

struct DeleteEfficiencyRequestModel
{
    core::Session session;
    QString efficiencyId;
    core::FormMap getMapData() const;
};

inline constexpr char kDeleteEfficiency[] = "DeleteEfficiencyResponseModel";
using DeleteEfficiencyResponseModel = core::NamedEnvelope<kDeleteEfficiency>;

// ---- getEfficiencyHigherTime ----

struct GetHigherTimeRequestModel
{
    core::Session session;
    QString strDate;
    core::FormMap getMapData() const;
};

struct GetHigherTimeResponseModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = "GetHigherTimeResponseModel";
    QString higherEfficiency;
    void fromMap(const QJsonObject &o);
};

// ---- addEfficiency / editEfficiency (one field set; the edit adds the entry's id) ----

struct EfficiencyValues
{
    QString itemName;
    QString machine;
    QString efficiency;
    QString date;
    QString shift;
    QString useTime;
    QString powerTime;
    QString meter;
    QString rpm;
    QString remarks;
    QString actual;
    QString itemId;
    QString machineId;
};

struct AddEfficiencyRequestModel
{
    core::Session session;
    EfficiencyValues values;
    core::FormMap getMapData() const;
};

inline constexpr char kAddEfficiency[] = "AddEfficiencyResponseModel";
using AddEfficiencyResponseModel = core::NamedEnvelope<kAddEfficiency>;

struct EditEfficiencyRequestModel
{
    core::Session session;
    EfficiencyValues values;
    QString efficiencyId;
    core::FormMap getMapData() const;
};

inline constexpr char kEditEfficiency[] = "EditEfficiencyResponseModel";
using EditEfficiencyResponseModel = core::NamedEnvelope<kEditEfficiency>;

// ---- getEfficiencyDetails ----

struct GetEfficiencyDetailsRequestModel
{
    core::Session session;
    QString efficiencyId;
    core::FormMap getMapData() const;
};

inline constexpr char kGetEfficiencyDetails[] = "GetEfficiencyDetailsResponseModel";
using GetEfficiencyDetailsResponseModel = core::NamedRowsResponse<GetEfficiencyArrData, kGetEfficiencyDetails>;

} // namespace efficiency
