// The memory figure's client: a program that links what the client links and nothing of the
// tests. "vorna-bench-dashboard <service address> [--by-mapping]" signs in as a returning user,
// waits for the dashboard with its home chart drawn, and once settled prints its resident memory
// in megabytes on stdout (with --by-mapping, the resident kilobytes of every mapping after it) and
// ends. After the megabytes, its first line tells what the same-libraries floor draws: the window's
// labels and the home chart's groups ("42.1 57 12").
#include "ResidentMemory.h"

#include "app/Routes.h"
#include "core/api/Constant.h"
#include "core/app/Modules.h"
#include "core/app/MainWindow.h"
#include "core/app/MyApp.h"
#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/prefs/SecretStore.h"
#include "shell/BarGraph.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (argc < 2)
        qFatal("usage: vorna-bench-dashboard <service address> [--by-mapping]");
    const bool byMapping = application.arguments().contains(QLatin1String("--by-mapping"));
    // The client's modules from where the build makes them.
    core::setModuleFolder(QStringLiteral(VORNA_MODULE_BUILD_DIR));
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
        // The dashboard, with the home chart's months given to the chart and its view shown.
        const auto *chart = top ? top->findChild<shell::BarGraph *>() : nullptr;
        if (top && top->objectName() == QLatin1String("DashboardActivity") && chart && chart->chartView() &&
            chart->chartView()->isVisible() && !chart->plan().months.isEmpty()) {
            poll.stop();
            client.window()->repaint(); // the chart drawn
            const QByteArray drawn = QByteArray::number(client.window()->findChildren<QLabel *>().size()) + ' ' +
                QByteArray::number(chart->plan().months.size());
            bench::printResidentAfterSettling(byMapping, [drawn] { return drawn; });
        } else if (waited.elapsed() > 120000) { // under valgrind on a busy machine too (scripts/startup-order)
            qFatal("the dashboard did not come up");
        }
    });
    poll.start(20);
    return application.exec();
}
