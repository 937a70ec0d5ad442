#pragma once

#include "warpingCosting/FormulaCalculators.h"

#include <QList>
#include <QWidget>

class QLabel;
class QLineEdit;

namespace warpingCosting {

// One formula calculator (EndsCalculationActivity, GSMCalculationFormulaActivity,
// PickProductionFormulaActivity, WarpingFormulaActivity by its table row): the formula as a row
// of boxes joined by signs, the result worked out again at each change, and the PDF icon that
// makes the sheet.
class CalculatorActivity : public QWidget
{
    Q_OBJECT
public:
    explicit CalculatorActivity(FormulaCalculator::Kind kind, QWidget *parent = nullptr);

    const FormulaCalculator &calculator() const { return m_calculator; }
    QLineEdit *input(int index) const { return m_inputs.value(index); }
    QStringList texts() const;
    QString resultText() const;
    // The PDF icon.
    void generateAndSavePDF();

private:
    void refresh();

    const FormulaCalculator &m_calculator;
    QList<QLineEdit *> m_inputs;
    QLabel *m_result = nullptr;
};

// "Formulas": the four calculators.
class GSMCalculationActivity : public QWidget
{
    Q_OBJECT
public:
    explicit GSMCalculationActivity(QWidget *parent = nullptr);
    void open(FormulaCalculator::Kind kind);
};

} // namespace warpingCosting
