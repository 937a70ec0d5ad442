#include "core/ui/lists/SwipeActionRow.h"

#include "core/ui/theme/LookProperty.h"

#include <QChildEvent>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

namespace core::ui {

namespace {
constexpr int kDragStart = 12; // pixels of sideways travel before a press becomes a drag
} // namespace

SwipeActionRow::SwipeActionRow(QWidget *content, QWidget *parent)
    : QWidget(parent)
    , m_content(content)
    , m_action(new QPushButton(QStringLiteral("Delete"), this))
{
    setObjectName(QStringLiteral("swipeRow"));
    // The row is reached by the keyboard only: a press on one of its cells that takes no focus
    // (a label, a figure) leaves the focus where it was, so the digits typed next still go to the
    // field being typed in, and Delete never removes a row the user only pressed on.
    setFocusPolicy(Qt::TabFocus);
    m_action->setObjectName(QStringLiteral("swipeAction"));
    m_action->setFocusPolicy(Qt::NoFocus);
    m_action->hide();
    m_content->setParent(this);
    m_content->setAutoFillBackground(true);
    m_content->raise();
    watch(m_content);
    connect(m_action, &QPushButton::clicked, this, &SwipeActionRow::trigger);
    restyle();
}

void SwipeActionRow::setActionText(const QString &text)
{
    m_action->setText(text);
}

void SwipeActionRow::restyle()
{
    // The action behind the row is a removal: white on the error colour (the theme's "swipeAction").
    ui::setLookProperty(m_action, "swipeAction", true);
}

void SwipeActionRow::setSwipeEnabled(bool enabled)
{
    m_enabled = enabled;
    if (!enabled)
        conceal();
}

void SwipeActionRow::conceal()
{
    setOffset(0);
}

void SwipeActionRow::trigger()
{
    if (!m_enabled)
        return;
    conceal();
    Q_EMIT actionTriggered();
}

void SwipeActionRow::setOffset(int offset)
{
    m_offset = qBound(0, offset, actionWidth());
    m_content->move(-m_offset, 0);
    m_action->setGeometry(width() - actionWidth(), 0, actionWidth(), height());
    m_action->setVisible(m_offset > 0);
}

QSize SwipeActionRow::sizeHint() const
{
    return m_content->sizeHint();
}
QSize SwipeActionRow::minimumSizeHint() const
{
    return m_content->minimumSizeHint();
}

void SwipeActionRow::resizeEvent(QResizeEvent *)
{
    m_content->resize(size());
    setOffset(m_offset == 0 ? 0 : actionWidth());
}

// Every widget of the content reports its presses and moves here, so a drag that starts on
// any cell moves the row.
void SwipeActionRow::watch(QObject *object)
{
    object->installEventFilter(this);
    for (QObject *child : object->children()) {
        if (child->isWidgetType())
            watch(child);
    }
}

bool SwipeActionRow::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
        if (auto *added = static_cast<QChildEvent *>(event)->child(); added && added->isWidgetType())
            watch(added);
        break;
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && m_enabled) {
            m_pressed = true;
            m_pressX = int(mouse->globalPosition().x());
            m_pressOffset = m_offset;
            m_dragging = false;
        }
        break;
    }
    case QEvent::MouseMove: {
        if (!m_pressed)
            break;
        auto *mouse = static_cast<QMouseEvent *>(event);
        const int travel = m_pressX - int(mouse->globalPosition().x());
        if (!m_dragging && std::abs(travel) >= kDragStart)
            m_dragging = true;
        if (m_dragging) {
            setOffset(m_pressOffset + travel);
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        if (!m_pressed)
            break;
        m_pressed = false;
        if (m_dragging) {
            m_dragging = false;
            // Past a third of the action it stays open; short of it, it closes.
            setOffset(m_offset * 3 >= actionWidth() ? actionWidth() : 0);
            return true;
        }
        if (isRevealed() && watched != m_action) {
            conceal();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void SwipeActionRow::contextMenuEvent(QContextMenuEvent *event)
{
    if (!m_enabled) {
        event->ignore();
        return;
    }
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("swipeMenu"));
    QAction *act = menu.addAction(m_action->text());
    connect(act, &QAction::triggered, this, &SwipeActionRow::trigger);
    menu.exec(event->globalPos());
}

void SwipeActionRow::keyPressEvent(QKeyEvent *event)
{
    // Only on the row itself, reached by the keyboard: a Delete that a cell of the row lets pass
    // (a text field at its end, a picker cell) is no removal.
    if (m_enabled && hasFocus() && event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        trigger();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace core::ui
