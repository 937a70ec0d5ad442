#include "core/platform/DocumentFiles.h"

#include "core/platform/Platform.h"

#include <QDir>
#include <QSaveFile>

namespace core::platform {

QString cleanFileName(const QString &name)
{
    static const QString refused = QStringLiteral("<>:\"/\\|?*");
    QString out;
    out.reserve(name.size());
    for (const QChar c : name)
        out += (c.unicode() < 0x20 || c.unicode() == 0x7f || refused.contains(c)) ? QChar(u'_') : c;
    qsizetype begin = 0;
    qsizetype end = out.size();
    while (begin < end && (out[begin] == u' ' || out[begin] == u'.'))
        ++begin;
    while (end > begin && (out[end - 1] == u' ' || out[end - 1] == u'.'))
        --end;
    out = out.mid(begin, end - begin);
    return out.isEmpty() ? QStringLiteral("_") : out;
}

QString documentPath(const QString &fileName)
{
    const QString folder = desktop().documentsFolder();
    if (folder.isEmpty())
        return {};
    return folder + u'/' + cleanFileName(fileName);
}

DocumentWrite writeDocument(const QString &fileName, const QByteArray &bytes)
{
    DocumentWrite result;
    result.path = documentPath(fileName);
    if (result.path.isEmpty()) {
        result.error = QStringLiteral("no documents folder");
        return result;
    }
    QDir().mkpath(desktop().documentsFolder());
    QSaveFile file(result.path);
    if (!file.open(QIODevice::WriteOnly)) {
        result.error = file.errorString();
        return result;
    }
    if (file.write(bytes) != bytes.size()) {
        result.error = file.errorString();
        file.cancelWriting();
        return result;
    }
    if (!file.commit()) {
        result.error = file.errorString();
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace core::platform
