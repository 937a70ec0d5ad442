// Reply models of the report files for the reply fuzzer: one line per model (see ReplyFuzz.h).
#include "fuzz/ReplyFuzz.h"

#include "reportFiles/BeamReports.h"
#include "reportFiles/EfficiencyReport.h"
#include "reportFiles/ReportFile.h"

namespace {
// These names are arrays because a string literal cannot be a template argument itself, while a
// constexpr array with static storage can. The template receives the array's address, so two
// arrays with equal text would still give two separate types.
inline constexpr char kYarnStockEntries[] = "YarnStockGetAllEntriesResponseModel";
inline constexpr char kYarnStockListing[] = "GetAllYarnStockResponseModel";
inline constexpr char kYarnStockQualityWise[] = "GetAllYarnStockQualityWiseResponseModel";
inline constexpr char kYarnStockLotWise[] = "GetAllYarnStockLotWiseResponseModel";
inline constexpr char kBookEntries[] = "GetAllBookingEntriesResponseModel";
inline constexpr char kBooksPartyWise[] = "GetAllBooksPartyWiseResponseModel";
inline constexpr char kBooksPaymentModeWise[] = "GetAllBooksPaymentModeWiseResponseModel";
inline constexpr char kBooksCategoryWise[] = "GetAllBooksCategoryWiseResponseModel";
// Shortens the rows below and adds no type of its own: Reply<kBookEntries> is exactly
// reportFiles::NamedReportReply<kBookEntries>.
template <const char *Name>
using Reply = reportFiles::NamedReportReply<Name>;
} // namespace

// The first eight rows run one template under eight names, and the last five use types of their
// own. The kYarnStockListing row takes two files, of which users/getAllYarnStocks.json also stands
// in the "yarnStock" table, so editing that file affects both areas.
static const fuzz::Table reportFileModels(
    "reportFiles",
    {
        fuzz::model<Reply<kYarnStockEntries>>({"users/getAllYarnStocksAllEntries.json"}),
        fuzz::model<Reply<kYarnStockListing>>({"users/getAllYarnStocksPDF.json", "users/getAllYarnStocks.json"}),
        fuzz::model<Reply<kYarnStockQualityWise>>({"users/getAllYarnStocksQualityWise.json"}),
        fuzz::model<Reply<kYarnStockLotWise>>({"users/getAllYarnStocksLotWise.json"}),
        fuzz::model<Reply<kBookEntries>>({"users/getAllBooksData.json"}),
        fuzz::model<Reply<kBooksPartyWise>>({"users/getAllBooksDataPartyWise.json"}),
        fuzz::model<Reply<kBooksPaymentModeWise>>({"users/getAllBooksDataPaymentModeWise.json"}),
        fuzz::model<Reply<kBooksCategoryWise>>({"users/getAllBooksDataCategoryWise.json"}),
        fuzz::model<reportFiles::GetSerialNumberWiseResponseModel>({"users/getAllBeamStockSerialNumberWise.json"}),
        fuzz::model<reportFiles::GetBeamStockQualityWiseResponseModel>({"users/getAllBeamStockQualityWise.json"}),
        fuzz::model<reportFiles::GetBeamStockWarpOtherWiseResponseModel>({"users/getAllBeamStockWarpOtherWise.json"}),
        fuzz::model<reportFiles::GetEfficiencyListingPdfResponseModel>({"users/getEfficiencyListingPDF.json"}),
        fuzz::model<reportFiles::GetBeamLoadDataForPDFResponseModel>({"users/getBeamLoadDataForPDF.json"}),
    });
