#pragma once
// Resident memory of a benchmark's child process, told to the parent on stdout.

#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <cstdio>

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

// Lets the event loop run for half a second (late paints, replies, deferred deletes), then
// prints the resident memory and quits.
inline void printResidentAfterSettling()
{
    QTimer::singleShot(500, qApp, [] {
        std::printf("%f\n", residentMegabytes());
        std::fflush(stdout);
        QCoreApplication::quit();
    });
}

} // namespace bench
