#pragma once

#include <string>

namespace ZAN {

// Physical memory in MiB less the share in use, both as the system reports
// them; 0 when it cannot be told.
int fGetFreeMemoryMB();
// The engine's own memory use: not measured on this platform, so 0.
int fGetMemoryBytes();
int fGetMemoryMB();

// The system's language as the engine knows it: "no locale" on this
// platform. Returns out.
std::string* fGetSystemLanguage(std::string* out);

// The desktop has no common way to set its wallpaper; this does nothing.
void fSetWallpaper(const char* imagePath);

}  // namespace ZAN
