#pragma once

#include "core/api/FormMap.h"
#include "core/api/ReplyRows.h"
#include "labour/PaymentModels.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

// The labour expense report: the attendance report of the unit month by month
// (getAttendanceReport), the server-built PDF of it (generateLabourReportPDF) and the rows of
// its CSV file.
namespace labour {

// One day of a labour's month.
struct GetAttendanceLaboursAttendanceData
{
    QString attendanceValue;
    QString attendanceDate; // "yyyy-MM-dd"

    static GetAttendanceLaboursAttendanceData fromMap(const QJsonObject &o);
};

// One labour of a month with what the month earns; the figures are the service's.
struct GetAttendanceLabourData
{
    QString fullName;
    QString salary;
    QString tmpTotalAttendance;
    QString labourType; // "0" daily wage, "1" monthly
    QString perDaySalary;
    QString totalPayableSalary;
    QList<GetAttendanceLaboursAttendanceData> laboursAttendance;

    static GetAttendanceLabourData fromMap(const QJsonObject &o);
    // "-" for a daily-wage labour, else the salary.
    QString shownMonthlySalary() const;
};

// One month of the report.
struct GetAttendanceMainArrData
{
    QString monthYear;
    QList<GetAttendanceLabourData> labours;

    static GetAttendanceMainArrData fromMap(const QJsonObject &o);
};

inline constexpr char kAttendanceReport[] = "GetAttendanceReportResponseModel";
using GetAttendanceReportResponseModel = core::NamedRowsResponse<GetAttendanceMainArrData, kAttendanceReport>;

struct GetAttendanceReportRequestModel
{
    core::Session session;
    QString searchText;
    QString labourId; // "" for all labours
    QString month;    // "yyyy-MM", "" for all months
    core::FormMap getMapData() const;
};

inline constexpr char kLabourReportPdf[] = "GenerateLabourReportPdfResponseModel";
using GenerateLabourReportPdfResponseModel = PdfAddressResponse<kLabourReportPdf>;

// The PDF of every month, for one labour or ("" ) for all.
struct GenerateLabourReportPdfRequestModel
{
    core::Session session;
    QString labourId;
    core::FormMap getMapData() const;
};

// The day columns of a month: the distinct dates of `days` in date order (a date that does not
// read keeps its place after the readable ones, in the order met).
QStringList expenseDayColumns(const QList<GetAttendanceLaboursAttendanceData> &days);
// A labour's value for each of `columns` ("" where it has no entry; a later entry of a date wins).
QStringList expenseDayValues(const GetAttendanceLabourData &labour, const QStringList &columns);

// The rows of "Labour Expense Report.csv": the header, one row per labour (the month text of the
// first of `months`), and the total row with the sum of the salaries under "Monthly Salary"
// (a salary that is no number adds nothing).
QList<QStringList> labourExpenseCsvRows(const QList<GetAttendanceMainArrData> &months,
                                        const QList<GetAttendanceLaboursAttendanceData> &days,
                                        const QList<GetAttendanceLabourData> &labours);

} // namespace labour
