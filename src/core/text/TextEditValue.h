#pragma once

#include <QString>

namespace core {

// What a text field holds while it is edited: the text and the selection, as offsets in
// UTF-16 code units. The base is where the selection was started (the anchor), the extent
// where the caret is; both are equal when nothing is selected.
struct TextEditValue
{
    QString text;
    int selectionBase = 0;
    int selectionExtent = 0;

    // The text with the caret at `caret` and nothing selected.
    static TextEditValue collapsed(const QString &text, int caret) { return {text, caret, caret}; }
    // The text with the caret after its last character.
    static TextEditValue atEnd(const QString &text) { return collapsed(text, int(text.size())); }

    int selectionStart() const { return qMin(selectionBase, selectionExtent); }
    int selectionEnd() const { return qMax(selectionBase, selectionExtent); }
    bool isCollapsed() const { return selectionBase == selectionExtent; }

    friend bool operator==(const TextEditValue &, const TextEditValue &) = default;
};

} // namespace core
