// The memory figure's client and its floor in one program that links what the client links and
// nothing of the tests. "vorna-bench-dashboard <service address>" signs in as a returning user and
// waits for the dashboard; "vorna-bench-dashboard floor" shows a bare window of the same size
// instead, with the same libraries loaded: those the client links and the modules the dashboard
// loads (the home chart's and the network's). Once settled, each prints its resident memory in
// megabytes on stdout and ends.
#include "ResidentMemory.h"

#include "app/Routes.h"
#include "core/api/Constant.h"
#include "core/app/Modules.h"
#include "core/app/MainWindow.h"
#include "core/app/MyApp.h"
#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/prefs/SecretStore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (argc < 2)
        qFatal("usage: vorna-bench-dashboard <service address> | floor");
    // The client's modules from where the build makes them.
    core::setModuleFolder(QStringLiteral(VORNA_MODULE_BUILD_DIR));
    if (application.arguments().at(1) == QLatin1String("floor")) {
        for (const char *module : {VORNA_CHART_MODULE_FILE, VORNA_NET_MODULE_FILE})
            core::loadModule(QString::fromLatin1(module));
        QWidget bare;
        bare.resize(1024, 700);
        bare.show();
        bench::printResidentAfterSettling();
        return application.exec();
    }
    QTemporaryDir dir;
    core::AppPreferences::open(dir.filePath(QStringLiteral("prefs.ini")));
    core::SecretStore::set(core::SecretStore::createMemoryStore());
    core::Constant::setBaseUrlForTests(QString::fromLocal8Bit(argv[1]));
    core::AppPreferences::writeFlag(QStringLiteral("INSTALLATION_MARKER"), true);
    core::AppPreferences::writeFlag(QStringLiteral("is_first_run"), false);
    core::AppPreferences::setSessionToken(QStringLiteral("sample-session-token"));
    core::AppPreferences::setUserId(QStringLiteral("1001"));
    core::AppPreferences::setFirstName(QStringLiteral("Ravi"));
    core::AppPreferences::setCompanyId(QStringLiteral("501"));
    core::AppPreferences::setUnitId(QStringLiteral("701"));
    core::AppPreferences::setProfileComplete(QStringLiteral("3"));
    app::registerRoutes();

    core::MyApp client;
    client.start();
    QElapsedTimer waited;
    waited.start();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        const QWidget *top = client.window()->navigator()->top();
        if (top && top->objectName() == QLatin1String("DashboardActivity")) {
            poll.stop();
            bench::printResidentAfterSettling();
        } else if (waited.elapsed() > 10000) {
            qFatal("the dashboard did not come up");
        }
    });
    poll.start(20);
    return application.exec();
}
