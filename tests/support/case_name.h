#pragma once

#include <cctype>
#include <string>

namespace ZAN::test {

// A test name from a case's description: words joined in camel case,
// everything but letters and digits dropped.
inline std::string fCaseName(const char* what) {
  std::string name;
  bool upper = true;
  for (const char* c = what; *c != '\0'; ++c) {
    if (!std::isalnum(static_cast<unsigned char>(*c))) {
      upper = true;
      continue;
    }
    name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
    upper = false;
  }
  return name;
}

}  // namespace ZAN::test
