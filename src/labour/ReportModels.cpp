#include "labour/ReportModels.h"

namespace labour {

LabourReportRow LabourReportRow::fromMap(const QJsonObject &o)
{
    using R = LabourReportRow;
    return core::readTextRow<R>(o, {{"serial_number", &R::serialNumber},
                                    {"labour_name", &R::labourName},
                                    {"item_name", &R::itemName},
                                    {"saree", &R::saree},
                                    {"wastage", &R::wastage},
                                    {"meter_production", &R::meterProduction}});
}

core::FormMap labourReportForm(const QString &modelName, const QString &option, const QString &lastKey,
                               const core::Session &s)
{
    return core::buildForm(modelName, {{QStringLiteral("option"), option},
                                       {QStringLiteral("userId"), s.userId},
                                       {QStringLiteral("deviceType"), s.deviceType},
                                       {QStringLiteral("deviceId"), s.deviceId},
                                       {QStringLiteral("sessionToken"), s.sessionToken},
                                       {QStringLiteral("appVersion"), s.appVersion},
                                       {QStringLiteral("company_id"), s.companyId},
                                       {QStringLiteral("unit_id"), s.unitId},
                                       {QStringLiteral("strMonth"), QString(), false},
                                       {QStringLiteral("strYear"), QString(), false},
                                       {QStringLiteral("fromDate"), QString(), false},
                                       {QStringLiteral("toDate"), QString(), false},
                                       {QStringLiteral("strDate"), QString(), false},
                                       {lastKey, QString(), false}});
}

core::FormMap GetLabourWiseReportRequestModel::getMapData() const
{
    return labourReportForm(QStringLiteral("GetLabourWiseReportRequestModel  "),
                            QStringLiteral("getLabourWiseMeterProductionReport"), QStringLiteral("labour_id"), session);
}

core::FormMap GetWastageReportRequestModel::getMapData() const
{
    return labourReportForm(QStringLiteral("GetWastageReportRequestModel  "), QStringLiteral("getWastageReport"),
                            QStringLiteral("item_id"), session);
}

} // namespace labour
