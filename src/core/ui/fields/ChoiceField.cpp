/*
 * Shows a chosen name in a read-only box and asks its owner for a picker by signal; it holds no
 * list of choices itself. The box is an ErrorField whose line edit is watched by an event filter,
 * with the clear and arrow buttons put into the same row. Changes to the name, the lock or the
 * clearable setting go through showChoice(), which decides what stands in the box. The owner
 * answers opened() by calling setChoice(), which sends no signal; changed() comes from clearing
 * alone.
 */
#include "core/ui/fields/ChoiceField.h"

#include "core/ui/fields/ErrorField.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/theme/LookKinds.h"
#include "core/ui/fields/ScrollingText.h"
#include "core/ui/buttons/SingleTap.h"
#include "core/ui/theme/Theme.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace core::ui {

ChoiceField::ChoiceField(const QString &name, const QString &label, const QString &placeholder, const QString &error,
                         QWidget *parent)
    : QWidget(parent)
    , m_placeholder(placeholder)
{
    setObjectName(name + QStringLiteral("Choice"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_field = new core::ui::ErrorField(name, label, placeholder, error, this);
    column->addWidget(m_field);
    QLineEdit *edit = m_field->edit();
    // The edit only displays the name: it takes no typing and no focus, and its clicks are caught
    // in eventFilter().
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    edit->setCursor(Qt::PointingHandCursor);
    edit->installEventFilter(this);
    // The row belongs to ErrorField, which puts the edit at 0 and the error icon after it.
    // Inserting at 1 and 2 gives the order edit, clear, arrow, error icon.
    auto *row = qobject_cast<QHBoxLayout *>(edit->parentWidget()->layout());
    m_clear = new QToolButton(edit->parentWidget());
    m_clear->setObjectName(name + QStringLiteral("Clear"));
    core::ui::setIconButton(m_clear, QStringLiteral("close"), core::ui::colour(core::ui::Colour::Icon),
                            QStringLiteral("Clear"), 18);
    m_clear->setAutoRaise(true);
    m_arrow = new QToolButton(edit->parentWidget());
    m_arrow->setObjectName(name + QStringLiteral("Arrow"));
    core::ui::setIconButton(m_arrow, QStringLiteral("arrow_drop_down"), core::ui::colour(core::ui::Colour::Icon),
                            placeholder);
    m_arrow->setAutoRaise(true);
    if (row) {
        row->insertWidget(1, m_clear);
        row->insertWidget(2, m_arrow);
    }
    m_clear->hide();
    // The tap handler is looked up at each click, so takeSingleTapsOnly() can be called later
    // without connecting the buttons anew.
    connect(m_clear, &QToolButton::clicked, this, [this] { m_clearTap ? m_clearTap() : clear(); });
    connect(m_arrow, &QToolButton::clicked, this, [this] { m_openTap ? m_openTap() : open(); });
}

void ChoiceField::takeSingleTapsOnly()
{
    // The box and its arrow are one tap target: their taps are counted together.
    m_openTap = core::ui::singleTaps(this, this, [this] { open(); });
    m_clearTap = core::ui::singleTaps(m_clear, this, [this] { clear(); });
    // The error icon belongs to the inner field, which has to switch its own taps over.
    m_field->takeSingleTapsOnly();
}

void ChoiceField::open()
{
    // The box, the arrow and the counted taps all end here, so this one check keeps a locked field
    // from opening.
    if (!m_locked)
        Q_EMIT opened();
}

void ChoiceField::clear()
{
    setChoice(QString(), QString());
    Q_EMIT changed();
}

void ChoiceField::setChoice(const QString &name, const QString &id)
{
    m_name = name;
    m_id = id;
    m_field->setText(name);
    // A name longer than the box then shows its beginning, not its end.
    m_field->edit()->setCursorPosition(0);
    showChoice();
}

void ChoiceField::setClearable(bool clearable)
{
    m_clearable = clearable;
    showChoice();
}

void ChoiceField::showNameWhole()
{
    // A second call must not add another line to the box.
    if (m_shown)
        return;
    QLineEdit *edit = m_field->edit();
    QWidget *box = edit->parentWidget();
    m_shown = new core::ui::ScrollingText(box);
    m_shown->setObjectName(m_field->edit()->objectName() + QStringLiteral("Shown"));
    m_shown->setContentsMargins(4, 0, 4, 0);
    // The line's own width is ignored, so a long name does not widen the box; the stretch of 1
    // gives it the room left in the row.
    m_shown->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_shown->setCursor(Qt::PointingHandCursor);
    if (auto *row = qobject_cast<QHBoxLayout *>(box->layout()))
        row->insertWidget(row->indexOf(edit), m_shown, 1);
    // The line keeps a drag that scrolls it; a tap on it or beside it reaches the box.
    edit->hide();
    // A hidden edit gets no clicks, so eventFilter() no longer hears the taps and the box itself
    // has to take them.
    core::ui::onTap(box, [this] { m_openTap ? m_openTap() : open(); });
    showChoice();
}

void ChoiceField::showChoice()
{
    // A box that opens a list shows so at its end: the clear icon where a choice can be cleared
    // there, the arrow otherwise.
    const bool clearShown = m_clearable && !m_locked && !m_name.isEmpty();
    // The name alone decides, not the id: a choice set with an id but an empty name shows the
    // arrow and, on the scrolling line, the placeholder.
    m_clear->setVisible(clearShown);
    m_arrow->setVisible(!m_locked && !clearShown);
    if (m_shown) {
        m_shown->setText(m_name.isEmpty() ? m_placeholder : m_name);
        core::ui::setTextKind(m_shown, m_name.isEmpty() ? core::ui::TextKind::Placeholder : core::ui::TextKind::Plain);
    }
}

void ChoiceField::setLocked(bool locked)
{
    m_locked = locked;
    // A locked box opens nothing, and does not look as if it did.
    if (locked)
        m_field->edit()->setCursor(Qt::ArrowCursor);
    else
        m_field->edit()->setCursor(Qt::PointingHandCursor);
    showChoice();
}

void ChoiceField::setError(bool on)
{
    m_field->setError(on);
}

bool ChoiceField::eventFilter(QObject *watched, QEvent *event)
{
    // Acts on the release of the left button and stops it there, so the edit does not handle the
    // same click again.
    if (watched == m_field->edit() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (m_openTap)
            m_openTap();
        else
            open();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace core::ui
