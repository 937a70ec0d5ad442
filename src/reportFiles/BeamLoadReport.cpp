// The beam load report files.
#include "reportFiles/ReportFile.h"
#include "reportFiles/ReportLists.h"

namespace reportFiles {

void addBeamLoadReport()
{
}

} // namespace reportFiles
