#pragma once

#include "core/api/FormMap.h"
#include "core/api/Presenter.h"
#include "core/api/ResponseEnvelope.h"

#include <QJsonObject>
#include <QList>
#include <QString>

// The company record: read by the company profile and by the drawer menu's header.
namespace account {

struct GetCompanyDetailsRequestModel {
    core::Session session;
    QString option = QStringLiteral("getCompanyDetails");
    core::FormMap getMapData() const;
};

struct GetCompanyDetailsArrData {
    QString companyName;
    QString address;
    QString city;
    QString stateId;
    QString stateName;
    QString zipcode;
    QString email;
    QString gst;
    QString companyLogo;

    static GetCompanyDetailsArrData fromMap(const QJsonObject &o);
};

struct GetCompanyDetailsResponseModel : core::ResponseEnvelope {
    static constexpr const char *modelName = "GetCompanyDetailsResponseModel";
    QString serverUrl;
    QList<GetCompanyDetailsArrData> rows;
    void fromMap(const QJsonObject &o);
};

using GetCompanyDetailsPresenter = core::Presenter<GetCompanyDetailsResponseModel>;

} // namespace account
