/*
 * Reads lists of numbers from text and writes them back with fixed precision. The float and int
 * readers share one template that splits and counts before converting, and the two formatters
 * share another that fills a buffer owned by the thread. Callers must not free the returned text,
 * and must copy it if they need it beyond the next text of the same slot.
 */
#include "engine/math/value_text.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/text/split.h"

namespace ZAN {
namespace {

// The largest text one value can produce: "-" + 39 digits of the largest
// float + ".000"; an int needs at most 11 characters.
constexpr int kMaxFloatChars = 44;
constexpr int kMaxValues = 12;
// One blank per value plus the terminator: 12 * 45 + 1 = 541 characters.
constexpr int kBufferSize = kMaxValues * (kMaxFloatChars + 1) + 1;
// Counts the slots from the last enumerator, so TRANSFORM3 must stay last in ZT_TEXT_SLOT.
constexpr int kSlotCount = static_cast<int>(ZT_TEXT_SLOT::TRANSFORM3) + 1;

// Converts the first `count` tokens; false, converting none, when the text
// holds fewer.
template <typename CONVERT>
bool fReadTokens(const char* text, int count, CONVERT convert) {
  if (text == nullptr) return false;
  const std::vector<std::string> tokens = fSplit(text, ' ', true);
  // Checked before the first conversion, so that a short text leaves the caller's array untouched.
  if (static_cast<int>(tokens.size()) < count) return false;
  for (int i = 0; i < count; ++i) convert(i, tokens[i].c_str());
  return true;
}

int fToInt(const char* token) {
  // Read as long long, so that values beyond int can be clamped: "3000000000" gives 2147483647.
  long long value = std::strtoll(token, nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

char* fSlotBuffer(ZT_TEXT_SLOT slot) {
  thread_local char buffers[kSlotCount][kBufferSize];
  return buffers[static_cast<int>(slot)];
}

template <typename VALUE>
const char* fFormat(ZT_TEXT_SLOT slot, const VALUE* values, int count, const char* format) {
  char* buffer = fSlotBuffer(slot);
  buffer[0] = '\0';
  int used = 0;
  for (int i = 0; i < count && i < kMaxValues; ++i) {
    if (i > 0) {
      if (used >= kBufferSize - 1) break;
      buffer[used++] = ' ';
    }
    // The 3 fills the asterisk in the format as the precision. For ints that means at least three
    // digits, so 7 is written as 007.
    int written = std::snprintf(buffer + used, kBufferSize - used, format, 3, values[i]);
    // used is not advanced here, so a number that does not fit is cut off whole by the terminator
    // below instead of being left half written.
    if (written < 0 || used + written >= kBufferSize) break;
    used += written;
  }
  buffer[used < kBufferSize ? used : kBufferSize - 1] = '\0';
  return buffer;
}

}  // namespace

bool fReadFloatTokens(const char* text, float* values, int count) {
  return fReadTokens(text, count, [values](int i, const char* token) {
    values[i] = static_cast<float>(std::strtod(token, nullptr));
  });
}

bool fReadIntTokens(const char* text, int* values, int count) {
  return fReadTokens(text, count, [values](int i, const char* token) { values[i] = fToInt(token); });
}

const char* fFormatFloats(ZT_TEXT_SLOT slot, const float* values, int count) {
  return fFormat(slot, values, count, "%.*f");
}

const char* fFormatInts(ZT_TEXT_SLOT slot, const int* values, int count) {
  return fFormat(slot, values, count, "%.*i");
}

}  // namespace ZAN
