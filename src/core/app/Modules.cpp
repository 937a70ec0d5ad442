/*
 * Returns the root object of the first plugin file that loads; setModuleFolder() must come before
 * moduleAs(), which keeps its first result, null included.
 */
#include "core/app/Modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace core {

namespace {

QString &moduleFolder()
{
    static QString folder;
    return folder;
}

} // namespace

QObject *loadModule(const QString &fileName)
{
    QStringList folders{moduleFolder()};
    if (moduleFolder().isEmpty()) {
        const QDir here(QCoreApplication::applicationDirPath());
        folders = QStringList{here.path(), here.filePath(QStringLiteral(VORNA_MODULE_INSTALLED_DIR))};
    }
    QString why = QStringLiteral("not found");
    for (const QString &folder : std::as_const(folders)) {
        const QString file = QDir(folder).filePath(fileName);
        if (!QFileInfo::exists(file))
            continue;
        // Destroying a QPluginLoader does not unload its plugin, so the root object outlives this
        // local.
        QPluginLoader loader(file);
        if (QObject *root = loader.instance())
            return root;
        // A file that fails to load does not end the search; the warning reports the last such
        // failure.
        why = loader.errorString();
    }
    qWarning().noquote() << QStringLiteral("The module %1 could not be loaded: %2").arg(fileName, why);
    return nullptr;
}

void setModuleFolder(const QString &folder)
{
    moduleFolder() = folder;
}

} // namespace core
