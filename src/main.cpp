/*
 * Starts the application: it opens the preferences, sets the secret store and registers the routes
 * before MyApp starts and the event loop runs.
 */
#include "app/Routes.h"
#include "core/app/MyApp.h"
#include "core/app/StartUp.h"
#include "core/prefs/AppPreferences.h"
#include "core/prefs/SecretStore.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vorna"));
    QApplication::setOrganizationName(QStringLiteral("Vorna"));

    core::AppPreferences::open();
    // Qt builds this path from the organization and application names, so both must be set before
    // it is asked for.
    const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    core::SecretStore::set(core::SecretStore::createSystemStore(
        QStringLiteral("Vorna"), QDir(dataDir).filePath(QStringLiteral("session.json"))));
    core::checkIfFreshInstall();
    app::registerRoutes();

    core::MyApp myApp;
    myApp.start();
    return application.exec();
}
