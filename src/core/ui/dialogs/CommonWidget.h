#pragma once

#include "core/nav/Navigator.h"

#include <QString>
#include <functional>

class QWidget;

namespace core::ui {

class LoaderOverlay;

// The shared dialogs and helpers every screen uses to report to the user.
class CommonWidget
{
public:
    // The information dialog with "Ok"; returns at once. `onClosed` runs when it closes.
    static void showInformationDialog(QWidget *context, const QString &message, std::function<void()> onClosed = {});
    // Pushes the full-page error screen; `onClosed` gets its value (true from its button).
    static void gotoErrorScreen(QWidget *context, Navigator::PopHandler onClosed = {});
    // While one lives, gotoErrorScreen opens nothing: a save that may have been made says so in
    // place of the error screen its handler would open.
    class ErrorScreenHeld
    {
    public:
        ErrorScreenHeld();
        ~ErrorScreenHeld();
        ErrorScreenHeld(const ErrorScreenHeld &) = delete;
        ErrorScreenHeld &operator=(const ErrorScreenHeld &) = delete;
    };
    // The session has ended: clears the session keys and replaces the top route by the login
    // screen. Every signed-in route beneath is removed as well, so that neither Escape nor the
    // back key can uncover a signed-in screen.
    static void gotoLoginPage(QWidget *context);
    // Remembers how to rebuild `screen` and opens the no-internet dialog over it. Without a
    // `refresh`, the screen's invokable refresh() (if it has one) is called.
    static void noInternetDialogNew(QWidget *screen, std::function<void()> refresh = {});
    // Where a field's error tag stands, at the field's right end (left of its error icon).
    enum class TagPlacement {
        LowerRight, // over the field's lower right corner, its lower edge on the field's
        TopRight,   // over the field's top right corner, across the field's upper edge
        Below,      // under the field, hanging from its lower edge
    };
    // The error tag stacked over a form field: red bold text in a white rounded box, laid over
    // the field at `placement` (left of `beside`, the field's error icon, while that shows).
    // It takes no room in the form, so showing it moves nothing; it follows the field as the form
    // moves or scrolls, hides while the field is hidden, grows to as many lines as its text needs
    // (never wider than the field) and stands inside the form or dialog that holds the field, so
    // none of its text is cut. The pointer goes through it to the field. The tag carries its
    // field in the property "errorTagField" and its placement in "errorTagPlacement"
    // ("lowerRight", "topRight", "below").
    static QWidget *errorTag(QWidget *field, const QString &objectName, QWidget *beside = nullptr,
                             TagPlacement placement = TagPlacement::LowerRight);
    // Moves a tag of errorTag to another place on its field.
    static void setTagPlacement(QWidget *tag, TagPlacement placement);
    // Shows or hides the tag with `text`. The first tag that appears on a scrolling form (the
    // highest of those that appear together) is brought into view with its field, so a refused
    // save always shows its error.
    static void showErrorTag(QWidget *tag, bool visible, const QString &text);
    // Loader overlays over `parent`.
    static LoaderOverlay *loaderOver(QWidget *parent);
    static LoaderOverlay *menuLoaderOver(QWidget *parent);
    // The export-complete dialog for a file the client has just written: `message` and the
    // "Download" bar (also Enter), which opens `filePath` with the system's default program and
    // closes the dialog. Returns at once; a tap beside the card does not close it.
    static void showExportDialog(QWidget *context, const QString &filePath, const QString &message);
    // Registers with the push service and stores the player identifier under "push_key".
    static void getPlayerId();
};

// Opens `content` as a modal pop-up while telling the back-key handler that a dialog is open.
// `onClosed` gets the value the dialog was closed with.
void showSafeDialog(QWidget *context, QWidget *content, bool barrierDismissible = false,
                    Navigator::PopHandler onClosed = {});
// The dialogs opened through showSafeDialog that are open now.
int safeDialogsOpen();

} // namespace core::ui
