/*
 * Checks what the job work request models write into their forms and what the vendor list's model
 * reads back, with no screen and no service involved. Two builders give partly or fully filled
 * forms, and the tests set an edit flag or leave out one value from there. One data-driven test
 * passes each form's map to a single check that the form was accepted and that its keys stand in
 * the expected order. The remaining tests cover forms that are refused and a listing reply turned
 * into rows and rights.
 */
#include "jobWork/JobWorkModels.h"

#include "support/ModelSession.h"

#include <QJsonDocument>
#include <QtTest>

using namespace jobWork;

// The forms of the job work operations, key by key, and the rows read from replies.
class tst_JobWorkModels : public QObject
{
    Q_OBJECT

    static core::Session session() { return testsupport::modelSession(); }

    // Fills in the session and the two names and leaves the other fields at their defaults. For
    // adding a vendor that is enough to be accepted; for an edit it is not, because the zipcode is
    // then required too. keyOrder_data() goes on to complete the edit, while refusals() leaves the
    // zipcode out on purpose.
    static AddVendorRequestModel vendorForm()
    {
        AddVendorRequestModel m;
        m.session = session();
        m.partyCompanyName = QStringLiteral("Shree");
        m.contactPersonName = QStringLiteral("Ramesh");
        return m;
    }
    // The challan number is a parameter because it decides the outcome: "JW-1" gives a form that
    // is accepted, a null string one that is refused. The figures agree with each other, 10 x 12.5
    // = 125.00, and the total is handed to the model ready made, as text like the other values.
    static SaveBootaCuttingsRequestModel sentOutForm(const QString &challanNo)
    {
        SaveBootaCuttingsRequestModel m;
        m.session = session();
        m.vendorId = QStringLiteral("5");
        m.bootaCuttingTypeId = QStringLiteral("2");
        m.serialNumber = QStringLiteral("SN");
        m.itemId = QStringLiteral("7");
        m.qtySend = QStringLiteral("10");
        m.perItemCost = QStringLiteral("12.5");
        m.totalCost = QStringLiteral("125.00");
        m.requestDateTime = QStringLiteral("2026-03-05 09:14:07");
        m.challanNo = challanNo;
        return m;
    }

private Q_SLOTS:
    // Each row pairs a finished map with the complete list of its keys. keyOrder() compares the
    // lists whole, so a key that is added, dropped or moved in a model fails its row. The orders
    // cannot be derived from one another: "option" comes first in the vendor form, third in the
    // vendor listing and fifth in the new type's form. That is why each list is written out in
    // full.
    void keyOrder_data()
    {
        // The column names and types here must match the QFETCH lines in keyOrder() exactly, or
        // the test run stops at the fetch.
        QTest::addColumn<core::FormMap>("form");
        QTest::addColumn<QStringList>("keys");
        const core::Session s = session();
        QTest::newRow("getBootaCuttingListing")
            << GetBootaCuttingListingRequestModel{s, "0"}.getMapData()
            << QStringList{"option", "userId",     "deviceType", "deviceId",  "sessionToken",
                           "page",   "company_id", "unit_id",    "appVersion"};
        // The factory settles which operation the model stands for but takes no session. It has to
        // be set before getMapData(), which builds the map from the model as it stands at that
        // moment.
        auto vendors = MasterListRequestModel::vendors("");
        vendors.session = s;
        QTest::newRow("getBootaCuttingPartyListing: option third")
            << vendors.getMapData() << QStringList{"deviceType",   "deviceId",   "option",  "userId",
                                                   "sessionToken", "company_id", "unit_id", "searchText"};
        // This model comes from the same factory class as the vendor listing, yet "option" leads
        // here and searchText stands before unit_id instead of after it. The order belongs to the
        // operation, not to the class.
        auto types = MasterListRequestModel::issueTypes("ab");
        types.session = s;
        QTest::newRow("getBootaCuttingReceiveIssueTypesListing")
            << types.getMapData() << QStringList{"option",       "deviceType", "deviceId",   "userId",
                                                 "sessionToken", "company_id", "searchText", "unit_id"};
        // With just the two names filled in, all seventeen keys are still expected. A field left
        // unset, such as company_email or zipcode, keeps its key and its place, and in an add form
        // it causes no refusal.
        AddVendorRequestModel vendor = vendorForm();
        QTest::newRow("savePartyForBootaCuttings: no appVersion") << vendor.getMapData()
                                                                  << QStringList{"option",
                                                                                 "userId",
                                                                                 "deviceType",
                                                                                 "deviceId",
                                                                                 "sessionToken",
                                                                                 "company_id",
                                                                                 "unit_id",
                                                                                 "book_cutting_id",
                                                                                 "party_company_name",
                                                                                 "contact_person_name",
                                                                                 "company_email",
                                                                                 "company_phone",
                                                                                 "address",
                                                                                 "city",
                                                                                 "state_id",
                                                                                 "zipcode",
                                                                                 "country_id"};
        // The same object now becomes an edit. The map for the row above has already been taken,
        // so these changes do not reach it. The zipcode is needed from here on, and the party's id
        // supplies the eighteenth key, at the very end.
        vendor.edit = true;
        vendor.zipcode = "395002";
        vendor.bootaCuttingsPartyId = "5";
        QTest::newRow("editPartyForBootaCuttings") << vendor.getMapData()
                                                   << QStringList{"option",
                                                                  "userId",
                                                                  "deviceType",
                                                                  "deviceId",
                                                                  "sessionToken",
                                                                  "company_id",
                                                                  "unit_id",
                                                                  "book_cutting_id",
                                                                  "party_company_name",
                                                                  "contact_person_name",
                                                                  "company_email",
                                                                  "company_phone",
                                                                  "address",
                                                                  "city",
                                                                  "state_id",
                                                                  "zipcode",
                                                                  "country_id",
                                                                  "boota_cuttings_party_id"};
        // The option is passed in by the caller here rather than fixed by the type. The last
        // argument, a model's name, adds no key of its own to the form.
        QTest::newRow("addJobWorkTypeMaster: option fifth")
            << AddTypeRequestModel{s, "addJobWorkTypeMaster", "Cutting", "AddJobWorkTypeRequestModel"}.getMapData()
            << QStringList{"deviceType", "deviceId", "sessionToken", "userId", "option",
                           "company_id", "name",     "appVersion",   "unit_id"};
        QTest::newRow("getJobWorkChallanNo") << ChallanNumberRequestModel{s}.getMapData()
                                             << QStringList{"option",       "userId",     "deviceType", "deviceId",
                                                            "sessionToken", "company_id", "unit_id",    "appVersion"};
        // A new entry gives sixteen keys and ends with challan_no, after vendor_id.
        SaveBootaCuttingsRequestModel save = sentOutForm(QStringLiteral("JW-1"));
        QTest::newRow("saveBootaCuttings") << save.getMapData() << QStringList{"option",        "userId",
                                                                               "deviceType",    "deviceId",
                                                                               "sessionToken",  "company_id",
                                                                               "unit_id",       "boota_cutting_type_id",
                                                                               "serial_number", "item_id",
                                                                               "qty_send",      "per_item_cost",
                                                                               "total_cost",    "request_date_time",
                                                                               "vendor_id",     "challan_no"};
        // An edit puts the entry's id between vendor_id and challan_no, not at the end as the
        // vendor form does with its own id. Code that simply appended the id would fail this row.
        save.edit = true;
        save.bootaCuttingId = "11";
        QTest::newRow("editBootaCuttings") << save.getMapData() << QStringList{"option",        "userId",
                                                                               "deviceType",    "deviceId",
                                                                               "sessionToken",  "company_id",
                                                                               "unit_id",       "boota_cutting_type_id",
                                                                               "serial_number", "item_id",
                                                                               "qty_send",      "per_item_cost",
                                                                               "total_cost",    "request_date_time",
                                                                               "vendor_id",     "boota_cutting_id",
                                                                               "challan_no"};
        QTest::newRow("receiveBootaCuttingsListing")
            << GetReceiveBootaCuttingListingRequestModel{s, "11"}.getMapData()
            << QStringList{"option",           "userId",     "deviceType", "deviceId",  "sessionToken",
                           "boota_cutting_id", "company_id", "unit_id",    "appVersion"};
        // Nothing is set for the issue type, the damage, the party's serial number, the two bill
        // figures or the short quantity. Their six keys must still follow the receipt's id, and
        // leaving them unset must not refuse the form.
        ReceiveBootaCuttingsRequestModel receive;
        receive.session = s;
        receive.vendorId = "5";
        receive.receiveDateTime = "2026-03-05 14:07:09";
        receive.receivedQty = "10";
        receive.receivedMissingItems = "0";
        receive.missingReason = "ok";
        receive.bootaCuttingId = "11";
        receive.edit = true;
        receive.bootaCuttingReceivedId = "31";
        QTest::newRow("editReceiveBootaCutting") << receive.getMapData()
                                                 << QStringList{"option",
                                                                "userId",
                                                                "deviceType",
                                                                "deviceId",
                                                                "sessionToken",
                                                                "company_id",
                                                                "unit_id",
                                                                "vendor_id",
                                                                "receive_date_time",
                                                                "received_qty",
                                                                "received_missing_items",
                                                                "missing_reason",
                                                                "boota_cutting_id",
                                                                "boota_cutting_received_id",
                                                                "issue_type_id",
                                                                "damage_amount",
                                                                "party_serial_number",
                                                                "total_bill_amount",
                                                                "total_payable",
                                                                "short_qty"};
        // The receipt's id closes this form, behind appVersion, while in the delete form below
        // both ids come directly after appVersion. The two operations take the same ids but do not
        // share an order.
        QTest::newRow("getAllReFinshedRequests")
            << GetRefinishedListingRequestModel{s, "11", "31"}.getMapData()
            << QStringList{"option",           "userId",     "deviceType", "deviceId",   "sessionToken",
                           "boota_cutting_id", "company_id", "unit_id",    "appVersion", "boota_cutting_received_id"};
        QTest::newRow("deleteBootaCuttingReFinished")
            << DeleteRefinishedRequestModel{s, "11", "31", "4"}.getMapData()
            << QStringList{"option",       "userId",     "deviceType",       "deviceId",
                           "sessionToken", "appVersion", "boota_cutting_id", "boota_cutting_received_id",
                           "company_id",   "unit_id",    "refinishedId"};
        // The reason is left unset and must not refuse the form, though its key still stands right
        // after qty. A new entry has no refinishedId key at all.
        CreateRefinishedRequestModel refinished;
        refinished.session = s;
        refinished.bootaCuttingId = QStringLiteral("11");
        refinished.bootaCuttingReceivedId = QStringLiteral("31");
        refinished.qty = QStringLiteral("2");
        QTest::newRow("addBootaCuttingReFinished: reason may be empty")
            << refinished.getMapData()
            << QStringList{"option",       "userId",     "deviceType",       "deviceId",
                           "sessionToken", "appVersion", "boota_cutting_id", "boota_cutting_received_id",
                           "qty",          "reason",     "company_id",       "unit_id"};
    }
    void keyOrder()
    {
        QFETCH(core::FormMap, form);
        QFETCH(QStringList, keys);
        // Acceptance is checked before the keys, with the model's own refusal as the failure text.
        // A row that lacks a required value then reports the reason instead of a confusing
        // difference between two lists.
        QVERIFY2(form.ok(), qPrintable(form.refusal()));
        // Lists are compared position by position, so the right keys in another order fail as
        // well.
        QCOMPARE(form.keys(), keys);
    }

