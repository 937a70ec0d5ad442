// Start-up: from starting the process until its window's first frame, for the client (a returning
// user without a session: the splash screen) and for a bare QWidget window.
#include "BenchLine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

namespace {

double untilFirstFrame(const QString &program, const QProcessEnvironment &env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    // The first frame is told on stderr: wait for that channel, not stdout.
    p.setReadChannel(QProcess::StandardError);
    QElapsedTimer t;
    t.start();
    p.start(program, {});
    QByteArray err;
    double ms = -1;
    while (p.waitForReadyRead(1000) || p.state() == QProcess::Running) {
        err += p.readAllStandardError();
        if (err.contains("first frame")) {
            ms = t.nsecsElapsed() / 1e6;
            break;
        }
        if (t.elapsed() > 10000)
            break;
    }
    p.kill();
    p.waitForFinished(5000);
    if (ms < 0)
        qFatal("%s showed no first frame", qPrintable(program));
    return ms;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        qFatal("usage: vorna-bench-startup <client> <floor window>");

    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("vorna.nav.debug=true"));
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    // Many short runs: a machine's speed can drift for seconds at a time, and a median over some
    // seconds of both programs in turn is not taken by one slow spell.
    bench::Line(QStringLiteral("exec until the first frame (splash screen)"), QStringLiteral("ms"),
                QStringLiteral("ratio <= 1.15"))
        .run(
            61, [&] { return untilFirstFrame(args.at(1), env); }, [&] { return untilFirstFrame(args.at(2), env); });
    return 0;
}
