#pragma once

#include "core/nav/BoundCallback.h"

#include <QString>

class QPushButton;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace core::ui {

// The kinds of dialog card, named in the property "dialogKind" that the theme reads. A kind
// carries the card's ground and corners and its header: where the close cross stands, or that it
// has none. A dialog names its kind and draws neither of them itself.
enum class DialogKind {
    Card,   // the small add and edit dialogs (a master's name, a machine number): a pale card, the
            // cross before the bold title
    Sheet,  // the forms and larger dialogs (a payment, the units, a member's transfer): a white card,
            // the cross before the bold title
    Filter, // the filter dialogs and the range picker: a white card, the title first and the cross
            // at the row's end
    Picker, // the pickers that a "Close" at their foot ends (a role, a state, a labour): a white
            // card without a cross
    Alert,  // a message and its buttons (a confirmation, the information, a choice, the export):
            // a white card with the smaller corners, without a header
};
// A card's corners: its kind's, or the wide ones of the export notice (CSVDownloadDialog).
enum class DialogCorners { OfKind, Wide };
void setDialogKind(QWidget *dialog, DialogKind kind, DialogCorners corners = DialogCorners::OfKind);

// Dresses `dialog` as a card of `kind` and adds its header to `column`: the close cross ("close")
// on the kind's side and the title ("title", bold, the theme's kDialogTitle). Returns the cross,
// whose tap is the caller's; the dialog's content goes into `column` below the header. Only the
// kinds with a cross (Card, Sheet, Filter) have this header.
QToolButton *dialogHeader(QWidget *dialog, QVBoxLayout *column, const QString &title, DialogKind kind);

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

} // namespace core::ui
