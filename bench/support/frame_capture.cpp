// Copies the triangle draws a device makes to the window's framebuffer, together with the state
// they ran under. Each override lets the base device act first and then records, so the context
// already holds what the draw used. Draw calls carry only counts and offsets, so the latest
// uploads are kept for fRecord to cut from; a draw's upload must therefore fall within the capture
// too.
#define GL_GLEXT_PROTOTYPES 1
#include "bench/support/frame_capture.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <utility>

namespace ZAN::bench {

namespace {

GLint fInteger(GLenum name) {
  GLint value = 0;
  glGetIntegerv(name, &value);
  return value;
}

}  // namespace

void ZC_CAPTURING_GL_DEVICE::fStartCapture() {
  frame = ZS_CAPTURED_FRAME();
  capturing = true;
}

ZS_CAPTURED_FRAME ZC_CAPTURING_GL_DEVICE::fEndCapture() {
  capturing = false;
  // Hands the frame over and leaves an empty one behind.
  return std::exchange(frame, ZS_CAPTURED_FRAME());
}

int ZC_CAPTURING_GL_DEVICE::fClear(uint8_t flags, uint32_t argb, float depth, uint8_t stencil) {
  const int result = ZC_GL_DEVICE::fClear(flags, argb, depth, stencil);
  // Only colour clears of framebuffer 0 count, and a later one replaces the colour kept from an
  // earlier one.
  if (capturing && (flags & CLEAR_TARGET) && fInteger(GL_FRAMEBUFFER_BINDING) == 0) {
    glGetFloatv(GL_COLOR_CLEAR_VALUE, frame.clearColor);
  }
  return result;
}

void ZC_CAPTURING_GL_DEVICE::fUploadVertices(const ZS_VERTEX* vertices, int count) {
  ZC_GL_DEVICE::fUploadVertices(vertices, count);
  if (capturing) uploadedVertices.assign(vertices, vertices + count);
}

void ZC_CAPTURING_GL_DEVICE::fUploadIndices(const uint16_t* indices, int count) {
  ZC_GL_DEVICE::fUploadIndices(indices, count);
  if (capturing) uploadedIndices.assign(indices, indices + count);
}

void ZC_CAPTURING_GL_DEVICE::fDrawIndexed(ZE_PRIMITIVE type, int vertexCount, int primitiveCount) {
  ZC_GL_DEVICE::fDrawIndexed(type, vertexCount, primitiveCount);
  fRecord(type, true, 0, primitiveCount);
}

void ZC_CAPTURING_GL_DEVICE::fDraw(ZE_PRIMITIVE type, int firstVertex, int primitiveCount) {
  ZC_GL_DEVICE::fDraw(type, firstVertex, primitiveCount);
  fRecord(type, false, firstVertex, primitiveCount);
}

void ZC_CAPTURING_GL_DEVICE::fRecord(ZE_PRIMITIVE type, bool indexed, int first, int primitiveCount) {
  if (!capturing || primitiveCount <= 0) return;
  if (type != ZE_PRIMITIVE::TRIANGLES || fInteger(GL_FRAMEBUFFER_BINDING) != 0 || glIsEnabled(GL_DEPTH_TEST) ||
      glIsEnabled(GL_STENCIL_TEST) || fInteger(GL_VERTEX_ARRAY_BINDING) == 0) {
    ++frame.skipped;
    return;
  }
  ZS_CAPTURED_DRAW& draw = frame.draws.emplace_back();
  // Three vertices to a triangle: 2 primitives take 6 indices, or 6 vertices from first on.
  const int count = primitiveCount * 3;
  if (indexed) {
    // Indices may name any vertex of the upload, so it is kept whole; a plain draw needs only its
    // own slice, and its first vertex becomes 0 in the copy.
    draw.vertices = uploadedVertices;
    draw.indices.assign(uploadedIndices.begin(), uploadedIndices.begin() + count);
  } else {
    draw.vertices.assign(uploadedVertices.begin() + first, uploadedVertices.begin() + first + count);
  }
  const GLint program = fInteger(GL_CURRENT_PROGRAM);
  glGetUniformfv(program, glGetUniformLocation(program, "uMatrix"), draw.matrix);
  // An untextured draw has no texture bound.
  draw.texture = static_cast<uint32_t>(fInteger(GL_TEXTURE_BINDING_2D));
  draw.blend = glIsEnabled(GL_BLEND);
  draw.destFactor = fInteger(GL_BLEND_DST_RGB);
  const GLuint sampler = static_cast<GLuint>(fInteger(GL_SAMPLER_BINDING));
  glGetSamplerParameteriv(sampler, GL_TEXTURE_MIN_FILTER, &draw.minFilter);
  glGetSamplerParameteriv(sampler, GL_TEXTURE_MAG_FILTER, &draw.magFilter);
  glGetSamplerParameteriv(sampler, GL_TEXTURE_WRAP_S, &draw.wrapS);
  glGetSamplerParameteriv(sampler, GL_TEXTURE_WRAP_T, &draw.wrapT);
}

}  // namespace ZAN::bench
