/*
 * Answers the renderer's device calls from scripted fields and keeps what they asked for in plain
 * members. State calls overwrite the current states, transforms and bindings, and uploads fill
 * buffers in ordinary memory; a draw then copies what it needs of both into its own record, so
 * later calls cannot alter it. fCreate has to succeed before scenes, buffers, textures or render
 * targets can be had. With recordData off, the log, the geometry uploads and the draw records
 * stop, while states, bindings, texture contents and counters are still kept.
 */
#include "support/recording_device.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace ZAN {

// Fixed limits make the answers the same on every machine. fCreateTexture enforces the first: a
// side of 8192 is accepted, 8193 is refused.
ZC_RECORDING_DEVICE::ZC_RECORDING_DEVICE() {
  caps.maxTextureSize = 8192;
  caps.maxPointSize = 64;
}

// The match is on the start of the line, not on the whole name: "fDraw" also counts "fDrawIndexed
// 4 2", while "fDraw " with the space does not. In the same way "fBindTexture 1" counts a bind of
// texture 12.
int ZC_RECORDING_DEVICE::fCount(const std::string& prefix) const {
  return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& line) {
    return line.compare(0, prefix.size(), prefix) == 0;
  }));
}

// Current states, bindings, buffers and counters stay, so a test can set up a scene, forget the
// setup and look at what follows.
void ZC_RECORDING_DEVICE::fForget() {
  calls.clear();
  draws.clear();
}

// With recordData off nothing is added, so fCount then finds no new calls.
void ZC_RECORDING_DEVICE::fLog(std::string line) {
  if (recordData) calls.push_back(std::move(line));
}

bool ZC_RECORDING_DEVICE::fOpen(void* /*window*/) {
  fLog("fOpen");
  return windowResult;
}

bool ZC_RECORDING_DEVICE::fCreate(int attempt, const ZS_PRESENT_PARAMETERS& newParameters) {
  fLog("fCreate " + std::to_string(attempt));
  // With failingCreations at 2, attempts 0 and 1 fail and attempt 2 succeeds. A failed attempt is
  // logged but leaves creations and parameters alone.
  if (attempt < failingCreations) return false;
  created = true;
  ++creations;
  parameters = newParameters;
  return true;
}

// A failed reset still counts in resets, but the parameters stay those of the last success.
int ZC_RECORDING_DEVICE::fReset(const ZS_PRESENT_PARAMETERS& newParameters) {
  fLog("fReset");
  ++resets;
  if (resetResult == 0) parameters = newParameters;
  return resetResult;
}

// Takes one scripted answer per call: a list of two levels gives the first, then the second, then
// OK from there on. The level is copied out before the erase, which would otherwise destroy it.
ZE_COOPERATIVE ZC_RECORDING_DEVICE::fTestCooperativeLevel() {
  if (cooperativeLevels.empty()) return ZE_COOPERATIVE::OK;
  ZE_COOPERATIVE level = cooperativeLevels.front();
  cooperativeLevels.erase(cooperativeLevels.begin());
  return level;
}

void ZC_RECORDING_DEVICE::fRelease() {
  fLog("fRelease");
  created = false;
  // Textures go with the device, but nextName is not restarted, so a name from before the release
  // never matches a texture made later.
  textureContents.clear();
}

bool ZC_RECORDING_DEVICE::fBeginScene() {
  fLog("fBeginScene");
  return created && beginSceneResult;
}

void ZC_RECORDING_DEVICE::fEndScene() { fLog("fEndScene"); }

int ZC_RECORDING_DEVICE::fPresent() {
  fLog("fPresent");
  ++presents;
  return 0;
}

int ZC_RECORDING_DEVICE::fClear(uint8_t flags, uint32_t argb, float depth, uint8_t stencil) {
  char line[96];
  // The colour is padded to eight hex digits so lines compare exactly: flags 3, colour 0xff, depth
  // 1 and stencil 0 give "fClear 3 000000ff 1 0".
  std::snprintf(line, sizeof line, "fClear %u %08x %g %u", flags, argb, depth, stencil);
  fLog(line);
  return clearResult;
}

void ZC_RECORDING_DEVICE::fSetState(ZE_DEVICE_STATE state, uint32_t value) {
  states[static_cast<int>(state)] = value;
  fLog("fSetState " + std::to_string(static_cast<int>(state)) + " " + std::to_string(value));
}

