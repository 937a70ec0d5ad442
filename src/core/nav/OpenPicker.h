#pragma once

#include "core/nav/Screen.h"

#include <QString>
#include <QVariantMap>
#include <any>
#include <functional>
#include <type_traits>

class QWidget;

namespace core {

// Opens the screen `className` by name (core::ScreenRegistry) over `opener` and hands the choice
// it closes with, a map, to `onChosen`; a picker closed without a choice hands back nothing.
// `onClosed` runs at every close, after `onChosen`. Neither runs once `opener` has gone.
// `args` is the screen's argument struct, or empty for none (core::ScreenRegistry).
void openPicker(QWidget *opener, const QString &className, const QString &title, const std::any &args,
                std::function<void(const QVariantMap &choice)> onChosen, std::function<void()> onClosed = {});
// The same through the screen's contract, which fixes the type of `args`.
template <typename Args>
requires(!std::is_void_v<Args>) void openPicker(QWidget *opener, Screen<Args> screen, const QString &title,
                                                const std::type_identity_t<Args> &args,
                                                std::function<void(const QVariantMap &choice)> onChosen,
                                                std::function<void()> onClosed = {})
{
    openPicker(opener, screen.className(), title, std::any(args), std::move(onChosen), std::move(onClosed));
}
inline void openPicker(QWidget *opener, Screen<> screen, const QString &title,
                       std::function<void(const QVariantMap &choice)> onChosen, std::function<void()> onClosed = {})
{
    openPicker(opener, screen.className(), title, std::any(), std::move(onChosen), std::move(onClosed));
}

} // namespace core
