/*
 * Forms endpoint addresses by appending a path to one shared base. No slash is inserted between
 * them, so the base has to end with its own.
 */
#include "core/api/Constant.h"

#include "core/app/BuildSettings.h"

namespace core {

namespace {
// Read from the build setting on first use. The reference lets the test setter change the
// addresses formed afterwards.
QString &base()
{
    static QString b = QString::fromUtf8(build::apiBaseUrl);
    return b;
}
} // namespace

QString Constant::baseUrl()
{
    return base();
}
void Constant::setBaseUrlForTests(const QString &b)
{
    base() = b;
}
QString Constant::usersEndpoint()
{
    return base() + QStringLiteral("users");
}
QString Constant::getLogin()
{
    return base() + QStringLiteral("login");
}
QString Constant::getSIGNUP()
{
    return base() + QStringLiteral("mobilesignup");
}
QString Constant::getNotification()
{
    return base() + QStringLiteral("notifications");
}

} // namespace core
