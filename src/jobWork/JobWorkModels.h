/*
 * Declares the plain structs that carry job work data to and from the service. A caller fills a
 * request struct and getMapData() turns it into the form; a row struct is built from one JSON
 * object by its static fromMap(). Most replies are aliases of core templates, told apart by a name
 * constant, while the two that read extra values beside the shared ones are structs with their own
 * fromMap(). Where a request has an `edit` flag, the flag and the matching id have to be set
 * together before getMapData() is called, since the flag picks the option and the field list.
 */
#pragma once

#include "core/api/FormMap.h"
#include "core/api/ReplyRows.h"
#include "core/api/ResponseEnvelope.h"

#include <QJsonObject>
#include <QString>

// The request and reply models of job work: send entries, receipts, re-finished entries and the
// vendor, job-work-type and issue-type masters. Rows keep every value as the trimmed text of
// its key ("" when absent or null).
namespace jobWork {

// Rows read key by key and the replies named as the console prints them: the shared forms of core.
using core::readTextRow;
// The argument is a pointer, so it has to name an array with static storage, like the constants
// below. A string literal written in its place does not compile.
template <const char *Name>
using Envelope = core::NamedEnvelope<Name>;
template <class Row, const char *Name>
using RowsReply = core::NamedRowsResponse<Row, Name>;

// ---- getBootaCuttingListing ----

struct GetBootaCuttingListingArrData
{
    QString bootaCuttingId;
    QString bootaCuttingTypeId;
    QString serialNumber;
    QString vendorId;
    QString itemId;
    QString qtySend;
    QString perItemCost;
    QString totalCost;
    QString requestDateTime;
    QString bootaCuttingTypeName;
    QString partyCompanyName;
    QString itemName;
    QString bootaCuttingStatusName;
    // This total and the pending quantity come with the row; they are not worked out here from
    // qtySend.
    QString receivedTotal;
    QString pendingQty;
    QString challanNo;

    static GetBootaCuttingListingArrData fromMap(const QJsonObject &o);
};

struct GetBootaCuttingListingRequestModel
{
    // The caller supplies the session here, whereas the factories of MasterListRequestModel read
    // it from the preferences themselves.
    core::Session session;
    QString page;
    core::FormMap getMapData() const;
};

// `inline` gives the array one address across all source files, so the alias names the same type
// in each of them. As a plain constexpr array it would be a separate object, and so a separate
// reply type, per file.
inline constexpr char kGetBootaCuttingListing[] = "GetBootaCuttingListingResponseModel";
using GetBootaCuttingListingResponseModel = RowsReply<GetBootaCuttingListingArrData, kGetBootaCuttingListing>;

// ---- the three masters ----

struct GetVendorListingArrData
{
    QString id;
    QString partyCompanyName;
    QString contactPersonName;
    QString companyEmail;
    QString companyPhone;
    QString address;
    QString city;
    QString zipcode;
    // A vendor edit sends this id back; the state's name is not part of that form.
    QString stateId;
    QString stateName;

    static GetVendorListingArrData fromMap(const QJsonObject &o);
};

struct GetJobWorkTypeListingArrData
{
    QString jobWorkTypeId;
    QString name;
    static GetJobWorkTypeListingArrData fromMap(const QJsonObject &o);
};

struct GetIssueTypeListingArrData
{
    QString receiveIssueTypeId;
    QString name;
    static GetIssueTypeListingArrData fromMap(const QJsonObject &o);
};

// A master list request: the vendor list puts "option" third, the type lists first.
struct MasterListRequestModel
{
    enum class Order { OptionThird, OptionFirst };
    core::Session session;
    QString searchText;
    QString option;
    Order order = Order::OptionFirst;
    QString modelName;
    core::FormMap getMapData() const;

