#pragma once

#include "core/api/FormMap.h"
#include "core/api/ReplyRows.h"

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QString>

// The attendance of one day: its labour rows (getAllLabors), the value steps and the list that
// markAttendance sends.
namespace labour {

struct GetAllLaboursArrData
{
    QString labourId;
    QString fullName;
    QString companyId;
    QString attendanceValue; // "0.0" ... "3.0"
    QString attendance;      // "1" marked, "0" not

    static GetAllLaboursArrData fromMap(const QJsonObject &o);
    // The value as shown: "0" for "0.0", else the text.
    QString shownValue() const;
    // Half a day more, up to 3.0; the row becomes marked. Nothing at 3.0 or more.
    void incrementValue();
    // Half a day less; at exactly 0 the mark goes instead. A value that is no number counts as 0.
    void decrementValue();
};

inline constexpr char kGetAllLabours[] = "GetAllLaboursResponseModel";
using GetAllLaboursResponseModel = core::NamedRowsResponse<GetAllLaboursArrData, kGetAllLabours>;

struct GetAllLaboursRequestModel
{
    core::Session session;
    QString attendanceDate; // "yyyy-MM-dd"
    core::FormMap getMapData() const;
};

inline constexpr char kMarkAttendance[] = "MarkAttendanceResponseModel";
using MarkAttendanceResponseModel = core::NamedEnvelope<kMarkAttendance>;

struct MarkAttendanceRequestModel
{
    core::Session session;
    QString attendanceJson;
    core::FormMap getMapData() const;
};

// The day's list as compact JSON: one object per row, in order, with "labourId", "attendance",
// "attendance_date_time" (the day as "yyyy-MM-dd") and "attendance_value".
QString attendanceJson(const QList<GetAllLaboursArrData> &rows, const QDate &day);

} // namespace labour
