// The book report files.
#include "reportFiles/ReportFile.h"
#include "reportFiles/ReportLists.h"

namespace reportFiles {

void addBookReports()
{
}

} // namespace reportFiles
