#pragma once

namespace app {

// Registers the named routes of the application object with the navigator.
void registerRoutes();

} // namespace app
