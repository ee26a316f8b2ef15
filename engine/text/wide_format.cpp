/*
 * Formats wide text from a format string and a list of tagged arguments. fFormatWideV walks the
 * format, copies plain characters and lets fParseConversion read what follows each '%', then sends
 * the matching argument to a writer for its kind. All output goes through one sink that drops what
 * does not fit, so the writers need no bounds checks of their own. The terminator is added at the
 * end, or at once when a null text stops the run.
 */
#include "engine/text/wide_format.h"

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace ZAN {

namespace {

// Widths beyond the buffer are cut by the buffer anyway; this keeps the
// parse from overflowing.
constexpr int FORMAT_WIDTH_LIMIT = 1 << 20;

// The output side of one formatting run: it never writes past size - 1
// characters.
class ZC_WIDE_SINK {
 public:
  // The size must be at least 1. One place is held back, so index written is still inside the
  // buffer when fTerminate runs.
  ZC_WIDE_SINK(wchar_t* buffer, int size) : buffer(buffer), limit(size - 1) {}

  bool fFull() const { return written >= limit; }
  int fRoom() const { return limit - written; }
  int fWritten() const { return written; }

  void fPut(wchar_t character) {
    if (!fFull()) buffer[written++] = character;
  }
  // A zero or negative count writes nothing, so callers can pass a width minus a length unchecked.
  void fRepeat(wchar_t character, int count) {
    for (int i = 0; i < count && !fFull(); ++i) fPut(character);
  }
  void fText(const wchar_t* text) {
    for (; *text && !fFull(); ++text) fPut(*text);
  }
  void fTerminate() { buffer[written] = 0; }

 private:
  wchar_t* buffer;
  int limit;
  int written = 0;
};

struct ZS_CONVERSION {
  bool zeroFill = false;
  int width = 0;
  wchar_t letter = 0;
};

bool fIsDigit(wchar_t character) { return character >= L'0' && character <= L'9'; }

// Reads one conversion after its '%'; false when the format ends inside it.
bool fParseConversion(const wchar_t*& cursor, ZS_CONVERSION* conversion) {
  if (*cursor == L'0') {
    conversion->zeroFill = true;
    ++cursor;
  }
  // The limit is tested before the multiplication, so the width ends at 10485759 at most and fits
  // an int. Further digits are still consumed, or they would be taken for the letter.
  for (; fIsDigit(*cursor); ++cursor)
    if (conversion->width < FORMAT_WIDTH_LIMIT) conversion->width = conversion->width * 10 + (*cursor - L'0');
  // The precision is skipped and not stored: integers and texts ignore it, and fWriteReal picks it
  // up from the original conversion text.
  if (*cursor == L'.') {
    ++cursor;
    while (fIsDigit(*cursor)) ++cursor;
  }
  if (*cursor == L'l') ++cursor;
  if (*cursor == 0) return false;
  conversion->letter = *cursor++;
  return true;
}

void fWriteInteger(ZC_WIDE_SINK& sink, const ZS_CONVERSION& conversion, const ZS_FORMAT_ARGUMENT& argument) {
  wchar_t digits[24];
  int count = 0;
  unsigned long long value = argument.magnitude;
  // Digits come out lowest first and are written in reverse. The loop runs at least once so that 0
  // gives "0"; a 64-bit value needs 20 of the 24 places at most.
  do {
    digits[count++] = static_cast<wchar_t>(L'0' + value % 10);
    value /= 10;
  } while (value != 0);
  // For -42 and width 5 the padding is 5 - 2 - 1 = 2. Blanks go before the sign, giving "  -42",
  // and zeros after it, giving "-0042".
  const int padding = conversion.width - count - (argument.negative ? 1 : 0);
  if (!conversion.zeroFill) sink.fRepeat(L' ', padding);
  if (argument.negative) sink.fPut(L'-');
  if (conversion.zeroFill) sink.fRepeat(L'0', padding);
  while (count > 0) sink.fPut(digits[--count]);
}

// The real is formatted from the whole conversion text, cut to the room left.
void fWriteReal(ZC_WIDE_SINK& sink, const wchar_t* start, const wchar_t* end, double value) {
  // The parser accepts only '%', digits, '.', 'l' and the letter, so narrowing loses nothing and
  // snprintf sees exactly one conversion, which takes the double.
  std::string pattern;
  for (const wchar_t* p = start; p != end; ++p) pattern.push_back(static_cast<char>(*p));
  std::vector<char> text(static_cast<size_t>(sink.fRoom()) + 1);
  std::snprintf(text.data(), text.size(), pattern.c_str(), value);
  for (const char* p = text.data(); *p && !sink.fFull(); ++p) sink.fPut(static_cast<wchar_t>(*p));
}

bool fTakesArgument(wchar_t letter) { return letter == L'd' || letter == L'i' || letter == L'f' || letter == L's'; }

// Answers only for letters that fTakesArgument accepts; a letter added there needs its kind here,
// or it counts as an integer.
ZS_FORMAT_ARGUMENT::ZE_KIND fKindFor(wchar_t letter) {
  if (letter == L'f') return ZS_FORMAT_ARGUMENT::REAL;
  if (letter == L's') return ZS_FORMAT_ARGUMENT::WIDE_TEXT;
  return ZS_FORMAT_ARGUMENT::INTEGER;
}

}  // namespace

int fFormatWideV(wchar_t* buffer, int size, const wchar_t* format, const ZS_FORMAT_ARGUMENT* arguments,
                 size_t count) {
  if (size <= 0 || !format) return 0;
  ZC_WIDE_SINK sink(buffer, size);
  size_t next = 0;
  const wchar_t* cursor = format;
  while (*cursor && !sink.fFull()) {
    if (*cursor != L'%') {
      sink.fPut(*cursor++);
      continue;
    }
    const wchar_t* start = cursor++;
    if (*cursor == L'%') {
      sink.fPut(L'%');
      ++cursor;
      continue;
    }
    ZS_CONVERSION conversion;
    // A format that ends inside a conversion drops that conversion but keeps the text before it:
    // "ab%5" gives "ab".
    if (!fParseConversion(cursor, &conversion)) break;
    if (!fTakesArgument(conversion.letter)) {
      sink.fPut(conversion.letter);
      continue;
    }
    if (next >= count) continue;
    // The argument is used up before its kind is checked, so after a mismatch the later
    // conversions still line up with their own arguments.
    const ZS_FORMAT_ARGUMENT& argument = arguments[next++];
    if (argument.kind != fKindFor(conversion.letter)) continue;
    switch (argument.kind) {
      case ZS_FORMAT_ARGUMENT::INTEGER:
        fWriteInteger(sink, conversion, argument);
        break;
      case ZS_FORMAT_ARGUMENT::REAL:
        fWriteReal(sink, start, cursor, argument.real);
        break;
      case ZS_FORMAT_ARGUMENT::WIDE_TEXT:
        // The text written so far stays in the buffer, terminated, although the result is 0.
        if (!argument.text) {
          sink.fTerminate();
          return 0;
        }
        // A text longer than the width makes the count negative, which adds no blanks; the text
        // itself is cut only by the buffer.
        sink.fRepeat(L' ', conversion.width - static_cast<int>(std::wcslen(argument.text)));
        sink.fText(argument.text);
        break;
      case ZS_FORMAT_ARGUMENT::NONE:
        break;
    }
  }
  sink.fTerminate();
  return sink.fWritten();
}

}  // namespace ZAN
