// Resident memory with the dashboard up after signing in and its home chart drawn, next to a floor
// with the same libraries (vorna-bench-floor-dashboard: Qt Widgets, Network, Charts and Svg, a
// window of the same size with as many labels, an SVG icon, a chart of the same bars and one
// request to this program's service), and next to a bare window of the same size in a program that
// links Qt Widgets only (vorna-bench-floor-window), on the same platform plugin. Each figure is its
// own process, beside this program: the client (vorna-bench-dashboard: what the client links,
// nothing of the tests) signed in against this program's loopback service with the sample replies,
// or a floor. The runs alternate; this program only serves. After the lines, where the client's
// extra memory over the same-libraries floor goes: the resident megabytes of each group of mappings
// in one more run of each, and the difference.
#include "BenchLine.h"

#include "support/FakeService.h"
#include "support/SampleReply.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTextStream>
#include <QTimer>

namespace {

// Runs `program` with `arguments`, serving the loopback service's requests meanwhile, and
// returns what it printed.
QByteArray run(const QString &program, const QStringList &arguments)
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
    return p.readAllStandardOutput();
}

// The words a child printed on its first line: the megabytes first.
QList<QByteArray> firstLine(const QByteArray &printed)
{
    return printed.left(printed.indexOf('\n')).simplified().split(' ');
}

double megabytes(const QByteArray &printed)
{
    return firstLine(printed).value(0).toDouble();
}

// The groups of mappings the breakdown names, each by the file names that belong to it; the
// first group that matches takes a mapping.
struct Group
{
    const char *name;
    const char *pattern;
};
const Group kGroups[] = {
    {"the client's own code (program, modules)", "^(vorna-bench-dashboard|vorna-.*\\.so)$"},
    {"Qt Charts, OpenGL", "^(libQt6Charts|libQt6OpenGL|libGL|libGLX|libGLdispatch|libEGL|libgbm|libdrm)"},
    {"Qt Network, Kerberos, proxy",
     "^(libQt6Network|libgssapi|libkrb5|libk5crypto|libkrb5support|libproxy|"
     "libcom_err|libkeyutils|libresolv|libbrotli|libcurl)"},
    {"Qt Svg", "^libQt6Svg"},
    {"ICU", "^libicu"},
    {"D-Bus, GLib, credential store",
     "^(libqt6keychain|libQt6DBus|libdbus|libsecret|libglib|libgio|libgobject|"
     "libgmodule|libgcrypt|libgpg-error|libpcre2-8|libffi|libmount|libblkid|libselinux)"},
    {"Qt Core, Gui, Widgets, platform plugin",
     "^(libQt6Core|libQt6Gui|libQt6Widgets|libqoffscreen|libqxcb|libQt6XcbQpa)"},
    {"fonts", "\\.(ttf|otf|ttc|pfb|cache-\\d+)$"},
    {"heap and anonymous memory", "^\\[(heap|anonymous)\\]$"},
};
const char *const kOther = "other libraries and mappings";

QMap<QString, double> groups(const QByteArray &printed)
{
    QMap<QString, double> out;
    const QList<QByteArray> lines = printed.split('\n');
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const int space = line.indexOf(' ');
        if (space < 0)
            continue;
        const double mb = line.left(space).toDouble() / 1024.0;
        const QString mapping = QString::fromUtf8(line.mid(space + 1));
        QString group = QString::fromLatin1(kOther);
        for (const Group &g : kGroups) {
            if (QRegularExpression(QString::fromLatin1(g.pattern)).match(mapping).hasMatch()) {
                group = QString::fromLatin1(g.name);
                break;
            }
        }
        out[group] += mb;
    }
    return out;
}

void printBreakdown(const QByteArray &client, const QByteArray &floor)
{
    const QMap<QString, double> c = groups(client);
    const QMap<QString, double> f = groups(floor);
    QTextStream out(stdout);
    out << "  where the client's resident memory goes (MB, one run each): client, the same-libraries floor,"
           " difference"
        << Qt::endl;
    QStringList names;
    for (const Group &g : kGroups)
        names << QString::fromLatin1(g.name);
    names << QString::fromLatin1(kOther);
    for (const QString &name : names)
        out << "    " << qSetFieldWidth(46) << Qt::left << name << qSetFieldWidth(8) << Qt::right
            << QString::number(c.value(name), 'f', 1) << QString::number(f.value(name), 'f', 1)
            << QString::number(c.value(name) - f.value(name), 'f', 1) << qSetFieldWidth(0) << Qt::left << Qt::endl;
    out << "    " << qSetFieldWidth(46) << Qt::left << "total" << qSetFieldWidth(8) << Qt::right
        << QString::number(megabytes(client), 'f', 1) << QString::number(megabytes(floor), 'f', 1)
        << QString::number(megabytes(client) - megabytes(floor), 'f', 1) << qSetFieldWidth(0) << Qt::left << Qt::endl;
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
    const QString sameLibraries = here.filePath(QStringLiteral("vorna-bench-floor-dashboard"));
    const auto atDashboard = [&](const QStringList &more) {
        service.clearScripts();
        for (const char *op : {"home", "getMenuDetails", "getCompanyDetails"})
            service.reply("users", op, testsupport::sampleReply(QStringLiteral("users/%1.json").arg(op), base));
        return run(client, QStringList{base} + more);
    };
    // What the floor draws: the labels and the chart's groups the client told in its last run.
    QStringList drawn{QStringLiteral("0"), QStringLiteral("0")};
    const auto atClient = [&](const QStringList &more) {
        const QByteArray printed = atDashboard(more);
        const QList<QByteArray> words = firstLine(printed);
        drawn = {QString::fromLatin1(words.value(1, "0")), QString::fromLatin1(words.value(2, "0"))};
        return printed;
    };
    const auto floor = [&](const QStringList &more) { return run(sameLibraries, QStringList{base} + drawn + more); };
    bench::Line(QStringLiteral("resident memory at the dashboard, chart drawn"), QStringLiteral("MB"),
                QStringLiteral("ratio <= 1.25 (floor: the same libraries and widgets)"))
        .run(
            5, [&] { return megabytes(atClient({})); }, [&] { return megabytes(floor({})); });
    bench::Line(QStringLiteral("  the same, against a bare window"), QStringLiteral("MB"), QStringLiteral("none"))
        .run(
            3, [&] { return megabytes(atClient({})); },
            [&] { return megabytes(run(bareProgram, {QStringLiteral("resident")})); });
    const QByteArray clientMappings = atClient({QStringLiteral("--by-mapping")});
    printBreakdown(clientMappings, floor({QStringLiteral("--by-mapping")}));
    return 0;
}
