#pragma once

#include <cstdint>
#include <string>

namespace ZAN {

// Decimal text of value with a leading minus for negative values; returns out.
std::string* fIntToString(std::string* out, int value);

// The text read as unsigned 32-bit hexadecimal (leading blanks skipped,
// digits in either case); 0 when it holds no hexadecimal number.
uint32_t fHexToUInt(const std::string& text);

std::wstring fIntToWString(int value);
std::wstring fUIntToWString(unsigned value);
// Lower-case hexadecimal without prefix.
std::wstring fUIntToHexWString(unsigned value);
// Six significant digits, fixed or exponent form, as a default stream writes.
std::wstring fFloatToWString(float value);

// The float's 32 bits unchanged, as an int.
int fFloatBits(float value);

}  // namespace ZAN
