#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/texture.h"

namespace ZAN {

struct ZS_LIGHT;
struct ZS_MATERIAL;
struct ZS_MATRIX4;
struct ZS_POINT_VERTEX;
struct ZS_VERTEX;

// Device states the renderer sets one at a time. Values are 0 or 1 unless
// the comment names the enumeration they take.
enum class ZE_DEVICE_STATE : uint8_t {
  BLEND,           // blending with source factor source alpha
  DEST_BLEND_ONE,  // destination factor one (additive) instead of 1 - source alpha
  DEPTH_TEST,      // less-or-equal test with depth writes
  LIGHTING,
  NORMALIZE_NORMALS,
  SPECULAR,
  POINT_SPRITE,  // points are textured squares of their own size
  ANTIALIAS,
  MAG_FILTER,  // ZE_FILTER
  MIN_FILTER,  // ZE_FILTER
  ADDRESS_U,   // ZE_ADDRESS
  ADDRESS_V,   // ZE_ADDRESS
  STENCIL_ENABLE,
  STENCIL_FUNC,  // ZE_COMPARE, against the reference
  STENCIL_REF,   // 0 to 255
  STENCIL_PASS,  // ZE_STENCIL_OP where the test passes
  STENCIL_FAIL,  // ZE_STENCIL_OP where it fails
  COUNT
};

enum ZE_FILTER : uint32_t { FILTER_POINT, FILTER_LINEAR, FILTER_ANISOTROPIC };
enum ZE_ADDRESS : uint32_t { ADDRESS_CLAMP, ADDRESS_WRAP };
// reference OP stored value
enum ZE_COMPARE : uint32_t { COMPARE_ALWAYS, COMPARE_LESS };
enum ZE_STENCIL_OP : uint32_t { STENCIL_KEEP, STENCIL_REPLACE };

enum class ZE_TRANSFORM : uint8_t { WORLD, VIEW, PROJECTION };
enum class ZE_PRIMITIVE : uint8_t { POINTS, LINES, TRIANGLES };
// How many vertices (or indices) one primitive of the kind takes.
constexpr int fVerticesPerPrimitive(ZE_PRIMITIVE type) {
  switch (type) {
    case ZE_PRIMITIVE::POINTS: return 1;
    case ZE_PRIMITIVE::LINES: return 2;
    case ZE_PRIMITIVE::TRIANGLES: break;
  }
  return 3;
}
// Which buffer the next draws read: 36-byte vertices (with the index
// buffer) or 20-byte point vertices.
enum class ZE_STREAM : uint8_t { VERTICES, POINTS };
enum class ZE_COOPERATIVE : uint8_t { OK, LOST, NOT_RESET };

inline constexpr uint8_t CLEAR_TARGET = 1;
inline constexpr uint8_t CLEAR_DEPTH = 2;
inline constexpr uint8_t CLEAR_STENCIL = 4;

struct ZS_PRESENT_PARAMETERS {
  int backBufferWidth = 0;
  int backBufferHeight = 0;
  bool windowed = true;
  bool vsync = true;
};

struct ZS_DEVICE_CAPS {
  bool anisotropicMag = false;
  bool anisotropicMin = false;
  float maxAnisotropy = 1;
  int maxTextureSize = 0;
  float minPointSize = 1;
  float maxPointSize = 1;
};

struct ZS_DISPLAY_MODE {
  int width = 0;
  int height = 0;
  int refreshRate = 0;
  int bitsPerPixel = 0;  // 24 for 8-bit red, green and blue
};

// The drawing device under the renderer: a context on a window with its
// states, dynamic buffers, textures, framebuffers and lights. One
// implementation drives OpenGL; another records the calls for tests.
// Everything but fOpen runs on the thread that created the device.
class ZC_RENDER_DEVICE {
 public:
  virtual ~ZC_RENDER_DEVICE() = default;

  // Takes the window to draw in; false when there is none.
  virtual bool fOpen(void* window) = 0;
  // Device creation is tried in order, attempt 0 first.
  virtual int fCreationAttempts() const = 0;
  virtual bool fCreate(int attempt, const ZS_PRESENT_PARAMETERS& parameters) = 0;
  // 0 on success, else an error code.
  virtual int fReset(const ZS_PRESENT_PARAMETERS& parameters) = 0;
  virtual ZE_COOPERATIVE fTestCooperativeLevel() = 0;
  virtual const ZS_DEVICE_CAPS& fGetCaps() const = 0;
  virtual ZS_POINT fGetDesktopSize() const = 0;
  virtual std::vector<ZS_DISPLAY_MODE> fGetDisplayModes() const = 0;
  // Deletes the context and everything made in it.
  virtual void fRelease() = 0;
  // True once after what the window shows was lost or spoilt since the last
  // call (the window was exposed again, shown or resized): the next frame
  // must be drawn and presented even when it repeats the last one.
  virtual bool fContentLost() { return false; }

  virtual bool fBeginScene() = 0;
  virtual void fEndScene() = 0;
  virtual int fPresent() = 0;
  // 0 on success. Clears the current target with the write masks opened.
  virtual int fClear(uint8_t flags, uint32_t argb, float depth, uint8_t stencil) = 0;

  virtual void fSetState(ZE_DEVICE_STATE state, uint32_t value) = 0;
  virtual void fSetTransform(ZE_TRANSFORM which, const ZS_MATRIX4& matrix) = 0;

  virtual bool fCreateBuffers(int vertices, int indices, int points) = 0;
  virtual void fReleaseBuffers() = 0;
  virtual void fSetStream(ZE_STREAM stream) = 0;
  // Replace the buffers' contents from their start (the batch's first vertex).
  virtual void fUploadVertices(const ZS_VERTEX* vertices, int count) = 0;
  virtual void fUploadIndices(const uint16_t* indices, int count) = 0;
  virtual void fUploadPoints(int first, const ZS_POINT_VERTEX* points, int count) = 0;
  virtual void fDrawIndexed(ZE_PRIMITIVE type, int vertexCount, int primitiveCount) = 0;
  virtual void fDraw(ZE_PRIMITIVE type, int firstVertex, int primitiveCount) = 0;

  // 0 when the device refuses.
  virtual uint32_t fCreateTexture(int width, int height) = 0;
  virtual void fUploadTexture(uint32_t texture, int width, int height, ZE_PIXEL_FORMAT format,
                              const uint8_t* pixels) = 0;
  virtual bool fReadTexture(uint32_t texture, int width, int height, ZE_PIXEL_FORMAT format,
                            uint8_t* pixels) = 0;
  virtual void fDeleteTexture(uint32_t texture) = 0;
  // 0 binds none: the stage then reads opaque white.
  virtual void fBindTexture(uint32_t texture) = 0;

  // A framebuffer drawing into the texture, with a depth-stencil buffer of
  // its own; 0 when it cannot be made.
  virtual uint32_t fCreateRenderTarget(uint32_t texture, int width, int height) = 0;
  virtual void fReleaseRenderTarget(uint32_t target) = 0;
  // 0 selects the back buffer.
  virtual void fSetRenderTarget(uint32_t target, int width, int height) = 0;

  virtual void fSetLight(int index, const ZS_LIGHT& light) = 0;
  virtual void fEnableLight(int index, bool on) = 0;
  virtual void fSetMaterial(const ZS_MATERIAL& material) = 0;

  // ARGB words of a rectangle of the current target, top row first.
  virtual void fReadPixels(int x, int y, int width, int height, uint32_t* argb) = 0;
};

}  // namespace ZAN
