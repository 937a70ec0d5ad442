#include "jobWork/JobWorkModels.h"

#include "core/api/FormKeys.h"
#include "core/api/JsonReaders.h"

namespace jobWork {

using core::FormMap;

using namespace core::formKeys;

// ---- getBootaCuttingListing ----

GetBootaCuttingListingArrData GetBootaCuttingListingArrData::fromMap(const QJsonObject &o)
{
    using R = GetBootaCuttingListingArrData;
    return readTextRow<R>(o, {{"boota_cutting_id", &R::bootaCuttingId},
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

FormMap GetBootaCuttingListingRequestModel::getMapData() const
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

// ---- masters ----

GetVendorListingArrData GetVendorListingArrData::fromMap(const QJsonObject &o)
{
    using R = GetVendorListingArrData;
    return readTextRow<R>(o, {{"id", &R::id},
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
    return readTextRow<R>(o, {{"jobWorkTypeId", &R::jobWorkTypeId}, {"name", &R::name}});
}

GetIssueTypeListingArrData GetIssueTypeListingArrData::fromMap(const QJsonObject &o)
{
    using R = GetIssueTypeListingArrData;
    return readTextRow<R>(o, {{"receiveIssueTypeId", &R::receiveIssueTypeId}, {"name", &R::name}});
}

FormMap MasterListRequestModel::getMapData() const
{
    const core::Session &s = session;
    const Field search{QStringLiteral("searchText"), searchText, false};
    if (order == Order::OptionThird)
        return buildForm(modelName, {{kDeviceType, s.deviceType},
                                     {kDeviceId, s.deviceId},
                                     {kOption, option},
                                     {kUserId, s.userId},
                                     {kSessionToken, s.sessionToken},
                                     {kCompanyId, s.companyId},
                                     {kUnitId, s.unitId},
                                     search});
    return buildForm(modelName, {{kOption, option},
                                 {kDeviceType, s.deviceType},
                                 {kDeviceId, s.deviceId},
                                 {kUserId, s.userId},
                                 {kSessionToken, s.sessionToken},
                                 {kCompanyId, s.companyId},
                                 search,
                                 {kUnitId, s.unitId}});
}

MasterListRequestModel MasterListRequestModel::vendors(const QString &searchText)
{
    return {core::Session::fromPreferences(), searchText, QStringLiteral("getBootaCuttingPartyListing"),
            Order::OptionThird, QStringLiteral("GetVendorListingRequestModel")};
}

MasterListRequestModel MasterListRequestModel::jobWorkTypes(const QString &searchText)
{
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
    const core::Session &s = session;
    const QString name = edit ? QStringLiteral("EditVendorRequestModel") : QStringLiteral("AddVendorRequestModel");
    const QString option = edit ? QStringLiteral("editPartyForBootaCuttings") : QStringLiteral("savePartyForBootaCuttings");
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
    for (const Field &f : common)
        f.required ? form.required(f.key, f.value) : form.add(f.key, f.value);
    if (edit)
        form.required(QStringLiteral("boota_cuttings_party_id"), bootaCuttingsPartyId);
    return form.build();
}

// ---- type dialogs ----

FormMap AddTypeRequestModel::getMapData() const
{
    const core::Session &s = session;
    return buildForm(modelName, {{kDeviceType, s.deviceType},
                                 {kDeviceId, s.deviceId},
                                 {kSessionToken, s.sessionToken},
                                 {kUserId, s.userId},
                                 {kOption, option},
                                 {kCompanyId, s.companyId},
                                 {QStringLiteral("name"), name},
                                 {kAppVersion, s.appVersion},
                                 {kUnitId, s.unitId}});
}

// ---- send form ----

FormMap ChallanNumberRequestModel::getMapData() const
{
    const core::Session &s = session;
    return buildForm(QStringLiteral("ChallanNumberRequestModel"), {{kOption, QStringLiteral("getJobWorkChallanNo")},
                                                                   {kUserId, s.userId},
                                                                   {kDeviceType, s.deviceType},
                                                                   {kDeviceId, s.deviceId},
                                                                   {kSessionToken, s.sessionToken},
                                                                   {kCompanyId, s.companyId},
                                                                   {kUnitId, s.unitId},
                                                                   {kAppVersion, s.appVersion}});
}

void ChallanNumberResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    challanNo = core::json::readText(o, QStringLiteral("challanNo"));
}

FormMap SaveBootaCuttingsRequestModel::getMapData() const
{
    const core::Session &s = session;
    core::FormBuilder form(edit ? QStringLiteral("EditBootaCuttingsRequestModel")
                                : QStringLiteral("SaveBootaCuttingsRequestModel"));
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
    if (edit)
        form.required(QStringLiteral("boota_cutting_id"), bootaCuttingId);
    return form.required(QStringLiteral("challan_no"), challanNo).build();
}

// ---- receipts ----

GetReceiveBootaCuttingListingArrData GetReceiveBootaCuttingListingArrData::fromMap(const QJsonObject &o)
{
    using R = GetReceiveBootaCuttingListingArrData;
    return readTextRow<R>(o, {{"boota_cutting_received_id", &R::bootaCuttingReceivedId},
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
                              {"total_cost", &R::totalCost},
                              {"request_date_time", &R::requestDateTime},
                              {"challan_no", &R::challanNo},
                              {"party_company_name", &R::partyCompanyName},
                              {"item_name", &R::itemName},
                              {"issue_type_name", &R::issueTypeName},
                              {"short_qty", &R::shortQty}});
}

FormMap GetReceiveBootaCuttingListingRequestModel::getMapData() const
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

void GetReceiveBootaCuttingListingResponseModel::fromMap(const QJsonObject &o)
{
    RowsResponse::fromMap(o);
    totalQty = core::json::readText(o, QStringLiteral("totalQty"));
    totalQtyReceived = core::json::readText(o, QStringLiteral("totalQtyReceived"));
}

FormMap ReceiveBootaCuttingsRequestModel::getMapData() const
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

// ---- re-finished ----

GetRefinishedListingArrData GetRefinishedListingArrData::fromMap(const QJsonObject &o)
{
    using R = GetRefinishedListingArrData;
    return readTextRow<R>(o, {{"boota_cutting_received_id", &R::bootaCuttingReceivedId},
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

FormMap DeleteRefinishedRequestModel::getMapData() const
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

FormMap CreateRefinishedRequestModel::getMapData() const
{
    const core::Session &s = session;
    core::FormBuilder form(edit ? QStringLiteral("EditRefinishedRequestModel")
                                : QStringLiteral("CreateRefinishedRequestModel"));
    form.add(kOption, edit ? QStringLiteral("editBootaCuttingReFinished") : QStringLiteral("addBootaCuttingReFinished"))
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
    if (edit)
        form.required(QStringLiteral("refinishedId"), refinishedId);
    return form.build();
}

} // namespace jobWork
