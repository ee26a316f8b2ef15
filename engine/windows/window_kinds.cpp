/*
 * Maps the kind names used in window files to their enum values.
 */
#include "engine/windows/window_kinds.h"

#include <cstring>

namespace ZAN {

int fParseShowKind(const char* name) {
  // Indexed by kind, so the order must follow ZS_SHOW_KIND: SH_MOVE_DOWN is found at 3.
  // SH_STRAIGHT has no entry and is the fallback.
  static const char* const names[] = {"SH_MOMENTAL", "SH_FADE", "SH_MOVE_UP", "SH_MOVE_DOWN", "SH_MOVE_LEFT",
                                      "SH_MOVE_RIGHT"};
  for (int kind = SH_MOMENTAL; kind < SH_STRAIGHT; ++kind) {
    if (name && std::strcmp(name, names[kind]) == 0) return kind;
  }
  return SH_STRAIGHT;
}

int fParsePositionKind(const char* name) {
  if (name && std::strcmp(name, "POS_MIDDLE_SCREEN") == 0) return POS_MIDDLE_SCREEN;
  if (name && std::strcmp(name, "POS_IN_PIX") == 0) return POS_IN_PIX;
  return POS_RELATIVE;
}

}  // namespace ZAN
