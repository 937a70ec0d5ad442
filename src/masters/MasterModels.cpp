#include "masters/MasterModels.h"

#include "core/api/JsonReaders.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace masters {

using core::FormBuilder;
using core::FormMap;
using K = core::SessionKey;
using core::json::readText;

FormMap SaveMultipleMachineRequestModel::getMapData() const
{
    FormBuilder b(QStringLiteral("SaveMultipleMachineRequestModel"));
    b.required(QStringLiteral("option"), QStringLiteral("addMultipleMachine"))
        .session(session, {K::UserId, K::DeviceType, K::DeviceId, K::SessionToken})
        .required(QStringLiteral("jsonData"), jsonData)
        .session(session, {K::CompanyId, K::AppVersion, K::UnitId});
    return b.build();
}

QString machinesJson(const QStringList &names)
{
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
    QStringList names = machineExists.split(QLatin1Char(','));
    for (QString &name : names)
        name = name.trimmed();
    return names;
}

GetCodeSeriesListingArrData GetCodeSeriesListingArrData::fromMap(const QJsonObject &o)
{
    GetCodeSeriesListingArrData d;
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
    FormBuilder b(QStringLiteral("GetCodeSeriesListingRequestModel"));
    b.required(QStringLiteral("option"), QStringLiteral("getCodeSeries"))
        .session(session, {K::UserId, K::DeviceType, K::DeviceId, K::SessionToken, K::CompanyId, K::UnitId,
                           K::AppVersion});
    return b.build();
}

FormMap GetUpdateCodeSeriesRequestModel::getMapData() const
{
    FormBuilder b(QStringLiteral("GetUpdateCodeSeriesRequestModel"));
    b.required(QStringLiteral("option"), QStringLiteral("updateCodeSeries"))
        .session(session, {K::UserId, K::DeviceType, K::DeviceId, K::SessionToken, K::CompanyId, K::UnitId,
                           K::AppVersion})
        .required(QStringLiteral("code"), code, QStringLiteral("Code"))
        .required(QStringLiteral("prefix"), prefix, QStringLiteral("Prefix"))
        .add(QStringLiteral("sufix"), sufix)
        .required(QStringLiteral("codeId"), codeId)
        .required(QStringLiteral("module_id"), moduleId);
    return b.build();
}

} // namespace masters
