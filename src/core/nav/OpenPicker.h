#pragma once

#include <QString>
#include <QVariantMap>
#include <any>
#include <functional>

class QWidget;

namespace core {

// Opens the screen `className` by name (core::ScreenRegistry) over `opener` and hands the choice
// it closes with, a map, to `onChosen`; a picker closed without a choice hands back nothing.
// `onClosed` runs at every close, after `onChosen`. Neither runs once `opener` has gone.
// `args` is the screen's argument struct, or empty for none (core::ScreenRegistry).
void openPicker(QWidget *opener, const QString &className, const QString &title, const std::any &args,
                std::function<void(const QVariantMap &choice)> onChosen, std::function<void()> onClosed = {});

} // namespace core
