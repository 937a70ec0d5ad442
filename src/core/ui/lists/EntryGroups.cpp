/*
 * Gathers positions in a sorted map, then walks it backwards: keys a, b, a give b with [1], then a
 * with [0, 2].
 */
#include "core/ui/lists/EntryGroups.h"

#include <QMap>

namespace core::ui::entry {

QList<QPair<QString, QList<int>>> groupByKey(const QStringList &keys)
{
    QMap<QString, QList<int>> days;
    for (int i = 0; i < keys.size(); ++i)
        days[keys.at(i)].append(i);
    QList<QPair<QString, QList<int>>> out;
    for (auto it = days.constEnd(); it != days.constBegin();) {
        --it;
        out.append({it.key(), it.value()});
    }
    return out;
}

} // namespace core::ui::entry
