#pragma once

namespace core::platform {

// Registers with the push service and stores the player identifier under "push_key".
void getPlayerId();

} // namespace core::platform
