#pragma once

#include "labour/ExpenseReportModels.h"

#include <QWidget>

namespace labour {

// "Pdf and Excel Report": the labour expense report the user was looking at, as a file.
// "Generate Excel" writes "Labour Expense Report.csv" into the documents folder from the rows
// given (one month's labours and the first labour's days as the day columns) and offers to open
// it; a file that cannot be written is reported and no export dialog shows. "Generate Pdf" asks
// the service for the report's PDF (all labours, or the filtered one) and opens its http(s)
// address in the web browser; one request at a time, and a try that brings no address arms the
// button again. Object names: "generateExcel", "generatePdf".
class PdfAndExcelReportActivity : public QWidget
{
    Q_OBJECT
public:
    PdfAndExcelReportActivity(QList<GetAttendanceMainArrData> reportMonths,
                              QList<GetAttendanceLabourData> reportLabours,
                              QList<GetAttendanceLaboursAttendanceData> reportDays, QString filterLabourId,
                              QWidget *parent = nullptr);

    static QString fileName() { return QStringLiteral("Labour Expense Report.csv"); }

    void exportDataToCsv();
    void generatePdf();
    bool isPdfRequested() const { return m_pdfRequested; }

private:
    void callGetGenerateLabourReportPdfApi();
    void newApiPdfGenerate(const QString &pdfUrl);

    QList<GetAttendanceMainArrData> m_months;
    QList<GetAttendanceLabourData> m_labours;
    QList<GetAttendanceLaboursAttendanceData> m_days;
    QString m_filterLabourId;
    bool m_pdfRequested = false;
};

} // namespace labour
