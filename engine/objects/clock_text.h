#pragma once

#include <string>

namespace ZAN {

// Whole hours, minutes and seconds of a time in seconds (fractions dropped).
void fSplitSeconds(float seconds, int* hours, int* minutes, int* wholeSeconds);
// "mm:ss", or "hh:mm:ss" from one hour on, two digits each.
std::string fFormatClock(float seconds);

// An edition's platform from its first letter: 'a' 3, 'i' 2, 'o' 1, else 0.
int fParsePlatform(const char* text);
// 0 "win", 1 "osx", 2 "ios", 3 "and", any other code "".
const char* fGetPlatformName(int platform);

}  // namespace ZAN
