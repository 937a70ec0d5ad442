/*
 * Builds the request form of each book operation, checks its keys in order, its values and its
 * refusals, then reads replies into row models and checks the texts made from dates and counts.
 * The forms come from getMapData() on a session from the test support, and the replies are JSON
 * objects built in place, so no service or window is needed. The forms are made while the data
 * tables are filled, and the test bodies just fetch a row and compare.
 */
#include "books/BookModels.h"
#include "support/ModelSession.h"

#include <QJsonArray>
#include "core/text/DateText.h"

#include <QtTest>

using namespace books;

// The forms of the book operations, key by key, the rows read from replies and the texts shown
// from an entry's dates.
class tst_BookModels : public QObject
{
    Q_OBJECT

    static core::Session session() { return testsupport::modelSession(); }
    // The five keys that open each form in keyOrder_data(). The rows add their own keys behind
    // these, so a change to the common part is made here once.
    static QStringList head() { return {"option", "userId", "deviceType", "deviceId", "sessionToken"}; }

private Q_SLOTS:
    void keyOrder_data()
    {
        QTest::addColumn<core::FormMap>("form");
        QTest::addColumn<QStringList>("keys");
        const core::Session s = session();
        QTest::newRow("getModulePermissions") << GetModulePermissionRequestModel{s, "0"}.getMapData()
                                              << head() + QStringList{"company_id", "pushKey", "unit_id"};
        // The search text is empty here, yet its key is expected: an empty optional value stays in
        // the form.
        QTest::newRow("getBooksListing") << GetBookListingRequestModel{s, 2, "", "1"}.getMapData()
                                         << head() +
                QStringList{"page", "privacy", "company_id", "searchText", "unit_id"};
        QTest::newRow("deleteBookMaster") << DeleteMasterBookRequestModel{s, "7"}.getMapData()
                                          << head() + QStringList{"bookMasterId", "company_id", "unit_id"};
        QTest::newRow("addNewBookMaster")
            << AddNewBookMasterRequestModel{s, " Cash ", "2"}.getMapData()
            << head() + QStringList{"name", "company_id", "privacy", "show_on_home", "unit_id"};
        // An edit sends bookMasterId where the create above sends privacy; the remaining keys are
        // the same.
        QTest::newRow("updateBookMaster: no privacy")
            << UpdateNewBookRequestModel{s, "Cash", "7", true}.getMapData()
            << head() + QStringList{"name", "company_id", "bookMasterId", "show_on_home", "unit_id"};
        QTest::newRow("getAllBooksData") << GetAllBookingEntriesRequestModel{s, "0", "", "7", ""}.getMapData()
                                         << head() +
                QStringList{"company_id", "page", "searchText", "bookMasterId", "jsonFilters", "unit_id"};
        QTest::newRow("deleteBookEntry") << DeleteBookEntryRequestModel{s, "3"}.getMapData()
                                         << head() + QStringList{"bookId", "company_id", "unit_id"};
        // The values are given by position, so a new field in the middle would shift those behind
        // it. values() shows where some land: 3 is sent as bookId, 4 as tag_id and 11 as unit_id.
        const BookEntryValues v{"2024-03-05 10:20:30", "100", "", "", "", "1", "1", "", "3", "7", "4", "11"};
        const QStringList entry =
            head() + QStringList{"company_id",  "datetime",     "amount",     "party_type", "remarks",
                                 "category_id", "payment_mode", "entry_type", "party_id"};
        QTest::newRow("bookEntry") << BookEntryRequestModel{s, v}.getMapData()
                                   << entry + QStringList{"bookMasterId", "tag_id", "unit_id"};
        // The edit form differs from the new entry's just by bookId, placed before bookMasterId.
        QTest::newRow("editBookEntry") << EditBookEntryRequestModel{s, v}.getMapData()
                                       << entry + QStringList{"bookId", "bookMasterId", "tag_id", "unit_id"};
        QTest::newRow("getDefaultPaymentModes")
            << GetDefaultPaymentModeRequestModel{s}.getMapData() << head() + QStringList{"company_id", "unit_id"};
        QTest::newRow("getBookRemarkHistory") << GetBookmarkRemarksRequestModel{s, "7"}.getMapData()
                                              << head() + QStringList{"company_id", "book_master_id", "unit_id"};
        QTest::newRow("getBookEntryEditHistory")
            << EditHistoryRequestModel{s, "3"}.getMapData() << head() + QStringList{"company_id", "bookId", "unit_id"};
    }
    void keyOrder()
    {
        QFETCH(core::FormMap, form);
        QFETCH(QStringList, keys);
        // Checked before the keys, so that a refused form fails with its reason and not with a
        // puzzling list difference.
        QVERIFY2(form.ok(), qPrintable(form.refusal()));
        // Comparing lists compares the order too, so two swapped keys fail here.
        QCOMPARE(form.keys(), keys);
    }

    void values()
    {
        const core::Session s = session();
        const auto add = AddNewBookMasterRequestModel{s, " Cash ", "2"}.getMapData();
        // The spaces around " Cash " are trimmed before sending.
        QCOMPARE(add.value("name"), QStringLiteral("Cash"));
        QCOMPARE(add.value("show_on_home"), QStringLiteral("0"));
        const auto update = UpdateNewBookRequestModel{s, "Cash", "7", true}.getMapData();
        QCOMPARE(update.value("show_on_home"), QStringLiteral("1"));
        // The entry's unit_id is its amount unit, not the business unit; a new entry sends no tag.
        const BookEntryValues v{"2024-03-05 10:20:30", " 100 ", "", "", "", "1", "1", "", "3", "7", "4", "11"};
        const auto created = BookEntryRequestModel{s, v}.getMapData();
        QCOMPARE(created.value("unit_id"), QStringLiteral("11"));
        // A null and an empty string compare equal, so this shows that no tag text is sent
        // although v holds "4"; keyOrder() shows that the key itself is there.
        QCOMPARE(created.value("tag_id"), QString());
        QCOMPARE(created.value("amount"), QStringLiteral("100"));
        const auto edited = EditBookEntryRequestModel{s, v}.getMapData();
        QCOMPARE(edited.value("tag_id"), QStringLiteral("4"));
        QCOMPARE(edited.value("bookId"), QStringLiteral("3"));
        QCOMPARE(edited.value("unit_id"), QStringLiteral("11"));
    }

