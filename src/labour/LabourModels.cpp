/*
 * Translates between the labour structs and the service's keys. Replies are read through a table
 * that pairs each JSON key with a member, and requests are built by core::form from the session, a
 * string of keys and a table of values. The add and edit requests share one value table and differ
 * in their key strings, which decide what is sent and in which order.
 */
#include "labour/LabourModels.h"

namespace labour {

using core::FormMap;

// A new field needs its member and a pair in this table. The keys must match the service letter
// for letter, "releaving_date" included.
GetAllLaboursDataArrData GetAllLaboursDataArrData::fromMap(const QJsonObject &o)
{
    using R = GetAllLaboursDataArrData;
    return core::readTextRow<R>(o,
                                {{"labour_id", &R::labourId},
                                 {"full_name", &R::fullName},
                                 {"labour_type", &R::labourType},
                                 {"mobile", &R::mobile},
                                 {"full_address", &R::fullAddress},
                                 {"join_date", &R::joinDate},
                                 {"releaving_date", &R::releavingDate},
                                 {"is_active", &R::isActive},
                                 {"salary", &R::salary},
                                 {"aadhar_car_no", &R::aadharCarNo}});
}

// A key ending in "?" is optional, so a list without a search is a valid request. The values table
// names just the search text; the other keys rely on the session passed in.
FormMap GetAllLaboursDataRequestModel::getMapData() const
{
    return core::form("GetAllLaboursDataRequestModel  ", "getAllLaboursData", session,
                      "option userId deviceType deviceId sessionToken company_id? searchText? unit_id",
                      {{"searchText", searchText}});
}

// The labour's id carries no "?", as a delete has to name its labour.
FormMap DeleteLabourRequestModel::getMap() const
{
    return core::form("DeleteLabourRequestModel", "deleteLabour", session,
                      "option userId deviceType deviceId sessionToken labourId company_id unit_id",
                      {{"labourId", labourId}});
}

namespace {

// The add and edit labour forms, the keys in the order `keys` sends them.
FormMap labourForm(const char *modelName, const char *option, const core::Session &s, const LabourFields &l,
                   const char *keys, const QString &labourId = {})
{
    // The table holds the values for both forms, and its own order does not matter. The add form
    // leaves `labourId` at its empty default, and its key string does not list that key.
    return core::form(modelName, QString::fromLatin1(option), s, keys,
                      {{"name", l.name},
                       {"labourId", labourId},
                       {"labour_type", l.labourType},
                       {"mobile", l.mobile},
                       {"full_address", l.fullAddress},
                       {"join_date", l.joinDate},
                       {"releaving_date", l.releavingDate},
                       {"is_active", l.isActive},
                       {"salary", l.salary},
                       {"aadhar_car_no", l.aadharCarNo}});
}

} // namespace

// Here the labour type is required and the salary optional, the reverse of the edit.
FormMap CreateLabourRequestModel::getMapData() const
{
    return labourForm("CreateLabourRequestModel  ", "addLabour", session, labour,
                      "option? userId deviceType deviceId sessionToken name company_id labour_type mobile? "
                      "full_address? join_date? releaving_date? is_active? salary? unit_id aadhar_car_no?");
}

// The id is the last argument and has a default, so leaving it out would still compile but give
// the edit an empty id.
FormMap EditLabourRequestModel::getMapData() const
{
    // The edit carries the labour id after the company, and requires the salary, not the labour type.
    return labourForm("EditLabourRequestModel  ", "editLabour", session, labour,
                      "option? userId deviceType deviceId sessionToken name company_id labourId labour_type? mobile? "
                      "full_address? join_date? releaving_date? is_active? salary unit_id aadhar_car_no?",
                      labourId);
}

} // namespace labour
