/*
 * Decides whether an edit of the cut may stand. The whole resulting text is judged, not the typed
 * character, so pasted text meets the same rule.
 */
#include "items/FieldFilters.h"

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

core::TextEditValue cutRule(const core::TextEditValue &oldValue, const core::TextEditValue &newValue)
{
    QString text = newValue.text;
    // The zero goes in before the checks: ".5" is judged as "0.5" and uses 3 of the 10 characters.
    if (text.startsWith(u'.'))
        text.prepend(u'0');
    if (text.size() > 10 || !digitsWithOnePoint(text) || afterPoint(text) > 2)
        return oldValue;
    return core::TextEditValue::atEnd(text);
}

} // namespace

core::InputFormatter cut()
{
    return core::InputFormatter(&cutRule);
}

} // namespace items::FieldFilters
