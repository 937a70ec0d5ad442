#pragma once

#include "core/api/FormMap.h"

namespace testsupport {

// The session the request-model tests build their forms with: device type "1", device "dev",
// user "42", token "tok", version "2.0.0", company "5", unit "9".
inline core::Session modelSession()
{
    return {QStringLiteral("1"),     QStringLiteral("dev"), QStringLiteral("42"), QStringLiteral("tok"),
            QStringLiteral("2.0.0"), QStringLiteral("5"),   QStringLiteral("9")};
}

} // namespace testsupport
