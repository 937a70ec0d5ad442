#pragma once

#include <QList>
#include <QString>

// The efficiency arithmetic of the entry and edit forms, and the totals of the listing.
//
// Times are hours and minutes in one text: up to two digits of hours, optionally a point and the
// minutes written with two digits (7.5 is 7 h 50 min, 7.05 is 7 h 5 min); minutes are never
// carried into hours (7.75 counts 7 h 75 min).
namespace efficiency::arithmetic {

// Minutes of a use or power time text: 8 -> 480, 7.5 -> 470, 7.05 -> 425, "" -> 0; a text of
// more than one point, or one that does not read, counts 0.
int timeMinutes(const QString &text);

// Minutes of the service's higher time, read as a number and written with two decimals first:
// 10 -> 600, 7.5 -> 470, 7.999 -> 480; a text that is not a number counts 0.
int higherMinutes(const QString &text);

// The two percentages of an entry. The reference of the actual efficiency is the power time
// when the higher time counts 0 minutes (the service's "0" and "0.0" alike), else the higher
// time. While no higher time is known (`higher` empty) the actual value is not a number.
struct Values
{
    double efficiency = 0;
    double actual = 0;
};
Values values(const QString &useTime, const QString &powerTime, const QString &higher);

// What the entry form's boxes show: 8 decimals, "0.0" for zero and for values that are not finite.
QString createShown(double value);
// What the edit form's boxes show: 2 decimals, "0.0" for zero and for values that are not finite.
QString editShown(double value);
// What the entry form sends: 8 decimals.
QString createSent(double value);
// What the edit form sends: the shortest text that reads back as the value ("100.0").
QString editSent(double value);

// The totals cell of a column: the sum of the texts read as numbers (a text that is not one
// counts 0), as its shortest text (1200 -> "1200.0").
QString columnSum(const QList<QString> &texts);

} // namespace efficiency::arithmetic
