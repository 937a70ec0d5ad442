#pragma once

#include <QString>

#include <functional>

class QPushButton;
class QWidget;

namespace core::ui {

// The dark main button of a form, `width` pixels wide; it never takes the focus itself.
QPushButton *mainButton(const QString &text, const QString &name, int width, QWidget *parent);

// A main button that submits the form of `screen`: a click first takes the focus away from the
// field being typed in (onto the screen), then calls `submit`.
QPushButton *submitButton(const QString &text, const QString &name, int width, QWidget *screen,
                          std::function<void()> submit);

} // namespace core::ui
