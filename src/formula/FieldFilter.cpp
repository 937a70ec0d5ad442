/*
 * Runs a rule over the whole text of a line edit by way of a Qt validator. install() ties the
 * filter to the field, textChanged keeps the last committed text, and validate() answers Invalid
 * to a refused edit, which makes the field drop it.
 */
#include "formula/FieldFilter.h"

#include <QLineEdit>
#include <QRegularExpression>

namespace formula {

FieldFilter *FieldFilter::install(QLineEdit *edit, Rule rule)
{
    auto *filter = new FieldFilter(edit, std::move(rule));
    edit->setValidator(filter);
    return filter;
}

FieldFilter::FieldFilter(QLineEdit *edit, Rule rule)
    : QValidator(edit)
    , m_edit(edit)
    , m_rule(std::move(rule))
    , m_committed(edit->text())
{
    connect(edit, &QLineEdit::textChanged, this, [this](const QString &text) { m_committed = text; });
}

QValidator::State FieldFilter::validate(QString &input, int &) const
{
    // setText() clears the undo history before the field asks: a text with nothing to undo
    // was put there by the program. A text equal to the committed one is no edit.
    if (!m_edit->isUndoAvailable() || input == m_committed)
        return Acceptable;
    return m_rule(input) ? Acceptable : Invalid;
}

bool FieldFilter::sevenDigitsTwoDecimals(const QString &text)
{
    // The lookahead refuses plain zeros only: "0" fails, while "0.5" and ".5" pass. An eighth
    // digit before the point fails too.
    static const QRegularExpression rule(QStringLiteral("^(?!0{1,10}$)(\\d{0,7}(\\.\\d{0,2})?)$"));
    return text.isEmpty() || (!text.contains(QStringLiteral("..")) && rule.match(text).hasMatch());
}

bool FieldFilter::threeDigitsTwoDecimals(const QString &text)
{
    // "05" and "0" are stopped by the lookahead, "1000" by the digit count; "0.5" and "100.25"
    // pass.
    static const QRegularExpression rule(QStringLiteral("^(?!0\\d|0+$)(\\d{0,3}(\\.\\d{0,2})?|\\.\\d{0,2})$"));
    return text.isEmpty() || text == QStringLiteral("0.") || rule.match(text).hasMatch();
}

bool FieldFilter::formulaName(const QString &text)
{
    static const QRegularExpression allowed(QStringLiteral("^[a-zA-Z0-9 _-]{0,50}$"));
    // Both refusing patterns need at least one character, so the empty name passes.
    static const QRegularExpression dashes(QStringLiteral("^[-_]+$"));
    static const QRegularExpression zeros(QStringLiteral("^0+$"));
    return allowed.match(text).hasMatch() && !dashes.match(text).hasMatch() && !zeros.match(text).hasMatch();
}

} // namespace formula
