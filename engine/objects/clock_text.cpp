/*
 * Converts a time in seconds to clock text, and edition names to platform codes and back to short
 * names, without keeping any state.
 */
#include "engine/objects/clock_text.h"

#include <cstdio>

namespace ZAN {

void fSplitSeconds(float seconds, int* hours, int* minutes, int* wholeSeconds) {
  *hours = static_cast<int>(seconds / 3600.0f);
  // The hours are taken off first: 3725 seconds leave 125, which split into 2 minutes and 5
  // seconds.
  const int rest = static_cast<int>(seconds) % 3600;
  *minutes = rest / 60;
  *wholeSeconds = rest % 60;
}

std::string fFormatClock(float seconds) {
  int hours = 0;
  int minutes = 0;
  int wholeSeconds = 0;
  fSplitSeconds(seconds, &hours, &minutes, &wholeSeconds);
  char text[48];
  if (hours > 0) {
    std::snprintf(text, sizeof text, "%0*i:%0*i:%0*i", 2, hours, 2, minutes, 2, wholeSeconds);
  } else {
    std::snprintf(text, sizeof text, "%0*i:%0*i", 2, minutes, 2, wholeSeconds);
  }
  return text;
}

int fParsePlatform(const char* text) {
  // Null is treated like an empty text and gives 0, as does any other first letter.
  switch (text ? text[0] : '\0') {
    case 'A': case 'a': return 3;
    case 'I': case 'i': return 2;
    case 'O': case 'o': return 1;
    default: return 0;
  }
}

const char* fGetPlatformName(int platform) {
  static const char* const names[] = {"win", "osx", "ios", "and"};
  return platform >= 0 && platform < 4 ? names[platform] : "";
}

}  // namespace ZAN
