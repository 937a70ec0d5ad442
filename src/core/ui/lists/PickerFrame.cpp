#include "core/ui/lists/PickerFrame.h"

#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/text/LineEditFilter.h"
#include "core/ui/fields/SearchField.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace core::pickerFrame {

core::PickerScreen::Options pickerOptions(const QString &title)
{
    core::PickerScreen::Options options;
    options.title = title;
    options.searchDelayMs = kSearchPause;
    options.rights = core::kWithoutRights;
    options.noDataOneLine = true;
    return options;
}

core::PickerScreen *build(QWidget *screen, const char *screenName, const core::PickerScreen::Options &options,
                          bool withRights)
{
    screen->setObjectName(QString::fromLatin1(screenName));
    auto *column = new QVBoxLayout(screen);
    column->setContentsMargins(0, 0, 0, 0);
    auto *picker = new core::PickerScreen(options, screen);
    column->addWidget(picker);
    core::LineEditFilter::setMaxLength(picker->searchField()->edit(), 50);
    if (withRights)
        picker->setPermissionMessage(core::AppPreferences::getPermissionMsg());
    QObject::connect(picker, &core::PickerScreen::backTapped, screen,
                     [screen] { core::Navigator::of(screen)->close(screen); });
    return picker;
}

void bindAdd(QWidget *screen, core::PickerScreen *frame, const char *screenName, const char *method,
             const std::function<void()> &add, const QString &caption)
{
    frame->setAdd(caption, add);
    if (!method)
        return;
    auto &keys = core::ScreenShortcutHandler::forScreen(screenName);
    keys.attach(screen);
    keys.bind(method, screen, add);
}

void followSearch(QWidget *screen, core::PickerScreen *frame, const std::function<void(bool)> &reload,
                  bool clearDropsFocus)
{
    core::SearchField *search = frame->searchField();
    QObject::connect(search, &core::SearchField::searchSettled, screen, [search, reload](const QString &text) {
        search->setClearVisible(!text.isEmpty());
        reload(true);
    });
    QObject::connect(search, &core::SearchField::clearTapped, screen, [search, reload, clearDropsFocus] {
        search->setClearVisible(false);
        search->cancelPending();
        if (clearDropsFocus)
            search->edit()->clearFocus();
        else
            search->edit()->setFocus();
        search->clearText();
        reload(true);
    });
    QObject::connect(frame, &core::PickerScreen::refreshRequested, screen, [reload] { reload(false); });
}

} // namespace core::pickerFrame
