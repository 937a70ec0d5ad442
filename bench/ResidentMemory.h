#pragma once
// Resident memory of a benchmark's child process, told to the parent on stdout.

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QTimer>
#include <cstdio>
#include <functional>

namespace bench {

// VmRSS of this process in megabytes (Linux); 0 where /proc is not there.
inline double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// The resident kilobytes of this process by what is mapped (Linux): each file by its name, the
// heap and the stacks by theirs, anonymous mappings as "[anonymous]". Empty where /proc is not
// there.
inline QMap<QByteArray, qint64> residentByMapping()
{
    QMap<QByteArray, qint64> out;
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return out;
    QByteArray name;
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        // A mapping's first line: "start-end perms offset dev inode [path]"; its own lines
        // start with a capital letter and a colon after the field's name.
        const int colon = line.indexOf(':');
        const bool field = colon > 0 && line.at(0) >= 'A' && line.at(0) <= 'Z' && line.indexOf(' ') > colon;
        if (!field) {
            const QList<QByteArray> parts = line.simplified().split(' ');
            name = parts.size() > 5 ? parts.mid(5).join(' ') : QByteArrayLiteral("[anonymous]");
            const int slash = name.lastIndexOf('/');
            if (slash >= 0)
                name = name.mid(slash + 1);
        } else if (line.startsWith("Rss:")) {
            out[name] += line.mid(4).trimmed().split(' ').value(0).toLongLong();
        }
    }
    return out;
}

// Lets the event loop run for half a second (late paints, replies, deferred deletes), then
// prints the resident memory and quits; `more`, when given, adds words to that first line. With
// `byMapping`, one line "<kB> <mapping>" follows for every mapping that holds resident pages.
inline void printResidentAfterSettling(bool byMapping = false, std::function<QByteArray()> more = {})
{
    QTimer::singleShot(500, qApp, [byMapping, more = std::move(more)] {
        const double mb = residentMegabytes();
        const QByteArray words = more ? QByteArray(" ") + more() : QByteArray();
        std::printf("%f%s\n", mb, words.constData());
        if (byMapping) {
            const QMap<QByteArray, qint64> kb = residentByMapping();
            for (auto it = kb.cbegin(); it != kb.cend(); ++it)
                if (it.value() > 0)
                    std::printf("%lld %s\n", static_cast<long long>(it.value()), it.key().constData());
        }
        std::fflush(stdout);
        QCoreApplication::quit();
    });
}

} // namespace bench
