/*
 * Turns the service's attendance rows into values that step by half days, and back into the list
 * that is sent. A row is read by fromMap, changed by incrementValue and decrementValue, which look
 * after both its text value and its mark, and written out by attendanceJson. The two request
 * models put the day, or that list, into a form with the session. Values are held as text and
 * become numbers just for the length of a step.
 */
#include "labour/AttendanceModels.h"

#include "core/api/OrderedJson.h"
#include "core/text/NumberText.h"

#include <algorithm>
#include <cmath>

namespace labour {

namespace {
constexpr double kMost = 3.0;
constexpr double kStep = 0.5;

// The stored value as a number of days; one that is not a finite number counts as none.
double days(const QString &value)
{
    const double v = core::NumberText::parseOr(value, 0.0);
    // NaN would pass both range checks of the steps, as every ordered comparison with it is false,
    // and would then be written back into the row.
    return std::isfinite(v) ? v : 0.0;
}
} // namespace

GetAllLaboursArrData GetAllLaboursArrData::fromMap(const QJsonObject &o)
{
    using R = GetAllLaboursArrData;
    return core::readTextRow<R>(o,
                                {{"labourId", &R::labourId},
                                 {"full_name", &R::fullName},
                                 {"company_id", &R::companyId},
                                 {"attendance_value", &R::attendanceValue},
                                 {"attendance", &R::attendance}});
}

QString GetAllLaboursArrData::shownValue() const
{
    // The comparison is on the text, so "1.0" is shown as it stands.
    return attendanceValue == QLatin1String("0.0") ? QStringLiteral("0") : attendanceValue;
}

void GetAllLaboursArrData::incrementValue()
{
    const double value = days(attendanceValue);
    if (value >= kMost)
        return;
    // The cap matters for values off the half-day grid: 2.75 goes to 3, not to 3.25.
    attendanceValue = core::NumberText::toShortest(std::min(value + kStep, kMost));
    attendance = QStringLiteral("1");
}

void GetAllLaboursArrData::decrementValue()
{
    const double value = days(attendanceValue);
    // Reaching 0 and losing the mark are two steps: from 0.5 the first call gives 0 and keeps the
    // mark, the second sets the mark to "0".
    if (value <= 0.0) {
        attendance = QStringLiteral("0");
        return;
    }
    // Never below zero, also for a value from the service under half a day.
    attendanceValue = core::NumberText::toShortest(std::max(value - kStep, 0.0));
}

core::FormMap GetAllLaboursRequestModel::getMapData() const
{
    return core::form("GetAllLaboursRequestModel  ", "getAllLabors", session,
                      "option userId deviceType deviceId sessionToken company_id? attendanceDate? unit_id",
                      {{"attendanceDate", attendanceDate}});
}

core::FormMap MarkAttendanceRequestModel::getMapData() const
{
    return core::form("MarkAttendanceRequestModel  ", "markAttendance", session,
                      "option sessionToken deviceType deviceId userId company_id attendanceJson unit_id",
                      {{"attendanceJson", attendanceJson}});
}

QString attendanceJson(const QList<GetAllLaboursArrData> &rows, const QDate &day)
{
    const QString date = day.toString(QStringLiteral("yyyy-MM-dd"));
    QStringList items;
    items.reserve(rows.size());
    // Unmarked rows go in as well, since the whole day is sent at once.
    for (const GetAllLaboursArrData &row : rows) {
        items.append(core::JsonRow()
                         .add(QLatin1String("labourId"), row.labourId)
                         .add(QLatin1String("attendance"), row.attendance)
                         .add(QLatin1String("attendance_date_time"), date)
                         .add(QLatin1String("attendance_value"), row.attendanceValue)
                         .text());
    }
    return core::jsonList(items);
}

} // namespace labour
