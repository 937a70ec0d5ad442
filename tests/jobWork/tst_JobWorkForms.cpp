/*
 * Compares each job work request form with a reference that spells out its entries one by one.
 * Every Ref struct inherits the fields of its model and declares its own getMapData, so both sides
 * work from the same values and differ only in how the form is put together. sameForms_data pairs
 * a filled model with its reference and a list of member pointers, and stores the resulting check
 * as a row. The test slot then calls that check, and an empty text means the two forms agree. When
 * a form changes on purpose, its model and its reference must change together.
 */
#include "jobWork/JobWorkModels.h"
#include "support/FormCompare.h"

#include "core/api/FormKeys.h"

#include <QtTest>

using namespace jobWork;
using core::buildForm;
using core::FormMap;
using Field = core::FormEntry;
using namespace core::formKeys;

// Every job work form against the same form given as its list of entries: the same keys, order,
// values, refusals and console print.
namespace {

// The page sits between the session token and the company ID. Entry order is part of what is
// compared, so moving a line here makes the row fail even though the same keys are sent.
struct RefGetBootaCuttingListingRequestModel : GetBootaCuttingListingRequestModel
{
    FormMap getMapData() const
    {
        const core::Session &s = session;
        return buildForm(QStringLiteral("GetBootaCuttingListingRequestModel"),
                         {{kOption, QStringLiteral("getBootaCuttingListing")},
                          {kUserId, s.userId},
                          {kDeviceType, s.deviceType},
                          {kDeviceId, s.deviceId},
                          {kSessionToken, s.sessionToken},
                          {QStringLiteral("page"), page},
                          {kCompanyId, s.companyId},
                          {kUnitId, s.unitId},
                          {kAppVersion, s.appVersion}});
    }
};

// Serves several lists through one layout switch: option and modelName come from the model's
// fields, not from literals as in most references here.
struct RefMasterListRequestModel : MasterListRequestModel
{
    FormMap getMapData() const
    {
        const core::Session &s = session;
        // The third value of an entry is its required flag. With false, an empty search text is no
        // reason to refuse the form. The entry is built once because the two layouts place it
        // differently.
        const Field search{QStringLiteral("searchText"), searchText, false};
        // In this layout the option follows the two device entries and the search text closes the
        // form. In the other one the option leads and the search text stands before the unit ID.
        if (order == Order::OptionThird)
            return buildForm(modelName,
                             {{kDeviceType, s.deviceType},
                              {kDeviceId, s.deviceId},
                              {kOption, option},
                              {kUserId, s.userId},
                              {kSessionToken, s.sessionToken},
                              {kCompanyId, s.companyId},
                              {kUnitId, s.unitId},
                              search});
        return buildForm(modelName,
                         {{kOption, option},
                          {kDeviceType, s.deviceType},
                          {kDeviceId, s.deviceId},
                          {kUserId, s.userId},
                          {kSessionToken, s.sessionToken},
                          {kCompanyId, s.companyId},
                          search,
                          {kUnitId, s.unitId}});
    }
};

// Covers adding and editing a vendor. The edit flag changes four things: the form's name, the
// option, whether the zipcode is required, and the extra party ID at the end.
struct RefAddVendorRequestModel : AddVendorRequestModel
{
    FormMap getMapData() const
    {
        const core::Session &s = session;
        const QString name = edit ? QStringLiteral("EditVendorRequestModel") : QStringLiteral("AddVendorRequestModel");
        const QString option =
            edit ? QStringLiteral("editPartyForBootaCuttings") : QStringLiteral("savePartyForBootaCuttings");
        // The list is a named local because it is walked further down. The entries behind an
        // initializer_list live only as long as the list object they initialised, so it must not
        // be returned or kept elsewhere.
        const std::initializer_list<Field> common = {
            {kOption, option},
            {kUserId, s.userId},
            {kDeviceType, s.deviceType},
            {kDeviceId, s.deviceId},
            {kSessionToken, s.sessionToken},
            {kCompanyId, s.companyId},
            {kUnitId, s.unitId},
            {QStringLiteral("book_cutting_id"), QStringLiteral("0")},
            {QStringLiteral("party_company_name"), partyCompanyName},
            {QStringLiteral("contact_person_name"), contactPersonName},
            {QStringLiteral("company_email"), companyEmail, false},
            {QStringLiteral("company_phone"), companyPhone, false},
            {QStringLiteral("address"), address, false},
            {QStringLiteral("city"), city, false},
            {QStringLiteral("state_id"), stateId, false},
            {QStringLiteral("zipcode"), zipcode, edit},
            {QStringLiteral("country_id"), QString(), false},
        };
        core::FormBuilder form(name);
        // Replays the list through the builder, with the flag of each entry choosing the call. The
        // zipcode carries edit as its flag, so it goes through add for a new vendor and through
        // required for an edited one.
        for (const Field &f : common)
            f.required ? form.required(f.key, f.value) : form.add(f.key, f.value);
        // Appended after the shared entries, so the party ID is the last key of an edit and is
        // absent from a new vendor's form.
        if (edit)
            form.required(QStringLiteral("boota_cuttings_party_id"), bootaCuttingsPartyId);
        return form.build();
    }
};

// The order differs from the other references: the device entries and session token come first,
// the option only fifth, and the name stands between the company ID and the app version.
struct RefAddTypeRequestModel : AddTypeRequestModel
{
    FormMap getMapData() const
    {
        const core::Session &s = session;
        return buildForm(modelName,
                         {{kDeviceType, s.deviceType},
                          {kDeviceId, s.deviceId},
                          {kSessionToken, s.sessionToken},
                          {kUserId, s.userId},
                          {kOption, option},
                          {kCompanyId, s.companyId},
                          {QStringLiteral("name"), name},
                          {kAppVersion, s.appVersion},
                          {kUnitId, s.unitId}});
    }
};

// Has no field of its own besides the session, so the form depends on the session values alone.
struct RefChallanNumberRequestModel : ChallanNumberRequestModel
{
    FormMap getMapData() const
    {
        const core::Session &s = session;
        return buildForm(QStringLiteral("ChallanNumberRequestModel"),
                         {{kOption, QStringLiteral("getJobWorkChallanNo")},
                          {kUserId, s.userId},
                          {kDeviceType, s.deviceType},
                          {kDeviceId, s.deviceId},
                          {kSessionToken, s.sessionToken},
                          {kCompanyId, s.companyId},
                          {kUnitId, s.unitId},
                          {kAppVersion, s.appVersion}});
    }
};

// Builds with chained calls because an edit puts an extra key in the middle of the form, which a
// single fixed list cannot express.
struct RefSaveBootaCuttingsRequestModel : SaveBootaCuttingsRequestModel
{
    FormMap getMapData() const
    {
        const core::Session &s = session;
        core::FormBuilder form(edit ? QStringLiteral("EditBootaCuttingsRequestModel")
                                    : QStringLiteral("SaveBootaCuttingsRequestModel"));
        // The option goes through add, since it is one of two literals and cannot be empty. The
        // session values and the job's fields go through required.
        form.add(kOption, edit ? QStringLiteral("editBootaCuttings") : QStringLiteral("saveBootaCuttings"))
            .required(kUserId, s.userId)
            .required(kDeviceType, s.deviceType)
            .required(kDeviceId, s.deviceId)
            .required(kSessionToken, s.sessionToken)
            .required(kCompanyId, s.companyId)
            .required(kUnitId, s.unitId)
            .required(QStringLiteral("boota_cutting_type_id"), bootaCuttingTypeId)
            .required(QStringLiteral("serial_number"), serialNumber)
            .required(QStringLiteral("item_id"), itemId)
            .required(QStringLiteral("qty_send"), qtySend)
            .required(QStringLiteral("per_item_cost"), perItemCost)
            .required(QStringLiteral("total_cost"), totalCost)
            .required(QStringLiteral("request_date_time"), requestDateTime)
            .required(QStringLiteral("vendor_id"), vendorId);
        // The ID goes in before the challan number, so the challan number closes the form in both
        // modes. Appending the ID at the end instead would change the key order of an edit.
        if (edit)
            form.required(QStringLiteral("boota_cutting_id"), bootaCuttingId);
        return form.required(QStringLiteral("challan_no"), challanNo).build();
    }
};

// Lists the receipts of one cutting, whose ID stands between the session token and the company ID.
struct RefGetReceiveBootaCuttingListingRequestModel : GetReceiveBootaCuttingListingRequestModel
{
    FormMap getMapData() const
    {
        const core::Session &s = session;
        return buildForm(QStringLiteral("GetReceiveBootaCuttingListingRequestModel"),
                         {{kOption, QStringLiteral("receiveBootaCuttingsListing")},
                          {kUserId, s.userId},
                          {kDeviceType, s.deviceType},
                          {kDeviceId, s.deviceId},
                          {kSessionToken, s.sessionToken},
                          {QStringLiteral("boota_cutting_id"), bootaCuttingId},
                          {kCompanyId, s.companyId},
                          {kUnitId, s.unitId},
                          {kAppVersion, s.appVersion}});
    }
};

// The form falls into two halves: required entries up to the cutting ID, then optional ones from
// the issue type to the short quantity. The missing quantity and its reason belong to the required
// half, the damage amount to the optional one.
struct RefReceiveBootaCuttingsRequestModel : ReceiveBootaCuttingsRequestModel
{
    FormMap getMapData() const
    {
        const core::Session &s = session;
        core::FormBuilder form(edit ? QStringLiteral("EditReceiveBootaCuttingsRequestModel")
                                    : QStringLiteral("ReceiveBootaCuttingsRequestModel"));
        form.add(kOption, edit ? QStringLiteral("editReceiveBootaCutting") : QStringLiteral("receiveBootaCuttings"))
            .required(kUserId, s.userId)
            .required(kDeviceType, s.deviceType)
            .required(kDeviceId, s.deviceId)
            .required(kSessionToken, s.sessionToken)
            .required(kCompanyId, s.companyId)
            .required(kUnitId, s.unitId)
            .required(QStringLiteral("vendor_id"), vendorId)
            .required(QStringLiteral("receive_date_time"), receiveDateTime)
            .required(QStringLiteral("received_qty"), receivedQty)
            .required(QStringLiteral("received_missing_items"), receivedMissingItems)
            .required(QStringLiteral("missing_reason"), missingReason)
            .required(QStringLiteral("boota_cutting_id"), bootaCuttingId);
        // An edit's receipt ID falls between the two halves, so the chain is broken here and taken
        // up again for the optional entries.
        if (edit)
            form.required(QStringLiteral("boota_cutting_received_id"), bootaCuttingReceivedId);
        return form.add(QStringLiteral("issue_type_id"), issueTypeId)
            .add(QStringLiteral("damage_amount"), damageAmount)
            .add(QStringLiteral("party_serial_number"), partySerialNumber)
            .add(QStringLiteral("total_bill_amount"), totalBillAmount)
            .add(QStringLiteral("total_payable"), totalPayable)
            .add(QStringLiteral("short_qty"), shortQty)
            .build();
    }
};

// The receipt ID comes after the app version, apart from the cutting ID, which stands before the
// company ID.
struct RefGetRefinishedListingRequestModel : GetRefinishedListingRequestModel
{
    FormMap getMapData() const
    {
        const core::Session &s = session;
        return buildForm(QStringLiteral("GetRefinishedListingRequestModel"),
                         {{kOption, QStringLiteral("getAllReFinshedRequests")},
                          {kUserId, s.userId},
                          {kDeviceType, s.deviceType},
                          {kDeviceId, s.deviceId},
                          {kSessionToken, s.sessionToken},
                          {QStringLiteral("boota_cutting_id"), bootaCuttingId},
                          {kCompanyId, s.companyId},
                          {kUnitId, s.unitId},
                          {kAppVersion, s.appVersion},
                          {QStringLiteral("boota_cutting_received_id"), bootaCuttingReceivedId}});
    }
};

// Needs all three IDs: the cutting, the receipt and the refinished entry. Unlike in the listing
// above, the app version comes before them and the refinished ID closes the form.
struct RefDeleteRefinishedRequestModel : DeleteRefinishedRequestModel
{
    FormMap getMapData() const
    {
        const core::Session &s = session;
        return buildForm(QStringLiteral("DeleteRefinishedRequestModel"),
                         {{kOption, QStringLiteral("deleteBootaCuttingReFinished")},
                          {kUserId, s.userId},
                          {kDeviceType, s.deviceType},
                          {kDeviceId, s.deviceId},
                          {kSessionToken, s.sessionToken},
                          {kAppVersion, s.appVersion},
                          {QStringLiteral("boota_cutting_id"), bootaCuttingId},
                          {QStringLiteral("boota_cutting_received_id"), bootaCuttingReceivedId},
                          {kCompanyId, s.companyId},
                          {kUnitId, s.unitId},
                          {QStringLiteral("refinishedId"), refinishedId}});
    }
};

// The app version follows the session token here, ahead of the IDs, and the company and unit come
// after the quantity and reason.
struct RefCreateRefinishedRequestModel : CreateRefinishedRequestModel
{
    FormMap getMapData() const
    {
        const core::Session &s = session;
        core::FormBuilder form(edit ? QStringLiteral("EditRefinishedRequestModel")
                                    : QStringLiteral("CreateRefinishedRequestModel"));
        // Among the fields that are filled in, the reason alone uses add; the quantity and both
        // IDs are required.
        form.add(kOption,
                 edit ? QStringLiteral("editBootaCuttingReFinished") : QStringLiteral("addBootaCuttingReFinished"))
            .required(kUserId, s.userId)
            .required(kDeviceType, s.deviceType)
            .required(kDeviceId, s.deviceId)
            .required(kSessionToken, s.sessionToken)
            .required(kAppVersion, s.appVersion)
            .required(QStringLiteral("boota_cutting_id"), bootaCuttingId)
            .required(QStringLiteral("boota_cutting_received_id"), bootaCuttingReceivedId)
            .required(QStringLiteral("qty"), qty)
            .add(QStringLiteral("reason"), reason)
            .required(kCompanyId, s.companyId)
            .required(kUnitId, s.unitId);
        // Unlike the save and receive forms, the edit ID is simply the last key, so nothing has to
        // be put after it.
        if (edit)
            form.required(QStringLiteral("refinishedId"), refinishedId);
        return form.build();
    }
};

} // namespace

