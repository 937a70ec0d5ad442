/*
 * Supplies the steps of send() that do not depend on the reply type: the online check, the loader
 * count, the default outcomes and the list reloads. The message and page helpers accept a null
 * screen and then show nothing, since a reply can outlive its screen. A Flight pairs one
 * requestStarted() with at most one requestEnded().
 */
#include "core/api/Road.h"

#include "core/api/ListReload.h"
#include "core/nav/Navigator.h"
#include "core/net/InternetChecker.h"
#include "core/ui/dialogs/ShowInformation.h"
#include "core/ui/dialogs/NoInternetDialog.h"
#include "core/ui/pages/SessionEnd.h"
#include "core/ui/pages/LoaderController.h"

#include <QCoreApplication>

#include <utility>

namespace core::road {

std::shared_ptr<Flight> Flight::start(const QWidget *screen)
{
    auto flight = std::make_shared<Flight>();
    flight->m_loader = &ui::LoaderController::of(screen);
    flight->m_loader->requestStarted();
    return flight;
}

void Flight::end()
{
    // The exchange marks the flight ended at the first call, so the reply, the screen's
    // destruction and the destructor can each come here and the count drops once.
    if (std::exchange(m_ended, true) || !m_loader)
        return;
    m_loader->requestEnded();
}

bool online(QWidget *screen, const std::function<void()> &onOffline)
{
    if (InternetChecker::checkInternet())
        return true;
    if (onOffline)
        onOffline();
    else
        ui::noInternetDialogNew(screen);
    return false;
}

void showMessage(QWidget *screen, const QString &message)
{
    if (screen)
        ui::showInformationDialog(screen, message);
}

void showErrorScreen(QWidget *screen)
{
    if (screen)
        ui::gotoErrorScreen(screen);
}

void sessionEnded(QWidget *screen)
{
    if (screen)
        ui::gotoLoginPage(screen);
}

bool gone(const QWidget *screen)
{
    return !screen || Navigator::inClosedRoute(screen);
}

bool isSave(const FormMap &form, const SaveGate *gate)
{
    // A press behind a save gate records an entry unless its request model declares the
    // operation a read (FormMap::asRead): its time-out then needs no warning.
    return gate && !form.isRead();
}

QString saveInDoubtMessage()
{
    return QStringLiteral("The service did not answer in time. The entry may have been saved: look at the list "
                          "before you save it again.");
}

void saveInDoubt(QWidget *screen)
{
    // Stands before the screen check because send() passes null for a closed screen, and the lists
    // must still load again.
    ListReload::requestAll();
    if (screen)
        ui::showInformationDialog(screen, saveInDoubtMessage());
}

void savedAfterClose()
{
    ListReload::requestAll();
}

QObject *lastingContext()
{
    return QCoreApplication::instance();
}

void withoutErrorScreen(const std::function<void()> &fn)
{
    // A named local, so that the hold lasts until fn has returned.
    const ui::ErrorScreenHeld held;
    fn();
}

} // namespace core::road
