#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace core::ui::entry {

// Positions of `keys` gathered by key: keys greatest first (plain text order), positions in
// their order within a key. The day headers of the entry lists.
QList<QPair<QString, QList<int>>> groupByKey(const QStringList &keys);

} // namespace core::ui::entry