class tst_JobWorkForms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Builds one row for each form, or two where a form can also be edited. The placeholder texts
    // differ from field to field within a row, so two swapped fields show up as a difference. They
    // are given by position and must follow the order in which the model takes them.
    void sameForms_data()
    {
        using testsupport::sameForms;
        // The column holds a callable, so Qt must know its type as a meta-type. The table carries
        // the check itself, and its answer is fetched in the test slot under the row's name.
        QTest::addColumn<testsupport::FormCheck>("check");
        const core::Session s = testsupport::distinctSession();
        using BL = GetBootaCuttingListingRequestModel;
        QTest::newRow("getBootaCuttingListing")
            << sameForms<RefGetBootaCuttingListingRequestModel>(BL{s, "2"}, {&BL::page});
        using ML = MasterListRequestModel;
        // Each model is copied into m because the elements of a braced list are const, and the
        // session still has to be set. The three calls pass only a search text.
        for (ML m : {ML::vendors("srch"), ML::jobWorkTypes("srch"), ML::issueTypes("srch")}) {
            m.session = s;
            // The row takes its name from the option, so a failure names the request concerned.
            QTest::newRow(qPrintable(m.option))
                << sameForms<RefMasterListRequestModel>(m, {&ML::searchText, &ML::option, &ML::modelName});
        }
        using AV = AddVendorRequestModel;
        // Both modes run with the same values, the party ID included. In the first pass that ID is
        // filled although the reference leaves it out, so a model that sent it for a new vendor
        // would be caught.
        for (bool edit : {false, true}) {
            QTest::newRow(edit ? "editPartyForBootaCuttings" : "savePartyForBootaCuttings")
                << sameForms<RefAddVendorRequestModel>(
                       AV{s, "pcn", "cpn", "mail", "phone", "addr", "city", "st", "zip", edit, "vp"},
                       {&AV::partyCompanyName, &AV::contactPersonName, &AV::companyEmail, &AV::companyPhone,
                        &AV::address, &AV::city, &AV::stateId, &AV::zipcode, &AV::bootaCuttingsPartyId});
        }
        using AT = AddTypeRequestModel;
        QTest::newRow("addJobWorkTypeMaster")
            << sameForms<RefAddTypeRequestModel>(AT{s, "addJobWorkTypeMaster", "nm", "AddJobWorkTypeRequestModel"},
                                                 {&AT::option, &AT::name, &AT::modelName});
        // No member pointers are passed, as this model has no text field of its own to list.
        QTest::newRow("getJobWorkChallanNo") << sameForms<RefChallanNumberRequestModel>(ChallanNumberRequestModel{s});
        using SB = SaveBootaCuttingsRequestModel;
        for (bool edit : {false, true}) {
            QTest::newRow(edit ? "editBootaCuttings" : "saveBootaCuttings")
                << sameForms<RefSaveBootaCuttingsRequestModel>(
                       SB{s, "vn", "bt", "sn", "it", "qty", "pic", "tc", "rdt", "ch", edit, "bc"},
                       {&SB::vendorId, &SB::bootaCuttingTypeId, &SB::serialNumber, &SB::itemId, &SB::qtySend,
                        &SB::perItemCost, &SB::totalCost, &SB::requestDateTime, &SB::challanNo, &SB::bootaCuttingId});
        }
        using RL = GetReceiveBootaCuttingListingRequestModel;
        QTest::newRow("receiveBootaCuttingsListing")
            << sameForms<RefGetReceiveBootaCuttingListingRequestModel>(RL{s, "bc"}, {&RL::bootaCuttingId});
        using RB = ReceiveBootaCuttingsRequestModel;
        // The edit flag stands before the receipt ID in the braces, which is why "br" comes last.
        // The pointer list names the optional fields as well as the required ones.
        for (bool edit : {false, true}) {
            QTest::newRow(edit ? "editReceiveBootaCutting" : "receiveBootaCuttings")
                << sameForms<RefReceiveBootaCuttingsRequestModel>(
                       RB{s, "vn", "rdt", "rq", "rmi", "mr", "bc", "it", "da", "psn", "tba", "tp", "sq", edit, "br"},
                       {&RB::vendorId, &RB::receiveDateTime, &RB::receivedQty, &RB::receivedMissingItems,
                        &RB::missingReason, &RB::bootaCuttingId, &RB::issueTypeId, &RB::damageAmount,
                        &RB::partySerialNumber, &RB::totalBillAmount, &RB::totalPayable, &RB::shortQty,
                        &RB::bootaCuttingReceivedId});
        }
        using FL = GetRefinishedListingRequestModel;
        QTest::newRow("getAllReFinshedRequests") << sameForms<RefGetRefinishedListingRequestModel>(
            FL{s, "bc", "br"}, {&FL::bootaCuttingId, &FL::bootaCuttingReceivedId});
        using DR = DeleteRefinishedRequestModel;
        QTest::newRow("deleteBootaCuttingReFinished") << sameForms<RefDeleteRefinishedRequestModel>(
            DR{s, "bc", "br", "rf"}, {&DR::bootaCuttingId, &DR::bootaCuttingReceivedId, &DR::refinishedId});
        using CR = CreateRefinishedRequestModel;
        for (bool edit : {false, true}) {
            QTest::newRow(edit ? "editBootaCuttingReFinished" : "addBootaCuttingReFinished")
                << sameForms<RefCreateRefinishedRequestModel>(
                       CR{s, "bc", "br", "qty", "why", edit, "rf"},
                       {&CR::bootaCuttingId, &CR::bootaCuttingReceivedId, &CR::qty, &CR::reason, &CR::refinishedId});
        }
    }
    void sameForms()
    {
        // The check returns a description of the first thing to report, or an empty text on a
        // match. QVERIFY2 prints that text, so the log tells what differs and not merely that
        // something does.
        QFETCH(testsupport::FormCheck, check);
        const QString difference = check();
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

// The forms need no window, so the guiless main creates only a core application and the test can
// run without a display.
QTEST_GUILESS_MAIN(tst_JobWorkForms)
#include "tst_JobWorkForms.moc"
