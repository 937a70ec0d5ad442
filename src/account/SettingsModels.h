#pragma once

#include "core/api/FormMap.h"
#include "core/api/ResponseEnvelope.h"

#include <QJsonObject>
#include <QList>
#include <QString>

// The unit's settings: the job card type, "1" item wise, "2" standalone, "0" while not chosen.
namespace account {

// option "getSettings" to the users address.
struct GetSettingsRequestModel
{
    core::Session session;
    QString option = QStringLiteral("getSettings");
    core::FormMap getMapData() const;
};

// option "updateSettings" to the users address.
struct UpdateSettingsRequestModel
{
    core::Session session;
    QString option = QStringLiteral("updateSettings");
    QString jobCardType;
    core::FormMap getMapData() const;
};

struct GetSettingsDataArrData
{
    QString jobCardType;

    static GetSettingsDataArrData fromMap(const QJsonObject &o);
};

// "arrData" is read leniently: a list (its objects, other items skipped), or one object as a
// list of one; anything else is no rows.
struct GetSettingsResponseModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = "GetSettingsResponseModel";
    QList<GetSettingsDataArrData> rows;
    void fromMap(const QJsonObject &o);
};

struct UpdateSettingsResponseModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = "UpdateSettingsResponseModel";
    void fromMap(const QJsonObject &o) { readEnvelope(o); }
};

} // namespace account
