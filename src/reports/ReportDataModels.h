#pragma once

#include <QString>
#include <functional>

class QWidget;

// The request model of the report data a "Generate EXCEL" asks for, handed to the writers of the
// report files. The report screen fills the request; the writers register the handler that sends
// it and writes the rows as a CSV file, and as a local PDF file as well when a "Generate PDF" was
// tapped while it was in flight. The screen that asks is handed on with it; its property "pdfTaps"
// counts its "Generate PDF" taps.
namespace reports {

struct ReportDataRequest
{
    QString kind;
    QString option;     // "getAllBooksData", "getAllYarnStocksPDF", ...
    int reportType = 0; // the report type chosen for the kind when the tap came (books, stock, beam)
    QString filterJson;
    QString title; // the book's name (books)
    QString bookMasterId;
    QString beamLoadType; // sent as "bhiranStatus"
    QString startDate;    // the beam stock data: "yyyy-MM-dd"
    QString endDate;
    QString month;      // payments: "yyyy-MM"
    QString year;       // payments history
    QString labours;    // payments: the chosen labours' JSON
    bool writes = true; // false for the fetch the beam report makes when it opens
};

using ReportDataHandler = std::function<void(QWidget *screen, const ReportDataRequest &request)>;

// Replaces the handler (an empty one: the requests go nowhere).
void setReportDataHandler(ReportDataHandler handler);
void requestReportData(QWidget *screen, const ReportDataRequest &request);

} // namespace reports
