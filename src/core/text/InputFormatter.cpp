#include "core/text/InputFormatter.h"

#include "core/text/EcmaRegExp.h"

#include <algorithm>
#include <memory>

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

} // namespace

InputFormatter::InputFormatter(Function function)
    : m_function(std::move(function))
{
}

TextEditValue InputFormatter::formatEditUpdate(const TextEditValue &oldValue,
                                               const TextEditValue &newValue) const
{
    return m_function ? m_function(oldValue, newValue) : newValue;
}

TextEditValue InputFormatter::formatChain(const QList<InputFormatter> &chain,
                                          const TextEditValue &oldValue,
                                          const TextEditValue &newValue)
{
    TextEditValue value = newValue;
    for (const InputFormatter &formatter : chain)
        value = formatter.formatEditUpdate(oldValue, value);
    return value;
}

TextEditValue InputFormatter::judgeEdit(const QList<InputFormatter> &chain,
                                        const TextEditValue &oldValue,
                                        const TextEditValue &newValue)
{
    if (onlyRemoves(oldValue.text, newValue.text) && !keepsChain(chain, oldValue.text))
        return newValue;
    return formatChain(chain, oldValue, newValue);
}

InputFormatter InputFormatter::accepting(Predicate accepts)
{
    return InputFormatter([accepts = std::move(accepts)](const TextEditValue &oldValue,
                                                         const TextEditValue &newValue) {
        return accepts(newValue.text) ? newValue : oldValue;
    });
}

InputFormatter InputFormatter::lengthLimit(int maxLength)
{
    return InputFormatter([maxLength](const TextEditValue &oldValue,
                                      const TextEditValue &newValue) {
        const qsizetype limit = qMax(qsizetype(maxLength), oldValue.text.size());
        if (maxLength < 0 || newValue.text.size() <= limit)
            return newValue;
        if (oldValue.text.size() == limit && oldValue.isCollapsed())
            return oldValue;
        qsizetype cut = limit;
        if (cut > 0 && newValue.text.at(cut - 1).isHighSurrogate()
            && newValue.text.at(cut).isLowSurrogate())
            --cut;
        const QString text = newValue.text.left(cut);
        const int size = int(text.size());
        return TextEditValue{text, qMin(newValue.selectionBase, size),
                             qMin(newValue.selectionExtent, size)};
    });
}

InputFormatter InputFormatter::oneLine()
{
    return InputFormatter([](const TextEditValue &, const TextEditValue &newValue) {
        const QString &text = newValue.text;
        const auto breaks = [](QChar c) {
            switch (c.unicode()) {
            case u'\t': case u'\n': case u'\v': case u'\f': case u'\r': case 0x85: case 0x2028: case 0x2029:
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
