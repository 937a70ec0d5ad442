#pragma once

#include "warpingCosting/FormulaCalculators.h"

#include <QByteArray>
#include <QDateTime>
#include <QSizeF>
#include <QWidget>

// The one-page PDF sheet of a calculator: the logo and the time it was made, the link to the
// product, the formula with the typed values and the result.
namespace warpingCosting::CalculatorSheet {

// "05 Mar 2024, 02:07 pm".
QString stampText(const QDateTime &when);

// The sheet as PDF bytes. Text and box sizes follow `window` (the calculator's window size).
QByteArray write(const FormulaCalculator &calculator, const QStringList &texts, const QString &stamp, QSizeF window);

// Writes the sheet of `screen`'s calculator into the documents folder and opens the viewer over
// it (core::ui::PdfViewerPage). One sheet at a time per screen; a failure says so in the information dialog. False when
// no sheet was written.
bool generateAndSavePDF(QWidget *screen, const FormulaCalculator &calculator, const QStringList &texts);

} // namespace warpingCosting::CalculatorSheet
