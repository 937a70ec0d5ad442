/*
 * Turns a report request into a CSV file and, when asked for, a local PDF. The registered rows sit
 * in one static list; handleReportData picks a row, lets its form function build the request and
 * its send function deliver a ReportReply, and write() then makes the files from that reply. The
 * form, cell, CSV and PDF helpers return closures holding copies of their arguments, so a row is
 * built once and run later for many requests. installReportFiles has to run before a request can
 * find its row.
 */
#include "reportFiles/ReportFile.h"

#include "core/api/JsonReaders.h"
#include "core/api/Logger.h"
#include "core/nav/Navigator.h"
#include "core/platform/DocumentFiles.h"
#include "core/text/CsvWriter.h"
#include "core/text/DateText.h"
#include "core/ui/dialogs/ShowInformation.h"
#include "core/ui/dialogs/CsvDownloadDialog.h"
#include "core/ui/pages/PdfViewerPage.h"
#include "reportFiles/ReportLists.h"

#include <QJsonArray>
#include <QPointer>

namespace reportFiles {

// ---- replies ----

ReportRow ReportRow::fromMap(const QJsonObject &o)
{
    ReportRow row;
    // Skipped values get no entry at all; text() then yields the empty text because QHash::value
    // returns a default for a missing key.
    for (auto it = o.begin(); it != o.end(); ++it)
        if (!it->isArray() && !it->isObject() && !it->isNull() && !it->isUndefined())
            row.m_texts.insert(it.key(), core::json::textOf(*it));
    return row;
}

void ReportReply::fromMap(const QJsonObject &o)
{
    // Has to come first: the loop below builds `rows` from the arrData member, not from `o`.
    readEnvelope(o);
    rows.clear();
    rows.reserve(arrData.size());
    for (const QJsonObject &row : arrData)
        rows.append(ReportRow::fromMap(row));
    for (auto it = o.begin(); it != o.end(); ++it) {
        if (it.key() == QLatin1String("arrData"))
            continue; // read into `rows` above
        if (it->isArray()) {
            const QJsonArray items = it->toArray();
            QList<ReportRow> list;
            list.reserve(items.size());
            // Items that are not objects are dropped, so a list can be shorter than its array, and
            // an array of plain values leaves an empty list under its key.
            for (const QJsonValue &item : items)
                if (item.isObject())
                    list.append(ReportRow::fromMap(item.toObject()));
            lists.insert(it.key(), list);
        } else if (!it->isObject() && !it->isNull()) {
            texts.insert(it.key(), core::json::textOf(*it));
        }
    }
}

// ---- the request ----

FormShape reportForm(const QString &modelName, const QList<ExtraKey> &extras)
{
    return [modelName, extras](const ReportDataRequest &r, const core::Session &s) {
        using K = core::SessionKey;
        core::FormBuilder form(modelName);
        form.add(QStringLiteral("option"), r.option)
            .session(s, {K::DeviceType, K::DeviceId, K::UserId, K::SessionToken, K::CompanyId})
            .add(QStringLiteral("page"), QString())
            .session(s, {K::AppVersion})
            .add(QStringLiteral("jsonFilters"), r.filterJson);
        // The extras go in between jsonFilters and unit_id. `r.*e.value` reads the chosen member
        // from the request at hand, so one closure serves differing requests.
        for (const ExtraKey &e : extras) {
            if (e.required)
                form.required(e.key, r.*e.value);
            else
                form.add(e.key, r.*e.value);
        }
        return form.session(s, {K::UnitId}).build();
    };
}

// ---- cells ----

Cell key(const QString &k)
{
    return [k](const ReportRow &row) { return row.text(k); };
}

Cell date(const QString &k)
{
    return [k](const ReportRow &row) { return core::DateText::formatDate(row.text(k)); };
}

Cell amountWhen(const QString &typeKey, const QStringList &types, const QString &amountKey)
{
    // The match is exact, case included: with types {"Stock In", "Cash In"}, a "Cash In" row of
    // amount 250 gives "250", while "cash in" gives the empty text.
    return [=](const ReportRow &row) { return types.contains(row.text(typeKey)) ? row.text(amountKey) : QString(); };
}

// ---- CSV ----

QList<QStringList> csvRows(const QList<CsvColumn> &columns, const QList<ReportRow> &rows)
{
    QList<QStringList> out;
    out.reserve(rows.size() + 1);
    QStringList header;
    for (const CsvColumn &c : columns)
        header << c.header;
    out << header;
    // Each row gets one cell per column, in header order; with no rows the file holds the header
    // alone. Every column needs its `value` set, as calling an empty std::function throws.
    for (const ReportRow &row : rows) {
        QStringList cells;
        cells.reserve(columns.size());
        for (const CsvColumn &c : columns)
            cells << c.value(row);
        out << cells;
    }
    return out;
}

CsvWriting csvTable(std::function<QString(const ReportDataRequest &)> fileName, const QList<CsvColumn> &columns)
{
    return [fileName = std::move(fileName), columns](const ReportDataRequest &r, const ReportReply &reply) {
        return CsvFile{fileName(r), csvRows(columns, reply.rows)};
    };
}

CsvWriting csvTable(const QString &fileName, const QList<CsvColumn> &columns)
{
    // The lambda does not convert to QString, so this picks the overload above and does not call
    // itself.
    return csvTable([fileName](const ReportDataRequest &) { return fileName; }, columns);
}

// ---- PDF ----

std::function<double(const ReportRow &, QSizeF)> tallWhen(double tall, const QList<Longer> &texts)
{
    // The comparison is strict: with a limit of 12, a text of 12 characters keeps 0.03 and one of
    // 13 gives `tall`. For a window 800 high, 0.1 means 80 points and 0.03 means 24.
    return [tall, texts](const ReportRow &row, QSizeF) {
        for (const Longer &t : texts)
            if (row.text(t.key).size() > t.limit)
                return tall;
        return 0.03;
    };
}

PdfWriting pdfTable(const PdfTable &table)
{
    return [table](const ReportDataRequest &, const ReportReply &reply, QSizeF window) {
        return PdfFile{table.fileName, table.title, table.shareText, drawTable(table, reply.rows, window)};
    };
}

// ---- the table of reports ----

namespace {

QList<ReportFile> &table()
{
    // Built on the first call, so the list exists whenever a row is added, whatever the order in
    // which static objects are set up.
    static QList<ReportFile> rows;
    return rows;
}

QSizeF windowOf(const QWidget *screen)
{
    const QWidget *w = screen ? screen->window() : nullptr;
    return w ? QSizeF(w->size()) : QSizeF(1280, 800);
}

int pdfTapsOf(const QWidget *screen)
{
    // An unset property reads as 0, so a screen that has counted no tap compares equal before and
    // after the request.
    return screen ? screen->property("pdfTaps").toInt() : 0;
}

bool hasPdf(const ReportFile &report)
{
    return report.pdf || !report.table.columns.isEmpty();
}

// The local PDF of the reply, shown in the viewer page.
void showPdf(QWidget *screen, const ReportFile &report, const ReportDataRequest &r, const ReportReply &reply)
{
    const PdfWriting writing = report.pdf ? report.pdf : pdfTable(report.table);
    const PdfFile pdf = writing(r, reply, windowOf(screen));
    const core::platform::DocumentWrite saved = core::platform::writeDocument(pdf.fileName, pdf.bytes);
    // A failure ends only the PDF part; write() still goes on to the export dialog for the CSV.
    if (!saved.ok) {
        core::ui::showInformationDialog(screen, QStringLiteral("The PDF file could not be saved: ") + saved.error);
        return;
    }
    if (core::Navigator *nav = core::Navigator::of(screen))
        nav->push(new core::ui::PdfViewerPage(pdf.title, saved.path, pdf.shareText));
}

// The CSV comes first, and failing to save it also stops the PDF. `report.csv` is called
// unchecked, so every registered row must set it.
void write(QWidget *screen, const ReportFile &report, const ReportDataRequest &r, const ReportReply &reply, bool pdf)
{
    // Data is asked for by an EXCEL tap only: a PDF tap asks the service for its PDF.
    const CsvFile csv = report.csv(r, reply);
    const core::platform::DocumentWrite written = core::CsvWriter::save(csv.fileName, csv.rows);
    if (!written.ok) {
        core::ui::showInformationDialog(screen, QStringLiteral("The CSV file could not be saved: ") + written.error);
        return;
    }
    core::Log::print(QStringLiteral("CSV file exported successfully to ") + written.path);
    if (pdf && hasPdf(report))
        showPdf(screen, report, r, reply);
    core::ui::showExportDialog(screen, written.path, QString::fromLatin1(kCsvExported));
}

} // namespace

void addReport(const ReportFile &report)
{
    // Appending may move the list's storage, so a pointer obtained from findReport must not be
    // kept across this call.
    table().append(report);
}

const ReportFile *findReport(const ReportDataRequest &request)
{
    const ReportFile *any = nullptr;
    for (const ReportFile &row : table()) {
        if (row.option != request.option)
            continue;
        // A row naming the type wins even over an earlier row without types. With rows {} and {2}
        // of one option, type 2 gets the second and type 5 the first.
        if (row.reportTypes.contains(request.reportType))
            return &row;
        if (row.reportTypes.isEmpty() && !any)
            any = &row;
    }
    return any;
}

void handleReportData(QWidget *screen, const ReportDataRequest &request)
{
    const ReportFile *report = findReport(request);
    if (!report || !report->send) {
        core::Log::print(QStringLiteral("No report file for ") + request.option);
        return;
    }
    const core::FormMap form = report->form(request, core::Session::fromPreferences());
    // A Generate PDF tapped while this request is in flight also asks for the local PDF.
    const int tapsAtSend = pdfTapsOf(screen);
    QPointer<QWidget> s(screen);
    // The reply arrives later, so the closure keeps its own copy of the row instead of a pointer
    // into the list.
    const ReportFile row = *report;
    report->send(screen, form, [s, row, request, tapsAtSend](const ReportReply &reply) {
        // QPointer turns null once the screen is destroyed; a request without `writes` ends here
        // with no file.
        if (!s || !request.writes)
            return;
        // Any change in the count since sending means a PDF tap: 2 at sending and 3 now gives
        // true.
        write(s, row, request, reply, pdfTapsOf(s) != tapsAtSend);
    });
}

void installReportFiles()
{
    // The flag keeps a repeated call from adding the rows twice; the handler is set again each
    // time, which changes nothing.
    static bool installed = false;
    if (!installed) {
        installed = true;
        addYarnStockReports();
        addBookReports();
        addPaymentReports();
        addBeamStockReports();
        addEfficiencyReport();
        addBeamLoadReport();
    }
    reports::setReportDataHandler(&handleReportData);
}

} // namespace reportFiles
