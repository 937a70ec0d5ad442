// Reply models of the beam stock, efficiency and beam load report files for the reply fuzzer.
#include "fuzz/ReplyFuzz.h"

#include "reportFiles/BeamReports.h"
#include "reportFiles/EfficiencyReport.h"

static const fuzz::Table beamReportFileModels("reportFiles", {
    fuzz::model<reportFiles::GetSerialNumberWiseResponseModel>({"users/getAllBeamStockSerialNumberWise.json"}),
    fuzz::model<reportFiles::GetBeamStockQualityWiseResponseModel>({"users/getAllBeamStockQualityWise.json"}),
    fuzz::model<reportFiles::GetBeamStockWarpOtherWiseResponseModel>({"users/getAllBeamStockWarpOtherWise.json"}),
    fuzz::model<reportFiles::GetEfficiencyListingPdfResponseModel>({"users/getEfficiencyListingPDF.json"}),
    fuzz::model<reportFiles::GetBeamLoadDataForPDFResponseModel>({"users/getBeamLoadDataForPDF.json"}),
});
