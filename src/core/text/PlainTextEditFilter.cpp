/*
 * Judges edits in a QPlainTextEdit after the widget has applied them, and writes the chain's
 * answer back when its text differs. Each textChanged reaches contentsChanged(), which compares
 * the contents with m_committed, the last accepted text and selection; selectionMoved() keeps that
 * selection current between edits. The chain and the length limit are set separately on one filter
 * object, found again as the field's direct child.
 */
#include "core/text/PlainTextEditFilter.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace core {

PlainTextEditFilter *PlainTextEditFilter::of(QPlainTextEdit *edit)
{
    Q_ASSERT(edit);
    if (auto *filter = edit->findChild<PlainTextEditFilter *>(QString(), Qt::FindDirectChildrenOnly))
        return filter;
    return new PlainTextEditFilter(edit);
}

PlainTextEditFilter *PlainTextEditFilter::install(QPlainTextEdit *edit, QList<InputFormatter> chain)
{
    PlainTextEditFilter *filter = of(edit);
    filter->m_chain = std::move(chain);
    filter->rebuild();
    return filter;
}

void PlainTextEditFilter::setMaxLength(QPlainTextEdit *edit, int maxLength)
{
    PlainTextEditFilter *filter = of(edit);
    filter->m_maxLength = qMax(-1, maxLength);
    filter->rebuild();
}

PlainTextEditFilter::PlainTextEditFilter(QPlainTextEdit *edit)
    : QObject(edit)
    , m_edit(edit)
    , m_committed(value())
{
    connect(edit, &QPlainTextEdit::textChanged, this, &PlainTextEditFilter::contentsChanged);
    connect(edit, &QPlainTextEdit::cursorPositionChanged, this, &PlainTextEditFilter::selectionMoved);
    connect(edit, &QPlainTextEdit::selectionChanged, this, &PlainTextEditFilter::selectionMoved);
}

void PlainTextEditFilter::rebuild()
{
    // Starting again from m_chain makes a new limit replace the old one; a limit of 0 still
    // counts, -1 adds none.
    m_judged = m_chain;
    if (m_maxLength >= 0)
        m_judged.append(InputFormatter::lengthLimit(m_maxLength));
}

TextEditValue PlainTextEditFilter::value() const
{
    const QTextCursor c = m_edit->textCursor();
    return {m_edit->toPlainText(), c.anchor(), c.position()};
}

void PlainTextEditFilter::selectionMoved()
{
    // A caret move over text not yet judged must not count, or the selection the edit replaced
    // would be lost.
    if (!m_restoring && m_edit->toPlainText() == m_committed.text)
        m_committed = value();
}

void PlainTextEditFilter::contentsChanged()
{
    if (m_restoring)
        return;
    const TextEditValue now = value();
    // setPlainText() clears the undo history; a user's edit has just added to it.
    if (now.text == m_committed.text || !m_edit->document()->isUndoAvailable()) {
        m_committed = now;
        return;
    }
    const TextEditValue proposed = TextEditValue::collapsed(now.text, now.selectionExtent);
    const TextEditValue result = InputFormatter::judgeEdit(m_judged, m_committed, proposed);
    // Only the text is compared: when the chain keeps it, the widget's own caret and undo history
    // stay untouched.
    if (result.text == proposed.text) {
        m_committed = now;
        return;
    }
    // Show the chain's answer: the old value for a refused edit.
    m_restoring = true;
    // This and setTextCursor() emit signals that re-enter both slots, hence m_restoring.
    m_edit->setPlainText(result.text);
    QTextCursor c = m_edit->textCursor();
    // The first call moves anchor and caret together, the second only the caret.
    c.setPosition(qBound(0, result.selectionBase, int(result.text.size())));
    c.setPosition(qBound(0, result.selectionExtent, int(result.text.size())), QTextCursor::KeepAnchor);
    m_edit->setTextCursor(c);
    m_restoring = false;
    m_committed = value();
}

} // namespace core
