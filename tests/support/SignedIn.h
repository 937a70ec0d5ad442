#pragma once

#include "support/AppFixture.h"

#include <QString>
#include <memory>

namespace testsupport {

// Stores the session of a signed-in user as the account tests use it: user "77" of company "12"
// on device "machine-7" (version "2.0.0"), with the validated token "validated-token-1", working
// in unit `unitId`. Call it after the fixture has laid a clean environment.
void storeSignedInSession(const QString &unitId);

// A fresh fixture with that session stored.
std::unique_ptr<AppFixture> signedIn(const QString &unitId);

// The named routes the signed-in screens leave by, each to a placeholder page: "/dashboard"
// ("Dashboard") and "/loginActivity" ("Login").
void registerPlaceholderRoutes();

} // namespace testsupport
