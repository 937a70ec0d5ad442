#include "items/FieldFilters.h"

#include <QLineEdit>

namespace items::FieldFilters {

namespace {

bool digitsWithOnePoint(const QString &text)
{
    int points = 0;
    for (QChar c : text) {
        if (c == u'.')
            ++points;
        else if (c < u'0' || c > u'9')
            return false;
    }
    return points <= 1;
}

int afterPoint(const QString &text)
{
    const qsizetype at = text.indexOf(u'.');
    return at < 0 ? 0 : int(text.size() - at - 1);
}

class RuleValidator : public QValidator
{
public:
    RuleValidator(std::function<bool(QString &)> rule, QObject *parent)
        : QValidator(parent)
        , m_rule(std::move(rule))
    {
    }

    State validate(QString &input, int &pos) const override
    {
        const qsizetype before = input.size();
        if (!m_rule(input))
            return Invalid;
        pos += int(input.size() - before);
        return Acceptable;
    }

private:
    std::function<bool(QString &)> m_rule;
};

} // namespace

bool cut(QString &text)
{
    if (text.startsWith(u'.'))
        text.prepend(u'0');
    return text.size() <= 10 && digitsWithOnePoint(text) && afterPoint(text) <= 2;
}

void install(QLineEdit *edit, std::function<bool(QString &)> rule)
{
    edit->setValidator(new RuleValidator(std::move(rule), edit));
}

} // namespace items::FieldFilters
