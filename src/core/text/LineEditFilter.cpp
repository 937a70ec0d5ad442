#include "core/text/LineEditFilter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>

namespace core {

namespace {

// Gives every one-line field that has no filter of its own, as it is first shown, a filter with
// an empty chain: it too turns a pasted line break or tab into a blank.
class EveryOneLineField : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish)
            if (auto *edit = qobject_cast<QLineEdit *>(watched); edit && !edit->validator())
                LineEditFilter::install(edit, {});
        return false;
    }
};

// What an edit puts in: the text typed or pasted over the old selection (or in at the caret).
// An edit that puts nothing in (a deletion) gives the empty text.
QString insertedText(const TextEditValue &old, const TextEditValue &proposed)
{
    const QString &was = old.text;
    const QString &is = proposed.text;
    const int start = old.selectionStart();
    const int end = old.selectionEnd();
    const int caret = proposed.selectionExtent;
    if (caret >= start && is.size() - caret == was.size() - end &&
        QStringView(is).left(start) == QStringView(was).left(start) &&
        QStringView(is).mid(caret) == QStringView(was).mid(end))
        return is.mid(start, caret - start);
    // Otherwise the part of the new text between what both texts begin and end with.
    qsizetype head = 0;
    const qsizetype shorter = qMin(was.size(), is.size());
    while (head < shorter && was.at(head) == is.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < shorter - head && was.at(was.size() - 1 - tail) == is.at(is.size() - 1 - tail))
        ++tail;
    return is.mid(head, is.size() - head - tail);
}

void coverEveryOneLineField()
{
    QCoreApplication *app = QCoreApplication::instance();
    app->installEventFilter(new EveryOneLineField(app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(coverEveryOneLineField)

LineEditFilter *LineEditFilter::install(QLineEdit *edit, QList<InputFormatter> chain)
{
    Q_ASSERT(edit);
    return replace(edit, std::move(chain), maxLength(edit));
}

void LineEditFilter::setMaxLength(QLineEdit *edit, int maxLength)
{
    Q_ASSERT(edit);
    const auto *filter = qobject_cast<const LineEditFilter *>(edit->validator());
    replace(edit, filter ? filter->m_chain : QList<InputFormatter>(), qMax(-1, maxLength));
}

int LineEditFilter::maxLength(const QLineEdit *edit)
{
    const auto *filter = qobject_cast<const LineEditFilter *>(edit->validator());
    return filter ? filter->m_maxLength : -1;
}

LineEditFilter *LineEditFilter::replace(QLineEdit *edit, QList<InputFormatter> chain, int maxLength)
{
    const QValidator *previous = edit->validator();
    Q_ASSERT_X(!previous || qobject_cast<const LineEditFilter *>(previous), "LineEditFilter",
               "the field has a validator of its own");
    auto *filter = new LineEditFilter(edit, std::move(chain), maxLength);
    edit->setValidator(filter);
    delete previous;
    return filter;
}

LineEditFilter::LineEditFilter(QLineEdit *edit, QList<InputFormatter> chain, int maxLength)
    : QValidator(edit)
    , m_edit(edit)
    , m_chain(std::move(chain))
    , m_maxLength(maxLength)
    , m_judged(m_chain + QList<InputFormatter>{InputFormatter::oneLine()})
    , m_committed(valueOf(edit))
{
    if (m_maxLength >= 0)
        m_judged.append(InputFormatter::lengthLimit(m_maxLength));
    // The value before an edit is the one the field last committed. A new text is committed
    // only by textChanged; caret and selection moves update the selection of the committed
    // text. (An input method's edit moves the caret before the field asks validate(), so a
    // caret move over a text that is not yet committed must not count.)
    connect(edit, &QLineEdit::textChanged, this, &LineEditFilter::rememberText);
    connect(edit, &QLineEdit::cursorPositionChanged, this, &LineEditFilter::rememberSelection);
    connect(edit, &QLineEdit::selectionChanged, this, &LineEditFilter::rememberSelection);
}

TextEditValue LineEditFilter::valueOf(const QLineEdit *edit)
{
    const int cursor = edit->cursorPosition();
    if (!edit->hasSelectedText())
        return TextEditValue::collapsed(edit->text(), cursor);
    const int start = edit->selectionStart();
    const int end = edit->selectionEnd();
    return {edit->text(), cursor == start ? end : start, cursor};
}

void LineEditFilter::rememberText()
{
    m_committed = valueOf(m_edit);
}

void LineEditFilter::rememberSelection()
{
    if (m_edit->text() == m_committed.text)
        m_committed = valueOf(m_edit);
}

bool LineEditFilter::refusedPoint(const QLineEdit *edit)
{
    const auto *filter = qobject_cast<const LineEditFilter *>(edit->validator());
    return filter && filter->m_lastRefusalForPoint;
}

QValidator::State LineEditFilter::validate(QString &input, int &pos) const
{
    // setText() clears the undo history before asking, a user's edit has just added to it: a
    // text with nothing to undo was put there by the program and is shown as it is. A text
    // equal to the committed one is no edit (the field asks again on Enter and focus out).
    if (!m_edit->isUndoAvailable() || input == m_committed.text)
        return Acceptable;

    const TextEditValue proposed = TextEditValue::collapsed(input, pos);
    const QString inserted = insertedText(m_committed, proposed);
    m_lastRefusalForPoint = false;
    // Digits typed straight after a refused point would stand where the point was meant to.
    if (m_afterRefusedPoint && m_committed == m_refusedOn && !inserted.isEmpty() && inserted.front().isDigit()) {
        m_lastRefusalForPoint = true;
        return Invalid;
    }
    m_afterRefusedPoint = false;
    const TextEditValue result = InputFormatter::judgeEdit(m_judged, m_committed, proposed);
    // A point typed or pasted that the chain refuses or drops refuses the whole edit. A point typed
    // beside a point is the one point typed twice: the digits after it belong after that point.
    const QString &was = m_committed.text;
    const int start = m_committed.selectionStart();
    const int end = m_committed.selectionEnd();
    const bool doubled =
        inserted == u"." && ((start > 0 && was.at(start - 1) == u'.') || (end < was.size() && was.at(end) == u'.'));
    if (!doubled && inserted.contains(u'.') && result.text.count(u'.') < proposed.text.count(u'.')) {
        m_afterRefusedPoint = true;
        m_refusedOn = m_committed;
        m_lastRefusalForPoint = true;
        return Invalid;
    }
    if (result == m_committed)
        return Invalid; // the field undoes the edit, restoring text, caret and selection
    input = result.text;
    pos = result.selectionExtent;
    return Acceptable;
}

} // namespace core
