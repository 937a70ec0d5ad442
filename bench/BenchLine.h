#pragma once
// One line of scripts/bench: a figure of the client next to its floor, both measured in the same
// run, alternately, as medians of repeated runs.
//
//   bench::Line("what", "ms", "<= 1.5").run(15, clientRun, floorRun);
//
// Each run returns its own measurement (milliseconds, megabytes, ...). The ratio is the median of
// the ratios of each client run to the floor run right after it: this machine's speed can change
// by half from one second to the next, and a pair measured back to back shares it.

#include <QString>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace bench {

inline double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

class Line
{
public:
    Line(QString what, QString unit, QString target)
        : m_what(std::move(what))
        , m_unit(std::move(unit))
        , m_target(std::move(target))
    {}

    // Runs client and floor `runs` times each, alternately, after one untimed warm-up of each,
    // and prints the line.
    void run(int runs, const std::function<double()> &client, const std::function<double()> &floor) const
    {
        client();
        floor();
        std::vector<double> c, f, ratios;
        for (int i = 0; i < runs; ++i) {
            c.push_back(client());
            f.push_back(floor());
            if (f.back() > 0)
                ratios.push_back(c.back() / f.back());
        }
        print(median(c), median(f), median(ratios));
    }

    void print(double client, double floor) const { print(client, floor, floor > 0 ? client / floor : 0); }

    void print(double client, double floor, double ratio) const
    {
        QTextStream out(stdout);
        out << qSetFieldWidth(58) << Qt::left << m_what << qSetFieldWidth(0) << "client "
            << QString::number(client, 'f', 3) << ' ' << m_unit << "   floor " << QString::number(floor, 'f', 3) << ' '
            << m_unit << "   ratio " << QString::number(ratio, 'f', 2) << "   target " << m_target << Qt::endl;
    }

private:
    QString m_what, m_unit, m_target;
};

} // namespace bench
