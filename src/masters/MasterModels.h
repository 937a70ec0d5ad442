#pragma once

#include "core/api/FormMap.h"
#include "core/api/ReplyRows.h"
#include "core/api/ResponseEnvelope.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

// The request and reply models of the multiple machines screen and of the code series.
namespace masters {

// ---- addMultipleMachine ----

struct SaveMultipleMachineRequestModel
{
    core::Session session;
    QString jsonData;
    core::FormMap getMapData() const;
};

// {"machine":[{"name":"12"},{"name":"14"}]}, compact, from the names in page order.
QString machinesJson(const QStringList &names);

struct SaveMultipleMachineResponseModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = "SaveMultipleMachineResponseModel";
    QString machineExists; // the names the unit already has, separated by commas
    QString alreadyExists; // the heading above them
    void fromMap(const QJsonObject &o);
    // The names of machineExists, split at every comma and trimmed (a trailing comma gives "").
    QStringList existingNames() const;
};

// ---- getCodeSeries, updateCodeSeries ----

struct GetCodeSeriesListingArrData
{
    QString codeId;
    QString code;
    QString prefix;
    QString sufix;
    QString moduleId;
    QString moduleName;
    static GetCodeSeriesListingArrData fromMap(const QJsonObject &o);
};

struct GetCodeSeriesListingResponseModel : core::RowsResponse<GetCodeSeriesListingArrData>
{
    static constexpr const char *modelName = "GetCodeSeriesListingResponseModel";
};

struct GetCodeSeriesListingRequestModel
{
    core::Session session;
    core::FormMap getMapData() const;
};

struct GetUpdateCodeSeriesRequestModel
{
    core::Session session;
    QString code;
    QString prefix;
    QString sufix;
    QString codeId;
    QString moduleId;
    core::FormMap getMapData() const;
};

inline constexpr char kUpdateCodeSeries[] = "UpdateCodeSeriesResponseModel";
using UpdateCodeSeriesResponseModel = core::NamedEnvelope<kUpdateCodeSeries>;

} // namespace masters
