#pragma once

#include <atomic>
#include <cstdint>

struct SDL_Window;
union SDL_Event;

namespace ZAN {

// Watches the window system's events for those after which the window no
// longer shows the last presented frame: exposed again, shown, resized,
// maximised or restored. The watch sees each event as it is queued, whoever
// takes it from the queue later.
class ZC_WINDOW_DAMAGE {
 public:
  ZC_WINDOW_DAMAGE() = default;
  ~ZC_WINDOW_DAMAGE();
  ZC_WINDOW_DAMAGE(const ZC_WINDOW_DAMAGE&) = delete;
  ZC_WINDOW_DAMAGE& operator=(const ZC_WINDOW_DAMAGE&) = delete;

  // Starts watching the window (null stops).
  void fWatch(SDL_Window* window);
  // True once after such an event.
  bool fTake() { return damaged.exchange(false, std::memory_order_relaxed); }

 private:
  static int fOnEvent(void* self, SDL_Event* event);

  uint32_t windowId = 0;
  bool watching = false;
  std::atomic<bool> damaged{false};
};

}  // namespace ZAN
