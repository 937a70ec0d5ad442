// The yarn stock report files.
#include "reportFiles/ReportFile.h"
#include "reportFiles/ReportLists.h"

namespace reportFiles {

void addYarnStockReports()
{
}

} // namespace reportFiles
