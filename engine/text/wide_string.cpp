/*
 * Holds wide text in one heap buffer that is kept terminated, so the C wide functions can read it
 * directly. Each constructor gets its first buffer through fReserve, directly or by delegating;
 * later the assignment operators go through fAssign and the += operators through fAppend, which
 * call fReserve again when the text no longer fits. length leaves the terminator out and capacity
 * counts it, so a text fits while length + 1 <= capacity. Searches, comparisons and text arguments
 * stop at the first zero character, and a text pointer must not be null.
 */
#include "engine/text/wide_string.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <ostream>
#include <string>

#include "engine/text/narrow_wide.h"

namespace ZAN {

namespace {

constexpr int WIDE_STRING_SLACK = 10;

// Integer division rounds the quarter down: 10 gives 10 + 30 + 2 = 42.
int fGrownSize(int n) { return n + 30 + n / 4; }

wchar_t fFoldCase(wchar_t character) {
  return (character >= L'A' && character <= L'Z') ? static_cast<wchar_t>(character - L'A' + L'a') : character;
}

bool fSameNoCase(const wchar_t* a, const wchar_t* b) {
  for (; *a && *b; ++a, ++b)
    if (fFoldCase(*a) != fFoldCase(*b)) return false;
  // At least one text has ended here, so this holds only when both have: "ab" against "abc"
  // compares 0 with c and differs.
  return *a == *b;
}

int fTextLength(const wchar_t* text) { return static_cast<int>(std::wcslen(text)); }

}  // namespace

ZS_WIDE_STRING::ZS_WIDE_STRING(const wchar_t* text) {
  const int count = fTextLength(text);
  fReserve(count + WIDE_STRING_SLACK);
  std::wmemcpy(data, text, static_cast<size_t>(count) + 1);
  length = count;
}

ZS_WIDE_STRING::ZS_WIDE_STRING(int n) { fReserve(std::max(n, WIDE_STRING_SLACK)); }

ZS_WIDE_STRING::ZS_WIDE_STRING(const ZS_WIDE_STRING& source, int start, int count) {
  fReserve(WIDE_STRING_SLACK);
  // The buffer exists before this test, so a refused range still leaves a valid empty string.
  if (start < 0 || start >= source.length || count <= 0) return;
  // Start 3 and count 10 in a text of 5 characters are cut to 2.
  count = std::min(count, source.length - start);
  fAppend(std::wstring(source.data + start, static_cast<size_t>(count)).c_str());
}

ZS_WIDE_STRING::ZS_WIDE_STRING(const ZS_WIDE_STRING& other) : ZS_WIDE_STRING(other.data) {}

ZS_WIDE_STRING::~ZS_WIDE_STRING() { delete[] data; }

ZS_WIDE_STRING& ZS_WIDE_STRING::operator=(const ZS_WIDE_STRING& other) {
  fAssign(other);
  return *this;
}

ZS_WIDE_STRING& ZS_WIDE_STRING::operator=(const wchar_t* text) {
  fAssign(text);
  return *this;
}

ZS_WIDE_STRING& ZS_WIDE_STRING::operator+=(const ZS_WIDE_STRING& other) {
  fAppend(other);
  return *this;
}

ZS_WIDE_STRING& ZS_WIDE_STRING::operator+=(const wchar_t* text) {
  fAppend(text);
  return *this;
}

void ZS_WIDE_STRING::fReserve(int n) {
  // The old buffer goes before the new one is made, so a caller that needs its text copies it out
  // first. In a constructor data is still null and delete[] does nothing.
  delete[] data;
  capacity = fGrownSize(std::max(n, 0)) + 1;
  data = new wchar_t[static_cast<size_t>(capacity)];
  data[0] = 0;
  length = 0;
}

void ZS_WIDE_STRING::fClear() {
  data[0] = 0;
  length = 0;
}

std::unique_ptr<char[]> ZS_WIDE_STRING::fToNarrow() const {
  const std::string narrow = fNarrowOrMark(data, static_cast<size_t>(length));
  auto bytes = std::make_unique<char[]>(static_cast<size_t>(length) + 1);
  std::memcpy(bytes.get(), narrow.c_str(), static_cast<size_t>(length) + 1);
  return bytes;
}

int ZS_WIDE_STRING::fFind(const wchar_t* text, int from) const {
  // A from equal to length is allowed: the search starts at the terminator, where only an empty
  // text is found.
  if (from < 0 || from > length) return -1;
  const wchar_t* found = std::wcsstr(data + from, text);
  return found ? static_cast<int>(found - data) : -1;
}

int ZS_WIDE_STRING::fFind(wchar_t character, int from) const {
  // wcschr would match the terminator for a zero character, and that is not part of the text.
  if (from < 0 || from > length || character == 0) return -1;
  const wchar_t* found = std::wcschr(data + from, character);
  return found ? static_cast<int>(found - data) : -1;
}

int ZS_WIDE_STRING::fFind(const ZS_WIDE_STRING& other, int from) const { return fFind(other.data, from); }

bool ZS_WIDE_STRING::fEqualsNoCase(const wchar_t* text) const { return fSameNoCase(data, text); }
bool ZS_WIDE_STRING::fEqualsNoCase(const ZS_WIDE_STRING& other) const { return fSameNoCase(data, other.data); }
bool ZS_WIDE_STRING::fDiffersNoCase(const wchar_t* text) const { return !fSameNoCase(data, text); }
bool ZS_WIDE_STRING::fDiffersNoCase(const ZS_WIDE_STRING& other) const { return !fSameNoCase(data, other.data); }

const wchar_t* ZS_WIDE_STRING::fCharAt(int i) const { return (i >= 0 && i < length) ? data + i : nullptr; }

void ZS_WIDE_STRING::fAssign(const wchar_t* text) {
  const std::wstring copy(text);  // the text may lie in this string's own buffer
  const int count = static_cast<int>(copy.size());
  if (count + 1 > capacity) fReserve(count + WIDE_STRING_SLACK);
  std::wmemcpy(data, copy.c_str(), static_cast<size_t>(count) + 1);
  length = count;
}

void ZS_WIDE_STRING::fAssign(const ZS_WIDE_STRING& other) { fAssign(other.data); }

void ZS_WIDE_STRING::fAppend(const wchar_t* text) {
  // Copied because text may point into data, which fReserve frees.
  const std::wstring added(text);
  const int total = length + static_cast<int>(added.size());
  // With 40 characters in a capacity of 43, adding 5 needs 46, so fReserve(55) makes 55 + 30 + 13
  // + 1 = 99.
  if (total + 1 > capacity) {
    const std::wstring kept(data, static_cast<size_t>(length));
    fReserve(total + WIDE_STRING_SLACK);
    std::wmemcpy(data, kept.c_str(), kept.size() + 1);
    length = static_cast<int>(kept.size());
  }
  std::wmemcpy(data + length, added.c_str(), added.size() + 1);
  length = total;
}

void ZS_WIDE_STRING::fAppend(const ZS_WIDE_STRING& other) { fAppend(other.data); }

ZS_WIDE_STRING operator+(const ZS_WIDE_STRING& left, const ZS_WIDE_STRING& right) {
  return left + right.fGetText();
}

ZS_WIDE_STRING operator+(const ZS_WIDE_STRING& left, const wchar_t* right) {
  ZS_WIDE_STRING sum(left.fLength() + static_cast<int>(std::wcslen(right)));
  sum.fAppend(left);
  sum.fAppend(right);
  return sum;
}

std::wostream& operator<<(std::wostream& stream, const ZS_WIDE_STRING& text) { return stream << text.fGetText(); }

std::ostream& operator<<(std::ostream& stream, const ZS_WIDE_STRING& text) { return stream << text.fToNarrow().get(); }

}  // namespace ZAN
