/*
 * Attaches typing rules to line edits, each function installing its formatters in one call so that
 * they act on every change the filter sees. The two name rules share one capitalising formatter
 * and one length limit.
 */
#include "account/FieldRules.h"

#include "core/text/InputFormatters.h"
#include "core/text/LineEditFilter.h"

#include <QLineEdit>

namespace account::rules {

namespace {

constexpr int kNameLength = 25;

// Each word's first letter in capitals.
void capitaliseWords(QString &text)
{
    // Only a space starts a new word, and the other letters keep their case: "anna-maria mcKay"
    // becomes "Anna-maria McKay". One character replaces one, so the text keeps its length.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if ((i == 0 || text.at(i - 1) == u' ') && text.at(i).isLower())
            text[i] = text.at(i).toUpper();
    }
}

} // namespace

core::InputFormatter capitalised()
{
    return core::InputFormatter([](const core::TextEditValue &, const core::TextEditValue &proposed) {
        core::TextEditValue value = proposed;
        capitaliseWords(value.text);
        return value;
    });
}

void mobile(QLineEdit *edit)
{
    core::LineEditFilter::install(edit,
                                  core::MobileNumberFormatter(core::MobileNumberFormatter::Variant::NoLeadingZero));
    edit->setInputMethodHints(Qt::ImhDigitsOnly);
}

void signUpName(QLineEdit *edit)
{
    core::LineEditFilter::install(edit, core::NameFormatter(), capitalised(),
                                  core::InputFormatter::lengthLimit(kNameLength));
}

void capitalisedName(QLineEdit *edit)
{
    core::LineEditFilter::install(edit, capitalised(), core::InputFormatter::lengthLimit(kNameLength));
}

} // namespace account::rules
