/*
 * Builds a labelled cell from a filtered line edit, an error icon and a message tag, and keeps two
 * error flags for the pair. Text and caret signals of the edit change the flags, and changed()
 * then goes out. The flags reach the screen only through showState(), so a change stays unseen
 * until that is called. A save check takes two steps: passes() only judges the text, and
 * setError() records the outcome.
 */
#include "core/ui/fields/InputCell.h"

#include "core/text/InputFormatter.h"
#include "core/text/LineEditFilter.h"
#include "core/text/Util.h"
#include "core/ui/buttons/SingleTap.h"
#include "core/ui/fields/ErrorTag.h"
#include "core/ui/pages/FormulaCells.h"
#include "core/ui/theme/FieldLook.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/theme/LookKinds.h"
#include "core/ui/theme/Theme.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace core::ui::parts {

// ---- typed field

InputCell::InputCell(const Spec &shape, const core::InputFormatter &filter, QWidget *parent)
    : QWidget(parent)
    , m_spec(shape)
{
    auto *column = labelledColumn(this, shape.label);
    auto *box = new QWidget(this);
    auto *line = new QHBoxLayout(box);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(4);
    m_edit = new QLineEdit(box);
    m_edit->setObjectName(shape.key);
    core::ui::setFieldLook(m_edit);
    m_edit->setPlaceholderText(shape.hint);
    core::LineEditFilter::install(m_edit, filter);
    m_icon = new QToolButton(box);
    m_icon->setObjectName(shape.key + QStringLiteral("_errorIcon"));
    m_icon->setFocusPolicy(Qt::NoFocus);
    m_icon->setAutoRaise(true);
    core::ui::setIconButton(m_icon, QStringLiteral("error"), ui::colour(ui::Colour::Error),
                            tr("Show or hide the error"), 20);
    m_icon->hide();
    line->addWidget(m_edit, 1);
    line->addWidget(m_icon);
    column->addWidget(box);
    m_tag = core::ui::errorTag(m_edit, shape.key + QStringLiteral("_error"));

    connect(m_edit, &QLineEdit::textChanged, this, [this] { onTextChanged(); });
    connect(m_edit, &QLineEdit::cursorPositionChanged, this, [this](int, int caret) { onCaretMoved(caret); });
    // Only the message flag turns. The icon flag stays as it is, so the icon remains to bring the
    // message back.
    auto toggle = [this] {
        m_textFlag = !m_textFlag;
        Q_EMIT changed();
    };
    core::ui::onClick(m_icon, this, shape.singleTapIcon, toggle);
}

QString InputCell::trimmed() const
{
    return m_edit->text().trimmed();
}

void InputCell::fill(const QString &text)
{
    // setText() emits textChanged before it returns, so onTextChanged() runs with this mark up and
    // skips the trailing-point check.
    m_filling = true;
    m_edit->setText(text);
    m_filling = false;
}

bool InputCell::passes() const
{
    const QString t = trimmed();
    switch (m_spec.check) {
    case Check::Name:
        return core::Util::isFullNameValid(t);
    case Check::NotEmpty:
        return !t.isEmpty();
    case Check::Complete:
        // "12." fails here, though it passes NotEmpty.
        return !t.isEmpty() && !t.endsWith(u'.');
    case Check::None:
        return true;
    }
    return true;
}

void InputCell::setError(bool on)
{
    m_iconFlag = on;
    m_textFlag = on;
}

void InputCell::showState()
{
    m_icon->setVisible(m_iconFlag);
    core::ui::showErrorTag(m_tag, m_textFlag, m_edit->text().isEmpty() ? m_spec.emptyMessage : m_spec.invalidMessage);
}

void InputCell::onTextChanged()
{
    m_echoCaret = m_edit->cursorPosition();
    m_echoPending = true;
    const QString t = m_edit->text();
    // A field that holds something again loses its error; a number typed with a trailing
    // point is marked at once.
    if (m_spec.listener && !t.trimmed().isEmpty())
        setError(false);
    // Runs after the listener's clearing, so its result stands: "12" gives false, "12." true. It
    // also drops an error set earlier by a save check.
    if (!m_filling && m_spec.pointCheck)
        setError(!t.isEmpty() && t.endsWith(u'.'));
    Q_EMIT changed();
}

void InputCell::onCaretMoved(int caret)
{
    // The caret signal that follows a text change belongs to that change.
    const bool echo = m_echoPending && caret == m_echoCaret;
    // The mark serves one caret signal. After a point is typed behind "12" that signal says 3,
    // equal to m_echoCaret, and the new error stays; a later move to 2 clears it.
    m_echoPending = false;
    if (echo || !m_spec.listener || trimmed().isEmpty())
        return;
    if (hasError()) {
        setError(false);
        Q_EMIT changed();
    }
}

} // namespace core::ui::parts
