/*
 * Wraps the content in a focusable widget and turns an Escape key-down into a step back through
 * KeyboardShortcutHandler.
 */
#include "core/keyboard/GlobalKeyboardListener.h"

#include "core/keyboard/HardwareKeyboard.h"
#include "core/keyboard/KeyboardShortcutHandler.h"

#include <QVBoxLayout>

namespace core {

GlobalKeyboardListener::GlobalKeyboardListener(QWidget *content, QWidget *parent)
    : QWidget(parent)
    , m_content(content)
{
    setObjectName(QStringLiteral("globalKeyboardListener"));
    setFocusPolicy(Qt::StrongFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (content)
        layout->addWidget(content);
    HardwareKeyboard::setRawKeyListener(this, [this](const KeyEvent &e) {
        // Releases and other keys return false; for Escape, the result of goBack() is the answer.
        if (!e.isDown() || e.key != Qt::Key_Escape)
            return false;
        return KeyboardShortcutHandler::instance().goBack(this);
    });
}

void GlobalKeyboardListener::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only the first show may move the focus, so showing the widget again leaves it alone.
    if (!m_focusTaken) {
        m_focusTaken = true;
        // Focus already on this widget or inside it is kept; with none in the window, this widget
        // takes it.
        if (QWidget *f = window()->focusWidget(); f != this && !isAncestorOf(f))
            setFocus(Qt::OtherFocusReason);
    }
}

} // namespace core
