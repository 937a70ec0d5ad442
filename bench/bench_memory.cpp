// Resident memory with the dashboard up after signing in, next to a bare window of the same size.
// Each figure is its own process of this program ("client <service address>" or "floor" as the
// arguments), so that neither sees what the other allocated; the parent runs them alternately and
// hosts the loopback service with the sample replies, so that the client's figure holds the client
// only.
#include "BenchLine.h"

#include "app/Routes.h"
#include "core/api/Constant.h"
#include "core/app/MainWindow.h"
#include "core/app/MyApp.h"
#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "support/FakeService.h"
#include "support/SampleReply.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

// VmRSS of this process in megabytes (Linux); 0 where /proc is not there.
double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

void settle()
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 500)
        QTest::qWait(50);
}

int runClient(const QString &serviceAddress)
{
    app::registerRoutes();
    testsupport::TestEnv env(1.0);
    core::Constant::setBaseUrlForTests(serviceAddress);
    core::AppPreferences::writeFlag(QStringLiteral("INSTALLATION_MARKER"), true);
    core::AppPreferences::writeFlag(QStringLiteral("is_first_run"), false);
    core::AppPreferences::setSessionToken(QStringLiteral("sample-session-token"));
    core::AppPreferences::setUserId(QStringLiteral("1001"));
    core::AppPreferences::setFirstName(QStringLiteral("Ravi"));
    core::AppPreferences::setCompanyId(QStringLiteral("501"));
    core::AppPreferences::setUnitId(QStringLiteral("701"));
    core::AppPreferences::setProfileComplete(QStringLiteral("3"));
    core::MyApp client;
    client.start();
    if (!QTest::qWaitFor([&] { return client.window()->navigator()->top()
                                      && client.window()->navigator()->top()->objectName() == QLatin1String("DashboardActivity"); },
                         10000))
        qFatal("the dashboard did not come up");
    settle();
    std::printf("%f\n", residentMegabytes());
    return 0;
}

int runFloor()
{
    QWidget w;
    w.resize(1024, 700);
    w.show();
    settle();
    std::printf("%f\n", residentMegabytes());
    return 0;
}

// Runs this program with `arguments`, serving the loopback service's requests meanwhile.
double measure(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QEventLoop loop;
    QObject::connect(&p, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&p, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    p.start(program, arguments);
    loop.exec();
    if (p.state() != QProcess::NotRunning || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        qFatal("%s %s failed", qPrintable(program), qPrintable(arguments.join(u' ')));
    return p.readAllStandardOutput().trimmed().toDouble();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1) {
        QApplication app(argc, argv);
        const QByteArray mode = argv[1];
        return mode == "client" && argc > 2 ? runClient(QString::fromLocal8Bit(argv[2])) : runFloor();
    }
    QCoreApplication app(argc, argv);
    testsupport::FakeService service;
    if (!service.start())
        qFatal("the loopback service did not start");
    const QString base = service.baseUrl();
    const QString self = QCoreApplication::applicationFilePath();
    bench::Line(QStringLiteral("resident memory at the dashboard"), QStringLiteral("MB"),
                QStringLiteral("ratio <= 1.4"))
        .run(5,
             [&] {
                 service.clearScripts();
                 for (const char *op : {"home", "getMenuDetails", "getCompanyDetails"})
                     service.reply("users", op, testsupport::sampleReply(QStringLiteral("users/%1.json").arg(op), base));
                 return measure(self, {QStringLiteral("client"), base});
             },
             [&] { return measure(self, {QStringLiteral("floor")}); });
    return 0;
}
