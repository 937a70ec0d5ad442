#pragma once

#include "core/text/InputFormatter.h"

#include <QList>
#include <QValidator>

class QLineEdit;

namespace core {

// Puts a chain of input filters on a QLineEdit. Every edit the user makes (typing, deleting,
// pasting, dropping, input-method text, undo) is judged before the field commits it: a refused
// edit leaves text, caret and selection as they were and emits no textChanged/textEdited (the
// field emits inputRejected); an accepted one shows what the chain returned. Texts set by the
// program (setText) are shown unchanged.
//
// The filter sits in the line edit's validator slot, which is where the line edit asks about an
// edit before committing it; the field must have no other validator. It is owned by the field.
class LineEditFilter : public QValidator
{
    Q_OBJECT
public:
    static LineEditFilter *install(QLineEdit *edit, QList<InputFormatter> chain);

    template <typename... Formatters>
    static LineEditFilter *install(QLineEdit *edit, const InputFormatter &first,
                                   const Formatters &...rest)
    {
        return install(edit, QList<InputFormatter>{first, InputFormatter(rest)...});
    }

    // The line edit's current text and selection.
    static TextEditValue valueOf(const QLineEdit *edit);

    State validate(QString &input, int &pos) const override;

private:
    LineEditFilter(QLineEdit *edit, QList<InputFormatter> chain);
    void rememberText();
    void rememberSelection();

    QLineEdit *m_edit;
    QList<InputFormatter> m_chain;
    TextEditValue m_committed;
};

} // namespace core
