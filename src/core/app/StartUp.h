#pragma once

namespace core {

// Empties the store once per installation, leaving only the start-up flags that send the user
// to the login screen.
void checkIfFreshInstall();

// The rule for the system's text scale: anything above 1.0 becomes 1.1; 1.0 or less stays.
double effectiveTextScale(double systemScale);

} // namespace core
