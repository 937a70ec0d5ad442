#include "core/nav/ScreenRegistry.h"

#include "core/ui/PlaceholderPage.h"

#include <QHash>

namespace core {

namespace {
QHash<QString, ScreenRegistry::Factory> &factories()
{
    static QHash<QString, ScreenRegistry::Factory> table;
    return table;
}
} // namespace

void ScreenRegistry::add(const QString &className, Factory factory)
{
    factories().insert(className, std::move(factory));
}

bool ScreenRegistry::has(const QString &className)
{
    return factories().contains(className);
}

QStringList ScreenRegistry::names()
{
    QStringList all = factories().keys();
    all.sort();
    return all;
}

QWidget *ScreenRegistry::build(const QString &className, const QString &title, const QStringList &args)
{
    const auto it = factories().constFind(className);
    if (it != factories().constEnd() && *it) {
        if (QWidget *w = (*it)(args))
            return w;
    }
    return new PlaceholderPage(title);
}

} // namespace core
