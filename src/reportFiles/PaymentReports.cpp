// The labour payment report files.
#include "reportFiles/ReportFile.h"
#include "reportFiles/ReportLists.h"

namespace reportFiles {

void addPaymentReports()
{
}

} // namespace reportFiles
