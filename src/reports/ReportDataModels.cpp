/*
 * Passes report data requests to the one registered handler; with none set, a request is dropped
 * without a word.
 */
#include "reports/ReportDataModels.h"

#include <utility>

namespace reports {

namespace {
ReportDataHandler &handler()
{
    static ReportDataHandler h;
    return h;
}
} // namespace

void setReportDataHandler(ReportDataHandler h)
{
    handler() = std::move(h);
}

void requestReportData(QWidget *screen, const ReportDataRequest &request)
{
    if (handler())
        handler()(screen, request);
}

} // namespace reports
