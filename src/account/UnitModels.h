#pragma once

#include "core/api/FormMap.h"
#include "core/api/ReplyRows.h"
#include "core/api/ResponseEnvelope.h"

#include <QJsonObject>
#include <QString>

// The company's units and their khata types: creating a unit (the first one at sign-up and later
// ones from the unit switcher), listing the units, making another unit the current one, and the
// service's list of khata types. Every operation goes to the users endpoint.
namespace account {

// option "saveUnit": a new unit of the company. It carries no unit id; the unit does not exist yet.
struct SaveUnitsRequestModel
{
    core::Session session;
    QString name;       // the unit name, trimmed
    QString khataType;  // the chosen khata type's id
    QString fromSignUp; // "1" from the first unit set-up, "0" from the add-unit dialog
    QString option = QStringLiteral("saveUnit");

    core::FormMap getMapData() const;
};

struct SaveUnitsResponseModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = "SaveUnitsResponseModel";
    QString unitId;

    void fromMap(const QJsonObject &o);
};

// option "getUnits": every unit of the company at once (no page, no unit id).
struct GetUnitsRequestModel
{
    core::Session session;
    QString option = QStringLiteral("getUnits");

    core::FormMap getMapData() const;
};

struct GetUnitsArrData
{
    QString id;
    QString khataType;
    QString name;
    QString khataTypeName;

    static GetUnitsArrData fromMap(const QJsonObject &o);
};

struct GetUnitsResponseModel : core::RowsResponse<GetUnitsArrData>
{
    static constexpr const char *modelName = "GetUnitsResponseModel";
};

// option "changeUnit": tells the service which unit the user now works in.
struct ChangeUnitRequestModel
{
    core::Session session;
    QString pushKey;
    QString unitId; // the chosen unit, not the stored one
    QString option = QStringLiteral("changeUnit");

    core::FormMap getMapData() const;
};

struct ChangeUnitResponseModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = "ChangeUnitResponseModel";
    void fromMap(const QJsonObject &o) { readEnvelope(o); }
};

// option "getKhataTypes": the khata types a unit can have (no page, no unit id).
struct GetKhataTypesRequestModel
{
    core::Session session;
    QString option = QStringLiteral("getKhataTypes");

    core::FormMap getMapData() const;
};

struct GetKhataTypesArrData
{
    QString id;
    QString name;

    static GetKhataTypesArrData fromMap(const QJsonObject &o);
};

struct GetKhataTypesResponseModel : core::RowsResponse<GetKhataTypesArrData>
{
    static constexpr const char *modelName = "GetKhataTypesResponseModel";
};

} // namespace account
