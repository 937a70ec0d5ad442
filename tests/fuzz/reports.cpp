// Reply models of the report screen for the reply fuzzer: one line per model (see ReplyFuzz.h).
#include "fuzz/ReplyFuzz.h"

#include "reports/ReportModels.h"

static const fuzz::Table reportModels(
    "reports",
    {
        fuzz::model<reports::GenerateReportPdfResponseModel>(
            {"users/generateGreyStockPDF.json", "users/generateLabourPaymentsHistoryPDF.json",
             "users/generatePaymentsHistoryPDF.json", "users/generatePaymentsPDF.json",
             "users/generateBeamStockPDF.json", "users/generateYarnStockPDF.json", "users/getAllBooksDataPDF.json",
             "users/generateEfficiencyPDF.json", "users/generateBeamLoadPDF.json"}),
        fuzz::model<reports::GetItemsForBeamLoadResponseModel>({"users/getItemsForBeamLoad.json"}),
        fuzz::model<reports::GetMachineForBeamLoadResponseModel>({"users/getMachinesForBeamLoad.json"}),
    });
