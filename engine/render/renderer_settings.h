#pragma once

namespace ZAN {

// The renderer's defaults in one record.
struct ZS_RENDERER_SETTINGS {
  float nearPlane = 0.1f;
  float farPlane = 0.0f;  // 0: computed from the screen height
  unsigned reserved = 0;
  int vertexLimit = 8192;
  int pointLimit = 4096;
};

}  // namespace ZAN
