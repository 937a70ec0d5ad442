#pragma once

#include <QString>

namespace core {

// The first character of `text` as a reader sees it (a grapheme: a letter with its combining
// marks, a vowel sign, an emoji with its modifiers), not its first UTF-16 code unit; "" for an
// empty text. Letter marks of names use it.
QString firstCharacter(const QString &text);

// `text` as the text of a button, check box or radio button, which would read "&" as the mark of
// a keyboard shortcut: every "&" doubled, so the button shows the text as it is.
QString buttonText(const QString &text);

} // namespace core
