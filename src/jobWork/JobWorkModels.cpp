/*
 * Turns job work replies from JSON into text members, and requests into the form maps sent to the
 * service. Row readers pair a JSON key with a pointer to the member it fills. Request builders
 * hand core a model name, an option, the session and one string of field names, which sets what
 * the form carries and in what order; a "?" after a name marks a field the form can do without.
 * The pairs beside that string supply the request's own values. An add and its edit share one set
 * of pairs and differ in model name, option and field string.
 */
#include "jobWork/JobWorkModels.h"

#include "core/api/JsonReaders.h"

namespace jobWork {

using core::FormMap;

// ---- getBootaCuttingListing ----

GetBootaCuttingListingArrData GetBootaCuttingListingArrData::fromMap(const QJsonObject &o)
{
    using R = GetBootaCuttingListingArrData;
    // The keys mix two spellings: most use underscores, but receivedTotal and pendingQty do not. A
    // key that does not match the reply letter for letter raises no error; the member just stays
    // empty, and an empty text counts as 0 in most of the arithmetic.
    return readTextRow<R>(o,
                          {{"boota_cutting_id", &R::bootaCuttingId},
                           {"boota_cutting_type_id", &R::bootaCuttingTypeId},
                           {"serial_number", &R::serialNumber},
                           {"vendor_id", &R::vendorId},
                           {"item_id", &R::itemId},
                           {"qty_send", &R::qtySend},
                           {"per_item_cost", &R::perItemCost},
                           {"total_cost", &R::totalCost},
                           {"request_date_time", &R::requestDateTime},
                           {"boota_cutting_type_name", &R::bootaCuttingTypeName},
                           {"party_company_name", &R::partyCompanyName},
                           {"item_name", &R::itemName},
                           {"boota_cutting_status_name", &R::bootaCuttingStatusName},
                           {"receivedTotal", &R::receivedTotal},
                           {"pendingQty", &R::pendingQty},
                           {"challan_no", &R::challanNo}});
}

// The page goes out as the text the caller put in `page`. Nothing here counts or checks it, so the
// caller has to advance it between requests.
FormMap GetBootaCuttingListingRequestModel::getMapData() const
{
    // Only `page` has a pair here, and the option is the second argument. A name added to the
    // string needs a pair of its own unless it is one that core fills in.
    return core::form("GetBootaCuttingListingRequestModel", QStringLiteral("getBootaCuttingListing"), session,
                      "option userId deviceType deviceId sessionToken page company_id unit_id appVersion",
                      {{"page", page}});
}

// ---- masters ----

GetVendorListingArrData GetVendorListingArrData::fromMap(const QJsonObject &o)
{
    using R = GetVendorListingArrData;
    // The vendor's id arrives under the plain key "id", while a vendor edit sends it back as
    // boota_cuttings_party_id. A change to one of these keys does not carry over to the other.
    return readTextRow<R>(o,
                          {{"id", &R::id},
                           {"party_company_name", &R::partyCompanyName},
                           {"contact_person_name", &R::contactPersonName},
                           {"company_email", &R::companyEmail},
                           {"company_phone", &R::companyPhone},
                           {"address", &R::address},
                           {"city", &R::city},
                           {"zipcode", &R::zipcode},
                           {"state_id", &R::stateId},
                           {"state_name", &R::stateName}});
}

GetJobWorkTypeListingArrData GetJobWorkTypeListingArrData::fromMap(const QJsonObject &o)
{
    using R = GetJobWorkTypeListingArrData;
    // The id key differs between the two type masters: jobWorkTypeId here, receiveIssueTypeId for
    // issue types. Swapping them still compiles and leaves the id empty.
    return readTextRow<R>(o, {{"jobWorkTypeId", &R::jobWorkTypeId}, {"name", &R::name}});
}

GetIssueTypeListingArrData GetIssueTypeListingArrData::fromMap(const QJsonObject &o)
{
    using R = GetIssueTypeListingArrData;
    // A receipt row names its issue type under other keys, issue_type_id and issue_type_name, so
    // this key table cannot be reused there.
    return readTextRow<R>(o, {{"receiveIssueTypeId", &R::receiveIssueTypeId}, {"name", &R::name}});
}

FormMap MasterListRequestModel::getMapData() const
{
    // Both strings hold the same eight names. Besides moving option, the first puts searchText
    // after unit_id and the second puts it before, so a name added to one has to be added to the
    // other in its own place. Neither asks for a page, unlike the send entry listing.
    return core::FormBuilder(modelName)
        .fields(option, session,
                order == Order::OptionThird
                    ? "deviceType deviceId option userId sessionToken company_id unit_id searchText?"
                    : "option deviceType deviceId userId sessionToken company_id searchText? unit_id",
                {{"searchText", searchText}})
        .build();
}

// The session is taken when the request is built, not when it is sent. A request kept for later
// would still carry the earlier session, so build a new one for each load.
MasterListRequestModel MasterListRequestModel::vendors(const QString &searchText)
{
    // The braces fill the members by position: session, search text, option, order, model name.
    // Three of these are plain texts, so swapping two of them, or reordering those members in the
    // struct, compiles and sends the wrong values.
    return {core::Session::fromPreferences(), searchText, QStringLiteral("getBootaCuttingPartyListing"),
            Order::OptionThird, QStringLiteral("GetVendorListingRequestModel")};
}

MasterListRequestModel MasterListRequestModel::jobWorkTypes(const QString &searchText)
{
    // OptionFirst is already the default of `order`, but it has to be written out because the
    // model name follows it in the braces.
    return {core::Session::fromPreferences(), searchText, QStringLiteral("getJobWorkTypesMaster"), Order::OptionFirst,
            QStringLiteral("GetJobWorkTypeListingRequestModel")};
}

MasterListRequestModel MasterListRequestModel::issueTypes(const QString &searchText)
{
    return {core::Session::fromPreferences(), searchText, QStringLiteral("getBootaCuttingReceiveIssueTypesListing"),
            Order::OptionFirst, QStringLiteral("GetIssueTypeListingRequestModel")};
}

// ---- vendor dialog ----

FormMap AddVendorRequestModel::getMapData() const
{
    // The edit requires the pin code and names the vendor last.
    return core::form(
        edit ? "EditVendorRequestModel" : "AddVendorRequestModel",
        edit ? QStringLiteral("editPartyForBootaCuttings") : QStringLiteral("savePartyForBootaCuttings"), session,
        edit ? "option userId deviceType deviceId sessionToken company_id unit_id book_cutting_id party_company_name "
               "contact_person_name company_email? company_phone? address? city? state_id? zipcode country_id? "
               "boota_cuttings_party_id"
             : "option userId deviceType deviceId sessionToken company_id unit_id book_cutting_id party_company_name "
               "contact_person_name company_email? company_phone? address? city? state_id? zipcode? country_id?",
        {{"book_cutting_id", QStringLiteral("0")},
         {"party_company_name", partyCompanyName},
         {"contact_person_name", contactPersonName},
         {"company_email", companyEmail},
         {"company_phone", companyPhone},
         {"address", address},
         {"city", city},
         {"state_id", stateId},
         {"zipcode", zipcode},
         {"country_id", QString()},
         {"boota_cuttings_party_id", bootaCuttingsPartyId}});
}

// ---- type dialogs ----

FormMap AddTypeRequestModel::getMapData() const
{
    // One field string serves both kinds of type, so the option alone tells the service which
    // master gets the name. `name` has no "?" and counts as required.
    return core::FormBuilder(modelName)
        .fields(option, session, "deviceType deviceId sessionToken userId option company_id name appVersion unit_id",
                {{"name", name}})
        .build();
}

// ---- send form ----

FormMap ChallanNumberRequestModel::getMapData() const
{
    // This request has no values of its own, so the list of pairs is left out.
    return core::form("ChallanNumberRequestModel", QStringLiteral("getJobWorkChallanNo"), session,
                      "option userId deviceType deviceId sessionToken company_id unit_id appVersion");
}

void ChallanNumberResponseModel::fromMap(const QJsonObject &o)
{
    // challanNo is the only member set directly here. The members inherited from ResponseEnvelope
    // depend on this call, and without it they would keep their initial values.
    readEnvelope(o);
    // The number stands at the top level of the reply, not inside a row. It is kept as text, so
    // "0012" is not shortened to 12.
    challanNo = core::json::readText(o, QStringLiteral("challanNo"));
}

// Serves both the add and the edit of a send entry. total_cost goes out as the caller left it and
// is not worked out again from qty_send and per_item_cost, so a caller that changes either of them
// has to refresh the cost first. The entry's id is among the pairs on an add too, but the add's
// field string does not name it.
FormMap SaveBootaCuttingsRequestModel::getMapData() const
{
    // The edit names its entry before the challan number.
    return core::form(
        edit ? "EditBootaCuttingsRequestModel" : "SaveBootaCuttingsRequestModel",
        edit ? QStringLiteral("editBootaCuttings") : QStringLiteral("saveBootaCuttings"), session,
        edit ? "option? userId deviceType deviceId sessionToken company_id unit_id boota_cutting_type_id "
               "serial_number item_id qty_send per_item_cost total_cost request_date_time vendor_id "
               "boota_cutting_id challan_no"
             : "option? userId deviceType deviceId sessionToken company_id unit_id boota_cutting_type_id "
               "serial_number item_id qty_send per_item_cost total_cost request_date_time vendor_id challan_no",
        {{"boota_cutting_type_id", bootaCuttingTypeId},
         {"serial_number", serialNumber},
         {"item_id", itemId},
         {"qty_send", qtySend},
         {"per_item_cost", perItemCost},
         {"total_cost", totalCost},
         {"request_date_time", requestDateTime},
         {"vendor_id", vendorId},
         {"boota_cutting_id", bootaCuttingId},
         {"challan_no", challanNo}});
}

// ---- receipts ----

GetReceiveBootaCuttingListingArrData GetReceiveBootaCuttingListingArrData::fromMap(const QJsonObject &o)
{
    using R = GetReceiveBootaCuttingListingArrData;
    // The row joins a receipt with figures of its send entry, such as qty_send and per_item_cost.
    // An edit counts its pending quantity from received_missing_items plus received_qty as stored
    // here: 30 and 20 give a base of 50, so a new received quantity of 35 leaves 15. If either
    // text is not a number, the base falls back to the quantity.
    return readTextRow<R>(o,
                          {{"boota_cutting_received_id", &R::bootaCuttingReceivedId},
                           {"boota_cutting_id", &R::bootaCuttingId},
                           {"vendor_id", &R::vendorId},
                           {"receive_date_time", &R::receiveDateTime},
                           {"received_qty", &R::receivedQty},
                           {"received_missing_items", &R::receivedMissingItems},
                           {"missing_reason", &R::missingReason},
                           {"created_on", &R::createdOn},
                           {"issue_type_id", &R::issueTypeId},
                           {"party_serial_number", &R::partySerialNumber},
                           {"total_bill_amount", &R::totalBillAmount},
                           {"damage_amount", &R::damageAmount},
                           {"total_payable", &R::totalPayable},
                           {"serial_number", &R::serialNumber},
                           {"qty_send", &R::qtySend},
                           {"per_item_cost", &R::perItemCost},
                           {"challan_no", &R::challanNo},
                           {"party_company_name", &R::partyCompanyName},
                           {"item_name", &R::itemName},
                           {"issue_type_name", &R::issueTypeName},
                           {"short_qty", &R::shortQty}});
}

FormMap GetReceiveBootaCuttingListingRequestModel::getMapData() const
{
    // The request names one send entry and no page, so the receipts are not asked for in parts.
    return core::form("GetReceiveBootaCuttingListingRequestModel", QStringLiteral("receiveBootaCuttingsListing"),
                      session,
                      "option userId deviceType deviceId sessionToken boota_cutting_id company_id unit_id appVersion",
                      {{"boota_cutting_id", bootaCuttingId}});
}

void GetReceiveBootaCuttingListingResponseModel::fromMap(const QJsonObject &o)
{
    // The qualified name reaches the base reader, which handles the rows. Without the qualifier
    // this method would call itself without end.
    RowsResponse::fromMap(o);
    // The totals stand beside the rows in the reply, not in them. With "100" and "40" the
    // remaining quantity is 60. If one is absent, calculateRemaining gives 0 while
    // remainingIfKnown gives nothing, so only the latter tells a finished entry from an unknown
    // one.
    totalQty = core::json::readText(o, QStringLiteral("totalQty"));
    totalQtyReceived = core::json::readText(o, QStringLiteral("totalQtyReceived"));
}

// Received, pending and short quantities go out as the caller worked them out; nothing here checks
// that they agree. The caller has to settle the pending quantity after the last change to the
// received one. The six fields from issue_type_id on are optional, but missing_reason is not.
FormMap ReceiveBootaCuttingsRequestModel::getMapData() const
{
    // The edit names its receipt right after the send entry.
    return core::form(
        edit ? "EditReceiveBootaCuttingsRequestModel" : "ReceiveBootaCuttingsRequestModel",
        edit ? QStringLiteral("editReceiveBootaCutting") : QStringLiteral("receiveBootaCuttings"), session,
        edit ? "option? userId deviceType deviceId sessionToken company_id unit_id vendor_id receive_date_time "
               "received_qty received_missing_items missing_reason boota_cutting_id boota_cutting_received_id "
               "issue_type_id? damage_amount? party_serial_number? total_bill_amount? total_payable? short_qty?"
             : "option? userId deviceType deviceId sessionToken company_id unit_id vendor_id receive_date_time "
               "received_qty received_missing_items missing_reason boota_cutting_id "
               "issue_type_id? damage_amount? party_serial_number? total_bill_amount? total_payable? short_qty?",
        {{"vendor_id", vendorId},
         {"receive_date_time", receiveDateTime},
         {"received_qty", receivedQty},
         {"received_missing_items", receivedMissingItems},
         {"missing_reason", missingReason},
         {"boota_cutting_id", bootaCuttingId},
         {"boota_cutting_received_id", bootaCuttingReceivedId},
         {"issue_type_id", issueTypeId},
         {"damage_amount", damageAmount},
         {"party_serial_number", partySerialNumber},
         {"total_bill_amount", totalBillAmount},
         {"total_payable", totalPayable},
         {"short_qty", shortQty}});
}

// ---- re-finished ----

GetRefinishedListingArrData GetRefinishedListingArrData::fromMap(const QJsonObject &o)
{
    using R = GetRefinishedListingArrData;
    // Three ids place a row: its send entry, its receipt and the entry itself. The delete and the
    // edit both name all three in their field strings, so dropping one from this table would empty
    // a required field there.
    return readTextRow<R>(o,
                          {{"boota_cutting_received_id", &R::bootaCuttingReceivedId},
                           {"boota_cutting_id", &R::bootaCuttingId},
                           {"refinishedId", &R::refinishedId},
                           {"qty", &R::qty},
                           {"reason", &R::reason},
                           {"boota_cutting_type_name", &R::bootaCuttingTypeName},
                           {"challan_no", &R::challanNo},
                           {"item_name", &R::itemName}});
}

FormMap GetRefinishedListingRequestModel::getMapData() const
{
    // The option goes out exactly as spelt here, so tidying its spelling would change the request.
    // The receipt id comes last, after appVersion, while the delete and the save put it right
    // after boota_cutting_id; the strings are not interchangeable.
    return core::form("GetRefinishedListingRequestModel", QStringLiteral("getAllReFinshedRequests"), session,
                      "option userId deviceType deviceId sessionToken boota_cutting_id company_id unit_id appVersion "
                      "boota_cutting_received_id",
                      {{"boota_cutting_id", bootaCuttingId}, {"boota_cutting_received_id", bootaCuttingReceivedId}});
}

FormMap DeleteRefinishedRequestModel::getMapData() const
{
    // The option has no "?" here, while the add and the edit of the same entries mark it optional.
    return core::form(
        "DeleteRefinishedRequestModel", QStringLiteral("deleteBootaCuttingReFinished"), session,
        "option userId deviceType deviceId sessionToken appVersion boota_cutting_id boota_cutting_received_id "
        "company_id unit_id refinishedId",
        {{"boota_cutting_id", bootaCuttingId},
         {"boota_cutting_received_id", bootaCuttingReceivedId},
         {"refinishedId", refinishedId}});
}

// `qty` is required and `reason` may be left out, on an add and an edit alike. The add passes
// refinishedId among the pairs too, but does not name it in its field string, so the id matters
// only when `edit` is set.
FormMap CreateRefinishedRequestModel::getMapData() const
{
    // The edit names its entry last.
    return core::form(edit ? "EditRefinishedRequestModel" : "CreateRefinishedRequestModel",
                      edit ? QStringLiteral("editBootaCuttingReFinished") : QStringLiteral("addBootaCuttingReFinished"),
                      session,
                      edit ? "option? userId deviceType deviceId sessionToken appVersion boota_cutting_id "
                             "boota_cutting_received_id qty reason? company_id unit_id refinishedId"
                           : "option? userId deviceType deviceId sessionToken appVersion boota_cutting_id "
                             "boota_cutting_received_id qty reason? company_id unit_id",
                      {{"boota_cutting_id", bootaCuttingId},
                       {"boota_cutting_received_id", bootaCuttingReceivedId},
                       {"qty", qty},
                       {"reason", reason},
                       {"refinishedId", refinishedId}});
}

} // namespace jobWork
