#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/gl/gl_device.h"
#include "engine/render/vertex.h"

namespace ZAN::bench {

// One triangle draw of the back buffer with the OpenGL state it ran with,
// read from the context right after the draw.
struct ZS_CAPTURED_DRAW {
  std::vector<ZS_VERTEX> vertices;
  std::vector<uint16_t> indices;  // empty for a plain draw of the vertices
  float matrix[16] = {};          // object to clip space, column major
  uint32_t texture = 0;           // 0: untextured, the vertex colour alone
  bool blend = false;
  int32_t destFactor = 0;  // the blend's destination factor
  int32_t minFilter = 0;
  int32_t magFilter = 0;
  int32_t wrapS = 0;
  int32_t wrapT = 0;
};

// A frame of the back buffer as the device drew it.
struct ZS_CAPTURED_FRAME {
  float clearColor[4] = {};
  std::vector<ZS_CAPTURED_DRAW> draws;
  // Draws left out: points, lines, draws into a texture, draws with depth or
  // stencil tests. A reference that replays the frame draws none of them.
  int skipped = 0;
};

// The OpenGL device that, while capturing, keeps every draw it makes.
class ZC_CAPTURING_GL_DEVICE final : public ZC_GL_DEVICE {
 public:
  void fStartCapture();
  // The draws since fStartCapture; capturing stops.
  ZS_CAPTURED_FRAME fEndCapture();

  int fClear(uint8_t flags, uint32_t argb, float depth, uint8_t stencil) override;
  void fUploadVertices(const ZS_VERTEX* vertices, int count) override;
  void fUploadIndices(const uint16_t* indices, int count) override;
  void fDrawIndexed(ZE_PRIMITIVE type, int vertexCount, int primitiveCount) override;
  void fDraw(ZE_PRIMITIVE type, int firstVertex, int primitiveCount) override;

 private:
  void fRecord(ZE_PRIMITIVE type, bool indexed, int first, int primitiveCount);

  bool capturing = false;
  ZS_CAPTURED_FRAME frame;
  std::vector<ZS_VERTEX> uploadedVertices;
  std::vector<uint16_t> uploadedIndices;
};

}  // namespace ZAN::bench
