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
// A field's length limit is set here too (setMaxLength), never with QLineEdit::setMaxLength,
// which also cuts the texts the program sets: the limit holds for typing and pasting, a stored
// value longer than it is shown whole, sent back whole, and can still be edited and shortened.
// The limit belongs to the field: installing another chain keeps it.
//
// Every chain ends with the one-line rule (InputFormatter::oneLine), ahead of the length limit: a
// pasted line break or tab that the field's own rule lets through becomes a blank. A field that
// the screens build without a filter gets an empty chain when it is first shown (an
// application-wide filter does it for every QLineEdit without a validator), so the rule holds for
// every one-line field.
//
// A point is never folded into the digits: an edit that types or pastes a point which the chain
// refuses or drops is refused whole, and digits typed straight after it (the caret where the point
// was refused, nothing deleted) are refused too, so "450.50" in a field of whole numbers stands as
// "450" and never becomes "45050", and "1.2.3" in a field of one point stands as "1.2". The field
// emits inputRejected for each; refusedPoint() tells such a refusal from the others, so that the
// field can say why (ErrorField::setPointMessage).
//
// The filter sits in the line edit's validator slot, which is where the line edit asks about an
// edit before committing it; the field must have no other validator. It is owned by the field.
class LineEditFilter : public QValidator
{
    Q_OBJECT
public:
    static LineEditFilter *install(QLineEdit *edit, QList<InputFormatter> chain);

    template <typename... Formatters>
    static LineEditFilter *install(QLineEdit *edit, const InputFormatter &first, const Formatters &...rest)
    {
        return install(edit, QList<InputFormatter>{first, InputFormatter(rest)...});
    }

    // The field's length limit in UTF-16 code units, after its chain; a negative one lifts it.
    // A field without a filter gets one with an empty chain.
    static void setMaxLength(QLineEdit *edit, int maxLength);
    // The limit set by setMaxLength, -1 when there is none.
    static int maxLength(const QLineEdit *edit);

    // The line edit's current text and selection.
    static TextEditValue valueOf(const QLineEdit *edit);

    // Whether the edit the field refused last was refused for a point (or for digits typed
    // straight after one).
    static bool refusedPoint(const QLineEdit *edit);

    State validate(QString &input, int &pos) const override;

private:
    static LineEditFilter *replace(QLineEdit *edit, QList<InputFormatter> chain, int maxLength);
    LineEditFilter(QLineEdit *edit, QList<InputFormatter> chain, int maxLength);
    void rememberText();
    void rememberSelection();

    QLineEdit *m_edit;
    QList<InputFormatter> m_chain;
    int m_maxLength;
    QList<InputFormatter> m_judged; // the chain, then the length limit
    TextEditValue m_committed;
    // After a refused point: the committed value it was refused on, while the caret stays there.
    mutable bool m_afterRefusedPoint = false;
    mutable TextEditValue m_refusedOn;
    mutable bool m_lastRefusalForPoint = false;
};

} // namespace core