    void refusals_data()
    {
        QTest::addColumn<core::FormMap>("form");
        QTest::addColumn<QString>("refusal");
        // Not const, because the last row empties the company id. The earlier rows keep their
        // forms, which are built at once by getMapData().
        core::Session s = session();
        QTest::newRow("no privacy") << GetBookListingRequestModel{s, 0, "", ""}.getMapData() << "privacy can't be null";
        // Two spaces trim to nothing, so a blank name is refused in the same words as a missing
        // one.
        QTest::newRow("blank name") << AddNewBookMasterRequestModel{s, "  ", "1"}.getMapData() << "name can't be null";
        QTest::newRow("no entry id") << DeleteBookEntryRequestModel{s, ""}.getMapData() << "bookId can't be null";
        BookEntryValues noAmount;
        // With the date filled in, the refusal must come from the amount.
        noAmount.datetime = "2024-03-05 10:20:30";
        QTest::newRow("no amount") << BookEntryRequestModel{s, noAmount}.getMapData() << "amount can't be null";
        s.companyId.clear();
        QTest::newRow("company id may be empty for a page")
            << GetBookListingRequestModel{s, 0, "", "1"}.getMapData() << QString();
    }
    void refusals()
    {
        QFETCH(core::FormMap, form);
        QFETCH(QString, refusal);
        // An empty refusal stands for an accepted form, as the last row expects.
        QCOMPARE(form.refusal(), refusal);
    }

    void replies()
    {
        GetAllBookingEntriesResponseModel m;
        m.fromMap(
            QJsonObject{{"status", 1},
                        {"arrData", QJsonArray{QJsonObject{{"bookId", 3}, {"amount", " 100 "}, {"entry_type", "1"}}}},
                        {"arrNetBalance", QJsonArray{QJsonObject{{"totalIn", "10"}}, QJsonObject{{"totalIn", "20"}}}}});
        // QCOMPARE leaves the test on a mismatch, which keeps rows[0] below from reading an empty
        // list.
        QCOMPARE(m.rows.size(), 1);
        // The reply holds the number 3 and the row holds the text "3", so numeric ids are read as
        // well.
        QCOMPARE(m.rows[0].bookId, QStringLiteral("3"));
        QCOMPARE(m.rows[0].amount, QStringLiteral("100"));
        QVERIFY(m.rows[0].cashIn());
        QCOMPARE(m.arrNetBalance.size(), 2);
        GetModulePermissionResponseModel p;
        p.fromMap(QJsonObject{{"status", 1},
                              {"arrBooksModulesPermission", QJsonArray{QJsonObject{{"view_permission", "1"}}}}});
        // value(0) gives a default row when the list is empty, so a failed read ends in a
        // comparison and not in a crash.
        QCOMPARE(p.arrBooksModulesPermission.value(0).viewPermission, QStringLiteral("1"));
        GetEditHistoryResponseModel h;
        h.fromMap(QJsonObject{
            {"status", 1},
            {"totalRecordCounts", "3"},
            {"arrData",
             QJsonArray{QJsonObject{{"datetimeGroup", "2024-03-05"},
                                    {"dateWiseData", QJsonArray{QJsonObject{{"field_name", "amount"}}}}}}}});
        QCOMPARE(h.rows.value(0).dateWiseData.value(0).fieldName, QStringLiteral("amount"));
        // The count shown is one more than the records reported: "3" gives 4.
        QCOMPARE(activityCount(h.totalRecordCounts), 4);
    }

    // The 12-hour time of an entry, and the count line's N for unreadable counts.
    void texts_data()
    {
        QTest::addColumn<QString>("dateTime");
        QTest::addColumn<QString>("time");
        // Hour 0 is written as 12 AM, and hour 12 in the next row as 12 PM.
        QTest::newRow("after midnight") << "2024-03-05 00:05:00"
                                        << "12:05 AM";
        QTest::newRow("noon") << "2024-03-05 12:00:00"
                              << "12:00 PM";
        // The seconds are dropped, not rounded, and the hour keeps two digits: 14:30:15 gives
        // 02:30 PM.
        QTest::newRow("afternoon with seconds") << "2024-03-05 14:30:15"
                                                << "02:30 PM";
        QTest::newRow("not a date") << "soon"
                                    << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void texts()
    {
        QFETCH(QString, dateTime);
        QFETCH(QString, time);
        QCOMPARE(timeText(dateTime), time);
    }

    void counts()
    {
        // Text that isn't a number counts as 0, and the added one makes it 1, the same as for "0".
        QCOMPARE(activityCount(""), 1);
        QCOMPARE(activityCount("x"), 1);
        QCOMPARE(activityCount("0"), 1);
        QCOMPARE(dateText("2024-03-05", "dd MMMM yyyy"), QStringLiteral("05 March 2024"));
        QCOMPARE(dateText("bad", "dd MMMM yyyy"), core::DateText::placeholder());
    }
};

// A core application is enough for these checks. The .moc include below is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(tst_BookModels)
#include "tst_BookModels.moc"
