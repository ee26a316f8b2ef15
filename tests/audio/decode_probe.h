#pragma once

#include <atomic>

namespace ZAN::test {

// Watches the engine's calls of the decoder (ov_read) while armed: how many
// there were, and how many of them ran while the audio lock was held. The
// test program's own ov_read stands in front of the library's and passes
// every call on.
struct ZS_DECODE_PROBE {
  std::atomic<bool> armed{false};
  std::atomic<int> reads{0};
  std::atomic<int> readsUnderAudioLock{0};
};
extern ZS_DECODE_PROBE gDecodeProbe;

}  // namespace ZAN::test
