#pragma once

#include "core/api/FormMap.h"
#include "core/api/ReplyRows.h"
#include "screens/LabourScreens.h"

#include <QJsonObject>
#include <QString>

// The labour-wise production report (getLabourWiseMeterProductionReport) and the wastage report
// (getWastageReport): whole reports of the unit, not paged.
namespace labour {

// One report row; each report reads the keys it carries.
struct LabourReportRow
{
    QString serialNumber;
    QString labourName;
    QString itemName;
    QString saree;
    QString wastage;
    QString meterProduction;

    static LabourReportRow fromMap(const QJsonObject &o);
};
using GetLabourWiseReportArrData = LabourReportRow;
using GetWastageReportArrData = LabourReportRow;

inline constexpr char kLabourWiseReport[] = "GetLabourWiseReportResponseModel";
using GetLabourWiseReportResponseModel = core::NamedRowsResponse<LabourReportRow, kLabourWiseReport>;
inline constexpr char kWastageReport[] = "GetWastageReportResponseModel";
using GetWastageReportResponseModel = core::NamedRowsResponse<LabourReportRow, kWastageReport>;

struct GetLabourWiseReportRequestModel
{
    core::Session session;
    core::FormMap getMapData() const;
};

struct GetWastageReportRequestModel
{
    core::Session session;
    core::FormMap getMapData() const;
};

// What its screens are opened with: their contracts, declared in src/screens.
using screens::ChooseLabourArgs;
using screens::MonthYearArgs;
using screens::PaymentHistoryArgs;

} // namespace labour
