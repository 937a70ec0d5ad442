/*
 * Turns typed values into the request forms of the machine and code series calls, and reads JSON
 * replies back into plain structs. Each getMapData hands core::form a list of field names along
 * with the values the model holds itself. The fromMap methods go the other way and pick texts out
 * of one JSON object by key.
 */
#include "masters/MasterModels.h"

#include "core/api/JsonReaders.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace masters {

using core::FormMap;
using core::json::readText;

FormMap SaveMultipleMachineRequestModel::getMapData() const
{
    return core::form("SaveMultipleMachineRequestModel", QStringLiteral("addMultipleMachine"), session,
                      "option userId deviceType deviceId sessionToken jsonData company_id appVersion unit_id",
                      {{"jsonData", jsonData}});
}

QString machinesJson(const QStringList &names)
{
    // No names give {"machine":[]}, so the key is there even for an empty list.
    QJsonArray machines;
    for (const QString &name : names)
        machines.append(QJsonObject{{QStringLiteral("name"), name}});
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{QStringLiteral("machine"), machines}}).toJson(QJsonDocument::Compact));
}

void SaveMultipleMachineResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    machineExists = readText(o, QStringLiteral("machineExists"));
    alreadyExists = readText(o, QStringLiteral("alreadyExists"));
}

QStringList SaveMultipleMachineResponseModel::existingNames() const
{
    // An empty machineExists still gives one name, "", because split keeps empty parts; "12, 14"
    // gives "12" and "14".
    QStringList names = machineExists.split(QLatin1Char(','));
    for (QString &name : names)
        name = name.trimmed();
    return names;
}

GetCodeSeriesListingArrData GetCodeSeriesListingArrData::fromMap(const QJsonObject &o)
{
    GetCodeSeriesListingArrData d;
    // The reply mixes two spellings, codeId but module_id, and JSON keys must match exactly, so
    // they cannot be derived from the member names.
    d.codeId = readText(o, QStringLiteral("codeId"));
    d.code = readText(o, QStringLiteral("code"));
    d.prefix = readText(o, QStringLiteral("prefix"));
    d.sufix = readText(o, QStringLiteral("sufix"));
    d.moduleId = readText(o, QStringLiteral("module_id"));
    d.moduleName = readText(o, QStringLiteral("module_name"));
    return d;
}

FormMap GetCodeSeriesListingRequestModel::getMapData() const
{
    return core::form("GetCodeSeriesListingRequestModel", QStringLiteral("getCodeSeries"), session,
                      "option userId deviceType deviceId sessionToken company_id unit_id appVersion");
}

FormMap GetUpdateCodeSeriesRequestModel::getMapData() const
{
    // An empty code or prefix makes the form refuse, and UpdateCodes shows that refusal instead of
    // sending.
    return core::form(
        "GetUpdateCodeSeriesRequestModel", QStringLiteral("updateCodeSeries"), session,
        "option userId deviceType deviceId sessionToken company_id unit_id appVersion code(Code) "
        "prefix(Prefix) sufix? codeId module_id",
        {{"code", code}, {"prefix", prefix}, {"sufix", sufix}, {"codeId", codeId}, {"module_id", moduleId}});
}

} // namespace masters
