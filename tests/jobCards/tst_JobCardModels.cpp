/*
 * Checks the forms that the job card request models build and the plain functions the job card
 * screens decide with, without sending a request or opening a screen. The table tests come in
 * pairs: a function ending in _data fills named rows, and the slot of the same base name runs once
 * per row and fetches the columns by name, so column names and types must match on both sides. The
 * request models are built inside the tables, which means the slots only judge a finished FormMap.
 * Static functions of the dialog and the details screen are called on the class, so their rules
 * are tested apart from any widget.
 */
#include "jobCards/AddMasterDialog.h"
#include "jobCards/JobCardDetails.h"
#include "jobCards/JobCardModels.h"
#include "jobCards/JobCardText.h"

#include <QtTest>

using namespace jobCards;

// Lets a FormMap travel through QVariant, which is how addColumn and QFETCH carry a column's
// value. Without it the tables with a "form" column would not compile.
Q_DECLARE_METATYPE(core::FormMap)

namespace {
// The values are given by position, so this list must follow the member order of core::Session.
// Each call returns a fresh copy, which lets a test change one field without touching the others.
core::Session session()
{
    return {QStringLiteral("1"),     QStringLiteral("dev"), QStringLiteral("42"), QStringLiteral("tok"),
            QStringLiteral("1.0.0"), QStringLiteral("5"),   QStringLiteral("9")};
}
} // namespace

