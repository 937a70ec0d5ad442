// The gallery's job work screens: the send listing, the send and receive forms, the receipts and
// refinished listings, and the vendor, job work type and issue type masters. How to add a line:
// see tools/gallery/core.cpp.

#include "Gallery.h"

#include "jobWork/AddTypeDialog.h"
#include "jobWork/AddVendorDialog.h"
#include "jobWork/BootaCuttingListing.h"
#include "jobWork/CreateRefinished.h"
#include "jobWork/JobWorkModels.h"
#include "jobWork/MasterPickers.h"
#include "jobWork/ReceiveBootaCutting.h"
#include "jobWork/ReceiveBootaCuttingListing.h"
#include "jobWork/RefinishedListing.h"
#include "jobWork/SendItemForBootaCuttingActivity.h"

namespace {

using gallery::Stage;

// Makes the sent entry from the sample listing reply, so the pictures use the same row as the
// listing's sample data. The sample is read again on each call. The calls sit inside the lambdas
// below, so that happens when a picture is made and not at start-up.
jobWork::GetBootaCuttingListingArrData sentEntry()
{
    return jobWork::GetBootaCuttingListingArrData::fromMap(
        gallery::sampleRow(QStringLiteral("users/getBootaCuttingListing.json")));
}

// Gathers what the receive form needs. The first part is copied from the sent entry, so a receipt
// always belongs to the entry it is for; the mode then decides whether the details of an existing
// receipt are added.
jobWork::ReceiveInputs receipt(const QString &mode)
{
    const jobWork::GetBootaCuttingListingArrData sent = sentEntry();
    jobWork::ReceiveInputs in;
    in.itemName = sent.itemName;
    // The quantity of the form is the one sent out, not the one received, which has its own field
    // below.
    in.quantity = sent.qtySend;
    in.vendorId = sent.vendorId;
    in.bootaCuttingId = sent.bootaCuttingId;
    // The names change on the way: serialNumber becomes partySerialNumber, and perItemCost becomes
    // rate.
    in.partySerialNumber = sent.serialNumber;
    in.rate = sent.perItemCost;
    in.mode = mode;
    // The comparison is exact and case-sensitive. Any other mode, such as the empty one of a new
    // receipt, leaves the fields in this block at their defaults.
    if (mode == u"Edit") {
        // The same day is given twice, as a date and as a date with a time of 15:20, so change
        // both together.
        in.date = QStringLiteral("2026-03-10");
        in.storedDateTime = QStringLiteral("2026-03-10 15:20:00");
        in.receivedQty = QStringLiteral("70");
        in.claim = QStringLiteral("0");
        in.remark = QStringLiteral("Good finish");
        // The refinished entries below use the same "31" as their received id, which makes them
        // belong to this receipt.
        in.receiptId = QStringLiteral("31");
        in.issueTypeId = QStringLiteral("1");
        in.issueTypeName = QStringLiteral("Thread Loose");
    }
    return in;
}

// Most screens come in pairs, new and "Edit", that use the same class and differ in the data or
// mode passed in. The masters get default or empty callbacks, so choosing or adding a value in
// them has no effect elsewhere.
const gallery::Area area(
    "jobWork",
    {
        {"BootaCuttingListing", [](Stage &s) { s.pushed(new jobWork::BootaCuttingListing); }},
        {"SendItemForBootaCuttingActivity",
         [](Stage &s) { s.pushed(new jobWork::SendItemForBootaCuttingActivity({}, QString())); }},
        {"SendItemForBootaCuttingActivity Edit",
         [](Stage &s) { s.pushed(new jobWork::SendItemForBootaCuttingActivity(sentEntry(), QStringLiteral("Edit"))); }},
        {"ReceiveBootaCuttingListing",
         [](Stage &s) { s.pushed(new jobWork::ReceiveBootaCuttingListing(sentEntry())); }},
        {"ReceiveBootaCutting", [](Stage &s) { s.pushed(new jobWork::ReceiveBootaCutting(receipt(QString()))); }},
        {"ReceiveBootaCutting Edit",
         [](Stage &s) { s.pushed(new jobWork::ReceiveBootaCutting(receipt(QStringLiteral("Edit")))); }},
        {"RefinishedListing",
         [](Stage &s) { s.pushed(new jobWork::RefinishedListing(QStringLiteral("11"), QStringLiteral("31"))); }},
        {"CreateRefinished",
         [](Stage &s) {
             // Two ids are set, the sent entry's and the receipt's, to say what the refinishing is
             // for. refinishedId stays at its default because nothing has been stored yet.
             jobWork::GetRefinishedListingArrData receipt;
             receipt.bootaCuttingId = QStringLiteral("11");
             receipt.bootaCuttingReceivedId = QStringLiteral("31");
             s.pushed(new jobWork::CreateRefinished(receipt));
         }},
        {"CreateRefinished Edit",
         [](Stage &s) {
             jobWork::GetRefinishedListingArrData row;
             row.bootaCuttingId = QStringLiteral("11");
             row.bootaCuttingReceivedId = QStringLiteral("31");
             // This id is what sets the edit apart from the entry above: the row now stands for a
             // stored refinishing, with a quantity of 5 and a reason to show in the form. The two
             // parent ids are the same in both entries.
             row.refinishedId = QStringLiteral("4");
             row.qty = QStringLiteral("5");
             row.reason = QStringLiteral("Colour bleed");
             s.pushed(new jobWork::CreateRefinished(row));
         }},
        {"ChooseVendorActivity",
         [](Stage &s) { s.pushed(new jobWork::ChooseVendorActivity(jobWork::MasterChosen())); }},
        {"AddVendorDialog", [](Stage &s) { s.pushed(new jobWork::AddVendorDialog({}, QString(), {})); }},
        {"JobWorkTypeListing", [](Stage &s) { s.pushed(new jobWork::JobWorkTypeListing(jobWork::MasterChosen())); }},
        {"AddJobWorkTypeDialog", [](Stage &s) { s.pushed(new jobWork::AddJobWorkTypeDialog({})); }},
        {"IssueListingActivity",
         [](Stage &s) { s.pushed(new jobWork::IssueListingActivity(jobWork::MasterChosen())); }},
        {"AddIssueTypeDialog", [](Stage &s) { s.pushed(new jobWork::AddIssueTypeDialog({})); }},
    });

} // namespace