    // A model that lacks a required value still returns a map; ok() is false for it and refusal()
    // names the key. Each case here leaves out a single required value, so the expected text can
    // be about that one alone.
    void refusals()
    {
        AddVendorRequestModel vendor = vendorForm();
        vendor.edit = true;
        // The party's id is filled in so that the zipcode is the required value still missing. The
        // same fields without the edit flag are accepted, as keyOrder_data() shows.
        vendor.bootaCuttingsPartyId = "5";
        QCOMPARE(vendor.getMapData().refusal(), QStringLiteral("zipcode can't be null"));
        // QString() is a null string, and the challan number is the one value sentOutForm() does
        // not fill in by itself.
        const SaveBootaCuttingsRequestModel save = sentOutForm(QString());
        QCOMPARE(save.getMapData().refusal(), QStringLiteral("challan_no can't be null"));
    }

    // Reading a row also tidies it: the JSON number 5 becomes the text "5", the blanks around "
    // Shree " are cut off, and a JSON null ends up as an empty string. The rights flags run
    // against intuition, because "0" grants: a reply with "0" throughout must allow both delete
    // and edit.
    void rowsAndVendorRights()
    {
        const auto doc = QJsonDocument::fromJson(
            R"({"status":1,"arrData":[{"id":5,"party_company_name":" Shree ","contact_person_name":null}],
                "arrPermissions":[{"add_permission":"0","edit_permission":"0","delete_permission":"0","view_permission":"0"}]})");
        GetVendorListingResponseModel m;
        // The model is given the whole reply object, not the array. It finds the rows under
        // arrData and the rights under arrPermissions by itself.
        m.fromMap(doc.object());
        QCOMPARE(m.rows.size(), 1);
        QCOMPARE(m.rows.at(0).id, QStringLiteral("5"));
        QCOMPARE(m.rows.at(0).partyCompanyName, QStringLiteral("Shree"));
        // QString treats a null and an empty string as equal, so this holds for either. What it
        // rules out is a visible text such as "null" reaching the row.
        QCOMPARE(m.rows.at(0).contactPersonName, QString());
        // The rights as sent; the picker offers no delete whatever they say.
        QVERIFY(m.arrPermissions.at(0).canDelete());
        QVERIFY(m.arrPermissions.at(0).canEdit());
    }
};

// The test class is declared in a .cpp file with Q_OBJECT, so the code moc generates for it has to
// be included here, after the class. Without that include the program would not link.
QTEST_MAIN(tst_JobWorkModels)
#include "tst_JobWorkModels.moc"
