#include "account/FieldRules.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QValidator>
#include <functional>

namespace account::rules {

namespace {

// Refuses an edit whose text breaks the rule (the field keeps its previous text) and
// capitalises words where asked.
class Rule : public QValidator
{
public:
    Rule(QLineEdit *edit, std::function<bool(const QString &)> accepts, bool capitalise)
        : QValidator(edit)
        , m_accepts(std::move(accepts))
        , m_capitalise(capitalise)
    {
    }

    State validate(QString &input, int &) const override
    {
        if (m_capitalise)
            capitaliseWords(input);
        return m_accepts(input) ? Acceptable : Invalid;
    }

private:
    std::function<bool(const QString &)> m_accepts;
    bool m_capitalise;
};

bool matches(const QString &pattern, const QString &text)
{
    return QRegularExpression(pattern).match(text).hasMatch();
}

} // namespace

bool isMobileValid(const QString &text)
{
    return matches(QStringLiteral("^[0-9]{10,13}$"), text) && !matches(QStringLiteral("^0+$"), text);
}

bool isFullNameValid(const QString &text)
{
    return !text.isEmpty() && text.size() <= 50 && matches(QStringLiteral("^[a-zA-Z0-9 _-]+$"), text);
}

bool isLastNameValid(const QString &text)
{
    return !text.isEmpty() && text.size() <= 25 && matches(QStringLiteral("^[a-zA-Z ]*$"), text);
}

bool isOTPValid(const QString &text)
{
    return text.size() == 4 && matches(QStringLiteral("^[0-9]*$"), text);
}

void capitaliseWords(QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if ((i == 0 || text.at(i - 1) == u' ') && text.at(i).isLower())
            text[i] = text.at(i).toUpper();
    }
}

void mobile(QLineEdit *edit)
{
    edit->setValidator(new Rule(edit, [](const QString &t) { return matches(QStringLiteral("^$|^[1-9][0-9]{0,9}$"), t); }, false));
    edit->setInputMethodHints(Qt::ImhDigitsOnly);
}

void signUpName(QLineEdit *edit)
{
    edit->setValidator(new Rule(edit, [](const QString &t) { return matches(QStringLiteral("^[a-zA-Z ]*$"), t); }, true));
    edit->setMaxLength(25);
}

void capitalisedName(QLineEdit *edit)
{
    edit->setValidator(new Rule(edit, [](const QString &) { return true; }, true));
    edit->setMaxLength(25);
}

} // namespace account::rules
