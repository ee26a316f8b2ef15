#pragma once

#include <concepts>
#include <cstddef>
#include <string>

namespace ZAN {

// One argument of the wide formatter, with the kind it was passed as. Format
// texts come from data, so each conversion checks that its argument has the
// kind it needs instead of trusting the caller.
struct ZS_FORMAT_ARGUMENT {
  enum ZE_KIND { NONE, INTEGER, REAL, WIDE_TEXT };

  ZE_KIND kind = NONE;
  bool negative = false;
  unsigned long long magnitude = 0;
  double real = 0.0;
  const wchar_t* text = nullptr;

  ZS_FORMAT_ARGUMENT() = default;
  template <std::signed_integral T>
  ZS_FORMAT_ARGUMENT(T value)
      : kind(INTEGER), negative(value < 0),
        magnitude(value < 0 ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value)) {}
  template <std::unsigned_integral T>
  ZS_FORMAT_ARGUMENT(T value) : kind(INTEGER), magnitude(value) {}
  template <std::floating_point T>
  ZS_FORMAT_ARGUMENT(T value) : kind(REAL), real(static_cast<double>(value)) {}
  ZS_FORMAT_ARGUMENT(const wchar_t* value) : kind(WIDE_TEXT), text(value) {}
  ZS_FORMAT_ARGUMENT(std::nullptr_t) : kind(WIDE_TEXT) {}
  ZS_FORMAT_ARGUMENT(const std::wstring& value) : kind(WIDE_TEXT), text(value.c_str()) {}
  // Narrow texts are not wide texts: passing one is a compile error.
  ZS_FORMAT_ARGUMENT(const char*) = delete;
};

// The checked core of the wide formatter. Writes at most size - 1 characters
// and a terminator into buffer and returns the number written.
//
// Conversions: "%%"; then '%', an optional '0' (zero fill), width digits, an
// optional '.' and precision digits, an optional 'l', and a letter:
//   d, i  an integer, padded to the width with blanks or zeros;
//   f     a real, formatted from the whole conversion text;
//   s     a wide text, padded on the left with blanks; a null text ends the
//         formatting and gives 0;
//   other letters are copied as they stand and take no argument.
// Each d, i, f or s takes the next argument; when there is none, or it is of
// another kind, the conversion writes nothing.
int fFormatWideV(wchar_t* buffer, int size, const wchar_t* format, const ZS_FORMAT_ARGUMENT* arguments,
                 size_t count);

template <class... T>
int fFormatWide(wchar_t* buffer, int size, const wchar_t* format, const T&... arguments) {
  const ZS_FORMAT_ARGUMENT list[] = {ZS_FORMAT_ARGUMENT(arguments)..., ZS_FORMAT_ARGUMENT()};
  return fFormatWideV(buffer, size, format, list, sizeof...(T));
}

}  // namespace ZAN
