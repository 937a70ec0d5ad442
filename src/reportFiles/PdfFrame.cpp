#include "reportFiles/ReportFile.h"

#include "core/ui/pages/PdfDrawing.h"

#include <QBuffer>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <algorithm>

namespace reportFiles {

namespace {

constexpr double kPageWidth = 595.28; // A4 portrait, points
constexpr double kPageHeight = 841.89;
constexpr double kLogo = 100;
const QColor kHeadFill(231, 235, 237);
const QColor kEdge(204, 204, 204);
const QColor kHeadText(89, 89, 89);

void line(QPainter &p, double width, const QPointF &a, const QPointF &b)
{
    p.setPen(QPen(kEdge, width, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(a, b);
}

// One layout for the cells of one font, set to each cell's text in turn: a layout made for every
// cell resolves its font for the page again and looks up its glyphs afresh.
class CellLayout
{
public:
    CellLayout(const QFont &font, const QPaintDevice *device)
        : m_layout(QString(), font, device)
    {
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        m_layout.setTextOption(option);
        // Keeps the shaped glyphs from the layout to the drawing, which would shape the text again.
        m_layout.setCacheEnabled(true);
    }

    // `text` wrapped inside `box` (at word boundaries, inside a word only when it is wider than the
    // box), centred in it; with `centredLines` false the lines of a wrapped text start at one edge of
    // their centred block. A text that does not fit the box is cut at `clip` when one is given; one
    // that fits is drawn as it is, with no clip for the PDF to carry.
    void draw(QPainter &p, const QRectF &box, const QString &text, bool centredLines, const QRectF &clip = QRectF())
    {
        if (text.isEmpty() || box.width() <= 0)
            return;
        if (text.contains(u'\n')) {
            QString laid = text;
            laid.replace(u'\n', QChar::LineSeparator);
            m_layout.setText(laid);
        } else {
            m_layout.setText(text);
        }
        m_layout.beginLayout();
        double height = 0;
        double widest = 0;
        while (true) {
            QTextLine l = m_layout.createLine();
            if (!l.isValid())
                break;
            l.setLineWidth(box.width());
            l.setPosition(QPointF(0, height));
            height += l.height();
            widest = std::max(widest, l.naturalTextWidth());
        }
        m_layout.endLayout();
        const bool cut = !clip.isNull() && (height > box.height() || widest > box.width());
        if (cut) {
            p.save();
            p.setClipRect(clip);
        }
        const double top = box.top() + (box.height() - height) / 2;
        for (int i = 0; i < m_layout.lineCount(); ++i) {
            const QTextLine l = m_layout.lineAt(i);
            const double width = centredLines ? l.naturalTextWidth() : widest;
            l.draw(&p, QPointF(box.left() + (box.width() - width) / 2, top));
        }
        if (cut)
            p.restore();
    }

private:
    QTextLayout m_layout;
};

} // namespace

void drawHeaderBlock(QPainter &p, const QRectF &block, double textSize)
{
    const QImage logo(QStringLiteral(":/images/vorna_logo.png"));
    const QRectF logoBox(block.left(), block.center().y() - kLogo / 2, kLogo, kLogo);
    if (!logo.isNull()) {
        const QSizeF fitted = QSizeF(logo.size()).scaled(logoBox.size(), Qt::KeepAspectRatio);
        p.drawImage(QRectF(logoBox.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted), logo);
    }
    core::ui::drawCreditLine(p, block, core::ui::pdfFont(textSize));
}

QByteArray drawTable(const PdfTable &t, const QList<ReportRow> &rows, QSizeF window)
{
    const double W = std::max(1.0, window.width());
    const double H = std::max(1.0, window.height());
    const double U = W / 100;
    const double margin = t.margin * W;
    const double headHeight = 0.035 * H;
    const double bodyBox = t.bodyBox * H;
    auto rowHeight = [&](const ReportRow &row) { return (t.rowHeight ? t.rowHeight(row, QSizeF(W, H)) : 0.03) * H; };
    double tableWidth = 0;
    for (const PdfColumn &c : t.columns)
        tableWidth += c.width * W;
    QList<double> heights;
    heights.reserve(rows.size());
    double tallest = 0;
    for (const ReportRow &row : rows) {
        heights.append(rowHeight(row));
        tallest = std::max(tallest, heights.constLast());
    }

    // A table wider than the page, or a first page taller than it, is drawn smaller to fit.
    double scale = 1;
    if (tableWidth + 2 * margin > kPageWidth)
        scale = kPageWidth / (tableWidth + 2 * margin);
    scale = std::min(scale, kPageHeight / std::max(kLogo + headHeight + std::max(bodyBox, tallest), 1.0));
    const double pageWidth = kPageWidth / scale;
    const double pageHeight = kPageHeight / scale;
    const double left = (pageWidth - tableWidth) / 2;

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const std::unique_ptr<QPdfWriter> writer = core::ui::a4Writer(&buffer, QMarginsF(), t.title);
    QPainter p(writer.get());
    p.scale(scale, scale);

    const QFont headFont = core::ui::pdfFont(t.headText * U);
    const QFont bodyFont = core::ui::pdfFont(t.bodyText * U);
    CellLayout headTexts(headFont, writer.get());
    CellLayout bodyTexts(bodyFont, writer.get());
    auto drawHead = [&](double y) {
        p.setFont(headFont);
        double x = left;
        for (qsizetype i = 0; i < t.columns.size(); ++i) {
            const PdfColumn &c = t.columns.at(i);
            const QRectF cell(x, y, c.width * W, headHeight);
            p.fillRect(cell, kHeadFill);
            const double width = c.headingLine > 0 ? c.headingLine : t.lineWidth;
            line(p, width, cell.topLeft(), cell.topRight());
            line(p, width, cell.bottomLeft(), cell.bottomRight());
            line(p, width, cell.topLeft(), cell.bottomLeft());
            if (c.headingBoxed || i == t.columns.size() - 1)
                line(p, width, cell.topRight(), cell.bottomRight());
            p.setPen(kHeadText);
            const double inset = c.headingMargin * W;
            headTexts.draw(p, cell.adjusted(inset, 0, -inset, 0), c.heading, true);
            x += c.width * W;
        }
        // Every row is drawn under a head, in the body font.
        p.setFont(bodyFont);
    };
    // The left edge of each column, then the table's right edge.
    QList<double> edges;
    edges.reserve(t.columns.size() + 1);
    double x = left;
    for (const PdfColumn &c : t.columns) {
        edges.append(x);
        x += c.width * W;
    }
    edges.append(x);
    const QPen gridPen(kEdge, t.lineWidth, Qt::SolidLine, Qt::SquareCap);
    // The grid of the body rows [first, last) from `top` down, drawn before their texts. Every cell
    // has its bottom and right edges, and the first cell its left edge: together, a line across the
    // table under each row and a line down the rows at each column edge, drawn as such in one
    // stroke (a line of each cell's own was a stroke of its own, half of the page's content).
    QList<QLineF> grid;
    auto drawGrid = [&](qsizetype first, qsizetype last, double top) {
        if (first == last || t.columns.isEmpty())
            return;
        grid.clear();
        double bottom = top;
        for (qsizetype r = first; r < last; ++r) {
            bottom += heights.at(r);
            grid.append(QLineF(edges.constFirst(), bottom, edges.constLast(), bottom));
        }
        for (const double edge : edges)
            grid.append(QLineF(edge, top, edge, bottom));
        p.setPen(gridPen);
        p.drawLines(grid.constData(), int(grid.size()));
        // A cell's left edge of its own is a second stroke over the right edge of the cell before.
        grid.clear();
        for (qsizetype i = 1; i < t.columns.size(); ++i)
            if (t.columns.at(i).cellLeftEdge)
                grid.append(QLineF(edges.at(i), top, edges.at(i), bottom));
        if (!grid.isEmpty())
            p.drawLines(grid.constData(), int(grid.size()));
    };
    auto drawTexts = [&](const ReportRow &row, double y, double height) {
        for (qsizetype i = 0; i < t.columns.size(); ++i) {
            const PdfColumn &c = t.columns.at(i);
            const QRectF cell(edges.at(i), y, c.width * W, height);
            p.setPen(c.textColor);
            const double inset = c.cellMargin * W;
            bodyTexts.draw(p, cell.adjusted(inset, 0, -inset, 0), c.value ? c.value(row) : QString(), c.centredLines,
                           cell);
        }
    };

    drawHeaderBlock(p, QRectF(margin + t.headerInset, 0, pageWidth - 2 * (margin + t.headerInset), kLogo), U);
    double y = kLogo;
    drawHead(y);
    y += headHeight;
    // The first page holds the body box; the rows past it go on further pages under the head.
    double limit = y + bodyBox;
    qsizetype r = 0;
    while (r < rows.size()) {
        if (r > 0) {
            writer->newPage();
            y = 0;
            drawHead(y);
            y += headHeight;
            limit = pageHeight;
        }
        // The page's rows: as many as fit above the limit, one at least.
        qsizetype end = r + 1;
        double bottom = y + heights.at(r);
        while (end < rows.size() && bottom + heights.at(end) <= limit + 0.001)
            bottom += heights.at(end++);
        drawGrid(r, end, y);
        for (; r < end; ++r) {
            drawTexts(rows.at(r), y, heights.at(r));
            y += heights.at(r);
        }
    }
    p.end();
    return bytes;
}

} // namespace reportFiles
