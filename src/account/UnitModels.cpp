/*
 * Builds the forms for creating, listing and changing units and for listing khata types, and reads
 * the matching replies. Each form names its fields in one string; values that belong to the
 * request itself are passed beside the session.
 */
#include "account/UnitModels.h"

#include "core/api/JsonReaders.h"

namespace account {

using core::json::readText;

core::FormMap SaveUnitsRequestModel::getMapData() const
{
    // The first unit is a step of signing up, with no list to look at; a unit added later is a save.
    const core::FormMap form = core::form("SaveUnitsRequestModel", option, session,
                                          "option userId deviceType deviceId sessionToken company_id appVersion name "
                                          "khata_type fromSignUp",
                                          {{"name", name}, {"khata_type", khataType}, {"fromSignUp", fromSignUp}});
    // The comparison is with exactly "1". With "0", or any other text, the form is returned
    // unchanged and counts as a save.
    return fromSignUp == QLatin1String("1") ? form.asRead() : form;
}

void SaveUnitsResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    // The new unit's id stands beside the envelope's fields in the same object, not inside a row.
    unitId = readText(o, QStringLiteral("unit_id"));
}

core::FormMap GetUnitsRequestModel::getMapData() const
{
    return core::form("GetUnitsRequestModel", option, session,
                      "option userId deviceType deviceId sessionToken company_id appVersion");
}

// One row of the list. Here khata_type is the type's id and khata_type_name the text shown with
// the unit.
GetUnitsArrData GetUnitsArrData::fromMap(const QJsonObject &o)
{
    GetUnitsArrData d;
    d.id = readText(o, QStringLiteral("id"));
    d.khataType = readText(o, QStringLiteral("khata_type"));
    d.name = readText(o, QStringLiteral("name"));
    d.khataTypeName = readText(o, QStringLiteral("khata_type_name"));
    return d;
}

core::FormMap ChangeUnitRequestModel::getMapData() const
{
    // The chosen unit is sent, not the stored one.
    return core::form("ChangeUnitRequestModel", option, session,
                      "option userId deviceType deviceId sessionToken pushKey company_id unit_id appVersion",
                      {{"pushKey", pushKey}, {"unit_id", unitId}});
}

core::FormMap GetKhataTypesRequestModel::getMapData() const
{
    return core::form("GetKhataTypesRequestModel", option, session,
                      "option userId deviceType deviceId sessionToken company_id appVersion");
}

GetKhataTypesArrData GetKhataTypesArrData::fromMap(const QJsonObject &o)
{
    // The values follow the declaration order, id then name. Both are strings, so reordering the
    // struct's fields would swap them without a compile error.
    return GetKhataTypesArrData{readText(o, QStringLiteral("id")), readText(o, QStringLiteral("name"))};
}

} // namespace account
