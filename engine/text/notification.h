#pragma once

#include <string>

namespace ZAN {

// A local notification: when (in the game's seconds), what kind, and its
// text. This platform has no notification service; the record is built and
// dropped.
struct ZS_NOTIFICATION {
  double time = 0.0;
  int kind = 0;
  std::wstring text;

  const wchar_t* fGetText() const { return text.c_str(); }
};

}  // namespace ZAN
