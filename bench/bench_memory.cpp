// Resident memory with the dashboard up after signing in, next to a bare window of the same size.
// Each figure is its own process of vorna-bench-dashboard, beside this program: the client signed
// in against this program's loopback service with the sample replies, or a bare window with the
// same libraries loaded, so that the ratio is what the client's code builds and holds. A second
// line puts the client next to a bare Qt Widgets program (vorna-bench-floor-window), libraries
// and all. The runs alternate; this program only serves.
#include "BenchLine.h"

#include "support/FakeService.h"
#include "support/SampleReply.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

namespace {

// Runs `program` with `arguments`, serving the loopback service's requests meanwhile, and reads
// the megabytes it prints.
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
    QCoreApplication app(argc, argv);
    testsupport::FakeService service;
    if (!service.start())
        qFatal("the loopback service did not start");
    const QString base = service.baseUrl();
    const QDir here(QCoreApplication::applicationDirPath());
    const QString client = here.filePath(QStringLiteral("vorna-bench-dashboard"));
    const QString bareProgram = here.filePath(QStringLiteral("vorna-bench-floor-window"));
    const auto atDashboard = [&] {
        service.clearScripts();
        for (const char *op : {"home", "getMenuDetails", "getCompanyDetails"})
            service.reply("users", op, testsupport::sampleReply(QStringLiteral("users/%1.json").arg(op), base));
        return measure(client, {base});
    };
    bench::Line(QStringLiteral("resident memory at the dashboard"), QStringLiteral("MB"), QStringLiteral("ratio <= 1.4"))
        .run(5, atDashboard, [&] { return measure(client, {QStringLiteral("floor")}); });
    bench::Line(QStringLiteral("... next to a bare Qt Widgets program"), QStringLiteral("MB"), QStringLiteral("none"))
        .run(5, atDashboard, [&] { return measure(bareProgram, {QStringLiteral("resident")}); });
    return 0;
}
