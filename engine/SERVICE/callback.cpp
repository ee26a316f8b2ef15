/*
 * Keeps the engine's event slots and fires the records put in them. Both ways of firing end in the
 * free fFire, which copes with an empty slot, so callers need no null test of their own.
 */
#include "engine/SERVICE/callback.h"

#include "engine/SERVICE/result_codes.h"

namespace ZAN {

ZS_CALLBACK* zcON_MAIN = nullptr;
ZS_CALLBACK* zcON_EXIT = nullptr;
ZS_CALLBACK* zcON_INIT = nullptr;
ZS_CALLBACK* zcON_BEFORE_LOOP = nullptr;
ZS_CALLBACK* zcON_UPDATE = nullptr;
ZS_CALLBACK* zcON_DRAW = nullptr;
ZS_CALLBACK* zcON_KEY_DOWN = nullptr;
ZS_CALLBACK* zcON_KEY_UP = nullptr;
ZS_CALLBACK* zcON_MOUSE_MOVE = nullptr;
ZS_CALLBACK* zcON_ACTIVATE = nullptr;
ZS_CALLBACK* zcON_DEACTIVATE = nullptr;
ZS_CALLBACK* zcON_SHUTDOWN = nullptr;
ZS_CALLBACK* zcON_DEVICE_RESET = nullptr;
ZS_CALLBACK* zcON_ERROR = nullptr;
ZS_CALLBACK* zcON_RELEASE_OBJECT = nullptr;
ZS_CALLBACK* zcON_FRAME = nullptr;

ZS_CALLBACK::ZS_CALLBACK(ZT_CALLBACK_FUNCTION function, const char* name, void* owner)
    : owner(owner), name(name ? name : ""), function(function) {}

// The ZAN:: prefix is needed: inside the struct the member fFire hides the free function.
int ZS_CALLBACK::fFire(void* argument) const { return ZAN::fFire(this, argument); }

int fFire(const ZS_CALLBACK* record, void* argument) {
  if (!record) return RC_MISSING;
  if (!record->function) return RC_NOTHING;
  return record->function(argument ? argument : record->owner);
}

ZS_CALLBACK* fCreateCallback(ZT_CALLBACK_FUNCTION function, const char* name, void* owner) {
  // The record is allocated with new, and whoever clears the slot must delete it.
  return new ZS_CALLBACK(function, name, owner);
}

}  // namespace ZAN
