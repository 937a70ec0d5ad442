#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace core {

// The screens one area opens that belong to an area it does not link (or that is not in the
// client yet), by their class name. The composition root registers the real factories; a name
// without one builds a placeholder page titled `title`, so a menu entry is never dead.
//   core::ScreenRegistry::build("MenuYarnStockListing", "Yarn Stock")
//   core::ScreenRegistry::build("BeamStockMainActivity", "Beam Stock", {QString()})
class ScreenRegistry
{
public:
    using Factory = std::function<QWidget *(const QStringList &args)>;

    static void add(const QString &className, Factory factory);
    static bool has(const QString &className);
    // Every name with a factory, sorted (the screen index is checked against it).
    static QStringList names();
    // Never null.
    static QWidget *build(const QString &className, const QString &title, const QStringList &args = {});
};

} // namespace core
