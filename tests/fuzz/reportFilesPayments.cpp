// Reply models of the payment report files for the reply fuzzer: one line per model (see ReplyFuzz.h).
#include "fuzz/ReplyFuzz.h"

#include "reportFiles/ReportFile.h"

namespace {
inline constexpr char kPaidPayments[] = "GetAllPaidPaymentsResponseModel";
inline constexpr char kPaymentHistory[] = "GetLabourPaymentHistoryResponseModel";
} // namespace

static const fuzz::Table paymentReportModels(
    "reportFiles payments",
    {
        fuzz::model<reportFiles::NamedReportReply<kPaidPayments>>({"users/getAllPaidPayments.json"}),
        fuzz::model<reportFiles::NamedReportReply<kPaymentHistory>>({"users/getLabourPaymentHistory.json"}),
    });
