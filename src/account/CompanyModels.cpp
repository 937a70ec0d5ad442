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
    rows = core::readRows<GetCompanyDetailsArrData>(arrData);
}

core::FormMap UpdateCompanyProfileRequestModel::getMapData() const
{
    return core::FormBuilder(QStringLiteral("UpdateCompanyProfileRequestModel"))
        .add(QStringLiteral("option"), option)
        .session(session, {SessionKey::UserId, SessionKey::DeviceType, SessionKey::DeviceId,
                           SessionKey::SessionToken, SessionKey::CompanyId})
        .required(QStringLiteral("company_name"), companyName)
        .add(QStringLiteral("address"), address)
        .add(QStringLiteral("city"), city)
        .add(QStringLiteral("state_id"), stateId)
        .add(QStringLiteral("zipcode"), zipcode)
        .required(QStringLiteral("mobile"), mobile)
        .add(QStringLiteral("phone"), QString())
        .add(QStringLiteral("email"), email)
        .add(QStringLiteral("gst"), gst)
        .session(session, {SessionKey::UnitId})
        .build();
}

core::FormMap UpdateProfilePicRequestModel::getMapData() const
{
    // The service reads `option` fifth here.
    return core::FormBuilder(QStringLiteral("UpdateProfilePicRequestModel"))
        .session(session, {SessionKey::DeviceType, SessionKey::DeviceId, SessionKey::SessionToken, SessionKey::UserId})
        .required(QStringLiteral("option"), option)
        .session(session, {SessionKey::AppVersion, SessionKey::CompanyId, SessionKey::UnitId})
        .build();
}

void UpdateUserProfilePicsResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    profilePic = readText(o, QStringLiteral("profilePic"));
}

core::FormMap GetCountryStatesRequestModel::getMapData() const
{
    return core::FormBuilder(QStringLiteral("GetCountryStatesRequestModel"))
        .add(QStringLiteral("option"), option)
        .session(session, {SessionKey::UserId, SessionKey::DeviceType, SessionKey::DeviceId,
                           SessionKey::SessionToken, SessionKey::CompanyId})
        .add(QStringLiteral("country_id"), countryId)
        .add(QStringLiteral("searchText"), searchText)
        .session(session, {SessionKey::UnitId})
        .build();
}

GetCountryStatesArrData GetCountryStatesArrData::fromMap(const QJsonObject &o)
{
    GetCountryStatesArrData d;
    d.stateId = readText(o, QStringLiteral("stateId"));
    d.name = readText(o, QStringLiteral("name"));
    return d;
}

} // namespace account
