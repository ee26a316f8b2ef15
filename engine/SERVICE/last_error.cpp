#include "engine/SERVICE/last_error.h"

#include <mutex>

#include "engine/SERVICE/callback.h"

namespace ZAN {

namespace {
// The loader thread reports errors too (a failing entry read), so the text is
// guarded; the slot itself only fires meaningfully on the main thread.
std::mutex& fErrorMutex() {
  static std::mutex* mutex = new std::mutex;
  return *mutex;
}
std::string& fErrorText() {
  static std::string* text = new std::string("Created with Zanthor2 30.07.12");
  return *text;
}
}  // namespace

std::string fGetLastError() {
  std::lock_guard lock(fErrorMutex());
  return fErrorText();
}

void fSetLastError(const char* message) {
  {
    std::lock_guard lock(fErrorMutex());
    fErrorText() = message ? message : "";
  }
  fFire(zcON_ERROR);
}

}  // namespace ZAN
