#include "account/CompanyModels.h"

#include "core/api/JsonReaders.h"

namespace account {

using core::SessionKey;
using core::json::readText;

core::FormMap GetCompanyDetailsRequestModel::getMapData() const
{
    return core::FormBuilder(QStringLiteral("GetCompanyDetailsRequestModel"))
        .required(QStringLiteral("option"), option)
        .session(session, {SessionKey::UserId, SessionKey::DeviceType, SessionKey::DeviceId,
                           SessionKey::SessionToken, SessionKey::CompanyId, SessionKey::UnitId})
        .build();
}

GetCompanyDetailsArrData GetCompanyDetailsArrData::fromMap(const QJsonObject &o)
{
    GetCompanyDetailsArrData d;
    d.companyName = readText(o, QStringLiteral("company_name"));
    d.address = readText(o, QStringLiteral("address"));
    d.city = readText(o, QStringLiteral("city"));
    d.stateId = readText(o, QStringLiteral("state_id"));
    d.stateName = readText(o, QStringLiteral("stateName"));
    d.zipcode = readText(o, QStringLiteral("zipcode"));
    d.email = readText(o, QStringLiteral("email"));
    d.gst = readText(o, QStringLiteral("gst"));
    d.companyLogo = readText(o, QStringLiteral("company_logo"));
    return d;
}

void GetCompanyDetailsResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    serverUrl = readText(o, QStringLiteral("serverUrl"));
    for (const QJsonObject &row : arrData)
        rows.append(GetCompanyDetailsArrData::fromMap(row));
}

} // namespace account
