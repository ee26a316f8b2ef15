#pragma once

#include <iosfwd>
#include <memory>

namespace ZAN {

// The engine's own growable wide string. Growth follows a fixed rule:
// room for n characters allocates n + 30 + n / 4 characters plus the
// terminator, and an operation that must grow asks for the needed length
// plus 10. Comparison without case folds A to Z only.
class ZS_WIDE_STRING {
 public:
  ZS_WIDE_STRING(const wchar_t* text);
  // An empty string with room for the larger of n and 10 characters.
  explicit ZS_WIDE_STRING(int n);
  // Up to count characters of source from start; empty when start is not
  // inside the source.
  ZS_WIDE_STRING(const ZS_WIDE_STRING& source, int start, int count);
  ZS_WIDE_STRING(const ZS_WIDE_STRING& other);
  ~ZS_WIDE_STRING();

  ZS_WIDE_STRING& operator=(const ZS_WIDE_STRING& other);
  ZS_WIDE_STRING& operator=(const wchar_t* text);
  ZS_WIDE_STRING& operator+=(const ZS_WIDE_STRING& other);
  ZS_WIDE_STRING& operator+=(const wchar_t* text);

  // Allocates room for n characters by the growth rule; the text is lost.
  void fReserve(int n);
  int fLength() const { return length; }
  int fCapacity() const { return capacity; }
  const wchar_t* fGetText() const { return data; }
  void fClear();

  // The text as narrow bytes: characters up to 0xFF as that byte, any other
  // as '?'. Length + 1 bytes, terminated.
  std::unique_ptr<char[]> fToNarrow() const;

  // Index of the first occurrence at or after from, or -1 (also for a from
  // outside the text).
  int fFind(const wchar_t* text, int from) const;
  int fFind(wchar_t character, int from) const;
  int fFind(const ZS_WIDE_STRING& other, int from) const;

  bool fEqualsNoCase(const wchar_t* text) const;
  bool fEqualsNoCase(const ZS_WIDE_STRING& other) const;
  bool fDiffersNoCase(const wchar_t* text) const;
  bool fDiffersNoCase(const ZS_WIDE_STRING& other) const;

  // Character i, or null when i is not inside the text.
  const wchar_t* fCharAt(int i) const;

  // Replaces the text; grows only when it does not fit.
  void fAssign(const wchar_t* text);
  void fAssign(const ZS_WIDE_STRING& other);
  // Appends; when the result does not fit, grows and keeps the old text in
  // front.
  void fAppend(const wchar_t* text);
  void fAppend(const ZS_WIDE_STRING& other);

 private:
  wchar_t* data = nullptr;
  int length = 0;
  int capacity = 0;
};

ZS_WIDE_STRING operator+(const ZS_WIDE_STRING& left, const ZS_WIDE_STRING& right);
ZS_WIDE_STRING operator+(const ZS_WIDE_STRING& left, const wchar_t* right);

std::wostream& operator<<(std::wostream& stream, const ZS_WIDE_STRING& text);
// Writes the text narrowed as fToNarrow does.
std::ostream& operator<<(std::ostream& stream, const ZS_WIDE_STRING& text);

}  // namespace ZAN
