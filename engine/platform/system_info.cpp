#include "engine/platform/system_info.h"

#include <cstdint>
#include <cstdio>
#include <fstream>

namespace ZAN {

namespace {

// The total and the available memory from the lines "MemTotal:  1234 kB"
// and "MemAvailable:  567 kB" of /proc/meminfo.
bool fReadMemInfo(int64_t& totalKb, int64_t& availableKb) {
  std::ifstream file("/proc/meminfo");
  std::string line;
  totalKb = availableKb = -1;
  while (std::getline(file, line)) {
    long long value = 0;
    if (std::sscanf(line.c_str(), "MemTotal: %lld", &value) == 1) totalKb = value;
    else if (std::sscanf(line.c_str(), "MemAvailable: %lld", &value) == 1) availableKb = value;
  }
  return totalKb > 0 && availableKb >= 0;
}

}  // namespace

int fGetFreeMemoryMB() {
  int64_t totalKb = 0, availableKb = 0;
  if (!fReadMemInfo(totalKb, availableKb)) return 0;
  // Sizes in 64 bits: a signed 32-bit byte count would overflow above 2 GiB.
  const int64_t totalMb = totalKb / 1024;
  const int64_t loadPercent = (totalKb - availableKb) * 100 / totalKb;
  return static_cast<int>(totalMb - static_cast<int64_t>(totalMb * 0.01 * loadPercent));
}

int fGetMemoryBytes() { return 0; }

int fGetMemoryMB() { return fGetMemoryBytes() / 1048576; }

std::string* fGetSystemLanguage(std::string* out) {
  if (out) *out = "no locale";
  return out;
}

void fSetWallpaper(const char*) {}

}  // namespace ZAN
