#pragma once

#include "engine/SERVICE/callback.h"

namespace ZAN {

// Puts a new record of the function into an engine slot, deleting the old.
inline void fSetHostSlot(ZS_CALLBACK*& slot, ZT_CALLBACK_FUNCTION function) {
  delete slot;
  slot = fCreateCallback(function, nullptr, nullptr);
}

}  // namespace ZAN
