#pragma once

#include "core/nav/BoundCallback.h"

#include <QString>

class QPushButton;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace core {

// The kinds of dialog card, named in the property "dialogKind" that the theme reads: the ground
// and corners of the card. Every kind has the same header (dialogHeader()).
// The one white dialog kind lives here, not in the theme: a dialog's kind comes with its header.
enum class DialogKind {
    Card,  // the small add and edit dialogs (a master's name, a machine number): a pale card
    Sheet, // every white dialog (a payment, the filters, a warning, the pickers): a white card, its title bold
};
void setDialogKind(QWidget *dialog, DialogKind kind);

// Where a dialog header's close icon stands: before the title (most dialogs) or at the row's end
// (the filters).
enum class CloseSide { Start, End };

// Dresses `dialog` as a card of `kind` and adds its header to `column`: the close icon ("close")
// and the title ("title", bold, the theme's kDialogTitle). Returns the close icon, whose tap is
// the caller's; the dialog's content goes into `column` below the header.
QToolButton *dialogHeader(QWidget *dialog, QVBoxLayout *column, const QString &title, DialogKind kind,
                          CloseSide side = CloseSide::Start);

// The "Close" button at the foot of a dialog (a picker's): the filled bar, its tap the caller's.
QPushButton *dialogCloseButton(QWidget *dialog, const QString &name = QStringLiteral("closeButton"));

// The frame of the small add and edit dialogs (machine number, shortage): dialogHeader() of the
// pale card, 380 px wide at least. A card of its content's size holds its parts one under the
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