void ZC_RECORDING_DEVICE::fSetTransform(ZE_TRANSFORM which, const ZS_MATRIX4& matrix) {
  transforms[which] = matrix;
  fLog("fSetTransform " + std::to_string(static_cast<int>(which)));
}

// The buffers are sized even without a created device; the result alone tells the caller. These
// sizes bound the later uploads, and old contents are replaced by defaults.
bool ZC_RECORDING_DEVICE::fCreateBuffers(int vertices, int indices, int points) {
  fLog("fCreateBuffers " + std::to_string(vertices) + " " + std::to_string(indices) + " " +
       std::to_string(points));
  vertexBuffer.assign(vertices, ZS_VERTEX());
  indexBuffer.assign(indices, 0);
  pointBuffer.assign(points, ZS_POINT_VERTEX());
  return created;
}

void ZC_RECORDING_DEVICE::fReleaseBuffers() {
  fLog("fReleaseBuffers");
  vertexBuffer.clear();
  indexBuffer.clear();
  pointBuffer.clear();
}

// Leaves no log line; the choice shows in the stream of the next recorded draw, and fDraw uses it
// to pick the buffer it copies from.
void ZC_RECORDING_DEVICE::fSetStream(ZE_STREAM newStream) { stream = newStream; }

void ZC_RECORDING_DEVICE::fUploadVertices(const ZS_VERTEX* vertices, int count) {
  // A count above the buffer's size is cut to it: 120 vertices into a buffer of 100 store the
  // first 100.
  if (recordData) std::copy(vertices, vertices + std::min<size_t>(count, vertexBuffer.size()), vertexBuffer.begin());
}

void ZC_RECORDING_DEVICE::fUploadIndices(const uint16_t* indices, int count) {
  if (recordData) std::copy(indices, indices + std::min<size_t>(count, indexBuffer.size()), indexBuffer.begin());
}

void ZC_RECORDING_DEVICE::fUploadPoints(int first, const ZS_POINT_VERTEX* points, int count) {
  // A range that does not fit is dropped whole, not cut: with 100 points, first 90 and count 20
  // would end at 110, so nothing is copied.
  if (recordData && first >= 0 && first + count <= static_cast<int>(pointBuffer.size())) {
    std::copy(points, points + count, pointBuffer.begin() + first);
  }
}

// Snapshots the state shared by both kinds of draw; the caller adds the geometry. The returned
// reference points into draws and holds only until the next draw is added, so it must be filled at
// once.
ZC_RECORDING_DEVICE::ZS_DRAW& ZC_RECORDING_DEVICE::fRecordDraw(ZE_PRIMITIVE type, bool indexed, int first,
                                                                int primitives) {
  ZS_DRAW& draw = draws.emplace_back();
  draw.type = type;
  draw.indexed = indexed;
  draw.stream = stream;
  draw.first = first;
  draw.primitives = primitives;
  draw.texture = boundTexture;
  draw.target = currentTarget;
  // Indexing the map adds a default matrix when the transform was never set.
  draw.world = transforms[ZE_TRANSFORM::WORLD];
  draw.projection = transforms[ZE_TRANSFORM::PROJECTION];
  std::memcpy(draw.states, states, sizeof states);
  return draw;
}

void ZC_RECORDING_DEVICE::fDrawIndexed(ZE_PRIMITIVE type, int vertexCount, int primitiveCount) {
  fLog("fDrawIndexed " + std::to_string(vertexCount) + " " + std::to_string(primitiveCount));
  if (!recordData) return;
  ZS_DRAW& draw = fRecordDraw(type, true, 0, primitiveCount);
  // The vertices are kept whole because the indices refer to positions in the buffer. Both counts
  // must lie within the sizes given to fCreateBuffers, as the ranges are not checked here.
  draw.vertices.assign(vertexBuffer.begin(), vertexBuffer.begin() + vertexCount);
  draw.indices.assign(indexBuffer.begin(), indexBuffer.begin() + primitiveCount * fVerticesPerPrimitive(type));
}

