/*
 * Fits a PickerScreen into a plain screen widget and wires its back, add, search and refresh
 * actions to that screen. A screen calls build first, because bindAdd and followSearch work on the
 * frame it returns. The signal connections use the screen as their context, so they end when it is
 * destroyed.
 */
#include "core/ui/lists/PickerFrame.h"

#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/text/LineEditFilter.h"
#include "core/ui/fields/SearchField.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace core::ui::pickerFrame {

core::ui::PickerScreen::Options pickerOptions(const QString &title)
{
    core::ui::PickerScreen::Options options;
    options.title = title;
    options.searchDelayMs = kSearchPause;
    options.rights = core::kWithoutRights;
    options.noDataOneLine = true;
    return options;
}

// The layout and the picker are children of `screen`, which deletes them; the returned pointer is
// only borrowed.
core::ui::PickerScreen *build(QWidget *screen, const char *screenName, const core::ui::PickerScreen::Options &options,
                              bool withRights)
{
    screen->setObjectName(QString::fromLatin1(screenName));
    auto *column = new QVBoxLayout(screen);
    column->setContentsMargins(0, 0, 0, 0);
    auto *picker = new core::ui::PickerScreen(options, screen);
    column->addWidget(picker);
    core::LineEditFilter::setMaxLength(picker->searchField()->edit(), 50);
    if (withRights)
        picker->setPermissionMessage(core::AppPreferences::getPermissionMsg());
    QObject::connect(picker, &core::ui::PickerScreen::backTapped, screen,
                     [screen] { core::Navigator::of(screen)->close(screen); });
    return picker;
}

// With a null `method` only the add button is set, and no shortcut is bound.
void bindAdd(QWidget *screen, core::ui::PickerScreen *frame, const char *screenName, const char *method,
             const std::function<void()> &add, const QString &caption)
{
    frame->setAdd(caption, add);
    if (!method)
        return;
    auto &keys = core::ScreenShortcutHandler::forScreen(screenName);
    keys.attach(screen);
    keys.bind(method, screen, add);
}

// `reload` gets true after the search text settles or is cleared, and false on a refresh. The
// handlers hold their own copy, since the reference may be gone when a signal arrives.
void followSearch(QWidget *screen, core::ui::PickerScreen *frame, const std::function<void(bool)> &reload,
                  bool clearDropsFocus)
{
    core::ui::SearchField *search = frame->searchField();
    QObject::connect(search, &core::ui::SearchField::searchSettled, screen, [search, reload](const QString &text) {
        search->setClearVisible(!text.isEmpty());
        reload(true);
    });
    QObject::connect(search, &core::ui::SearchField::clearTapped, screen, [search, reload, clearDropsFocus] {
        search->setClearVisible(false);
        // Comes before the reload, so that a search still waiting out its pause does not ask for
        // the list again.
        search->cancelPending();
        if (clearDropsFocus)
            search->edit()->clearFocus();
        else
            search->edit()->setFocus();
        search->clearText();
        reload(true);
    });
    QObject::connect(frame, &core::ui::PickerScreen::refreshRequested, screen, [reload] { reload(false); });
}

} // namespace core::ui::pickerFrame
