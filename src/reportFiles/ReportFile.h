#pragma once

#include "core/api/Constant.h"
#include "core/api/FormMap.h"
#include "core/api/ResponseEnvelope.h"
#include "core/api/Road.h"
#include "reports/ReportDataModels.h"

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>

class QPainter;

// The report files the client writes itself from the service's rows: for each report data
// operation of the report screen one row of a table (ReportFile), registered with addReport(),
// saying how the request is formed, how its reply is read, and how the CSV file and the local PDF
// are written. One handler serves them all (installReportFiles): it sends the request on the
// common road, writes the CSV of every reply that a Generate asked for (then the export dialog),
// and, when "Generate PDF" was tapped on the screen while the request was in flight, also draws
// the local PDF and opens it in the viewer page.
//
// Adding a report: a function in the report's own file that calls addReport() once per
// operation, listed once in installReportFiles() (ReportFiles.cpp).
namespace reportFiles {

using reports::ReportDataRequest;

// One row of a reply: its values as trimmed texts (numbers as the JSON writes them); a key that
// is absent, null, a list or an object reads as the empty text.
class ReportRow
{
public:
    static ReportRow fromMap(const QJsonObject &o);
    QString text(const QString &key) const { return m_texts.value(key); }

private:
    QHash<QString, QString> m_texts;
};

// The reply of a report data operation: the envelope, the rows of "arrData", and for replies of
// another shape its other top-level texts and lists of objects.
struct ReportReply : core::ResponseEnvelope
{
    QList<ReportRow> rows;
    QHash<QString, QString> texts;
    QHash<QString, QList<ReportRow>> lists;

