/*
 * Runs the calculator as a state machine over text: the display string is the number being typed,
 * and it is read as a double when an operator, "%" or "=" needs its value. press() first settles
 * what a shown result means for the new key, then hands the key to one handler. An operator stores
 * the first operand and the head of the expression, the next entry replaces the display, and "="
 * combines the two. The expression is kept beside the display for showing and is never parsed.
 */
#include "warpingCosting/CalculatorEngine.h"

#include "core/text/NumberText.h"
#include "warpingCosting/CostingChain.h"

#include <cmath>

namespace warpingCosting {

namespace {

// This text is also the error state itself: the handlers recognise it by comparing the display
// with it, so no separate flag exists.
const QString kError = QStringLiteral("Error");
// Used with contains(), which looks for a substring and also finds an empty string. The callers
// therefore check for a length of 1 first.
const QString kOperators = QStringLiteral("+-×÷");

bool readDisplay(const QString &text, double *value)
{
    return CostingChain::read(text, value);
}

QString ecma(double v)
{
    return core::NumberText::toEcmaString(v);
}

// The whole part of `v`, truncated toward zero.
QString whole(double v)
{
    return ecma(std::trunc(v));
}

} // namespace

// The upper bound is exclusive because 2^63 itself does not fit into qint64, and converting it
// would be undefined. Within the range all digits are kept: 2^62 gives 4611686018427387904, where
// ECMAScript's shortest form ends in 8000. Fractions, infinities and NaN go to the ECMAScript
// text.
QString CalculatorEngine::resultText(double v)
{
    if (std::isfinite(v) && v == std::trunc(v) && v >= -9223372036854775808.0 && v < 9223372036854775808.0)
        return QString::number(qint64(v));
    return ecma(v);
}

void CalculatorEngine::press(const QString &key)
{
    // A result ends its calculation: a key that types or edits a number starts a new one (from
    // the result, for "+/-" and "%"), where an operator or "=" goes on with it.
    if (m_showsResult && key != QLatin1String("=") && !(key.size() == 1 && kOperators.contains(key))) {
        if (key == QLatin1String(".") || (key.size() == 1 && key.at(0).isDigit()))
            clear();
        else
            endCalculation();
    }
    // Has to come before the dispatch, because calculateResult() sets the flag again when it
    // succeeds.
    m_showsResult = false;
    if (key == QLatin1String("C"))
        clear();
    else if (key == QLatin1String("%"))
        percent();
    else if (key.size() == 1 && kOperators.contains(key))
        setOperator(key);
    else if (key == QLatin1String("="))
        calculateResult();
    else if (key == QLatin1String("."))
        point();
    else if (key == QLatin1String("+/-"))
        toggleSign();
    else if (key.size() == 1 && key.at(0).isDigit())
        digit(key);
}

void CalculatorEngine::clear()
{
    *this = CalculatorEngine();
}

void CalculatorEngine::endCalculation()
{
    if (m_display == kError)
        return; // only "C" (or a new number) leaves "Error"
    // The copy is needed because clear() resets the display along with everything else.
    const QString shown = m_display;
    clear();
    m_display = shown;
    m_expression = shown;
}

QString CalculatorEngine::expressionUpToOperator() const
{
    // Kept from the operator key, so that a negative second number ("5+-3") is not mistaken for
    // an operator.
    return m_pendingOperator.isEmpty() ? QString() : m_expressionHead;
}

void CalculatorEngine::refreshExpression()
{
    // After 5 and "+" the head is "5+", so an entry of -3 gives "5+-3". Without a pending operator
    // the expression is just the entry.
    m_expression = m_pendingOperator.isEmpty() ? m_display : expressionUpToOperator() + m_display;
}

void CalculatorEngine::digit(const QString &d)
{
    if (m_display == kError)
        clear();
    // Right after an operator the display still shows the first number, so the digit replaces it
    // instead of being appended. The checks below keep leading zeros out: "0" then 7 gives "7",
    // and "-0" then 7 gives "-7".
    if (m_startNewEntry) {
        m_display = d;
        m_startNewEntry = false;
        m_expression = expressionUpToOperator() + d;
        return;
    }
    if (m_display == QLatin1String("0"))
        m_display = d;
    else if (m_display == QLatin1String("-0"))
        m_display = u'-' + d;
    else
        m_display += d;
    refreshExpression();
}

void CalculatorEngine::point()
{
    if (m_display == kError)
        clear();
    if (m_startNewEntry) {
        m_display = QStringLiteral("0.");
        m_startNewEntry = false;
        m_expression = expressionUpToOperator() + m_display;
        return;
    }
    // A number holds one point at most, so a second one is ignored.
    if (m_display.contains(u'.'))
        return;
    m_display += u'.';
    refreshExpression();
}

void CalculatorEngine::toggleSign()
{
    // Right after an operator the sign starts the next number, as the point does: 5 + +/- 3 is
    // 5 + -3.
    if (m_startNewEntry) {
        m_display = QStringLiteral("-0");
        m_startNewEntry = false;
        m_expression = expressionUpToOperator() + m_display;
        return;
    }
    if (m_display == QLatin1String("0") || m_display == kError)
        return;
    // The sign is changed in the text and not through a double, so an unfinished entry such as
    // "2.50" keeps its digits.
    if (m_display.startsWith(u'-'))
        m_display.remove(0, 1);
    else
        m_display.prepend(u'-');
    refreshExpression();
}

// The display takes the divided value, and a flag remembers that it was a percentage. 50 "%" shows
// 0.5 with the expression "50%"; in 200 + 10 "%" the display is 0.1 and the expression "200+10%".
// Zero is left as it is and gets no mark.
void CalculatorEngine::percent()
{
    double x = 0;
    if (m_display == QLatin1String("0") || !readDisplay(m_display, &x))
        return;
    m_display = ecma(x / 100);
    if (m_pendingOperator.isEmpty()) {
        m_firstOperand = x / 100;
        m_firstIsPercent = true;
        m_expression = whole(x) + u'%';
    } else {
        m_secondIsPercent = true;
        m_expression = expressionUpToOperator() + whole(x) + u'%';
    }
}

void CalculatorEngine::setOperator(const QString &op)
{
    double a = 0;
    if (!readDisplay(m_display, &a))
        return;
    // The display is left standing until the next entry. Pressing another operator straight away
    // therefore reads the same number again and just replaces the sign: 5 "+" "×" leaves "5×".
    m_firstOperand = a;
    m_expression = (m_firstIsPercent ? whole(m_firstOperand * 100) + u'%' : m_display) + op;
    m_expressionHead = m_expression;
    m_pendingOperator = op;
    m_startNewEntry = true;
}

// Leaves m_expression alone, so the calculation stays readable above its result. With no operator
// pending the entry is merely rewritten as a result text.
void CalculatorEngine::calculateResult()
{
    double b = 0;
    if (!readDisplay(m_display, &b))
        return;
    m_secondOperand = b;
    const double a = m_firstOperand;
    const QString &op = m_pendingOperator;
    if (op == QStringLiteral("÷")) {
        m_display = b == 0 ? kError : ecma(a / b);
    } else if (op == QStringLiteral("×")) {
        m_display = ecma(a * b);
    } else if (op == QLatin1String("+") || op == QLatin1String("-")) {
        const double sign = op == QLatin1String("+") ? 1 : -1;
        double r;
        // 50% + 80 is taken as 50% of 80, which is 40. In the other case the percentage refers to
        // the first number: 200 - 10% is 200 - 200 × 0.1 = 180. Two percentages or two plain
        // numbers are simply added or subtracted. "×" and "÷" need no such choice, as the entry
        // has already been divided by 100.
        if (m_firstIsPercent && !m_secondIsPercent)
            r = a * b;
        else if (m_secondIsPercent && !m_firstIsPercent)
            r = a + sign * a * b;
        else
            r = a + sign * b;
        m_display = ecma(r);
    }
    double v = 0;
    if (m_display != kError && readDisplay(m_display, &v))
        m_display = resultText(v);
    // The entry and its percent marks end here; a further "=" repeats the operation on the result.
    m_showsResult = true;
    // After "5 + =" the flag would still be set from the operator. The percent marks must go too,
    // or an operator pressed next would write the result into the expression as a percentage.
    m_startNewEntry = false;
    m_firstIsPercent = false;
    m_secondIsPercent = false;
}

void CalculatorEngine::backspace()
{
    // Backspace does not pass through press(), so it has to end a shown result itself. A result of
    // 12 becomes the entry 1, with the former operation forgotten.
    if (m_showsResult)
        endCalculation();
    m_showsResult = false;
    if (m_display.isEmpty() || m_display == QLatin1String("0") || m_display == kError)
        return;
    m_display.chop(1);
    // The display is never left empty: removing the last character brings back "0", which the next
    // digit replaces.
    if (m_display.isEmpty())
        m_display = QStringLiteral("0");
    refreshExpression();
}

} // namespace warpingCosting
