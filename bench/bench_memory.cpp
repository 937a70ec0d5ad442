// Resident memory with the dashboard up after signing in, next to a bare window of the same size.
// Each figure is its own process of this program ("client" or "floor" as the first argument), so
// that neither sees what the other allocated; the parent runs them alternately.
#include "BenchLine.h"

#include "app/Routes.h"
#include "core/prefs/AppPreferences.h"
#include "support/AppFixture.h"
#include "support/SampleReply.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>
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

int runClient()
{
    app::registerRoutes();
    testsupport::AppFixture f(1.0);
    const QString base = f.fake().baseUrl();
    for (const char *op : {"home", "getMenuDetails", "getCompanyDetails"})
        f.fake().reply("users", op, testsupport::sampleReply(QStringLiteral("users/%1.json").arg(op), base));
    core::AppPreferences::setSessionToken(QStringLiteral("sample-session-token"));
    core::AppPreferences::setUserId(QStringLiteral("1001"));
    core::AppPreferences::setFirstName(QStringLiteral("Ravi"));
    core::AppPreferences::setCompanyId(QStringLiteral("501"));
    core::AppPreferences::setUnitId(QStringLiteral("701"));
    core::AppPreferences::setProfileComplete(QStringLiteral("3"));
    f.start();
    if (!f.waitForTop(QStringLiteral("DashboardActivity"), 10000))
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

double measure(const QString &program, const QString &mode)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(program, {mode});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        qFatal("%s %s failed", qPrintable(program), qPrintable(mode));
    return p.readAllStandardOutput().trimmed().toDouble();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1) {
        QApplication app(argc, argv);
        const QByteArray mode = argv[1];
        return mode == "client" ? runClient() : runFloor();
    }
    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    bench::Line(QStringLiteral("resident memory at the dashboard"), QStringLiteral("MB"),
                QStringLiteral("ratio <= 1.4"))
        .run(5, [&] { return measure(self, QStringLiteral("client")); },
             [&] { return measure(self, QStringLiteral("floor")); });
    return 0;
}
