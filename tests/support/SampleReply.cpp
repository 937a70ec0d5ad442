/*
 * Loads a JSON file, fills in its address placeholder as text before parsing, and returns an empty
 * object when the file can't be opened or parsed.
 */
#include "support/SampleReply.h"

#include <QFile>
#include <QJsonDocument>

namespace testsupport {

QJsonObject sampleReply(const QString &file, const QString &base)
{
    QFile f(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../tools/sample-service/data/") + file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(QString::fromUtf8(f.readAll()).replace("${BASE}", base).toUtf8()).object();
}

} // namespace testsupport
