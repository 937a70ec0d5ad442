#pragma once

#include <QString>

namespace core::ui {

// Who closes the dialog once the user has confirmed.
enum class AfterConfirm {
    ClosedByOpener, // the opener's operation closes it in the same step as it starts its request
    ClosesItself,   // the dialog calls its opener, then closes itself with true
    StaysOpen,      // the opener closes it (or replaces it) only when its request has succeeded
};

// Where the Enter key is listened for.
enum class EnterOn {
    None,     // Enter does nothing
    OkButton, // the confirm button holds the keyboard focus
    Card,     // the whole card holds the keyboard focus
};

// One row that configures ConfirmationDialog. Each dialog's row lives with the screens that open
// it (a dialog several areas open, here in core).
struct Confirmation
{
    const char *name;        // the dialog's name, also its objectName
    const char *message;     // nullptr: the opener supplies the message
    const char *confirmText; // left button
    const char *cancelText;  // right button
    AfterConfirm afterConfirm;
    bool closedWithTrue; // the value the dialog is closed with after a confirmation
    bool dismissible;    // the opener lets a tap outside the card close it
    bool refusesBack;    // back key, Escape and taps outside never close it
    EnterOn enterOn;
    const char *enterLog; // console line printed on Enter
    double heightPercent; // of the window height; 0: as high as the content
    double widthPercent;  // of the window width
    bool warningImage;    // the warning sign above the message
    bool buttonsFill;     // the two buttons share the row's width (else each is as wide as its text)

    QString title() const { return QString::fromLatin1(name); }
};

// What the rows have in common, for a table of rows to name briefly (`using namespace`).
namespace confirmationRow {
inline constexpr const char *record = "Are you sure you want to delete this Record?";
inline constexpr const char *ok = "Ok";
inline constexpr const char *cancel = "Cancel";
inline constexpr const char *buttonLog = "enter button pressed!";
inline constexpr const char *keyLog = "enter key pressed!";
inline constexpr auto byOpener = AfterConfirm::ClosedByOpener;
inline constexpr auto itself = AfterConfirm::ClosesItself;
inline constexpr auto staysOpen = AfterConfirm::StaysOpen;
inline constexpr auto onOk = EnterOn::OkButton;
inline constexpr auto onCard = EnterOn::Card;
} // namespace confirmationRow

// A card sized by its content keeps the side margins it is given: its width is what the two
// margins leave of the window.
constexpr double widthBetweenMargins(double sideMarginPercent)
{
    return 100.0 - 2 * sideMarginPercent;
}

} // namespace core::ui
