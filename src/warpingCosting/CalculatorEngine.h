#pragma once

#include <QString>

// The four-function calculator's keys as a pure state machine: "0"-"9", ".", "+", "-", "×", "÷",
// "=", "%", "+/-", "C" and Backspace. "=" ends the calculation and its percent marks: a digit or
// "." then starts a new one, "+/-", "%" and Backspace work on the result as a new entry, an
// operator goes on from it and a further "=" repeats the operation. "." and "+/-" right after an
// operator start the next number ("0.", "-0"); a digit or "." on "Error" starts afresh.
namespace warpingCosting {

class CalculatorEngine
{
public:
    void press(const QString &key);
    void backspace();

    QString display() const { return m_display; }
    QString expression() const { return m_expression; }

    // The calculator's number text: ECMAScript's, and a whole result within 64 bits in all its
    // digits.
    static QString resultText(double value);

private:
    void clear();
    // Keeps the number shown and forgets the rest: the pending operation, operands and marks.
    void endCalculation();
    void digit(const QString &d);
    void point();
    void toggleSign();
    void percent();
    void setOperator(const QString &op);
    void calculateResult();
    void refreshExpression();
    QString expressionUpToOperator() const;

    QString m_display = QStringLiteral("0");
    QString m_expression;
    QString m_expressionHead; // the expression up to and including the pending operator
    double m_firstOperand = 0;
    double m_secondOperand = 0;
    QString m_pendingOperator;
    bool m_startNewEntry = false;
    bool m_firstIsPercent = false;
    bool m_secondIsPercent = false;
    bool m_showsResult = false; // the display holds the result of "="
};

} // namespace warpingCosting
