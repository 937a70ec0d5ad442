#pragma once

#include "core/api/FormMap.h"
#include "core/api/ReplyRows.h"
#include "core/api/ResponseEnvelope.h"

#include <QJsonObject>
#include <QList>
#include <QString>

// The company record: read by the company profile and by the drawer menu's header.
namespace account {

struct GetCompanyDetailsRequestModel
{
    core::Session session;
    QString option = QStringLiteral("getCompanyDetails");
    core::FormMap getMapData() const;
};

struct GetCompanyDetailsArrData
{
    QString companyName;
    QString address;
    QString city;
    QString stateId;
    QString stateName;
    QString zipcode;
    QString phone;
    QString email;
    QString gst;
    QString companyLogo;

    static GetCompanyDetailsArrData fromMap(const QJsonObject &o);
};

struct GetCompanyDetailsResponseModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = "GetCompanyDetailsResponseModel";
    QString serverUrl;
    QList<GetCompanyDetailsArrData> rows;
    void fromMap(const QJsonObject &o);
};

// Save of the company profile.
struct UpdateCompanyProfileRequestModel
{
    core::Session session;
    QString option = QStringLiteral("updateCompanyProfile");
    QString companyName;
    QString address;
    QString city;
    QString stateId;
    QString zipcode;
    QString mobile;
    QString phone; // the record's own, which the screen does not show: sent back as loaded
    QString email;
    QString gst;
    core::FormMap getMapData() const;
};

struct UpdateCompanyProfileResponseModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = "UpdateCompanyProfileResponseModel";
    void fromMap(const QJsonObject &o) { readEnvelope(o); }
};

// The profile picture upload: these fields, then the file part.
struct UpdateProfilePicRequestModel
{
    core::Session session;
    QString option = QStringLiteral("updateProfilePic");
    core::FormMap getMapData() const;
};

// The upload's reply; `profilePic` is the picture's path relative to the picture base address.
struct UpdateUserProfilePicsResponseModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = "UpdateUserProfilePicsResponseModel";
    QString profilePic;
    void fromMap(const QJsonObject &o);
};

// The states of one country for the state picker.
struct GetCountryStatesRequestModel
{
    core::Session session;
    QString option = QStringLiteral("getCountryStates");
    QString countryId = QStringLiteral("101");
    QString searchText;
    core::FormMap getMapData() const;
};

struct GetCountryStatesArrData
{
    QString stateId;
    QString name;
    static GetCountryStatesArrData fromMap(const QJsonObject &o);
};

struct GetCountryStatesResponseModel : core::RowsResponse<GetCountryStatesArrData>
{
    static constexpr const char *modelName = "GetCountryStatesResponseModel";
};

} // namespace account
