/*
 * Opens the shared dialogs and screens on the Navigator found from a context widget, and builds
 * small shared widgets such as error tags and loaders. Two file-wide counters hold state across
 * calls: one tells how many safe dialogs are open, the other whether the error screen is held
 * back. Where no Navigator is found nothing is shown and the close handlers do not run.
 */
#include "core/ui/CommonWidget.h"

#include "core/ui/CsvDownloadDialog.h"

#include "core/api/Logger.h"
#include "core/app/BuildSettings.h"
#include "core/keyboard/BackKeyHandler.h"
#include "core/net/GlobalRetryManager.h"
#include "core/net/NoInternetConformationDialog.h"
#include "core/platform/Platform.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/LoaderOverlay.h"
#include "core/ui/ShowInformation.h"

#include <QLabel>
#include <QMetaObject>

namespace core {

namespace {
int g_safeDialogs = 0;
} // namespace

void CommonWidget::showInformationDialog(QWidget *context, const QString &message, std::function<void()> onClosed)
{
    Navigator *nav = Navigator::of(context);
    if (!nav)
        return;
    nav->pushPopup(new ShowInformation(message), Navigator::PopupOptions{}, [onClosed](const QVariant &) {
        if (onClosed)
            onClosed();
    });
}

namespace {
// A count and not a flag, so that holders may overlap: with two alive it is 2, and the error
// screen is let through again only when both are gone.
int g_errorScreenHeld = 0;
} // namespace

CommonWidget::ErrorScreenHeld::ErrorScreenHeld()
{
    ++g_errorScreenHeld;
}

CommonWidget::ErrorScreenHeld::~ErrorScreenHeld()
{
    --g_errorScreenHeld;
}

// While a holder is alive the request is dropped, not postponed, and `onClosed` is never called.
void CommonWidget::gotoErrorScreen(QWidget *context, Navigator::PopHandler onClosed)
{
    if (g_errorScreenHeld > 0)
        return;
    if (Navigator *nav = Navigator::of(context))
        nav->push(new ErrorScreen, std::move(onClosed));
}

void CommonWidget::gotoLoginPage(QWidget *context)
{
    // Runs before the lookup, so the preferences are cleared even when no login page can be shown.
    AppPreferences::clearAppPreference();
    Navigator *nav = Navigator::of(context);
    if (!nav)
        return;
    if (QWidget *login = Navigator::buildRoute(QStringLiteral("/loginActivity")))
        nav->pushAndRemoveUntil(login);
}

void CommonWidget::noInternetDialogNew(QWidget *screen, std::function<void()> refresh)
{
    if (!refresh) {
        // The retry may come after the screen is gone, so the default action holds a QPointer and
        // then does nothing. It calls refresh() only if the meta-object lists it, as it does for a
        // slot or Q_INVOKABLE; otherwise it just repaints.
        QPointer<QWidget> s(screen);
        refresh = [s] {
            if (s && s->metaObject()->indexOfMethod("refresh()") >= 0)
                QMetaObject::invokeMethod(s, "refresh");
            else if (s)
                s->update();
        };
    }
    GlobalRetryManager::instance().setLastFailedOperation(screen, std::move(refresh));
    if (Navigator *nav = Navigator::of(screen)) {
        auto *dialog = new NoInternetConformationDialog;
        Navigator::PopupOptions options;
        options.barrier = false;
        nav->pushPopup(dialog, options);
    }
}

// The tag starts hidden as a sibling of the field, and the caller has to place it.
QWidget *CommonWidget::getShowError(QWidget *field, const QString &objectName)
{
    auto *tag = new QLabel(field->parentWidget());
    tag->setObjectName(objectName);
    tag->setStyleSheet(QStringLiteral("QLabel { background: white; color: #d32f2f; font-weight: bold;"
                                      " border: 1px solid rgba(128,128,128,51); border-radius: 8px; padding: 6px; }"));
    tag->setWordWrap(true);
    tag->hide();
    return tag;
}

void CommonWidget::setShowError(QWidget *tag, bool visible, const QString &text)
{
    // A null tag or one that is no QLabel is ignored.
    if (auto *label = qobject_cast<QLabel *>(tag)) {
        label->setText(text);
        label->setVisible(visible);
    }
}

LoaderOverlay *CommonWidget::isLoader(QWidget *parent)
{
    return new LoaderOverlay(parent, LoaderOverlay::Kind::Screen);
}

LoaderOverlay *CommonWidget::isMenuLoader(QWidget *parent)
{
    return new LoaderOverlay(parent, LoaderOverlay::Kind::Menu);
}

void CommonWidget::getPlayerId()
{
    auto &push = platform::pushService();
    push.setAppId(QString::fromUtf8(build::pushAppId));
    const std::optional<QString> id = push.playerId();
    Log::print(QStringLiteral("osUserID   ") + id.value_or(QStringLiteral("null")));
    // A missing or empty id leaves the stored key as it was.
    if (id && !id->isEmpty())
        AppPreferences::setPushKey(*id);
    push.promptForPermission();
}

void CommonWidget::showExportDialog(QWidget *context, const QString &filePath, const QString &message)
{
    auto *dialog = new CSVDownloadDialog(filePath, message);
    // 40% by 18% of the window, with a floor: 1000 by 1000 gives 400 by 180, while 500 by 600
    // gives 260 by 130.
    if (QWidget *window = Navigator::of(context))
        dialog->setFixedSize(qMax(260, window->width() * 40 / 100), qMax(130, window->height() * 18 / 100));
    showSafeDialog(context, dialog, false);
}

void showSafeDialog(QWidget *context, QWidget *content, bool barrierDismissible, Navigator::PopHandler onClosed)
{
    Navigator *nav = Navigator::of(context);
    if (!nav) {
        // This function takes over `content`, so it must free it when there is nowhere to show it.
        delete content;
        return;
    }
    ++g_safeDialogs;
    BackKeyHandler::instance().setDialogOpen(true);
    Navigator::PopupOptions options;
    options.barrierDismissible = barrierDismissible;
    nav->pushPopup(content, options, [onClosed = std::move(onClosed)](const QVariant &v) {
        // The count and the back key state are updated before `onClosed`, so a handler that opens
        // the next dialog does not have its changes undone afterwards.
        --g_safeDialogs;
        BackKeyHandler::instance().setDialogOpen(false);
        if (onClosed)
            onClosed(v);
    });
}

int safeDialogsOpen()
{
    return g_safeDialogs;
}

} // namespace core
