#pragma once

#include <cstdint>
#include <string>

namespace ZAN {

using ZT_CALLBACK_FUNCTION = int (*)(void*);

// A callback record: the engine's slots, widget script events and animator
// finish messages all hold one of these.
struct ZS_CALLBACK {
  void* owner = nullptr;
  std::string name;
  ZT_CALLBACK_FUNCTION function = nullptr;

  ZS_CALLBACK(ZT_CALLBACK_FUNCTION function, const char* name, void* owner);

  int fFire(void* argument = nullptr) const;
};

// Fires a record that may be null (an empty slot): a null record gives
// RC_MISSING, a record without a function gives 0, and a null argument is
// replaced by the record's owner.
int fFire(const ZS_CALLBACK* record, void* argument = nullptr);

ZS_CALLBACK* fCreateCallback(ZT_CALLBACK_FUNCTION function, const char* name, void* owner);

// The engine's event slots. All are null at program start, filled and fired
// on the main thread.
extern ZS_CALLBACK* zcON_MAIN;
extern ZS_CALLBACK* zcON_EXIT;
extern ZS_CALLBACK* zcON_INIT;
extern ZS_CALLBACK* zcON_BEFORE_LOOP;
extern ZS_CALLBACK* zcON_UPDATE;
extern ZS_CALLBACK* zcON_DRAW;
extern ZS_CALLBACK* zcON_KEY_DOWN;
extern ZS_CALLBACK* zcON_KEY_UP;
extern ZS_CALLBACK* zcON_MOUSE_MOVE;
extern ZS_CALLBACK* zcON_ACTIVATE;
extern ZS_CALLBACK* zcON_DEACTIVATE;
extern ZS_CALLBACK* zcON_SHUTDOWN;
extern ZS_CALLBACK* zcON_DEVICE_RESET;
extern ZS_CALLBACK* zcON_ERROR;
extern ZS_CALLBACK* zcON_RELEASE_OBJECT;
extern ZS_CALLBACK* zcON_FRAME;

// Passes a key code (never 0) as a callback argument.
inline void* fKeyArgument(int key) { return reinterpret_cast<void*>(static_cast<intptr_t>(key)); }

}  // namespace ZAN
