#pragma once

#include <QJsonObject>
#include <QString>

namespace testsupport {

// A reply of the sample service as it answers it: the file under its data folder
// (e.g. "login/login.json"), with `base` standing for the service's own address.
QJsonObject sampleReply(const QString &file, const QString &base);

} // namespace testsupport