    // Each factory sets the option, order and model name together, which keeps the three matched.
    // The search text may be empty, as its field is optional.
    static MasterListRequestModel vendors(const QString &searchText);
    static MasterListRequestModel jobWorkTypes(const QString &searchText);
    static MasterListRequestModel issueTypes(const QString &searchText);
};

inline constexpr char kGetVendorListing[] = "GetVendorListingResponseModel";
using GetVendorListingResponseModel = RowsReply<GetVendorListingArrData, kGetVendorListing>;
inline constexpr char kGetJobWorkTypeListing[] = "GetJobWorkTypeListingResponseModel";
using GetJobWorkTypeListingResponseModel = RowsReply<GetJobWorkTypeListingArrData, kGetJobWorkTypeListing>;
inline constexpr char kGetIssueTypeListing[] = "GetIssueTypeListingResponseModel";
using GetIssueTypeListingResponseModel = RowsReply<GetIssueTypeListingArrData, kGetIssueTypeListing>;

// ---- savePartyForBootaCuttings, editPartyForBootaCuttings ----

struct AddVendorRequestModel
{
    core::Session session;
    QString partyCompanyName;
    QString contactPersonName;
    QString companyEmail;
    QString companyPhone;
    QString address;
    QString city;
    QString stateId;
    QString zipcode;
    // Edit only ("editPartyForBootaCuttings"): the vendor's id; the pin code is then required.
    bool edit = false;
    // Fill this whenever `edit` is true, because the edit's field list names it as required. The
    // add's list leaves it out.
    QString bootaCuttingsPartyId;
    core::FormMap getMapData() const;
};

inline constexpr char kAddVendor[] = "AddVendorResponseModel";
using AddVendorResponseModel = Envelope<kAddVendor>;

// ---- addBootaCuttingReceiveIssueType, addJobWorkTypeMaster ----

struct AddTypeRequestModel
{
    core::Session session;
    // The option and `modelName` have to belong to the same kind of type; nothing in the struct
    // ties them together.
    QString option;
    QString name;
    QString modelName;
    core::FormMap getMapData() const;
};

inline constexpr char kAddIssueType[] = "AddIssueTypeResponseModel";
using AddIssueTypeResponseModel = Envelope<kAddIssueType>;
inline constexpr char kAddJobWorkType[] = "AddJobWorkTypeResponseModel";
using AddJobWorkTypeResponseModel = Envelope<kAddJobWorkType>;

// ---- getJobWorkChallanNo, saveBootaCuttings, editBootaCuttings ----

struct ChallanNumberRequestModel
{
    core::Session session;
    core::FormMap getMapData() const;
};

// A struct instead of an Envelope alias, because it reads one value beyond the shared members.
struct ChallanNumberResponseModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = "ChallanNumberResponseModel";
    QString challanNo;
    void fromMap(const QJsonObject &o);
};

struct SaveBootaCuttingsRequestModel
{
    core::Session session;
    QString vendorId;
    QString bootaCuttingTypeId;
    QString serialNumber;
    QString itemId;
    QString qtySend;
    QString perItemCost;
    // costText writes such a figure with exactly two decimals: a quantity of 3 at a rate of 1.5
    // gives "4.50".
    QString totalCost;
    QString requestDateTime;
    QString challanNo;
    // Edit ("editBootaCuttings"): the entry's id goes before the challan number.
    bool edit = false;
    QString bootaCuttingId;
    core::FormMap getMapData() const;
};

// "Cutings" has one "t" in the names of the save, edit and receive replies but two in those of
// their requests, so a search for one spelling misses the other.
inline constexpr char kSaveBootaCutings[] = "SaveBootaCutingsResponseModel";
using SaveBootaCutingsResponseModel = Envelope<kSaveBootaCutings>;
inline constexpr char kEditBootaCutings[] = "EditBootaCutingsResponseModel";
using EditBootaCutingsResponseModel = Envelope<kEditBootaCutings>;

// ---- receiveBootaCuttingsListing ----

struct GetReceiveBootaCuttingListingArrData
{
    QString bootaCuttingReceivedId;
    QString bootaCuttingId;
    QString vendorId;
    QString receiveDateTime;
    QString receivedQty;
    // Holds the quantity still pending after this receipt, not a count of lost pieces.
    // calculationOfBalanceQty takes shortQty from it: 30 pending with 5 short leaves a balance of
    // 25.
    QString receivedMissingItems;
    QString missingReason;
    QString createdOn;
    QString issueTypeId;
    QString partySerialNumber;
    // The receive form bills the received quantity, not the sent one: 20 received out of 50 at a
    // rate of 3 make 60.
    QString totalBillAmount;
    QString damageAmount;
    QString totalPayable;
    QString serialNumber;
    QString qtySend;
    QString perItemCost;
    QString challanNo;
    QString partyCompanyName;
    QString itemName;
    QString issueTypeName;
    QString shortQty;

