// The beam stock report files.
#include "reportFiles/ReportFile.h"
#include "reportFiles/ReportLists.h"

namespace reportFiles {

void addBeamStockReports()
{
}

} // namespace reportFiles