void ZC_RECORDING_DEVICE::fDraw(ZE_PRIMITIVE type, int firstVertex, int primitiveCount) {
  fLog("fDraw " + std::to_string(firstVertex) + " " + std::to_string(primitiveCount));
  if (!recordData) return;
  ZS_DRAW& draw = fRecordDraw(type, false, firstVertex, primitiveCount);
  // Turns primitives into vertices: at 3 vertices per primitive, 2 primitives starting at vertex 6
  // copy vertices 6 to 11. The range must lie inside the current stream's buffer.
  int count = primitiveCount * fVerticesPerPrimitive(type);
  if (stream == ZE_STREAM::POINTS) {
    draw.points.assign(pointBuffer.begin() + firstVertex, pointBuffer.begin() + firstVertex + count);
  } else {
    draw.vertices.assign(vertexBuffer.begin() + firstVertex, vertexBuffer.begin() + firstVertex + count);
  }
}

// Returns 0 on refusal, without using up a name or writing a log line. A new texture starts as
// zeros at 4 bytes a pixel, so 16 by 8 takes 512 bytes.
uint32_t ZC_RECORDING_DEVICE::fCreateTexture(int width, int height) {
  if (!created || refuseTextures || width <= 0 || height <= 0 || width > caps.maxTextureSize ||
      height > caps.maxTextureSize) {
    return 0;
  }
  uint32_t name = nextName++;
  textureContents[name].assign(static_cast<size_t>(width) * height * 4, 0);
  fLog("fCreateTexture " + std::to_string(name));
  return name;
}

void ZC_RECORDING_DEVICE::fUploadTexture(uint32_t texture, int width, int height, ZE_PIXEL_FORMAT /*format*/,
                                         const uint8_t* pixels) {
  fLog("fUploadTexture " + std::to_string(texture));
  auto found = textureContents.find(texture);
  // Replaces the whole image, so pixels must hold width * height * 4 bytes. An upload to an
  // unknown name is logged but stores nothing.
  if (found != textureContents.end()) found->second.assign(pixels, pixels + static_cast<size_t>(width) * height * 4);
}

bool ZC_RECORDING_DEVICE::fReadTexture(uint32_t texture, int /*width*/, int /*height*/, ZE_PIXEL_FORMAT /*format*/,
                                       uint8_t* pixels) {
  auto found = textureContents.find(texture);
  if (found == textureContents.end()) return false;
  // Copies the stored image whole whatever size is asked for, so pixels needs room for the size
  // last created or uploaded.
  std::copy(found->second.begin(), found->second.end(), pixels);
  return true;
}

void ZC_RECORDING_DEVICE::fDeleteTexture(uint32_t texture) {
  fLog("fDeleteTexture " + std::to_string(texture));
  textureContents.erase(texture);
  // Without this, later draws would record a texture that no longer exists.
  if (boundTexture == texture) boundTexture = 0;
}

void ZC_RECORDING_DEVICE::fBindTexture(uint32_t texture) {
  boundTexture = texture;
  fLog("fBindTexture " + std::to_string(texture));
}

uint32_t ZC_RECORDING_DEVICE::fCreateRenderTarget(uint32_t texture, int width, int height) {
  if (!created || texture == 0) return 0;
  // Targets and textures draw from one counter, so their names never coincide: after texture 1 the
  // next target is 2.
  uint32_t name = nextName++;
  fLog("fCreateRenderTarget " + std::to_string(name) + " " + std::to_string(width) + " " + std::to_string(height));
  return name;
}

void ZC_RECORDING_DEVICE::fReleaseRenderTarget(uint32_t target) {
  fLog("fReleaseRenderTarget " + std::to_string(target));
}

void ZC_RECORDING_DEVICE::fSetRenderTarget(uint32_t target, int /*width*/, int /*height*/) {
  currentTarget = target;
  fLog("fSetRenderTarget " + std::to_string(target));
}

void ZC_RECORDING_DEVICE::fSetLight(int index, const ZS_LIGHT& light) {
  lights[index] = light;
  fLog("fSetLight " + std::to_string(index));
}

void ZC_RECORDING_DEVICE::fEnableLight(int index, bool on) {
  enabledLights[index] = on;
  fLog("fEnableLight " + std::to_string(index) + " " + std::to_string(on));
}

void ZC_RECORDING_DEVICE::fSetMaterial(const ZS_MATERIAL& newMaterial) {
  material = newMaterial;
  fLog("fSetMaterial");
}

void ZC_RECORDING_DEVICE::fReadPixels(int /*x*/, int /*y*/, int width, int height, uint32_t* argb) {
  // There is no rasteriser, so a read gives zeros whatever was drawn.
  std::fill(argb, argb + static_cast<size_t>(width) * height, 0u);
}

}  // namespace ZAN
