/*
 * Turns attendance replies into nested months, labours and days, prepares the form fields of the
 * two report requests, and lays a month out as rows of CSV text. Reading runs downward: a month's
 * fromMap reads its labours, and a labour's fromMap reads its days. For the CSV, the list of dates
 * is settled first; the header and the labours' values then both follow it, so a value stands
 * under its own date. Nothing is kept between calls.
 */
#include "labour/ExpenseReportModels.h"

#include "core/api/JsonReaders.h"
#include "core/api/Logger.h"
#include "core/text/DateText.h"
#include "core/text/NumberText.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace labour {

namespace {

// The objects of a list the report hands on raw: an item that is no object is passed over.
template <class Row>
QList<Row> rowsOf(const QJsonObject &o, const QString &key)
{
    QList<Row> rows;
    for (const QJsonValue &item : core::json::readList(o, key)) {
        if (item.isObject())
            rows.append(Row::fromMap(item.toObject()));
    }
    return rows;
}

// The day label of the CSV: "dd-MM-yyyy", or the text itself when it is no date.
QString csvDayLabel(const QString &date)
{
    const QDate d = core::DateText::readServiceDate(date);
    return d.isValid() ? core::DateText::toDisplayText(d) : date;
}

} // namespace

GetAttendanceLaboursAttendanceData GetAttendanceLaboursAttendanceData::fromMap(const QJsonObject &o)
{
    using R = GetAttendanceLaboursAttendanceData;
    return core::readTextRow<R>(o, {{"attendance_value", &R::attendanceValue}, {"attendanceDate", &R::attendanceDate}});
}

GetAttendanceLabourData GetAttendanceLabourData::fromMap(const QJsonObject &o)
{
    using R = GetAttendanceLabourData;
    R row = core::readTextRow<R>(o,
                                 {{"full_name", &R::fullName},
                                  {"salary", &R::salary},
                                  {"tmpTotalAttendance", &R::tmpTotalAttendance},
                                  {"labour_type", &R::labourType},
                                  {"perDaySalary", &R::perDaySalary},
                                  {"totalPayableSalary", &R::totalPayableSalary}});
    // The days are a nested list, so they are read apart from the text members in the table above.
    // A day that is no object is left out, while the labour itself stays.
    row.laboursAttendance = rowsOf<GetAttendanceLaboursAttendanceData>(o, QStringLiteral("laboursAttendance"));
    return row;
}

QString GetAttendanceLabourData::shownMonthlySalary() const
{
    // Any type other than "0", an empty one included, shows the salary as it came.
    return labourType == QLatin1String("0") ? QStringLiteral("-") : salary;
}

GetAttendanceMainArrData GetAttendanceMainArrData::fromMap(const QJsonObject &o)
{
    GetAttendanceMainArrData row;
    row.monthYear = core::json::readText(o, QStringLiteral("monthYear"));
    row.labours = rowsOf<GetAttendanceLabourData>(o, QStringLiteral("labours"));
    return row;
}

core::FormMap GetAttendanceReportRequestModel::getMapData() const
{
    return core::form(
        "GetAttendanceReportRequestModel  ", "getAttendanceReport", session,
        "option userId deviceType deviceId sessionToken company_id page appVersion searchText? "
        "labour_id? month? unit_id",
        {{"page", QStringLiteral("0")}, {"searchText", searchText}, {"labour_id", labourId}, {"month", month}});
}

core::FormMap GenerateLabourReportPdfRequestModel::getMapData() const
{
    // The search text and both dates are handed over empty, so the labour id is the one filter a
    // caller can set here.
    return core::form("GenerateLabourReportPdfRequestModel  ", "generateLabourReportPDF", session,
                      "option userId deviceType deviceId sessionToken appVersion(_appVersion) company_id searchText? "
                      "startDate? endDate? labour_id? unit_id",
                      {{"searchText", {}}, {"startDate", {}}, {"endDate", {}}, {"labour_id", labourId}})
        .asRead(); // a file made for download
}

QStringList expenseDayColumns(const QList<GetAttendanceLaboursAttendanceData> &days)
{
    QStringList dates;
    for (const GetAttendanceLaboursAttendanceData &day : days) {
        // Dates are compared as raw text here, and the same raw text is the key in
        // expenseDayValues. Turning them into labels before that lookup would leave the cells
        // empty.
        if (!dates.contains(day.attendanceDate))
            dates.append(day.attendanceDate);
    }
    // Readable dates by the day they denote; the others after them, as met.
    std::stable_sort(dates.begin(), dates.end(), [](const QString &a, const QString &b) {
        const QDate da = core::DateText::readServiceDate(a);
        const QDate db = core::DateText::readServiceDate(b);
        // Readability is compared before the dates, which gives the consistent order
        // std::stable_sort needs. "2024-05-02", "x", "2024-05-01" becomes "2024-05-01",
        // "2024-05-02", "x".
        if (da.isValid() != db.isValid())
            return da.isValid();
        // Two unreadable dates compare as equal, and the stable sort then leaves them in the order
        // met.
        return da.isValid() && da < db;
    });
    return dates;
}

QStringList expenseDayValues(const GetAttendanceLabourData &labour, const QStringList &columns)
{
    QHash<QString, QString> byDate;
    for (const GetAttendanceLaboursAttendanceData &day : labour.laboursAttendance)
        byDate.insert(day.attendanceDate, day.attendanceValue);
    QStringList values;
    values.reserve(columns.size());
    // The result has one value per column, in column order. A date the labour has but the columns
    // lack is dropped.
    for (const QString &date : columns)
        values.append(byDate.value(date));
    return values;
}

QList<QStringList> labourExpenseCsvRows(const QList<GetAttendanceMainArrData> &months,
                                        const QList<GetAttendanceLaboursAttendanceData> &days,
                                        const QList<GetAttendanceLabourData> &labours)
{
    const QStringList dates = expenseDayColumns(days);
    QStringList header{QStringLiteral("Month"), QStringLiteral("Name")};
    for (const QString &date : dates)
        header.append(csvDayLabel(date));
    header << QStringLiteral("Total Attendance") << QStringLiteral("Monthly Salary") << QStringLiteral("Per Day Salary")
           << QStringLiteral("Total Payable Salary");
    QList<QStringList> rows{header};

    const QString monthText = months.isEmpty() ? QString() : months.first().monthYear;
    double total = 0.0;
    for (const GetAttendanceLabourData &labour : labours) {
        QStringList row{monthText, labour.fullName};
        row += expenseDayValues(labour, dates);
        row << labour.tmpTotalAttendance << labour.salary << labour.perDaySalary << labour.totalPayableSalary;
        rows.append(row);
        bool ok = false;
        const double salary = core::NumberText::parse(labour.salary, &ok);
        // One NaN or infinite salary would spoil the whole sum, so such a value is logged and left
        // out of it. The labour's row above still shows the text as it came.
        if (ok && std::isfinite(salary))
            total += salary;
        else
            core::Log::print(QStringLiteral("Error parsing salary: ") + labour.salary);
    }
    // The total row starts as empty cells, as many as the header has. With two dates the header
    // has 8 cells, so size - 3 is index 5: after Month, Name, the two dates and Total Attendance.
    QStringList totals(header.size());
    totals[0] = QStringLiteral("Total");
    totals[header.size() - 3] = core::NumberText::toShortest(total); // under "Monthly Salary"
    rows.append(totals);
    return rows;
}

} // namespace labour
