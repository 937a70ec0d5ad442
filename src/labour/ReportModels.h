#pragma once

#include "core/api/FormMap.h"
#include "core/api/ReplyRows.h"

#include <QJsonObject>
#include <QString>
#include <QDate>
#include <QStringList>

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

// ----- What the labour screens are opened with (core::ScreenRegistry) -----

// The labour chooser of the payments report: the labours ticked so far.
struct ChooseLabourArgs {
    QStringList chosenLabourIds;
};

// The month picker: the marked month.
struct MonthYearArgs {
    QDate selected;
};

// A labour's payment history: the labour, the payments screen's message for a payment above the
// salary and the labour's salary.
struct PaymentHistoryArgs {
    QString labourId;
    QString labourName;
    QString labourTypeName;
    QString exceededMessage;
    QString totalSalary;
};

} // namespace labour
