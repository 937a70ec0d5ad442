/*
 * Checks how DateText words the time since a moment, reads a date and time text, and writes a
 * report date. Qt Test runs each method ending in _data first, then calls the method of the same
 * name once per row, which fetches the columns by name. The relative wordings are measured against
 * a fixed moment passed in, so they do not change with the day the test runs.
 */
#include "core/text/DateText.h"

#include <QtTest>

using namespace core;

class tst_DateText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void timeAgo_data()
    {
        // The rows sit on both sides of the changes of unit. A value must have exactly its
        // column's type, hence qint64(0) and not a plain 0.
        QTest::addColumn<qint64>("elapsedSeconds");
        QTest::addColumn<QString>("shown");
        const qint64 minute = 60, hour = 3600, day = 86400;
        QTest::newRow("0 s") << qint64(0) << "Just now";
        QTest::newRow("2 s") << qint64(2) << "Just now";
        QTest::newRow("3 s") << qint64(3) << "3 seconds ago";
        QTest::newRow("59 s") << qint64(59) << "59 seconds ago";
        QTest::newRow("60 s") << minute << "1 minute ago";
        QTest::newRow("61 s") << qint64(61) << "1 minute ago";
        QTest::newRow("2 min") << 2 * minute << "2 minutes ago";
        QTest::newRow("59 min 59 s") << hour - 1 << "59 minutes ago";
        QTest::newRow("90 min") << 90 * minute << "1 hour ago";
        QTest::newRow("23 h") << 23 * hour << "23 hours ago";
        QTest::newRow("1 day") << day << "1 day ago";
        QTest::newRow("6 days") << 6 * day << "6 days ago";
        QTest::newRow("7 days") << 7 * day << "1 week ago";
        QTest::newRow("14 days") << 14 * day << "2 weeks ago";
        // Parts of a unit are dropped, not rounded: 29 / 7 gives 4 weeks, and the month starts
        // only at day 30.
        QTest::newRow("29 days") << 29 * day << "4 weeks ago";
        QTest::newRow("30 days") << 30 * day << "1 month ago";
        QTest::newRow("59 days") << 59 * day << "1 month ago";
        QTest::newRow("60 days") << 60 * day << "2 months ago";
        // Months are counted as 30 days, so 364 / 30 gives 12 months, while the next day already
        // reads as a year of 365 days.
        QTest::newRow("364 days") << 364 * day << "12 months ago";
        QTest::newRow("365 days") << 365 * day << "1 year ago";
        QTest::newRow("730 days") << 730 * day << "2 years ago";
        // A moment later than now gives a negative elapsed time, which reads as the present
        // whether it is one second or 800 days ahead.
        QTest::newRow("1 s ahead") << qint64(-1) << "Just now";
        QTest::newRow("10 days ahead") << -10 * day << "Just now";
        QTest::newRow("2 years ahead") << -800 * day << "Just now";
    }
    void timeAgo()
    {
        QFETCH(qint64, elapsedSeconds);
        const QDateTime now(QDate(2026, 6, 15), QTime(12, 0, 0));
        // Subtracting the elapsed time builds the input: 5400 s before noon becomes "2026-06-15
        // 10:30:00". A negative value lands after noon.
        const QString text = now.addSecs(-elapsedSeconds).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        QTEST(DateText::timeAgoSinceDate(text, now), "shown");
    }

    // What the service may send, and how it reads.
    void reading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("blank separator") << "2026-06-15 11:00:00"
                                         << "1 hour ago";
        QTest::newRow("T separator") << "2026-06-15T11:00:00"
                                     << "1 hour ago";
        // 9.75 s have passed, and the fraction is dropped.
        QTest::newRow("milliseconds") << "2026-06-15 11:59:50.250"
                                      << "9 seconds ago";
        QTest::newRow("no seconds") << "2026-06-15 10:00"
                                    << "2 hours ago";
        QTest::newRow("date only") << "2026-06-13"
                                   << "2 days ago";
        QTest::newRow("surrounding blanks") << "  2026-06-15 11:00:00 "
                                            << "1 hour ago";
        // No text at all gives an empty result, whereas text that cannot be read as a date gives a
        // dash.
        QTest::newRow("empty shows no time") << ""
                                             << "";
        QTest::newRow("blanks show no time") << "   "
                                             << "";
        QTest::newRow("not a date") << "yesterday"
                                    << "-";
        QTest::newRow("no month 13") << "2026-13-01 10:00:00"
                                     << "-";
        QTest::newRow("zero date") << "0000-00-00 00:00:00"
                                   << "-";
        QTest::newRow("cut short") << "2026-06-1"
                                   << "-";
    }
    void reading()
    {
        QFETCH(QString, text);
        const QDateTime now(QDate(2026, 6, 15), QTime(12, 0, 0));
        QTEST(DateText::timeAgoSinceDate(text, now), "shown");
    }

    // A zone in the text counts; a text without one is local time.
    void zones()
    {
        const QDateTime now = QDateTime(QDate(2026, 6, 15), QTime(12, 0, 0), Qt::UTC);
        QCOMPARE(DateText::timeAgoSinceDate(QStringLiteral("2026-06-15T10:00:00Z"), now),
                 QStringLiteral("2 hours ago"));
        // 15:30 at +05:30 is 10:00 UTC, two hours before now; ignoring the offset would put it in
        // the future.
        QCOMPARE(DateText::timeAgoSinceDate(QStringLiteral("2026-06-15T15:30:00+05:30"), now),
                 QStringLiteral("2 hours ago"));
        // Only the time spec is compared, because the distance from a UTC moment would vary with
        // the machine's zone.
        const auto local = DateText::parseDateTime(QStringLiteral("2026-06-15 10:00:00"));
        QVERIFY(local);
        QCOMPARE(local->timeSpec(), Qt::LocalTime);
        QVERIFY(!DateText::parseDateTime(QStringLiteral("15-06-2026")));
    }

    // The date of the local reports.
    void formatDate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // Here an empty text has a wording of its own, unlike in timeAgoSinceDate, and differs
        // from an unreadable one.
        QTest::newRow("empty") << ""
                               << "N/A";
        QTest::newRow("date") << "2024-03-05"
                              << "05-03-2024";
        QTest::newRow("date and time") << "2024-03-05 09:30:00"
                                       << "05-03-2024";
        QTest::newRow("T separator") << "2024-03-05T09:30:00"
                                     << "05-03-2024";
        QTest::newRow("day first") << "05/03/2024"
                                   << "Invalid Date";
        // 2024 is a leap year, but February still ends on the 29th; the date is refused, not
        // rolled into March.
        QTest::newRow("no such day") << "2024-02-30"
                                     << "Invalid Date";
        QTest::newRow("words") << "today"
                               << "Invalid Date";
    }
    void formatDate()
    {
        QFETCH(QString, text);
        QTEST(DateText::formatDate(text), "shown");
    }
};

QTEST_APPLESS_MAIN(tst_DateText)
#include "tst_DateText.moc"
