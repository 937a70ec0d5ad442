/*
 * Builds a form's main button, and a submitting variant that moves the focus to the screen before
 * it calls the action.
 */
#include "core/ui/buttons/MainButton.h"

#include "core/ui/buttons/ButtonKinds.h"

#include <QPushButton>
#include <QWidget>

namespace core::ui {

QPushButton *mainButton(const QString &text, const QString &name, int width, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedWidth(width);
    setButtonKind(button, ButtonKind::Bar);
    return button;
}

QPushButton *submitButton(const QString &text, const QString &name, int width, QWidget *screen,
                          std::function<void()> submit)
{
    // Made without a parent, so the caller has to put it into a layout or give it one.
    auto *button = mainButton(text, name, width, nullptr);
    QObject::connect(button, &QPushButton::clicked, screen, [screen, submit = std::move(submit)] {
        // The button takes no focus on a click, so the field would still hold it. Moving it first
        // lets the field finish its edit (a QLineEdit emits editingFinished on losing focus)
        // before submit() reads the form.
        screen->setFocus(Qt::OtherFocusReason);
        submit();
    });
    return button;
}

} // namespace core::ui