    QString text(const QString &key) const { return texts.value(key); }
    QList<ReportRow> list(const QString &key) const { return lists.value(key); }
    void fromMap(const QJsonObject &o);
};

// The reply model under the name the console prints for it.
//   inline constexpr char kYarnStockEntries[] = "YarnStockGetAllEntriesResponseModel";
//   using YarnStockGetAllEntriesResponseModel = NamedReportReply<kYarnStockEntries>;
template <const char *Name>
struct NamedReportReply : ReportReply
{
    static constexpr const char *modelName = Name;
};

// ---- the request ----

// The form of a report's request, from the request the screen made and the stored session.
using FormShape = std::function<core::FormMap(const ReportDataRequest &, const core::Session &)>;

// A key a report sends besides the common ones, with the request value it carries.
struct ExtraKey
{
    QString key;
    QString ReportDataRequest::*value;
    bool required = false;
};

// The common report form: option, deviceType, deviceId, userId, sessionToken, company_id, page
// (empty), appVersion, jsonFilters, the extra keys, unit_id; every session value is required.
// It is printed under `modelName` ("YarnStockGetAllEntriesRequestModel").
FormShape reportForm(const QString &modelName, const QList<ExtraKey> &extras = {});

// What the handler does with a reply of status 1.
using RowsHandler = std::function<void(const ReportReply &)>;
// Sends a report form and reads its reply as a reply model of its own name.
using Sender = void (*)(QWidget *screen, const core::FormMap &form, RowsHandler onRows);

// The common road for a reply model named `Name`: online check (no-internet dialog), loader,
// status 0 the message, 2 back to login, any other status nothing; a failure opens the error
// screen; a reply after the screen closed does nothing.
template <const char *Name>
void sendAs(QWidget *screen, const core::FormMap &form, RowsHandler onRows)
{
    core::Road<NamedReportReply<Name>> road;
    road.onSuccess = [onRows = std::move(onRows)](const NamedReportReply<Name> &m) { onRows(m); };
    core::send(screen, core::Constant::usersEndpoint(), form, road);
}

// ---- cells ----

using Cell = std::function<QString(const ReportRow &)>;
// The row's text of `key`.
Cell key(const QString &key);
// core::DateText::formatDate of the row's text of `key`.
Cell date(const QString &key);
// The row's `amountKey` when its `typeKey` is exactly one of `types`, else the empty text.
//   amountWhen("entry_type_name", {"Stock In", "Cash In"}, "amount")
Cell amountWhen(const QString &typeKey, const QStringList &types, const QString &amountKey);

// ---- the CSV file ----

struct CsvColumn
{
    QString header;
    Cell value;
};

struct CsvFile
{
    QString fileName; // "Yarn Stock.csv"
    QList<QStringList> rows;
};

using CsvWriting = std::function<CsvFile(const ReportDataRequest &, const ReportReply &)>;

// The header row, then one row per row of `rows`.
QList<QStringList> csvRows(const QList<CsvColumn> &columns, const QList<ReportRow> &rows);
// A file of the header row and one row per reply row.
CsvWriting csvTable(const QString &fileName, const QList<CsvColumn> &columns);
CsvWriting csvTable(std::function<QString(const ReportDataRequest &)> fileName, const QList<CsvColumn> &columns);

// ---- the local PDF ----

// One column of the frame's table. Lengths: fractions of the window width W.
struct PdfColumn
{
    QString heading;
    double width = 0.05; // the cell width, × W
    Cell value;
    bool centredLines = true;  // a wrapped text centres each line (else the lines start at one edge)
    double cellMargin = 0;     // the body cell's inner margin on the left and on the right, × W
    double headingMargin = 0;  // the heading's inner margin, × W
    double headingLine = 0;    // the width of the heading's edges in points; 0: the table's
    bool headingBoxed = false; // the heading draws all four edges (else top, bottom, left; the last also right)
    bool cellLeftEdge = false; // the body cell also draws its left edge (the first always does)
    QColor textColor = QColor(89, 89, 89);
};

// The frame's table: an A4 portrait page with the header block (the logo, "Generated by Vorna - "
// and the link "Download Now"), the table head and the body rows; rows that do not fit the body
// box continue on further pages under the head repeated, and a table wider than the page is
// scaled to fit. W, H and U = W / 100 are the window's measures, taken as points.
struct PdfTable
{
    QString fileName; // "Yarn Stock.pdf"
    QString title;    // the viewer page's title
    QString shareText = QStringLiteral("Share PDF");
    double margin = 0.01;   // left and right page margin, × W
    double lineWidth = 1;   // the grid lines, points
    double headerInset = 0; // the header block's inset on its left and right, points
    double headText = 0.9;  // × U
    double bodyText = 0.7;  // × U
    double bodyBox = 0.5;   // × H
    QList<PdfColumn> columns;
    // The height of a row, × H (0.03 unless a report says otherwise), for a window of W × H.
    std::function<double(const ReportRow &, QSizeF window)> rowHeight;
};

// A text longer than `limit` characters.
struct Longer
{
    QString key;
    int limit;
};
// The usual tall-row rule: `tall` when one of the texts is longer than its limit, else 0.03.
std::function<double(const ReportRow &, QSizeF)> tallWhen(double tall, const QList<Longer> &texts);

struct PdfFile
{
    QString fileName;
    QString title;
    QString shareText = QStringLiteral("Share PDF");
    QByteArray bytes;
};

using PdfWriting = std::function<PdfFile(const ReportDataRequest &, const ReportReply &, QSizeF window)>;

// The header block in `block`: the logo in a 100 × 100 box at its left edge and, at its right
// edge, "Generated by Vorna - " with the link "Download Now" (the product's address), both
// centred vertically, the text at `textSize` points.
void drawHeaderBlock(QPainter &p, const QRectF &block, double textSize);

// The frame's PDF of `rows`, drawn for a window of `window` (W × H).
QByteArray drawTable(const PdfTable &table, const QList<ReportRow> &rows, QSizeF window);
// The table's PDF of the reply's rows.
PdfWriting pdfTable(const PdfTable &table);

// ---- the table of reports ----

struct ReportFile
{
    QString option;         // the operation
    QList<int> reportTypes; // the request's report types this row serves; empty: any
    FormShape form;
    Sender send = nullptr;
    CsvWriting csv;
    // The local PDF: `pdf` when set, else the frame's `table` when it has columns; neither: none.
    PdfWriting pdf;
    PdfTable table;
};

// Adds a row; a later row of the same option and types comes after the earlier ones.
void addReport(const ReportFile &report);
// The row of the request: the first of its option whose types hold the request's report type,
// else the first of its option that names no types; none when no row has its option.
const ReportFile *findReport(const ReportDataRequest &request);

// Registers every report once and installs the one handler of the report screen's data requests.
void installReportFiles();

// The handler: sends the request of `screen` and writes what its reply asks for.
void handleReportData(QWidget *screen, const ReportDataRequest &request);

// The export dialog's text.
inline constexpr char kCsvExported[] = "CSV file exported. Tap to download and Save on your device.";

} // namespace reportFiles
