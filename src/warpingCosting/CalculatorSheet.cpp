/*
 * Turns a formula calculator and its typed texts into a one-page PDF and shows it.
 * generateAndSavePDF() runs the whole path: it takes the window size and the present time, has
 * write() draw the page into memory, stores the bytes with writeDocument() and pushes a viewer on
 * the stored path. write() lays the page out from top to bottom, header, formula row, then result.
 * The state kept between calls is the "sheetOpen" property on the screen widget, which holds back
 * a second sheet until the viewer's callback clears it.
 */
#include "warpingCosting/CalculatorSheet.h"

#include "core/nav/Navigator.h"
#include "core/platform/DocumentFiles.h"
#include "core/ui/dialogs/ShowInformation.h"
#include "core/ui/pages/PdfDrawing.h"
#include "core/ui/pages/PdfViewerPage.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>

namespace warpingCosting::CalculatorSheet {

namespace {

const char *const kMonths[]{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// A value box: a thin rounded border around one line of text.
void box(QPainter &p, const QRectF &r, const QString &text, double points)
{
    // The painter keeps this pen, brush and font afterwards, so a caller sets its own font again
    // before it draws other text.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r, 3, 3);
    p.setFont(core::ui::pdfFont(points));
    p.drawText(r.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

} // namespace

// Needs a valid date: month() counts from 1, and the name is taken at month() - 1.
QString stampText(const QDateTime &when)
{
    const QDate d = when.date();
    const QTime t = when.time();
    // The remainder is 0 at midnight and at noon, which a 12-hour clock writes as 12. So 0 gives
    // "12 am", 12 gives "12 pm" and 14 gives "02 pm".
    const int hour = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
    return QStringLiteral("%1 %2 %3, %4:%5 %6")
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(QLatin1String(kMonths[d.month() - 1]))
        .arg(d.year())
        .arg(hour, 2, 10, QLatin1Char('0'))
        .arg(t.minute(), 2, 10, QLatin1Char('0'))
        .arg(t.hour() < 12 ? QLatin1String("am") : QLatin1String("pm"));
}

QByteArray write(const FormulaCalculator &c, const QStringList &texts, const QString &stamp, QSizeF window)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block matters: at its end the painter goes first, then the writer, and the PDF
        // is finished in the buffer. Returning the bytes from inside the block would hand back an
        // incomplete file.
        const std::unique_ptr<QPdfWriter> writer =
            core::ui::a4Writer(&buffer, QMarginsF(56.69, 56.69, 56.69, 56.69), c.title);
        QPainter p(writer.get());
        const double width = writer->pageLayout().paintRect(QPageLayout::Point).width();
        // A window 1000 wide gives a unit of 10; below 400 the floor of 4 holds, so the text stays
        // legible.
        const double unit = std::max(4.0, window.width() / 100); // one hundredth of the window width, as points
        const double boxHeight = window.height() * 0.045;
        // Ends has the longest row, three boxes and two signs. In a window 1000 wide that takes 3
        // x 100 + 2 x 20 = 340, where boxes of 15 % would take 490.
        const double inputWidth = window.width() * (c.kind == FormulaCalculator::Ends ? 0.10 : 0.15);
        const double resultWidth = window.width() *
            (c.kind == FormulaCalculator::Ends || c.kind == FormulaCalculator::PickProduction ? 0.17 : 0.15);

        // Header: the logo and the stamp at the left, the link at the right.
        const QImage logo(QStringLiteral(":/images/vorna_logo.png"));
        const QRectF logoBox(0, 0, 100, 100);
        if (!logo.isNull()) {
            // A logo of 400 x 200 comes out at 100 x 50. The stamp sits at a fixed 104 below the
            // top, so the layout is the same when the image does not load.
            const QSizeF fitted = QSizeF(logo.size()).scaled(logoBox.size(), Qt::KeepAspectRatio);
            p.drawImage(QRectF(QPointF(0, 0), fitted), logo);
        }
        p.setFont(core::ui::pdfFont(unit));
        p.setPen(Qt::black);
        const QString generatedOn = QStringLiteral("Generated on - ") + stamp;
        const double stampHeight = unit * 1.6;
        // As wide as it runs: the link is above it, level with the logo, so nothing is in its way.
        p.drawText(QRectF(0, 104, width, stampHeight), Qt::AlignLeft | Qt::AlignVCenter, generatedOn);
        const double headerHeight = 104 + stampHeight;

        core::ui::drawCreditLine(p, QRectF(0, 0, width, headerHeight), core::ui::pdfFont(unit));

        // The formula: value items and signs spread across the width.
        double y = headerHeight + 30;
        const double labelHeight = unit * 1.2 * 1.6;
        const int items = int(c.inputs.size() + c.sheetSigns.size());
        const double signWidth = unit * 2;
        double used = c.inputs.size() * inputWidth + c.sheetSigns.size() * signWidth;
        // What the boxes and signs leave free is shared between neighbours: with a width of 480,
        // 340 used and 5 items, the gap is 140 / 4 = 35. A single item has no neighbour, and the
        // test also avoids a division by zero. The floor of 0 keeps items from overlapping when
        // the row is wider than the page.
        const double gap = items > 1 ? std::max(0.0, (width - used) / (items - 1)) : 0;
        double x = 0;
        for (int i = 0; i < c.inputs.size(); ++i) {
            p.setFont(core::ui::pdfFont(unit * 1.2));
            p.setPen(Qt::black);
            p.drawText(QRectF(x, y, inputWidth + gap, labelHeight), Qt::AlignLeft | Qt::AlignVCenter,
                       c.inputs.at(i).sheetLabel);
            // value(i) gives an empty text when there are fewer texts than inputs, so the box is
            // drawn empty.
            box(p, QRectF(x, y + labelHeight, inputWidth, boxHeight), texts.value(i), unit);
            x += inputWidth + gap;
            if (i < c.sheetSigns.size()) {
                p.setFont(core::ui::pdfFont(unit * 1.5, true));
                p.drawText(QRectF(x, y + labelHeight, signWidth, boxHeight), Qt::AlignCenter, c.sheetSigns.at(i));
                x += signWidth + gap;
            }
        }
        y += labelHeight + boxHeight + 30;

        // The result.
        p.setFont(core::ui::pdfFont(unit * 1.2, true));
        // Measured with the bold font set just above; with another font the value box would not
        // start 10 after the label.
        const double labelWidth = QFontMetricsF(p.font()).horizontalAdvance(c.resultLabel);
        p.drawText(QRectF(0, y, labelWidth, boxHeight), Qt::AlignLeft | Qt::AlignVCenter, c.resultLabel);
        box(p, QRectF(labelWidth + 10, y, resultWidth, boxHeight), c.resultText(texts), unit);
    }
    return bytes;
}

bool generateAndSavePDF(QWidget *screen, const FormulaCalculator &c, const QStringList &texts)
{
    // One sheet at a time: a second tap while a viewer is open does nothing.
    if (screen->property("sheetOpen").toBool())
        return false;
    const QSize window = screen->window() ? screen->window()->size() : screen->size();
    const QByteArray pdf = write(c, texts, stampText(QDateTime::currentDateTime()), window);
    const core::platform::DocumentWrite written = core::platform::writeDocument(c.fileName, pdf);
    if (!written.ok) {
        core::ui::showInformationDialog(screen, QStringLiteral("The sheet could not be saved: ") + written.error);
        return false;
    }
    core::Navigator *nav = core::Navigator::of(screen);
    if (!nav)
        return false;
    // Set after the file is stored and the navigator found, so an early return leaves the screen
    // free to try again.
    screen->setProperty("sheetOpen", true);
    // The guarded pointer covers a screen that is destroyed before the viewer's callback runs.
    nav->push(new core::ui::PdfViewerPage(c.title, written.path), [s = QPointer<QWidget>(screen)](const QVariant &) {
        if (s)
            s->setProperty("sheetOpen", false);
    });
    return true;
}

} // namespace warpingCosting::CalculatorSheet