    static GetReceiveBootaCuttingListingArrData fromMap(const QJsonObject &o);
};

struct GetReceiveBootaCuttingListingRequestModel
{
    core::Session session;
    QString bootaCuttingId;
    core::FormMap getMapData() const;
};

// Adds the two totals to the rows, so one reply serves both the list and the remaining quantity.
struct GetReceiveBootaCuttingListingResponseModel : core::RowsResponse<GetReceiveBootaCuttingListingArrData>
{
    static constexpr const char *modelName = "GetReceiveBootaCuttingListingResponseModel";
    QString totalQty;
    QString totalQtyReceived;
    void fromMap(const QJsonObject &o);
};

// ---- receiveBootaCuttings, editReceiveBootaCutting ----

struct ReceiveBootaCuttingsRequestModel
{
    core::Session session;
    QString vendorId;
    QString receiveDateTime;
    // On an edit the limit is the stored pending plus the stored received quantity, not the
    // quantity sent. With 10 and 15 stored, an entry of 40 is capped at "25".
    QString receivedQty;
    QString receivedMissingItems;
    QString missingReason;
    QString bootaCuttingId;
    QString issueTypeId;
    QString damageAmount;
    QString partySerialNumber;
    QString totalBillAmount;
    // payableText rounds the bill before it takes off the claim: a bill of 59.5 becomes 60, and a
    // claim of 10 leaves "50". With an empty claim the text is "60".
    QString totalPayable;
    QString shortQty;
    // Edit ("editReceiveBootaCutting"): the receipt id right after the send entry id.
    bool edit = false;
    QString bootaCuttingReceivedId;
    core::FormMap getMapData() const;
};

inline constexpr char kReceiveBootaCutings[] = "ReceiveBootaCutingsResponseModel";
using ReceiveBootaCutingsResponseModel = Envelope<kReceiveBootaCutings>;
inline constexpr char kEditReceiveBootaCutings[] = "EditReceiveBootaCutingsResponseModel";
using EditReceiveBootaCutingsResponseModel = Envelope<kEditReceiveBootaCutings>;

// ---- getAllReFinshedRequests, deleteBootaCuttingReFinished ----

struct GetRefinishedListingArrData
{
    QString bootaCuttingReceivedId;
    QString bootaCuttingId;
    QString refinishedId;
    QString qty;
    QString reason;
    QString bootaCuttingTypeName;
    QString challanNo;
    QString itemName;

    static GetRefinishedListingArrData fromMap(const QJsonObject &o);
};

struct GetRefinishedListingRequestModel
{
    core::Session session;
    QString bootaCuttingId;
    // Required along with the send entry's id, so the list is asked for by receipt and not by send
    // entry alone.
    QString bootaCuttingReceivedId;
    core::FormMap getMapData() const;
};

inline constexpr char kGetRefinishedListing[] = "GetRefinishedListingResponseModel";
using GetRefinishedListingResponseModel = RowsReply<GetRefinishedListingArrData, kGetRefinishedListing>;

struct DeleteRefinishedRequestModel
{
    core::Session session;
    QString bootaCuttingId;
    QString bootaCuttingReceivedId;
    QString refinishedId;
    core::FormMap getMapData() const;
};

inline constexpr char kDeleteRefinished[] = "DeleteRefinishedResponseModel";
using DeleteRefinishedResponseModel = Envelope<kDeleteRefinished>;

// ---- addBootaCuttingReFinished, editBootaCuttingReFinished ----

struct CreateRefinishedRequestModel
{
    core::Session session;
    // This id and the receipt's go out on an add and an edit alike; only refinishedId depends on
    // `edit`.
    QString bootaCuttingId;
    QString bootaCuttingReceivedId;
    QString qty;
    QString reason;
    // Edit ("editBootaCuttingReFinished"): the entry's id last.
    bool edit = false;
    QString refinishedId;
    core::FormMap getMapData() const;
};

// The add and the edit replies have the same shape but separate names, so the console can tell
// them apart.
inline constexpr char kAddRefinished[] = "AddRefinishedResponseModel";
using AddRefinishedResponseModel = Envelope<kAddRefinished>;
inline constexpr char kEditRefinished[] = "EditRefinishedResponseModel";
using EditRefinishedResponseModel = Envelope<kEditRefinished>;

} // namespace jobWork
