#include "core/text/InputFormatter.h"

#include "core/text/EcmaRegExp.h"

#include <QHash>

#include <algorithm>
#include <memory>
#include <optional>

namespace core {

namespace {

// Keeps (allow) or drops (deny) the matched ranges of the text and maps the selection onto
// what remains: an offset moves back by the code units removed before it.
TextEditValue filterMatches(const EcmaRegExp &regex, bool keepMatches, const TextEditValue &value)
{
    const QString &text = value.text;
    QList<std::pair<qsizetype, qsizetype>> keep;
    const auto matches = regex.matchRanges(text);
    if (keepMatches) {
        keep = matches;
    } else {
        qsizetype from = 0;
        for (const auto &[start, length] : matches) {
            if (start > from)
                keep.append({from, start - from});
            from = start + length;
        }
        if (from < text.size())
            keep.append({from, text.size() - from});
    }

    QString result;
    result.reserve(text.size());
    auto mapOffset = [&](int offset) {
        qsizetype mapped = 0;
        for (const auto &[start, length] : keep) {
            if (offset <= start)
                break;
            mapped += qMin(length, offset - start);
        }
        return int(mapped);
    };
    for (const auto &[start, length] : keep)
        result += QStringView(text).mid(start, length);
    return {result, mapOffset(value.selectionBase), mapOffset(value.selectionExtent)};
}

// Whether `after` is `before` with one run of characters taken out.
bool onlyRemoves(const QString &before, const QString &after)
{
    if (after.size() >= before.size())
        return false;
    qsizetype head = 0;
    while (head < after.size() && after.at(head) == before.at(head))
        ++head;
    return QStringView(before).right(after.size() - head) == QStringView(after).mid(head);
}

// Whether the chain would let `text` be typed into an empty field as it stands.
bool keepsChain(const QList<InputFormatter> &chain, const QString &text)
{
    return InputFormatter::formatChain(chain, TextEditValue(), TextEditValue::atEnd(text)).text == text;
}

// The characters of a stored text that keep the chain from taking it: where the text breaks the
// chain only because of characters it would never let be typed alone (a "ë" or a "-" in a name,
// a "," in an amount), each of them stood in for by a character it does take makes a text it
// takes. `standIn` is that character. Empty where no such characters explain the break (a text too
// long, figures in the wrong order).
struct StandingAside
{
    QList<qsizetype> positions; // offsets of the characters, in order; a surrogate pair counts at its first
    QString standIn;
};

qsizetype unitLength(const QString &text, qsizetype i)
{
    return i + 1 < text.size() && text.at(i).isHighSurrogate() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
}

QString standingIn(QString text, const QList<qsizetype> &positions, qsizetype shift, qsizetype from, qsizetype to,
                   const QString &standIn)
{
    // Only the characters within [from, to) of the stored text, moved by `shift`, are replaced.
    for (qsizetype p : positions) {
        if (p < from || p >= to)
            continue;
        const qsizetype at = p + shift;
        const qsizetype n = unitLength(text, at);
        text.replace(at, n, standIn.repeated(n));
    }
    return text;
}

StandingAside standingAside(const QList<InputFormatter> &chain, const QString &text)
{
    StandingAside aside;
    QList<qsizetype> suspects;
    QHash<QString, bool> taken; // each character is asked about once
    for (qsizetype i = 0; i < text.size(); i += unitLength(text, i)) {
        const QString unit = text.mid(i, unitLength(text, i));
        auto verdict = taken.find(unit);
        if (verdict == taken.end())
            verdict = taken.insert(unit, keepsChain(chain, unit));
        if (*verdict) {
            if (aside.standIn.isEmpty() && unit.size() == 1)
                aside.standIn = unit;
        } else {
            suspects.append(i);
        }
    }
    if (suspects.isEmpty() || aside.standIn.isEmpty())
        return {};
    const auto with = [&](const QList<qsizetype> &positions) {
        return standingIn(text, positions, 0, 0, text.size(), aside.standIn);
    };
    if (!keepsChain(chain, with(suspects)))
        return {};
    // A character that the text takes where it stands (a point between figures) stays itself.
    QList<qsizetype> kept = suspects;
    for (qsizetype p : suspects) {
        QList<qsizetype> without = kept;
        without.removeOne(p);
        if (keepsChain(chain, with(without)))
            kept = without;
    }
    aside.positions = kept;
    return aside;
}

// A user's edit of a text that breaks the chain only by characters it never takes: the edit is
// judged with those characters that it leaves where they are stood in for. The edit's own text
// (what is typed or pasted) is judged as it is. Nothing where the chain would still refuse it.
std::optional<TextEditValue> judgeAround(const QList<InputFormatter> &chain, const TextEditValue &oldValue,
                                         const TextEditValue &newValue)
{
    const QString &before = oldValue.text;
    const QString &after = newValue.text;
    const StandingAside aside = standingAside(chain, before);
    if (aside.positions.isEmpty())
        return std::nullopt;
    // The stored characters the edit leaves: a head and a tail that both texts share.
    const qsizetype shortest = qMin(before.size(), after.size());
    qsizetype head = 0;
    while (head < shortest && before.at(head) == after.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < shortest - head && before.at(before.size() - 1 - tail) == after.at(after.size() - 1 - tail))
        ++tail;
    // Never split a surrogate pair between the edit and what it leaves.
    if (head > 0 && before.at(head - 1).isHighSurrogate())
        --head;
    if (tail > 0 && before.at(before.size() - tail).isLowSurrogate())
        --tail;
    const qsizetype shift = after.size() - before.size();
    const auto stoodIn = [&](const QString &text, qsizetype move) {
        QString t = standingIn(text, aside.positions, 0, 0, head, aside.standIn);
        return standingIn(t, aside.positions, move, before.size() - tail, before.size(), aside.standIn);
    };
    const TextEditValue oldStoodIn{stoodIn(before, 0), oldValue.selectionBase, oldValue.selectionExtent};
    const TextEditValue newStoodIn{stoodIn(after, shift), newValue.selectionBase, newValue.selectionExtent};
    const TextEditValue judged = InputFormatter::formatChain(chain, oldStoodIn, newStoodIn);
    if (judged.text != newStoodIn.text)
        return std::nullopt;
    return TextEditValue{after, judged.selectionBase, judged.selectionExtent};
}

} // namespace

InputFormatter::InputFormatter(Function function)
    : m_function(std::move(function))
{}

TextEditValue InputFormatter::formatEditUpdate(const TextEditValue &oldValue, const TextEditValue &newValue) const
{
    return m_function ? m_function(oldValue, newValue) : newValue;
}

TextEditValue InputFormatter::formatChain(const QList<InputFormatter> &chain, const TextEditValue &oldValue,
                                          const TextEditValue &newValue)
{
    TextEditValue value = newValue;
    for (const InputFormatter &formatter : chain)
        value = formatter.formatEditUpdate(oldValue, value);
    return value;
}

TextEditValue InputFormatter::judgeEdit(const QList<InputFormatter> &chain, const TextEditValue &oldValue,
                                        const TextEditValue &newValue)
{
    if (!keepsChain(chain, oldValue.text)) {
        if (onlyRemoves(oldValue.text, newValue.text))
            return newValue;
        if (const std::optional<TextEditValue> judged = judgeAround(chain, oldValue, newValue))
            return *judged;
    }
    return formatChain(chain, oldValue, newValue);
}

InputFormatter InputFormatter::accepting(Predicate accepts)
{
    return InputFormatter([accepts = std::move(accepts)](const TextEditValue &oldValue, const TextEditValue &newValue) {
        return accepts(newValue.text) ? newValue : oldValue;
    });
}

InputFormatter InputFormatter::lengthLimit(int maxLength)
{
    return InputFormatter([maxLength](const TextEditValue &oldValue, const TextEditValue &newValue) {
        const qsizetype limit = qMax(qsizetype(maxLength), oldValue.text.size());
        if (maxLength < 0 || newValue.text.size() <= limit)
            return newValue;
        if (oldValue.text.size() == limit && oldValue.isCollapsed())
            return oldValue;
        qsizetype cut = limit;
        if (cut > 0 && newValue.text.at(cut - 1).isHighSurrogate() && newValue.text.at(cut).isLowSurrogate())
            --cut;
        const QString text = newValue.text.left(cut);
        const int size = int(text.size());
        return TextEditValue{text, qMin(newValue.selectionBase, size), qMin(newValue.selectionExtent, size)};
    });
}

InputFormatter InputFormatter::oneLine()
{
    return InputFormatter([](const TextEditValue &, const TextEditValue &newValue) {
        const QString &text = newValue.text;
        const auto breaks = [](QChar c) {
            switch (c.unicode()) {
            case u'\t':
            case u'\n':
            case u'\v':
            case u'\f':
            case u'\r':
            case 0x85:
            case 0x2028:
            case 0x2029:
                return true;
            default:
                return false;
            }
        };
        if (std::none_of(text.begin(), text.end(), breaks))
            return newValue;
        QString result;
        result.reserve(text.size());
        // Where each offset of the text lands in the result.
        QList<int> mapped(text.size() + 1);
        for (qsizetype i = 0; i < text.size(); ++i) {
            mapped[i] = int(result.size());
            const QChar c = text.at(i);
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
                result += u' ';
                mapped[++i] = int(result.size()); // between CR and LF: after the blank
            } else {
                result += breaks(c) ? QChar(u' ') : c;
            }
        }
        mapped[text.size()] = int(result.size());
        const auto at = [&](int offset) { return mapped.at(qBound(0, offset, int(text.size()))); };
        return TextEditValue{result, at(newValue.selectionBase), at(newValue.selectionExtent)};
    });
}

InputFormatter InputFormatter::allow(const QString &ecmaPattern)
{
    auto regex = std::make_shared<const EcmaRegExp>(ecmaPattern);
    return InputFormatter([regex](const TextEditValue &, const TextEditValue &newValue) {
        return filterMatches(*regex, true, newValue);
    });
}

InputFormatter InputFormatter::deny(const QString &ecmaPattern)
{
    auto regex = std::make_shared<const EcmaRegExp>(ecmaPattern);
    return InputFormatter([regex](const TextEditValue &, const TextEditValue &newValue) {
        return filterMatches(*regex, false, newValue);
    });
}

} // namespace core
