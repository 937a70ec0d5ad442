#pragma once

#include "core/text/TextEditValue.h"

#include <QList>
#include <functional>

namespace core {

// A filter on the edits of a text field. For every edit the user makes it receives the
// field's value before the edit and the value the edit proposes, and returns the value the
// field shows: the proposed one (the edit is accepted), the old one (the edit is refused) or
// one it builds itself. Texts that the program puts into a field are not filtered.
//
// An InputFormatter is a small value; the named filters of the forms (SingleDotFormatter and
// its siblings, InputFormatters.h) are InputFormatters made by their constructors.
class InputFormatter
{
public:
    using Function = std::function<TextEditValue(const TextEditValue &oldValue, const TextEditValue &newValue)>;
    using Predicate = std::function<bool(const QString &text)>;

    explicit InputFormatter(Function function);

    TextEditValue formatEditUpdate(const TextEditValue &oldValue, const TextEditValue &newValue) const;

    // Runs the filters of one field in list order, each on the result of the one before.
    static TextEditValue formatChain(const QList<InputFormatter> &chain, const TextEditValue &oldValue,
                                     const TextEditValue &newValue);

    // Keeps the proposed value when `accepts` holds for its text, else the old value.
    static InputFormatter accepting(Predicate accepts);

    // The field's maximum length, in UTF-16 code units (put it last in the chain). Typing
    // into a full field is ignored; a longer text, as from a paste, is cut to the maximum
    // (never inside a surrogate pair). A negative maximum means no limit. A text already
    // longer than the maximum (one the program put in) counts its own length as the limit:
    // it may be edited and shortened, never lengthened, and is not cut by an edit.
    static InputFormatter lengthLimit(int maxLength);

    // What a field shows after a user's edit: the chain's answer, except for a text which
    // already breaks the chain (a stored value the program put in). Such a text may always lose
    // characters, as by Backspace, Delete or a cut, so that the user can mend it. Where it breaks
    // the chain only by characters the chain never lets be typed (a stored "Zoë-Anne" in a field
    // of plain letters), the edit is judged and not the stored text: the characters it leaves
    // where they are count as ones the chain takes, so letters typed after them are taken and a
    // refused character typed is refused, as the length limit counts a stored text's own length.
    // Returns the old value when the edit is refused.
    static TextEditValue judgeEdit(const QList<InputFormatter> &chain, const TextEditValue &oldValue,
                                   const TextEditValue &newValue);

    // A one-line field's rule (LineEditFilter puts it on every field): each line break (CR LF, CR, LF, vertical tab,
    // form feed, U+0085, U+2028, U+2029) and each tab becomes one blank, so that what the field
    // sends is what it shows; the selection moves with the characters.
    static InputFormatter oneLine();

    // Keep only the characters matching an ECMAScript pattern (allow), or remove those that
    // match it (deny); the selection moves with the characters that stay.
    static InputFormatter allow(const QString &ecmaPattern);
    static InputFormatter deny(const QString &ecmaPattern);

private:
    Function m_function;
};

} // namespace core
