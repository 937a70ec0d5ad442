/*
 * Turns the company, picture and state requests into forms, and their JSON replies into plain
 * structs. Each getMapData passes a model name, the option, the session and a space-separated list
 * of keys to core::form, with extra pairs where the model has fields of its own. The reply side
 * reads the envelope first and then the fields or rows that belong to the operation.
 */
#include "account/CompanyModels.h"

#include "core/api/JsonReaders.h"

namespace account {

using core::json::readText;

core::FormMap GetCompanyDetailsRequestModel::getMapData() const
{
    return core::form("GetCompanyDetailsRequestModel", option, session,
                      "option userId deviceType deviceId sessionToken company_id unit_id");
}

GetCompanyDetailsArrData GetCompanyDetailsArrData::fromMap(const QJsonObject &o)
{
    // The keys mix two spellings, "state_id" beside "stateName", and JSON lookups are
    // case-sensitive, so they must stay exactly as written.
    GetCompanyDetailsArrData d;
    d.companyName = readText(o, QStringLiteral("company_name"));
    d.address = readText(o, QStringLiteral("address"));
    d.city = readText(o, QStringLiteral("city"));
    d.stateId = readText(o, QStringLiteral("state_id"));
    d.stateName = readText(o, QStringLiteral("stateName"));
    d.zipcode = readText(o, QStringLiteral("zipcode"));
    d.phone = readText(o, QStringLiteral("phone"));
    d.email = readText(o, QStringLiteral("email"));
    d.gst = readText(o, QStringLiteral("gst"));
    d.companyLogo = readText(o, QStringLiteral("company_logo"));
    return d;
}

void GetCompanyDetailsResponseModel::fromMap(const QJsonObject &o)
{
    // Has to come first: the rows below are read from arrData, which this method does not fill
    // itself.
    readEnvelope(o);
    serverUrl = readText(o, QStringLiteral("serverUrl"));
    rows = core::readRows<GetCompanyDetailsArrData>(arrData);
}

core::FormMap UpdateCompanyProfileRequestModel::getMapData() const
{
    // Each key in the value pairs also stands in the list, spelled the same; the listed keys
    // without a pair are the option and the session's fields. Only some of the names carry a "?":
    // company_name and mobile do not.
    return core::form("UpdateCompanyProfileRequestModel", option, session,
                      "option? userId deviceType deviceId sessionToken company_id company_name address? city? "
                      "state_id? zipcode? mobile phone? email? gst? unit_id",
                      {{"company_name", companyName},
                       {"address", address},
                       {"city", city},
                       {"state_id", stateId},
                       {"zipcode", zipcode},
                       {"mobile", mobile},
                       {"phone", phone},
                       {"email", email},
                       {"gst", gst}});
}

core::FormMap UpdateProfilePicRequestModel::getMapData() const
{
    return core::form("UpdateProfilePicRequestModel", option, session,
                      "deviceType deviceId sessionToken userId option appVersion company_id unit_id");
}

void UpdateUserProfilePicsResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    // CompanyProfileMainActivity treats an empty path here as a failed upload.
    profilePic = readText(o, QStringLiteral("profilePic"));
}

core::FormMap GetCountryStatesRequestModel::getMapData() const
{
    return core::form("GetCountryStatesRequestModel", option, session,
                      "option? userId deviceType deviceId sessionToken company_id country_id? searchText? unit_id",
                      {{"country_id", countryId}, {"searchText", searchText}});
}

GetCountryStatesArrData GetCountryStatesArrData::fromMap(const QJsonObject &o)
{
    GetCountryStatesArrData d;
    // The id is "stateId" here, while the company record calls it "state_id".
    d.stateId = readText(o, QStringLiteral("stateId"));
    d.name = readText(o, QStringLiteral("name"));
    return d;
}

} // namespace account
