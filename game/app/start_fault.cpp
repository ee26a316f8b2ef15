/*
 * Holds a single fault text behind a mutex, so that one thread can note it and another read it; an
 * empty text means no fault.
 */
#include "game/app/start_fault.h"

#include <cstdio>
#include <mutex>

#include "engine/SERVICE/app_services.h"

namespace game {

namespace {

const char* const ERROR_CAPTION = "Error";

std::mutex gFaultLock;
std::string gFaultText;

}  // namespace

void fNoteStartFault(const std::string& file, const std::string& fault) {
  std::lock_guard<std::mutex> hold(gFaultLock);
  // Later faults are dropped until fClearStartFault empties the text.
  if (!gFaultText.empty()) return;
  gFaultText = "Cannot start: " + file + ": " + fault + ".";
}

bool fHasStartFault() { return !fGetStartFaultText().empty(); }

std::string fGetStartFaultText() {
  std::lock_guard<std::mutex> hold(gFaultLock);
  return gFaultText;
}

void fReportStartFault() {
  // Works on a copy, so the lock is not held while the message box is up.
  const std::string text = fGetStartFaultText();
  if (text.empty()) return;
  std::fprintf(stderr, "%s\n", text.c_str());
  std::fflush(stderr);
  if (ZAN::fAppServices().fMessageBox) ZAN::fAppServices().fMessageBox(ERROR_CAPTION, text.c_str());
}

void fClearStartFault() {
  std::lock_guard<std::mutex> hold(gFaultLock);
  gFaultText.clear();
}

}  // namespace game
