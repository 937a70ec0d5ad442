#pragma once

#include <functional>

class QWidget;

namespace core::ui {

// Remembers how to rebuild `screen` and opens the no-internet dialog over it. Without a
// `refresh`, the screen's invokable refresh() (if it has one) is called.
void noInternetDialogNew(QWidget *screen, std::function<void()> refresh = {});

} // namespace core::ui
