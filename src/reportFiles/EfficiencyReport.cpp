// The efficiency report files.
#include "reportFiles/ReportFile.h"
#include "reportFiles/ReportLists.h"

namespace reportFiles {

void addEfficiencyReport()
{
}

} // namespace reportFiles
