#pragma once

#include "core/api/FormMap.h"
#include "core/api/ReplyRows.h"

#include <QJsonObject>
#include <QString>

// The request and reply models of the labour register: the labour query and delete, and the
// add and edit labour forms.
namespace labour {

// ---- labour register: getAllLaboursData, deleteLabour ----

// One labour; every field a trimmed text ("" when absent or null).
struct GetAllLaboursDataArrData
{
    QString labourId;
    QString fullName;
    QString labourType; // "0" daily, "1" monthly
    QString mobile;
    QString fullAddress;
    QString joinDate;
    QString releavingDate;
    QString isActive; // "1" active
    QString salary;
    QString aadharCarNo;

    static GetAllLaboursDataArrData fromMap(const QJsonObject &o);
};

inline constexpr char kGetAllLaboursData[] = "GetAllLaboursDataResponseModel";
using GetAllLaboursDataResponseModel = core::NamedRowsResponse<GetAllLaboursDataArrData, kGetAllLaboursData>;

struct GetAllLaboursDataRequestModel
{
    core::Session session;
    QString searchText;
    core::FormMap getMapData() const;
};

inline constexpr char kDeleteLabour[] = "DeleteLabourResponseModel";
using DeleteLabourResponseModel = core::NamedEnvelope<kDeleteLabour>;

struct DeleteLabourRequestModel
{
    core::Session session;
    QString labourId;
    core::FormMap getMap() const;
};

// ---- labour form: addLabour, editLabour ----

struct LabourFields
{
    QString name;
    QString labourType;
    QString mobile;
    QString fullAddress;
    QString joinDate;
    QString releavingDate;
    QString isActive;
    QString salary;
    QString aadharCarNo;
};

inline constexpr char kCreateLabour[] = "CreateLabourResponseModel";
using CreateLabourResponseModel = core::NamedEnvelope<kCreateLabour>;
inline constexpr char kEditLabour[] = "EditLabourResponseModel";
using EditLabourResponseModel = core::NamedEnvelope<kEditLabour>;

struct CreateLabourRequestModel
{
    core::Session session;
    LabourFields labour;
    core::FormMap getMapData() const;
};

struct EditLabourRequestModel
{
    core::Session session;
    LabourFields labour;
    QString labourId;
    core::FormMap getMapData() const;
};

} // namespace labour
