// Reply models of the labour register for the reply fuzzer: one line per model (see ReplyFuzz.h).
#include "fuzz/ReplyFuzz.h"

#include "labour/AttendanceModels.h"
#include "labour/ExpenseReportModels.h"
#include "labour/LabourModels.h"
#include "labour/PaymentModels.h"
#include "labour/ReportModels.h"

// Gathers the reply types of five labour headers into one static table, which is built during
// static initialisation and pairs each type with a single JSON file. The payment replies
// users/getAllPaidPayments.json and users/getLabourPaymentHistory.json are also listed in the
// "reportFiles payments" table under other types, so a change to either file reaches two tables.
// The paths mix the spellings labour and labor, as in getAllLabors.json beside
// getAllLaboursData.json. They are strings the compiler cannot check, so a path has to be copied
// exactly and not tidied to match its type.
static const fuzz::Table labourModels(
    "labour",
    {
        fuzz::model<labour::GetAllLaboursDataResponseModel>({"users/getAllLaboursData.json"}),
        fuzz::model<labour::DeleteLabourResponseModel>({"users/deleteLabour.json"}),
        fuzz::model<labour::CreateLabourResponseModel>({"users/addLabour.json"}),
        fuzz::model<labour::EditLabourResponseModel>({"users/editLabour.json"}),
        fuzz::model<labour::GetAllLaboursResponseModel>({"users/getAllLabors.json"}),
        fuzz::model<labour::MarkAttendanceResponseModel>({"users/markAttendance.json"}),
        fuzz::model<labour::GetAllPaidPaymentsResponseModel>({"users/getAllPaidPayments.json"}),
        fuzz::model<labour::GetLabourPaymentHistoryResponseModel>({"users/getLabourPaymentHistory.json"}),
        fuzz::model<labour::LabourPaymentTypesResponseModel>({"users/getLabourPaymentTypes.json"}),
        fuzz::model<labour::SaveLabourPaymentResponseModel>({"users/saveLaborPayment.json"}),
        fuzz::model<labour::UpdateLabourPaymentResponseModel>({"users/updateLaborPayment.json"}),
        fuzz::model<labour::DeletePaymentResponseModel>({"users/deleteLaborPayment.json"}),
        fuzz::model<labour::GeneratePaymentReceiptPdfResponseModel>({"users/generatePaymentReceipt.json"}),
        fuzz::model<labour::GetLabourWiseReportResponseModel>({"users/getLabourWiseMeterProductionReport.json"}),
        fuzz::model<labour::GetWastageReportResponseModel>({"users/getWastageReport.json"}),
        fuzz::model<labour::GetAttendanceReportResponseModel>({"users/getAttendanceReport.json"}),
        fuzz::model<labour::GenerateLabourReportPdfResponseModel>({"users/generateLabourReportPDF.json"}),
    });
