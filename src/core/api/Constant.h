#pragma once

#include <QString>

namespace core {

// The service's endpoint addresses: the base address (a build setting) and a path.
class Constant
{
public:
    static QString usersEndpoint();
    static QString getLogin();
    static QString getSIGNUP();
    static QString getNotification();

    static QString baseUrl();
    // Tests point the client at their loopback service.
    static void setBaseUrlForTests(const QString &base);
};

} // namespace core
