#pragma once

#include "core/nav/BoundCallback.h"

#include <QString>

class QToolButton;
class QVBoxLayout;
class QWidget;

namespace core {

// The frame of the small add and edit dialogs (machine number, shortage): a light card with
// rounded corners and a title row of a close icon ("close") and the title ("title"). Returns the
// close icon; the dialog's content goes into `column` below the title row, one part (a field, a
// group, the save button) an item. A card of its content's size holds its parts one under the
// other; a card whose height is a share of the window (PopupFrame::setWindowShare, centreOnPage)
// spreads them down its height when it first shows, the last part at its foot.
QToolButton *buildDialogCard(QWidget *dialog, QVBoxLayout *column, const QString &title);

// Puts `card` in the middle of `page`, a screen of its own that fills the window, and gives it
// `width` and `height` shares of the window (0: its content decides), as a pop-up's card takes
// them (PopupFrame::setWindowShare, which it also sets): never less than its minimum or its size
// hint, and again whenever the window's size changes.
void centreOnPage(QWidget *page, QWidget *card, double width, double height);

// After a save the service accepted: the opener reloads its list and the form closes with true.
void closeSaved(QWidget *form, const ReloadListener &listener);

} // namespace core
