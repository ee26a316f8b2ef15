#pragma once

namespace ZAN {

// Number texts as the engine's XML files write them: tokens split at every
// single blank (two blanks in a row give an empty token, a trailing blank
// adds none), each token read as far as it reads as a number (an empty token
// or a word reads 0). The readers write `count` values only when the text
// holds at least `count` tokens and return whether they did; extra tokens are
// ignored. A null text holds no tokens.
bool fReadFloatTokens(const char* text, float* values, int count);
bool fReadIntTokens(const char* text, int* values, int count);

// Text forms: "%.3f" per float and "%.3i" per int, joined by single blanks,
// into a buffer of the calling thread, one per slot, sized for the longest
// text; the next text of the same slot on that thread overwrites it.
enum class ZT_TEXT_SLOT { VECTOR2, VECTOR3, POINT, TRANSFORM3 };
const char* fFormatFloats(ZT_TEXT_SLOT slot, const float* values, int count);
const char* fFormatInts(ZT_TEXT_SLOT slot, const int* values, int count);

}  // namespace ZAN
