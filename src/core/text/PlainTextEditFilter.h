#pragma once

#include "core/text/InputFormatter.h"

#include <QList>
#include <QObject>

class QPlainTextEdit;

namespace core {

// The input filters and length limit of a QPlainTextEdit, judged as LineEditFilter judges a
// line edit's: every edit the user makes goes through the chain (InputFormatter::judgeEdit); a
// refused one puts back the text and caret it had; an accepted one shows what the chain returned.
// Texts set by the program (setPlainText) are shown whole, however long.
//
// A plain text edit asks nobody before it commits an edit, so the filter looks at each change
// after it: a refused edit is seen once by textChanged listeners and then taken back (a second
// textChanged). Taking it back clears the edit's undo history. The filter is owned by the edit.
class PlainTextEditFilter : public QObject
{
    Q_OBJECT
public:
    // Installs the chain, or replaces the one installed; the length limit stays.
    static PlainTextEditFilter *install(QPlainTextEdit *edit, QList<InputFormatter> chain);
    // The length limit in UTF-16 code units, after the chain; a negative one lifts it.
    static void setMaxLength(QPlainTextEdit *edit, int maxLength);

private:
    PlainTextEditFilter(QPlainTextEdit *edit);
    static PlainTextEditFilter *of(QPlainTextEdit *edit);
    void rebuild();
    void contentsChanged();
    void selectionMoved();
    TextEditValue value() const;

    QPlainTextEdit *m_edit;
    QList<InputFormatter> m_chain;
    int m_maxLength = -1;
    QList<InputFormatter> m_judged; // the chain, then the length limit
    TextEditValue m_committed;
    bool m_restoring = false;
};

} // namespace core
