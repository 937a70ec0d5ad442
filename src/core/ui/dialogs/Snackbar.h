#pragma once

#include "core/app/Durations.h"

#include <QString>

class QLabel;
class QWidget;

namespace core::ui {

enum class SnackbarStyle {
    Plain, // white text on dark grey
    Error, // white text on red
};

// A short message at the foot of `context`'s window, gone after `durationMs` (scaled by
// core::Durations). One bar at a time: a new one replaces the bar shown. Object name "snackbar".
//   core::ui::showSnackbar(this, "Max quantity is 12.50", core::Durations::snackbarShort);
//   core::ui::showSnackbar(this, "Please select at least one item", core::Durations::snackbarShort,
//                      core::ui::SnackbarStyle::Error);
QLabel *showSnackbar(QWidget *context, const QString &text, int durationMs = Durations::snackbar,
                     SnackbarStyle style = SnackbarStyle::Plain);

// The bar shown over `context`'s window (nullptr: the main window), or nullptr.
QLabel *currentSnackbar(const QWidget *context = nullptr);
// Hides the bar shown at once; false when there was none.
bool hideSnackbar(const QWidget *context = nullptr);

} // namespace core::ui
