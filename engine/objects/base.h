#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace ZAN {

// The message vocabulary shared by object lists, the GUI's paged grid and the
// game's items. Integer arguments travel in the handler's data word.
inline constexpr int MSG_TICK = 1;
inline constexpr int MSG_DRAW = 2;
inline constexpr int MSG_CODE_4 = 4;  // sent only by fBroadcastVectorCode4; nothing answers it
inline constexpr int MSG_SET_POSITION = 12;
inline constexpr int MSG_GET_WIDTH = 23;
inline constexpr int MSG_GET_HEIGHT = 24;
inline constexpr int MSG_SET_HOT_SPOT = 25;
inline constexpr int MSG_SET_PARENT = 32;
inline constexpr int MSG_SET_FINISH_CALLBACK = 38;
inline constexpr int MSG_FINISH = 45;
inline constexpr int MSG_BUTTON_DOWN = 47;
inline constexpr int MSG_BUTTON_UP = 48;
inline constexpr int MSG_POINTER_MOVE = 49;
inline constexpr int MSG_LOAD_RESOURCES = 50;
inline constexpr int MSG_RELEASE_RESOURCES = 51;
inline constexpr int MSG_SET_STATE = 52;
inline constexpr int MSG_REFRESH = 56;
inline constexpr int MSG_DRAW_PASS1 = 57;
inline constexpr int MSG_DRAW_PASS2 = 58;
inline constexpr int MSG_DRAW_PASS3 = 59;

// The identifier an object starts with: the bytes 'n', 'o', 'i', 'd' in memory order.
inline constexpr uint32_t ZC_BASE_DEFAULT_ID = 0x64696f6eu;

// A message-driven object: everything it does is reached through
// fHandleMessage. Answers the lists act on: 0 carry on, RC_FINISHED (the
// list deletes the object), RC_STOP (the pass ends here; a pointer message
// is taken).
class ZC_BASE {
 public:
  ZC_BASE() = default;
  ZC_BASE(const ZC_BASE&) = delete;
  ZC_BASE& operator=(const ZC_BASE&) = delete;
  virtual ~ZC_BASE() = default;

  virtual int fHandleMessage(int message, float a, float b, float c, void* data) = 0;

  std::string name = "nonamed";
  std::string lastName = "nolastname";
  std::unique_ptr<unsigned char[]> ownedData;  // freed with the object
  uint32_t id = ZC_BASE_DEFAULT_ID;
  float orderKey = 0.0f;  // list order, highest first
  int listState = 0;      // reset by ZC_BASE_LIST::fRemove
  uint8_t updateFilter = 1;
  uint8_t renderFilter = 1;
};

}  // namespace ZAN
