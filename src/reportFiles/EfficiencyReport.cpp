/*
 * Turns an efficiency reply into either rows for a CSV file or a finished PDF, and registers both
 * with the request that fetches the reply. The day and night lists go through the same steps: the
 * CSV copies their texts as they are, while the PDF first builds a totals row for each shift. The
 * drawing class keeps one vertical position that moves down as each piece is drawn, so the header
 * block, title, day table and night table must be drawn in that order. Every size in the PDF
 * derives from the window size and one common scale, apart from a few fixed point distances.
 */
#include "reportFiles/EfficiencyReport.h"

#include "core/api/FormMap.h"
#include "core/text/DateText.h"
#include "core/text/NumberText.h"
#include "core/ui/pages/PdfDrawing.h"
#include "reportFiles/ReportLists.h"

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace reportFiles {

// ---- the CSV file ----

namespace {

QList<QStringList> efficiencySection(const char *banner, const QList<ReportRow> &rows)
{
    // The banner and the blank line are rows of a single cell; the headings must stay in the same
    // order as the keys in the loop below.
    QList<QStringList> out{{QString::fromLatin1(banner)},
                           {QString()},
                           {QStringLiteral("DATE"), QStringLiteral("ITEM NAME"), QStringLiteral("MACHINE"),
                            QStringLiteral("EFFICIENCY"), QStringLiteral("SHIFT"), QStringLiteral("USE TIME"),
                            QStringLiteral("POWER TIME")}};
    for (const ReportRow &r : rows) {
        QStringList cells;
        for (const char *k : {"date", "item_name", "machine", "efficiency", "shift", "use_time", "power_time"})
            cells << r.text(QLatin1String(k));
        out.append(cells);
    }
    return out;
}

} // namespace

QList<QStringList> efficiencyCsv(const QList<ReportRow> &day, const QList<ReportRow> &night)
{
    QList<QStringList> out;
    if (!day.isEmpty())
        out << efficiencySection("********** DAY SHIFT EFFICIENCY DATA **********", day);
    // These rows are added even when a shift is missing: two day rows and no night rows give 3 + 2
    // + 4 = 9 rows, and two empty lists give just these four.
    for (int i = 0; i < 4; ++i)
        out.append({QString()});
    if (!night.isEmpty())
        out << efficiencySection("********** NIGHT SHIFT EFFICIENCY DATA **********", night);
    return out;
}

// ---- totals ----

double reportNumber(const QString &text)
{
    // A comma is only ever a thousands separator here: "1,234.50" becomes 1234.5, and "1,50"
    // becomes 150.
    QString plain = text;
    plain.remove(u',');
    const double value = core::NumberText::parseOr(plain, 0.0);
    // An infinite or NaN value would spoil the whole sum it is added to, so it counts as 0.
    return std::isfinite(value) ? value : 0.0;
}

namespace {

QString sumText(const QList<ReportRow> &rows, const QString &key)
{
    double sum = 0;
    for (const ReportRow &r : rows)
        sum += reportNumber(r.text(key));
    // Finite numbers can still add up to infinity, so the sum is checked again. "1,200" and
    // "300.5" give "1500.50".
    return core::NumberText::toFixed(std::isfinite(sum) ? sum : 0.0, 2);
}

bool longer(const QString &text)
{
    // Counts characters, not drawn width: "1234.50" has 7 and is not longer, "12345.67" has 8 and
    // is.
    return text.size() > 7;
}

} // namespace

bool EfficiencyTotals::tall() const
{
    return longer(efficiency) || longer(actualEfficiency) || longer(rpm) || longer(meter);
}

EfficiencyTotals efficiencyTotals(const QList<ReportRow> &rows, const QString &efficiencyAverage,
                                  const QString &actualAverage)
{
    // Filled by position, so this order must follow the fields of EfficiencyTotals; all four are
    // strings, and the compiler would not notice a swap.
    return {efficiencyAverage, actualAverage, sumText(rows, QStringLiteral("rpm")),
            sumText(rows, QStringLiteral("meter"))};
}

bool efficiencyRowTall(const ReportRow &row)
{
    for (const char *k : {"item_name", "machine", "efficiency", "remarks"})
        if (longer(row.text(QLatin1String(k))))
            return true;
    return false;
}

// ---- the PDF ----

namespace {

const QColor kHeadFill(231, 235, 237);
const QColor kLine(215, 204, 200);
const QColor kDateLine(204, 204, 204);
const QColor kText(89, 89, 89);
// In points, which are also the painter's units because efficiencyPdf sets the writer to 72 dots
// per inch.
constexpr double kMargin = 25;
// Sizes the headings and keys arrays and sets the table's width; the column numbers in totalsRow()
// depend on the same order.
constexpr int kColumns = 10;

// Bit flags, so a cell can combine edges with | and AllEdges is the sum of the four.
enum Edge { Left = 1, Top = 2, Right = 4, Bottom = 8, AllEdges = 15 };

// One cell of a table row: the look of its text and which edges it draws in which colour.
struct CellStyle
{
    // Right and bottom suffice for an inner cell: its left edge is the right edge of the cell
    // before, its top edge the bottom of the row above.
    int edges = Right | Bottom;
    QColor line = kLine;
    int dateEdges = 0; // extra edges drawn in `dateLine` instead
    QColor fill = Qt::transparent;
    double padding = 0;
    bool bold = false;
};

// Draws the two tables onto A4 pages, moving on to a new page (with the head row again) where a
// row would run past the bottom margin.
class EfficiencySheet
{
public:
    EfficiencySheet(QPdfWriter &writer, QPainter &painter, QSizeF window)
        : m_writer(writer)
        , m_p(painter)
    {
        // At least 1 each, because the width is a divisor in the scale below.
        m_w = std::max(window.width(), 1.0);
        m_h = std::max(window.height(), 1.0);
        m_u = m_w / 100;
        const QRectF page = writer.pageLayout().fullRect(QPageLayout::Point);
        m_content = page.adjusted(kMargin, kMargin, -kMargin, -kMargin);
        // The table is 0.35 W wide; on a wider window it is narrowed to the page, and its
        // heights and text with it.
        m_scale = std::min(1.0, m_content.width() / (0.35 * m_w));
        m_cell = 0.035 * m_w * m_scale;
        m_left = m_content.left() + (m_content.width() - kColumns * m_cell) / 2;
        m_y = m_content.top();
    }

    // The header block; on a window wider than the page it shrinks with the tables.
    void headerBlock()
    {
        const double height = 100 * m_scale;
        m_p.save();
        // drawHeaderBlock draws its logo at a fixed size, so the painter itself has to be scaled.
        // Dividing the rectangle by the same scale keeps the block at its place and width on the
        // page.
        m_p.scale(m_scale, m_scale);
        drawHeaderBlock(
            m_p, QRectF(m_content.left() / m_scale, m_y / m_scale, m_content.width() / m_scale, height / m_scale), m_u);
        m_p.restore();
        m_y += height;
    }

    void title()
    {
        const QFont f = core::ui::pdfFont(1.1 * m_u * m_scale);
        // Measured against the writer, so the height is in the page's units and not the screen's.
        const double h = QFontMetricsF(f, &m_writer).height();
        m_p.setFont(f);
        m_p.setPen(Qt::black);
        m_p.drawText(QRectF(m_content.left(), m_y, m_content.width(), h), Qt::AlignCenter,
                     QStringLiteral("Efficiency"));
        m_y += h;
    }

    // Draws one shift: heading, head row, data rows, totals row. With no rows the heading, head
    // row and totals are still drawn. `day` only picks the cell style of the data rows.
    void table(const char *heading, double gapBefore, const QList<ReportRow> &rows, const EfficiencyTotals &totals,
               bool day)
    {
        const QFont headingFont = core::ui::pdfFont(0.9 * m_u * m_scale);
        const double headingHeight = QFontMetricsF(headingFont, &m_writer).height();
        // The heading stays with the head row and the first row below it.
        const double firstRow = rows.isEmpty() ? totalsHeight(totals) : rowHeight(rows.first());
        // The gap is only wanted below something else on the page; after a page break the heading
        // starts right at the top margin.
        if (!fits(gapBefore + headingHeight + 5 + headHeight() + firstRow))
            newPage();
        else
            m_y += gapBefore;
        m_p.setFont(headingFont);
        m_p.setPen(Qt::black);
        m_p.drawText(QRectF(m_content.left(), m_y, m_content.width(), headingHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromLatin1(heading));
        m_y += headingHeight + 5;
        headRow();
        for (const ReportRow &r : rows) {
            const double h = rowHeight(r);
            // The break comes before the row is drawn, so a row is never split. After it the row
            // is drawn without a second check, so even one taller than a page cannot cause endless
            // new pages.
            if (!fits(h)) {
                newPage();
                headRow();
            }
            dataRow(r, h, day);
        }
        const double h = totalsHeight(totals);
        // The totals break like a data row, and may therefore stand alone under a repeated head
        // row.
        if (!fits(h)) {
            newPage();
            headRow();
        }
        totalsRow(totals, h);
    }

private:
    // The 0.01 absorbs rounding. With a window 900 high and scale 1, a normal row is 45 high and
    // the limit is 842 - 25 = 817: at 772 it still fits, at 773 it goes to the next page.
    bool fits(double height) const { return m_y + height <= m_content.bottom() + 0.01; }

    void newPage()
    {
        m_writer.newPage();
        m_y = m_content.top();
    }

    double headHeight() const { return 0.035 * m_h * m_scale; }
    // For a window 900 high at scale 1 this is 45, or 72 for a tall row. table() passes the same
    // value to the fit check and to dataRow(), so the two cannot differ.
    double rowHeight(const ReportRow &r) const { return (efficiencyRowTall(r) ? 0.08 : 0.05) * m_h * m_scale; }
    double totalsHeight(const EfficiencyTotals &t) const { return (t.tall() ? 0.055 : 0.05) * m_h * m_scale; }
    double textSize() const { return 0.45 * m_u * m_scale; }

    // Draws at the current vertical position without moving it; the row methods advance it once,
    // after their last cell. The fill comes first so that it does not cover the edges.
    void cell(int column, double height, const QString &text, const CellStyle &s)
    {
        const QRectF r(m_left + column * m_cell, m_y, m_cell, height);
        if (s.fill.alpha() > 0)
            m_p.fillRect(r, s.fill);
        auto edges = [&](int which, const QColor &color) {
            if (!which)
                return;
            m_p.setPen(QPen(color, 1));
            if (which & Left)
                m_p.drawLine(r.topLeft(), r.bottomLeft());
            if (which & Top)
                m_p.drawLine(r.topLeft(), r.topRight());
            if (which & Right)
                m_p.drawLine(r.topRight(), r.bottomRight());
            if (which & Bottom)
                m_p.drawLine(r.bottomLeft(), r.bottomRight());
        };
        edges(s.edges, s.line);
        edges(s.dateEdges, kDateLine);
        if (text.isEmpty())
            return;
        m_p.setFont(core::ui::pdfFont(textSize(), s.bold));
        // Set after the edges, which leave the pen in their line colour.
        m_p.setPen(kText);
        QTextOption option(Qt::AlignCenter);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        // Text that wraps to more lines than the cell holds is cut at its border; the restore
        // keeps that clip from the next cell.
        m_p.save();
        m_p.setClipRect(r);
        m_p.drawText(r.adjusted(s.padding, 1, -s.padding, -1), text, option);
        m_p.restore();
    }

    void headRow()
    {
        static const char *const headings[kColumns] = {"Date",     "Item Name",  "Machine", "Efficiency", "Actual Eff.",
                                                       "Use Time", "Power Time", "RPM",     "Meter",      "Remarks"};
        CellStyle s;
        s.edges = AllEdges;
        s.fill = kHeadFill;
        const double h = headHeight();
        for (int c = 0; c < kColumns; ++c)
            cell(c, h, QString::fromLatin1(headings[c]), s);
        m_y += h;
    }

    void dataRow(const ReportRow &r, double h, bool day)
    {
        // Same order as the headings in headRow(); a column added or moved must change in both,
        // and in the case numbers of totalsRow().
        static const char *const keys[kColumns] = {
            "date",     "item_name",  "machine", "efficiency", "actualEfficiency",
            "use_time", "power_time", "rpm",     "meter",      "remarks"};
        QString texts[kColumns];
        for (int c = 0; c < kColumns; ++c)
            texts[c] = r.text(QLatin1String(keys[c]));
        // Only the PDF reformats the date; the CSV keeps it as received.
        texts[0] = core::DateText::formatDate(texts[0]);
        for (int c = 0; c < kColumns; ++c) {
            CellStyle s;
            // The day table draws its date column wholly in the date line colour, with no padding.
            // The night table keeps the common colour and only adds the left edge that closes the
            // table.
            if (day) {
                s.padding = c == 0 ? 0 : 0.002 * m_w * m_scale;
                if (c == 0) {
                    s.edges = 0;
                    s.dateEdges = Left | Right | Bottom;
                }
            } else {
                s.padding = 10 * m_scale;
                if (c == 0)
                    s.edges |= Left;
            }
            cell(c, h, texts[c], s);
        }
        m_y += h;
    }

    void totalsRow(const EfficiencyTotals &t, double h)
    {
        for (int c = 0; c < kColumns; ++c) {
            CellStyle s;
            // Only the first cell needs a left edge; the others share the right edge of the cell
            // before them.
            s.edges = c == 0 ? int(AllEdges) : Top | Right | Bottom;
            s.padding = 0.002 * m_w * m_scale;
            s.bold = true;
            QString text;
            switch (c) {
            // The cases are column indexes: 3 Efficiency, 4 Actual Eff., 7 RPM, 8 Meter. The other
            // cells stay empty but still get their edges.
            case 3:
                text = t.efficiency;
                break;
            case 4:
                text = t.actualEfficiency;
                break;
            case 7:
                text = t.rpm;
                break;
            case 8:
                text = t.meter;
                break;
            default:
                break;
            }
            cell(c, h, text, s);
        }
        m_y += h;
    }

    QPdfWriter &m_writer;
    QPainter &m_p;
    // The window's width and height, and one hundredth of the width, from which the font sizes are
    // taken.
    double m_w = 0, m_h = 0, m_u = 0;
    // m_y is the top of whatever is drawn next; newPage() sets it back to the top margin.
    double m_scale = 1, m_cell = 0, m_left = 0, m_y = 0;
    QRectF m_content;
};

} // namespace

QByteArray efficiencyPdf(const ReportReply &reply, QSizeF window)
{
    const QList<ReportRow> day = reply.list(QStringLiteral("arrFinalDataDay"));
    const QList<ReportRow> night = reply.list(QStringLiteral("arrFinalDataNight"));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(72);
        // Zero margins put the painter's origin at the page corner, which the sheet relies on when
        // it insets the full page by its own margin.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        writer.setTitle(QStringLiteral("Efficiency"));
        writer.setCreator(QStringLiteral("Vorna"));
        QPainter painter(&writer);
        EfficiencySheet sheet(writer, painter, window);
        sheet.headerBlock();
        sheet.title();
        sheet.table("Day Shift", 10, day,
                    efficiencyTotals(day, reply.text(QStringLiteral("totalEfficiencyAverageDay")),
                                     reply.text(QStringLiteral("totalActualEfficiencyAverageDay"))),
                    true);
        // The night totals are the reply's night averages, as for the day: a sum of
        // percentages means nothing.
        sheet.table("Night Shift", 15, night,
                    efficiencyTotals(night, reply.text(QStringLiteral("totalEfficiencyAverageNight")),
                                     reply.text(QStringLiteral("totalActualEfficiencyAverageNight"))),
                    false);
    }
    return bytes;
}

// ---- the table row ----

namespace {

core::FormMap efficiencyForm(const ReportDataRequest &r, const core::Session &s)
{
    using K = core::SessionKey;
    // The filter is the only value taken from the request; the rest are session values and fixed
    // texts. The option is the same string as in addEfficiencyReport() and must change with it.
    return core::FormBuilder(QStringLiteral("GetEfficiencyListingPdfRequestModel   "))
        .add(QStringLiteral("option"), QStringLiteral("getEfficiencyListingPDF"))
        .session(s, {K::DeviceType, K::DeviceId, K::UserId, K::SessionToken, K::CompanyId})
        .required(QStringLiteral("page"), QStringLiteral("0"))
        .session(s, {K::AppVersion})
        .add(QStringLiteral("searchText"), QString())
        .add(QStringLiteral("jsonFilters"), r.filterJson)
        .add(QStringLiteral("shift"), QString())
        .session(s, {K::UnitId})
        .build();
}

} // namespace

void addEfficiencyReport()
{
    ReportFile f;
    f.option = QStringLiteral("getEfficiencyListingPDF");
    f.form = efficiencyForm;
    f.send = &sendAs<kGetEfficiencyListingPdf>;
    f.csv = [](const ReportDataRequest &, const ReportReply &reply) {
        return CsvFile{QStringLiteral("Efficiency.csv"),
                       efficiencyCsv(reply.list(QStringLiteral("arrFinalDataDay")),
                                     reply.list(QStringLiteral("arrFinalDataNight")))};
    };
    // The window is passed on because the PDF's row heights, column widths and fonts are fractions
    // of its size; the CSV needs none of it.
    f.pdf = [](const ReportDataRequest &, const ReportReply &reply, QSizeF window) {
        return PdfFile{QStringLiteral("Efficiency.pdf"), QStringLiteral("Efficiency"), QStringLiteral("Efficiency"),
                       efficiencyPdf(reply, window)};
    };
    addReport(f);
}

} // namespace reportFiles
