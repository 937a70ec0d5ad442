#include "labour/LabourModels.h"

#include "core/api/FormKeys.h"

namespace labour {

using core::FormMap;
using core::buildForm;

using namespace core::formKeys;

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

namespace {
// The add and edit labour forms: the edit form carries the labour id after the company and
// requires the salary where the add form requires the labour type.
FormMap labourForm(const QString &modelName, const QString &option, const core::Session &s, const LabourFields &l,
                   const QString *labourId)
{
    const bool edit = labourId != nullptr;
    core::FormBuilder form(modelName);
    form.add(kOption, option)
        .required(kUserId, s.userId)
        .required(kDeviceType, s.deviceType)
        .required(kDeviceId, s.deviceId)
        .required(kSessionToken, s.sessionToken)
        .required(QStringLiteral("name"), l.name)
        .required(kCompanyId, s.companyId);
    if (edit)
        form.required(QStringLiteral("labourId"), *labourId).add(QStringLiteral("labour_type"), l.labourType);
    else
        form.required(QStringLiteral("labour_type"), l.labourType);
    form.add(QStringLiteral("mobile"), l.mobile)
        .add(QStringLiteral("full_address"), l.fullAddress)
        .add(QStringLiteral("join_date"), l.joinDate)
        .add(QStringLiteral("releaving_date"), l.releavingDate)
        .add(QStringLiteral("is_active"), l.isActive);
    if (edit)
        form.required(QStringLiteral("salary"), l.salary);
    else
        form.add(QStringLiteral("salary"), l.salary);
    return form.required(kUnitId, s.unitId).add(QStringLiteral("aadhar_car_no"), l.aadharCarNo).build();
}
} // namespace

FormMap CreateLabourRequestModel::getMapData() const
{
    return labourForm(QStringLiteral("CreateLabourRequestModel  "), QStringLiteral("addLabour"), session, labour, nullptr);
}

FormMap EditLabourRequestModel::getMapData() const
{
    return labourForm(QStringLiteral("EditLabourRequestModel  "), QStringLiteral("editLabour"), session, labour,
                      &labourId);
}

} // namespace labour
