#pragma once

#include "core/ui/lists/PickerScreen.h"

#include <functional>

class QWidget;

// What the paged pickers (the book masters', the beam stock choosers) wire alike around their
// picker frame.
namespace core::ui::pickerFrame {

// Rows a page of the paged pickers.
inline constexpr int kPageSize = 10;
// The search field's pause.
inline constexpr int kSearchPause = 300;

// The options the pickers start from: the search bar with its pause, badges, and the rule of a
// list without rights (core::kWithoutRights).
core::ui::PickerScreen::Options pickerOptions(const QString &title);

// Fills `screen` (object name `screenName`) with the frame; the back arrow closes it with no
// value. With `withRights` the list's replies carry rights, and the frame shows the stored
// permission message when viewing is denied; what shows by the rights is the rule of `options`.
core::ui::PickerScreen *build(QWidget *screen, const char *screenName, const core::ui::PickerScreen::Options &options,
                              bool withRights = false);
inline core::ui::PickerScreen *build(QWidget *screen, const char *screenName, const QString &title)
{
    return build(screen, screenName, pickerOptions(title));
}

// Add, reading `caption`, runs `add`; with a keyboard-table row for `screenName`, its binding
// `method` too.
void bindAdd(QWidget *screen, core::ui::PickerScreen *frame, const char *screenName, const char *method,
             const std::function<void()> &add, const QString &caption = core::ui::PickerScreen::plainAddCaption());

// The search bar and the pull-down refresh: a settled search and the clear icon (which empties
// the field first) reload with the loader, a pull reloads without it; `reload` reads the field.
// After the clear icon the search field has the focus, or, with `clearDropsFocus`, is left
// without it.
void followSearch(QWidget *screen, core::ui::PickerScreen *frame, const std::function<void(bool showLoader)> &reload,
                  bool clearDropsFocus = false);

} // namespace core::ui::pickerFrame
