/*
 * Keeps one process-wide table from screen name to factory and builds widgets from it, falling
 * back to a placeholder page whenever no factory yields a widget.
 */
#include "core/nav/ScreenRegistry.h"

#include "core/ui/pages/PlaceholderPage.h"

#include <QHash>
#include <QLoggingCategory>

namespace core {

namespace {
Q_LOGGING_CATEGORY(lcScreens, "vorna.screens")

struct Entry
{
    const std::type_info *args = nullptr; // typeid(void): the screen takes none
    std::function<QWidget *(const std::any &)> make;
};

QHash<QString, Entry> &factories()
{
    static QHash<QString, Entry> table;
    return table;
}
} // namespace

void ScreenRegistry::addFactory(const QString &className, const std::type_info &args, AnyFactory factory)
{
    // A name registered twice keeps the later factory, since insert replaces the earlier entry.
    factories().insert(className, Entry{&args, std::move(factory)});
}

QStringList ScreenRegistry::names()
{
    QStringList all = factories().keys();
    all.sort();
    return all;
}

QWidget *ScreenRegistry::buildAny(const QString &className, const QString &title, const std::any &args)
{
    const auto it = factories().constFind(className);
    if (it != factories().constEnd() && it->make) {
        // Empty arguments skip the type check, as the factory then default-constructs its struct.
        // Arguments of another type must stop here: the factory dereferences its any_cast result,
        // which would be null.
        if (args.has_value() && args.type() != *it->args) {
            qCWarning(lcScreens, "%s takes %s, was given %s: placeholder page", qPrintable(className),
                      *it->args == typeid(void) ? "no arguments" : it->args->name(), args.type().name());
        } else if (QWidget *w = it->make(args)) {
            return w;
        }
    }
    return new ui::PlaceholderPage(title);
}

} // namespace core
