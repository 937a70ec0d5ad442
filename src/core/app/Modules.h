#pragma once

#include <QObject>
#include <QString>

// The client's own modules (Qt plugins), loaded when first needed so that what they bring (Qt
// Multimedia for the help videos, Qt PDF for the PDF viewer) is not loaded at start.
namespace core {

// The root object of the module file `fileName`, loaded once. It is looked for beside the client,
// then where the installed tree keeps the modules, and nowhere else. Null where it is not found
// or does not load; a warning line says why.
QObject *loadModule(const QString &fileName);

// The module file `fileName` as `Interface`, loaded at the first call for that interface; null
// where it cannot be loaded or does not offer it.
template <class Interface>
Interface *moduleAs(const char *fileName)
{
    static Interface *const loaded = qobject_cast<Interface *>(loadModule(QString::fromLatin1(fileName)));
    return loaded;
}

// Where modules are looked for instead: for a program that is not the client, such as a test.
void setModuleFolder(const QString &folder);

} // namespace core
