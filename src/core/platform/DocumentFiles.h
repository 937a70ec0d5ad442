#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Files the client writes for the user into the documents folder (core::platform::Desktop).
namespace core::platform {

// `name` with path separators, control characters and the characters Windows refuses in file
// names (< > : " / \ | ? *) turned into '_', and blanks and dots trimmed from both ends, so that
// text from the user or the service can only name a file inside the folder. "_" when nothing is left;
// a name Windows keeps for a device (isDeviceName) gets a "_" in front.
// The part before the extension is cut to at most maxNameChars characters and maxNameBytes bytes
// of UTF-8, at a character boundary, so that a name of any length can be written.
inline constexpr int maxNameChars = 100;
inline constexpr int maxNameBytes = 200;
QString cleanFileName(const QString &name);

// Whether Windows takes `name` (whatever its case, its extension and blanks before the dot) for a
// device: CON, PRN, AUX, NUL, COM0 to COM9, COM¹ to COM³, LPT0 to LPT9, LPT¹ to LPT³.
bool isDeviceName(const QString &name);

// The documents folder, "/" and the cleaned `fileName`; empty when there is no documents folder.
QString documentPath(const QString &fileName);

struct DocumentWrite
{
    bool ok = false;
    QString path;  // where the file is (or would have been) written
    QString error; // why it was not written
};

// Writes `bytes` as the whole content of the document `fileName`, through QSaveFile: on any
// failure an earlier file of that name stays as it was. Makes the documents folder if needed.
DocumentWrite writeDocument(const QString &fileName, const QByteArray &bytes);
// The same, the content given as `count` pieces written one after another as `piece(k)` returns
// them. The file is opened before the first piece is asked for, so that its opening and pieces
// made on other threads meanwhile overlap; the pieces are written once all are there.
DocumentWrite writeDocument(const QString &fileName, int count, const std::function<QByteArray(int)> &piece);

} // namespace core::platform
