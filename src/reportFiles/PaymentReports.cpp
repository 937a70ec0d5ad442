// The labour payment report files: the labours' pay of a month and the payments of a year, both
// "Payment Report.csv", for the labours chosen (all when none is). There is no local PDF: the
// service builds the payments PDFs.
#include "reportFiles/ReportFile.h"
#include "reportFiles/ReportLists.h"

#include "core/api/Logger.h"
#include "labour/PaymentModels.h"

#include <QPointer>

namespace reportFiles {

namespace {

inline constexpr char kPaidPayments[] = "GetAllPaidPaymentsResponseModel";
inline constexpr char kPaymentHistory[] = "GetLabourPaymentHistoryResponseModel";

const QString kFileName = QStringLiteral("Payment Report.csv");
// Every row at once: the reports are not paged.
const QString kWhole = QStringLiteral("2");

// The payments reports never show the report screen's loader; the month's failure is printed
// as the labour list's.
template <const char *Name>
void sendQuietly(QWidget *screen, const core::FormMap &form, RowsHandler onRows)
{
    core::Road<NamedReportReply<Name>> road;
    road.setLoading = [](bool) {};
    road.onSuccess = [onRows = std::move(onRows)](const NamedReportReply<Name> &m) { onRows(m); };
    if constexpr (Name == kPaidPayments) {
        QPointer<QWidget> s(screen);
        road.onError = [s](const core::FetchDataException &e) {
            core::Log::print(QStringLiteral("onGetAllLaboursDataError    ") + e.toString());
            core::road::showErrorScreen(s);
        };
    }
    core::send(screen, core::Constant::usersEndpoint(), form, road);
}

} // namespace

void addPaymentReports()
{
    addReport({QStringLiteral("getAllPaidPayments"),
               {},
               [](const ReportDataRequest &r, const core::Session &s) {
                   return labour::GetAllPaidPaymentsRequestModel{s, QStringLiteral("0"), r.month, kWhole, r.labours}
                       .getMapData();
               },
               &sendQuietly<kPaidPayments>,
               csvTable(kFileName,
                        {{QStringLiteral("Name"), key(QStringLiteral("full_name"))},
                         {QStringLiteral("ID"), key(QStringLiteral("labour_id"))},
                         {QStringLiteral("Attendance"), key(QStringLiteral("totalAttendance"))},
                         {QStringLiteral("Payments"), key(QStringLiteral("salary"))},
                         {QStringLiteral("Balance"), key(QStringLiteral("totalSalaryTillNow"))}}),
               {},
               {}});
    addReport(
        {QStringLiteral("getLabourPaymentHistory"),
         {},
         [](const ReportDataRequest &r, const core::Session &s) {
             return labour::GetLabourPaymentHistoryRequestModel{s, r.year, QString(), kWhole, r.labours}.getMapData();
         },
         &sendQuietly<kPaymentHistory>,
         csvTable(kFileName,
                  {{QStringLiteral("Name"), key(QStringLiteral("labour_name"))},
                   {QStringLiteral("Date"), key(QStringLiteral("payment_date"))},
                   {QStringLiteral("Payments"), key(QStringLiteral("salary"))}}),
         {},
         {}});
}

} // namespace reportFiles
