#pragma once

#include <QString>

class QObject;

// The client's own modules (Qt plugins), loaded when first needed so that what they bring (Qt
// Multimedia for the help videos, Qt PDF for the PDF viewer) is not loaded at start.
namespace core {

// The root object of the module file `fileName`, loaded once. It is looked for beside the client,
// then where the installed tree keeps the modules, and nowhere else. Null where it is not found
// or does not load; a warning line says why.
QObject *loadModule(const QString &fileName);

// Where modules are looked for instead: for a program that is not the client, such as a test.
void setModuleFolder(const QString &folder);

} // namespace core
