#include "account/UnitModels.h"

#include "core/api/JsonReaders.h"

namespace account {

using core::FormBuilder;
using core::SessionKey;
using core::json::readText;

namespace {

// The option and the session of the company-wide operations, which name no unit.
FormBuilder companyForm(const QString &modelName, const QString &option, const core::Session &s)
{
    FormBuilder form(modelName);
    form.required(QStringLiteral("option"), option)
        .session(s, {SessionKey::UserId, SessionKey::DeviceType, SessionKey::DeviceId, SessionKey::SessionToken,
                     SessionKey::CompanyId, SessionKey::AppVersion});
    return form;
}

} // namespace

core::FormMap SaveUnitsRequestModel::getMapData() const
{
    return companyForm(QStringLiteral("SaveUnitsRequestModel"), option, session)
        .required(QStringLiteral("name"), name)
        .required(QStringLiteral("khata_type"), khataType)
        .required(QStringLiteral("fromSignUp"), fromSignUp)
        .build();
}

void SaveUnitsResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    unitId = readText(o, QStringLiteral("unit_id"));
}

core::FormMap GetUnitsRequestModel::getMapData() const
{
    return companyForm(QStringLiteral("GetUnitsRequestModel"), option, session).build();
}

GetUnitsArrData GetUnitsArrData::fromMap(const QJsonObject &o)
{
    GetUnitsArrData d;
    d.id = readText(o, QStringLiteral("id"));
    d.khataType = readText(o, QStringLiteral("khata_type"));
    d.name = readText(o, QStringLiteral("name"));
    d.khataTypeName = readText(o, QStringLiteral("khata_type_name"));
    // "user_id" and "company_id" are read so that a malformed value fails the reply as a whole.
    readText(o, QStringLiteral("user_id"));
    readText(o, QStringLiteral("company_id"));
    return d;
}

core::FormMap ChangeUnitRequestModel::getMapData() const
{
    return FormBuilder(QStringLiteral("ChangeUnitRequestModel"))
        .required(QStringLiteral("option"), option)
        .session(session, {SessionKey::UserId, SessionKey::DeviceType, SessionKey::DeviceId, SessionKey::SessionToken})
        .required(QStringLiteral("pushKey"), pushKey)
        .session(session, {SessionKey::CompanyId})
        .required(QStringLiteral("unit_id"), unitId)
        .session(session, {SessionKey::AppVersion})
        .build();
}

core::FormMap GetKhataTypesRequestModel::getMapData() const
{
    return companyForm(QStringLiteral("GetKhataTypesRequestModel"), option, session).build();
}

GetKhataTypesArrData GetKhataTypesArrData::fromMap(const QJsonObject &o)
{
    return GetKhataTypesArrData{readText(o, QStringLiteral("id")), readText(o, QStringLiteral("name"))};
}

} // namespace account