// The forms the job card operations send, and the pure rules of the job card screens.
class tst_JobCardModels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fieldOrders_data()
    {
        // Keys are compared as a QStringList, so both the set of keys and their order must match;
        // a key that only moves fails the row.
        QTest::addColumn<core::FormMap>("form");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("option");
        // The common start of the forms that put company_id and unit_id straight after the session
        // keys. The listing and pdf rows spell out their keys in full because page or appVersion
        // comes before company_id there.
        const QStringList head{"option", "userId", "deviceType", "deviceId", "sessionToken", "company_id", "unit_id"};
        QTest::newRow("listing") << GetJobCardListingRequestModel{session(), "0", ""}.getMapData()
                                 << QStringList{"option", "userId",     "deviceType", "deviceId",  "sessionToken",
                                                "page",   "company_id", "unit_id",    "searchText"}
                                 << "getJobCardsListing";
        QTest::newRow("pdf") << GenerateJobCardPdfRequestModel{session(), "41"}.getMapData()
                             << QStringList{"option",     "userId",    "deviceType", "deviceId", "sessionToken",
                                            "appVersion", "jobCardId", "company_id", "unit_id"}
                             << "generateJobCard";
        QTest::newRow("number") << JobCardNumberRequestModel{session()}.getMapData() << head << "getJobCarNo";
        QTest::newRow("weft") << GetItemWeftDataForJobCardRequestModel{session(), "7"}.getMapData()
                              << head + QStringList{"itemId"} << "getItemWEFTDataForJobCard";
        // All nine values are empty, yet all nine keys are expected: this model sends an empty
        // field and does not drop or refuse it.
        QTest::newRow("add") << CreateJobCardRequestModel{session(), "", "", "", "", "", "", "", "", ""}.getMapData()
                             << head + QStringList{"job_card_no",   "job_date",   "lot_number_id",
                                                   "item_id",       "machine_id", "pick",
                                                   "border_heater", "repeats",    "json_data"}
                             << "addJobCard";
        // The last argument chooses the operation. With false the form is getJobCardDetails and an
        // empty id is accepted; with true it is cancelJobCard, which refuses an empty id, as the
        // refusals table shows.
        QTest::newRow("details, empty id sent") << GetJobCardDetailsRequestModel{session(), "", false}.getMapData()
                                                << head + QStringList{"jobCardId"} << "getJobCardDetails";
        QTest::newRow("cancel") << GetJobCardDetailsRequestModel{session(), "41", true}.getMapData()
                                << head + QStringList{"jobCardId"} << "cancelJobCard";
        QTest::newRow("dates") << JobCardUpdateJobDatesRequestModel{session(), "41", "", "1", "", ""}.getMapData()
                               << head +
                QStringList{"jobCardId", "start_date_time", "end_date_time", "updateDateFlag", "tanka_no"}
                               << "updateJobDates";
        // The master forms have their own orders: userId comes after the device keys here, and
        // searchText stands between company_id and unit_id.
        QTest::newRow("colour list") << MasterListRequestModel{&MasterOperations::colour(), session(), ""}.getMapData()
                                     << QStringList{"option",       "deviceType", "deviceId",   "userId",
                                                    "sessionToken", "company_id", "searchText", "unit_id"}
                                     << "getColoursMaster";
        QTest::newRow("shade delete")
            << MasterDeleteRequestModel{&MasterOperations::shade(), session(), "3"}.getMapData()
            << QStringList{"option",       "deviceType", "deviceId",      "userId",
                           "sessionToken", "company_id", "shadeMasterId", "unit_id"}
            << "deleteShadesMaster";
        // The flag false makes this an add, so the empty id is neither sent nor refused. With true
        // the model becomes an edit with another key order, an appVersion and the master's own id
        // key.
        QTest::newRow("feeder add")
            << MasterSaveRequestModel{&MasterOperations::feeder(), session(), "F1", false, ""}.getMapData()
            << QStringList{"option",       "userId", "deviceType", "deviceId",
                           "sessionToken", "name",   "company_id", "unit_id"}
            << "addFeederMaster";
        QTest::newRow("colour edit")
            << MasterSaveRequestModel{&MasterOperations::colour(), session(), "Red", true, "4"}.getMapData()
            << QStringList{"deviceType", "deviceId", "sessionToken", "userId",          "option",
                           "company_id", "name",     "appVersion",   "coloursMasterId", "unit_id"}
            << "editColoursMaster";
    }
    void fieldOrders()
    {
        QFETCH(core::FormMap, form);
        QFETCH(QStringList, keys);
        QFETCH(QString, option);
        // Checked first so that a refused form fails with its reason as the message instead of
        // with a puzzling difference in keys.
        QVERIFY2(form.ok(), qPrintable(form.refusal()));
        QCOMPARE(form.keys(), keys);
        QCOMPARE(form.value("option"), option);
    }

    void refusals_data()
    {
        QTest::addColumn<core::FormMap>("form");
        QTest::addColumn<QString>("refusal");
        // A copy of the session with one field emptied, so the missing version is the only thing
        // that can cause the refusal.
        core::Session noApp = session();
        noApp.appVersion.clear();
        QTest::newRow("cancel without id")
            << GetJobCardDetailsRequestModel{session(), "", true}.getMapData() << "jobCardId can't be null";
        // The expected text names the field with a leading underscore, unlike the other rows. The
        // comparison is exact, so the underscore is part of the contract.
        QTest::newRow("pdf without version")
            << GenerateJobCardPdfRequestModel{noApp, "41"}.getMapData() << "_appVersion can't be null";
        // The start time "x" is no date at all, yet the refusal is about the id; the missing id is
        // what gets reported.
        QTest::newRow("dates without id")
            << JobCardUpdateJobDatesRequestModel{session(), "", "x", "1", "", ""}.getMapData()
            << "jobCardId can't be null";
        QTest::newRow("edit without id")
            << MasterSaveRequestModel{&MasterOperations::colour(), session(), "Red", true, ""}.getMapData()
            << "coloursMasterId can't be null";
    }
    void refusals()
    {
        QFETCH(core::FormMap, form);
        QFETCH(QString, refusal);
        QVERIFY(!form.ok());
        QCOMPARE(form.refusal(), refusal);
    }

    void durations_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        // 9 * 3600 + 5 * 60 + 30 is 32730 seconds since midnight, and each part comes back padded
        // to two digits.
        QTest::newRow("09:05:30") << 9 * 3600 + 5 * 60 + 30 << "09:05:30";
        QTest::newRow("midnight") << 0 << "00:00:00";
        // 86399 is 24 * 3600 - 1, the last second of a day.
        QTest::newRow("23:59:59") << 86399 << "23:59:59";
    }
    void durations()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(text::formatDurationForApi(seconds), text);
    }

    void twelveHour_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("text");
        QTest::newRow("morning") << QTime(9, 5) << "09:05 AM";
        // Hour 12 keeps its number and turns to PM, while hour 0 in the next row is written as 12
        // with AM. These are the two cases a plain "hour minus 12" gets wrong.
        QTest::newRow("noon") << QTime(12, 0) << "12:00 PM";
        QTest::newRow("after midnight") << QTime(0, 10) << "12:10 AM";
        QTest::newRow("afternoon") << QTime(14, 30) << "02:30 PM";
    }
    void twelveHour()
    {
        QFETCH(QTime, time);
        QFETCH(QString, text);
        QCOMPARE(text::twelveHour(time), text);
    }

    void jobDate_data()
    {
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("sent");
        QTest::newRow("no day picked: the opening moment") << ""
                                                           << "2024-03-05 09:05:30";
        QTest::newRow("a picked day: the time of the save") << "2024-02-29"
                                                            << "2024-02-29 14:30:07";
    }
    void jobDate()
    {
        QFETCH(QString, picked);
        QFETCH(QString, sent);
        // The two moments differ in both day and time, so the result shows which one was used.
        // With no day picked the opening moment is sent whole; with 2024-02-29 picked, the day is
        // the picked one and 14:30:07 comes from the second moment.
        const QDateTime opened(QDate(2024, 3, 5), QTime(9, 5, 30));
        const QDateTime now(QDate(2024, 3, 6), QTime(14, 30, 7));
        QCOMPARE(text::jobDateToSend(picked, opened, now), sent);
    }

    void rowCount_data()
    {
        // The stored count is free text. Text that is no number, an empty text and negative
        // numbers give 0, and larger numbers are held at 50.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("rows");
        QTest::newRow("3") << "3" << 3;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("abc") << "abc" << 0;
        QTest::newRow("-2") << "-2" << 0;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("50") << "50" << 50;
        QTest::newRow("51") << "51" << 50;
        QTest::newRow("100000") << "100000" << 50;
        // Too long for any built-in integer, so a conversion that simply fails would give 0 here.
        // The expected 50 means that a huge number must be told apart from text that is no number.
        QTest::newRow("past 64 bits") << "123456789012345678901234567890" << 50;
    }
    void rowCount()
    {
        QFETCH(QString, stored);
        QFETCH(int, rows);
        QCOMPARE(text::storedRowCount(stored), rows);
    }

    void readings()
    {
        QCOMPARE(text::listingBorderHeater("1"), QStringLiteral("Yes"));
        // The listing and the details read an empty value in opposite ways: the listing says Yes
        // for "1" and No for empty or "2", while the details say No for "0" and Yes for empty.
        // Merging the two functions would change one of the screens.
        QCOMPARE(text::listingBorderHeater(""), QStringLiteral("No"));
        QCOMPARE(text::listingBorderHeater("2"), QStringLiteral("No"));
        QCOMPARE(text::detailsBorderHeater("0"), QStringLiteral("No"));
        QCOMPARE(text::detailsBorderHeater(""), QStringLiteral("Yes"));
        // Two blanks separate date and time, and the seconds are dropped. Text that can't be read
        // as a date, such as "soon" below, is shown unchanged.
        QCOMPARE(text::showDateTime("2024-03-05 14:07:00"), QStringLiteral("05-03-2024  14:07"));
        QCOMPARE(text::showDateTime(""), QString());
        QCOMPARE(text::showDateTime("soon"), QStringLiteral("soon"));
        QCOMPARE(text::showDate("2024-03-05"), QStringLiteral("05-03-2024"));
    }

    void rowsJson()
    {
        QCOMPARE(text::rowsJson({}), QStringLiteral("{\"job_card\":[]}"));
        // Each row holds name and id pairs for feeder, colour and shade. The F2 row has no colour,
        // so the whole row is left out; the other two keep their order and send only the ids, not
        // the names.
        const QList<text::FeederRow> rows{
            {"F1", "1", "Red", "4", "S-4", "7"}, {"F2", "2", "", "", "S-9", "8"}, {"F3", "3", "Gold", "5", "S-1", "9"}};
        QCOMPARE(text::rowsJson(rows),
                 QStringLiteral("{\"job_card\":[{\"feeder\":\"1\",\"color\":\"4\",\"shade\":\"7\"},"
                                "{\"feeder\":\"3\",\"color\":\"5\",\"shade\":\"9\"}]}"));
    }

    void masterNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        // A name made of nothing but zeros is refused whatever its length, as is an empty one. One
        // other character is enough to make it valid, even the blank in "0 0".
        QTest::newRow("0") << "0" << false;
        QTest::newRow("000") << "000" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("01") << "01" << true;
        QTest::newRow("10") << "10" << true;
        QTest::newRow("0 0") << "0 0" << true;
    }
    void masterNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        QCOMPARE(AddMasterDialog::validName(name), valid);
    }

    void buttonRule_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("taka");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<bool>("startShown");
        QTest::addColumn<bool>("end");
        // Cancelled hides all three buttons, although the card has a start time and its reply is
        // loaded.
        QTest::newRow("cancelled") << "Cancelled"
                                   << "2024-01-05 09:30:00"
                                   << "" << true << false << false << false;
        // The start time decides between the two buttons: while it is empty Start is offered, and
        // once it is set End takes its place.
        QTest::newRow("not started") << "Pending"
                                     << ""
                                     << "" << true << true << true << false;
        QTest::newRow("started, no taka") << "In Progress"
                                          << "2024-01-05 09:30:00"
                                          << "" << true << true << false << true;
        // Differs from the row above only in loaded. Until the reply has come an empty taka number
        // proves nothing, so End stays hidden.
        QTest::newRow("started, before the reply") << "In Progress"
                                                   << "2024-01-05 09:30:00"
                                                   << "" << false << true << false << false;
        // A taka number marks the job as ended: End goes away, but Cancel stays.
        QTest::newRow("ended") << "Completed"
                               << "2024-01-05 09:30:00"
                               << "12" << true << true << false << false;
        // The status is compared with its exact case, so this card is treated as not cancelled and
        // still offers Cancel and Start.
        QTest::newRow("lower-case cancelled") << "cancelled"
                                              << ""
                                              << "" << true << true << true << false;
    }
    void buttonRule()
    {
        QFETCH(QString, status);
        QFETCH(QString, start);
        QFETCH(QString, taka);
        QFETCH(bool, loaded);
        QFETCH(bool, cancel);
        QFETCH(bool, startShown);
        QFETCH(bool, end);
        const JobCardDetails::Buttons b = JobCardDetails::buttonRule(status, start, taka, loaded);
        QCOMPARE(b.cancel, cancel);
        QCOMPARE(b.start, startShown);
        QCOMPARE(b.end, end);
    }

    void replies()
    {
        GetJobCardListingResponseModel listing;
        // Covers two conversions: the blanks around the type are trimmed, and the numeric
        // jobCardId becomes the text "41".
        listing.fromMap(QJsonObject{{"status", 1},
                                    {"job_card_type", " 1 "},
                                    {"arrData", QJsonArray{QJsonObject{{"jobCardId", 41}, {"border_heater", "1"}}}}});
        QCOMPARE(listing.jobCardType, QStringLiteral("1"));
        // value(0) gives a default row when the list is empty, so a reply that was not read fails
        // the comparison instead of reading past the end.
        QCOMPARE(listing.rows.value(0).jobCardId, QStringLiteral("41"));
        GetJobCardDetailsResponseModel details;
        details.fromMap(QJsonObject{{"status", 1}, {"arrFeederData", QJsonArray{QJsonObject{{"shade_name", "S-4"}}}}});
        // The reply's shade_name lands in a field of another name, which is easy to miss when
        // either side is renamed.
        QCOMPARE(details.feederRows.value(0).shadeNameStandalone, QStringLiteral("S-4"));
        GetFeederListingResponseModel feeders;
        feeders.fromMap(
            QJsonObject{{"status", 1}, {"arrData", QJsonArray{QJsonObject{{"feederMasterId", 3}, {"name", "F3"}}}}});
        // The generic id of a master row is filled from the master's own key, here feederMasterId,
        // and again turned from number to text.
        QCOMPARE(feeders.rows.value(0).id, QStringLiteral("3"));
    }
};

// Supplies main() and runs the private slots. The moc file is included below because the Q_OBJECT
// class is declared in this source file and not in a header.
QTEST_MAIN(tst_JobCardModels)
#include "tst_JobCardModels.moc"
