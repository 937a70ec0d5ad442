// A 10,000-row PDF report through the report frame (reportFiles::drawTable: header block, table
// head on every page, grid, wrapped cell texts), next to a bare QPdfWriter drawing the same texts
// in the same font, at the same places, with the same page breaks.
#include "BenchLine.h"

#include "core/ui/pages/PdfDrawing.h"
#include "reportFiles/ReportFile.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QPainter>
#include <QPdfWriter>

namespace {

constexpr int kRows = 10000;
const QSizeF kWindow(1024, 700);

// A yarn stock entries table: the date, the party, stock in, stock out and the balance.
reportFiles::PdfTable table()
{
    using reportFiles::PdfColumn;
    reportFiles::PdfTable t;
    t.fileName = QStringLiteral("Yarn Stock.pdf");
    t.title = QStringLiteral("Yarn Stock");
    t.margin = 0.003;
    t.headerInset = 20;
    t.columns = {
        PdfColumn{QStringLiteral("Date"), 0.05, reportFiles::date(QStringLiteral("datetime")), false},
        PdfColumn{QStringLiteral("Party Name"), 0.08, reportFiles::key(QStringLiteral("party_name")), true, 0.01},
        PdfColumn{QStringLiteral("Stock In"), 0.05, reportFiles::key(QStringLiteral("cashInAmount")), false, 0.01},
        PdfColumn{QStringLiteral("Stock Out"), 0.05, reportFiles::key(QStringLiteral("cashOutAmount")), false, 0.01},
        PdfColumn{QStringLiteral("Balance"), 0.05, reportFiles::key(QStringLiteral("balance")), false, 0.01}};
    return t;
}

QList<reportFiles::ReportRow> rows()
{
    QList<reportFiles::ReportRow> out;
    out.reserve(kRows);
    for (int i = 0; i < kRows; ++i)
        out.append(reportFiles::ReportRow::fromMap(
            {{"datetime", QStringLiteral("2026-03-%1 10:30:00").arg(1 + i % 28, 2, 10, QLatin1Char('0'))},
             {"party_name", QStringLiteral("Patel %1").arg(i % 400)},
             {"cashInAmount", QString::number(100 + i % 900)},
             {"cashOutAmount", QString::number(i % 70)},
             {"balance", QString::number(5000 + i)}}));
    return out;
}

// The same texts with nothing but QPdfWriter and QPainter::drawText: the cells' places and the
// page breaks of the frame (head row, a first page of half a window, then full pages).
QByteArray bareTexts(const reportFiles::PdfTable &t, const QList<reportFiles::ReportRow> &rows)
{
    const double W = kWindow.width(), H = kWindow.height(), U = W / 100;
    const double rowHeight = 0.03 * H, headHeight = 0.035 * H, pageHeight = 841.89;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    writer.setResolution(72);
    QPainter p(&writer);
    p.setFont(core::ui::pdfFont(t.bodyText * U));
    double y = 100 + headHeight;
    double limit = y + t.bodyBox * H;
    for (const reportFiles::ReportRow &row : rows) {
        if (y + rowHeight > limit + 0.001) {
            writer.newPage();
            y = headHeight;
            limit = pageHeight;
        }
        double x = 0;
        for (const reportFiles::PdfColumn &c : t.columns) {
            p.drawText(QRectF(x, y, c.width * W, rowHeight), Qt::AlignCenter, c.value(row));
            x += c.width * W;
        }
        y += rowHeight;
    }
    p.end();
    return bytes;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const reportFiles::PdfTable t = table();
    const QList<reportFiles::ReportRow> r = rows();
    bench::Line(QStringLiteral("PDF report, 10,000 rows"), QStringLiteral("ms"), QStringLiteral("ratio <= 1.5"))
        .run(
            5,
            [&] {
                QElapsedTimer timer;
                timer.start();
                const QByteArray pdf = reportFiles::drawTable(t, r, kWindow);
                const double ms = timer.nsecsElapsed() / 1e6;
                if (pdf.isEmpty())
                    qFatal("the frame drew no PDF");
                return ms;
            },
            [&] {
                QElapsedTimer timer;
                timer.start();
                const QByteArray pdf = bareTexts(t, r);
                const double ms = timer.nsecsElapsed() / 1e6;
                if (pdf.isEmpty())
                    qFatal("the bare writer drew no PDF");
                return ms;
            });
    return 0;
}
