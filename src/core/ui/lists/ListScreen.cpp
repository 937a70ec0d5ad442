/*
 * Puts one picker over the whole of a screen and wires it, handing the same `add` to its button
 * and to the keyboard binding so that both run one action. The layout makes the picker a child of
 * `screen`, so the returned pointer lives no longer than that screen.
 */
#include "core/ui/lists/ListScreen.h"

#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/text/LineEditFilter.h"
#include "core/ui/fields/SearchField.h"

#include <QVBoxLayout>
#include <QWidget>

namespace core::ui::listScreen {

core::ui::PickerScreen *build(QWidget *screen, const Frame &frame, const std::function<void()> &add)
{
    screen->setObjectName(QString::fromLatin1(frame.screen));
    auto *column = new QVBoxLayout(screen);
    column->setContentsMargins(0, 0, 0, 0);
    auto *picker = new core::ui::PickerScreen(frame.options, screen);
    column->addWidget(picker);
    picker->setPermissionMessage(core::AppPreferences::getPermissionMsg());
    core::LineEditFilter::install(picker->searchField()->edit(), frame.searchFilter);
    // `backValue` is copied because `frame` is only a reference and may be gone when the arrow is
    // tapped.
    QObject::connect(picker, &core::ui::PickerScreen::backTapped, screen,
                     [screen, value = frame.backValue] { core::Navigator::of(screen)->close(screen, value); });
    picker->setAdd(core::ui::PickerScreen::plainAddCaption(), add);

    auto &keys = core::ScreenShortcutHandler::forScreen(frame.screen);
    keys.attach(screen);
    keys.bind(frame.addMethod, screen, add);
    return picker;
}

} // namespace core::ui::listScreen
