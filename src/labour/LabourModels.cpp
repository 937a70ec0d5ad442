#include "labour/LabourModels.h"

namespace labour {

using core::FormMap;
using core::buildForm;

namespace {
const QString kOption = QStringLiteral("option");
const QString kDeviceType = QStringLiteral("deviceType");
const QString kDeviceId = QStringLiteral("deviceId");
const QString kUserId = QStringLiteral("userId");
const QString kSessionToken = QStringLiteral("sessionToken");
const QString kCompanyId = QStringLiteral("company_id");
const QString kUnitId = QStringLiteral("unit_id");
} // namespace

GetAllLaboursDataArrData GetAllLaboursDataArrData::fromMap(const QJsonObject &o)
{
    using R = GetAllLaboursDataArrData;
    return core::readTextRow<R>(o, {{"labour_id", &R::labourId},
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

FormMap GetAllLaboursDataRequestModel::getMapData() const
{
    const core::Session &s = session;
    return buildForm(QStringLiteral("GetAllLaboursDataRequestModel  "),
                     {{kOption, QStringLiteral("getAllLaboursData")},
                      {kUserId, s.userId},
                      {kDeviceType, s.deviceType},
                      {kDeviceId, s.deviceId},
                      {kSessionToken, s.sessionToken},
                      {kCompanyId, s.companyId, false},
                      {QStringLiteral("searchText"), searchText, false},
                      {kUnitId, s.unitId}});
}

FormMap DeleteLabourRequestModel::getMap() const
{
    const core::Session &s = session;
    return buildForm(QStringLiteral("DeleteLabourRequestModel"),
                     {{kOption, QStringLiteral("deleteLabour")},
                      {kUserId, s.userId},
                      {kDeviceType, s.deviceType},
                      {kDeviceId, s.deviceId},
                      {kSessionToken, s.sessionToken},
                      {QStringLiteral("labourId"), labourId},
                      {kCompanyId, s.companyId},
                      {kUnitId, s.unitId}});
}

FormMap CreateLabourRequestModel::getMapData() const
{
    const core::Session &s = session;
    const LabourFields &l = labour;
    return buildForm(QStringLiteral("CreateLabourRequestModel  "),
                     {{kOption, QStringLiteral("addLabour")},
                      {kUserId, s.userId},
                      {kDeviceType, s.deviceType},
                      {kDeviceId, s.deviceId},
                      {kSessionToken, s.sessionToken},
                      {QStringLiteral("name"), l.name},
                      {kCompanyId, s.companyId},
                      {QStringLiteral("labour_type"), l.labourType},
                      {QStringLiteral("mobile"), l.mobile, false},
                      {QStringLiteral("full_address"), l.fullAddress, false},
                      {QStringLiteral("join_date"), l.joinDate, false},
                      {QStringLiteral("releaving_date"), l.releavingDate, false},
                      {QStringLiteral("is_active"), l.isActive, false},
                      {QStringLiteral("salary"), l.salary, false},
                      {kUnitId, s.unitId},
                      {QStringLiteral("aadhar_car_no"), l.aadharCarNo, false}});
}

FormMap EditLabourRequestModel::getMapData() const
{
    const core::Session &s = session;
    const LabourFields &l = labour;
    return buildForm(QStringLiteral("EditLabourRequestModel  "),
                     {{kOption, QStringLiteral("editLabour")},
                      {kUserId, s.userId},
                      {kDeviceType, s.deviceType},
                      {kDeviceId, s.deviceId},
                      {kSessionToken, s.sessionToken},
                      {QStringLiteral("name"), l.name},
                      {kCompanyId, s.companyId},
                      {QStringLiteral("labourId"), labourId},
                      {QStringLiteral("labour_type"), l.labourType, false},
                      {QStringLiteral("mobile"), l.mobile, false},
                      {QStringLiteral("full_address"), l.fullAddress, false},
                      {QStringLiteral("join_date"), l.joinDate, false},
                      {QStringLiteral("releaving_date"), l.releavingDate, false},
                      {QStringLiteral("is_active"), l.isActive, false},
                      {QStringLiteral("salary"), l.salary},
                      {kUnitId, s.unitId},
                      {QStringLiteral("aadhar_car_no"), l.aadharCarNo, false}});
}

} // namespace labour
