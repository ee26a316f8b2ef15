// Replays a captured frame straight through OpenGL, without the engine's device. fBuild packs the
// vertices and indices of every draw into one pair of buffers and notes in runs where each draw's
// part lies; fDrawFrame then walks runs and the frame's draws side by side, setting each draw's
// state before issuing it. Textures are used by their captured names, so they must still exist in
// the current context. fBuild must succeed before fDrawFrame is called.
#define GL_GLEXT_PROTOTYPES 1
#include "bench/support/minimal_gl.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <cstddef>

#include "engine/render/gl/gl_program.h"

namespace ZAN::bench {

namespace {

const char* const VERTEX_SHADER = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uMatrix;
out vec4 vColor;
out vec2 vUv;
void main() {
  gl_Position = uMatrix * vec4(aPosition, 1.0);
  vColor = aColor;
  vUv = aUv;
}
)";

const char* const FRAGMENT_SHADER = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

GLint fInteger(GLenum name) {
  GLint value = 0;
  glGetIntegerv(name, &value);
  return value;
}

// While a buffer is bound, OpenGL takes these pointer arguments as byte offsets into it.
const void* fOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

bool ZC_MINIMAL_GL::fBuild(const ZS_CAPTURED_FRAME& captured) {
  // Only the address is kept: the captured frame must stay alive and unchanged until the last
  // fDrawFrame.
  frame = &captured;
  const GLint oldProgram = fInteger(GL_CURRENT_PROGRAM);
  const GLint oldArray = fInteger(GL_VERTEX_ARRAY_BINDING);
  const GLint oldBuffer = fInteger(GL_ARRAY_BUFFER_BINDING);
  const GLint oldTexture = fInteger(GL_TEXTURE_BINDING_2D);

  program = fLinkGlProgram(VERTEX_SHADER, FRAGMENT_SHADER);
  if (program == 0) return false;
  matrixLocation = glGetUniformLocation(program, "uMatrix");
  glUseProgram(program);
  glUniform1i(glGetUniformLocation(program, "uTexture"), 0);

  std::vector<ZS_VERTEX> vertices;
  std::vector<uint16_t> indices;
  for (const ZS_CAPTURED_DRAW& draw : frame->draws) {
    ZS_RUN& run = runs.emplace_back();
    run.indexed = !draw.indices.empty();
    run.baseVertex = static_cast<int>(vertices.size());
    // Two indexed quads of 4 vertices and 6 indices each give the second baseVertex 4, first 6 and
    // count 6. A plain draw of 3 vertices after them gets first 8, counted in vertices.
    run.first = run.indexed ? static_cast<int>(indices.size()) : run.baseVertex;
    run.count = static_cast<int>(run.indexed ? draw.indices.size() : draw.vertices.size());
    vertices.insert(vertices.end(), draw.vertices.begin(), draw.vertices.end());
    indices.insert(indices.end(), draw.indices.begin(), draw.indices.end());
  }
  glGenVertexArrays(1, &vertexArray);
  glBindVertexArray(vertexArray);
  glGenBuffers(2, buffers);
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(ZS_VERTEX), vertices.data(), GL_STATIC_DRAW);
  // The element buffer binding belongs to the bound vertex array, so the array must be bound
  // first; fDrawFrame then gets the indices by binding the array alone.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint16_t), indices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ZS_VERTEX), fOffset(offsetof(ZS_VERTEX, x)));
  glEnableVertexAttribArray(2);
  // GL_BGRA in place of a size means four components stored as blue, green, red, alpha;
  // normalizing turns 255 into 1.0.
  glVertexAttribPointer(2, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ZS_VERTEX), fOffset(offsetof(ZS_VERTEX, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, sizeof(ZS_VERTEX), fOffset(offsetof(ZS_VERTEX, u)));

  glGenSamplers(1, &sampler);
  const uint32_t opaqueWhite = 0xFFFFFFFFu;
  // Untextured draws sample this one texel: multiplying by 1.0 leaves the vertex colour as it is,
  // so one shader serves both kinds.
  glGenTextures(1, &white);
  glBindTexture(GL_TEXTURE_2D, white);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_BGRA, GL_UNSIGNED_BYTE, &opaqueWhite);
  // With no further levels expected, the texture is complete under mipmap filters too.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);

  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(oldTexture));
  glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(oldBuffer));
  glBindVertexArray(static_cast<GLuint>(oldArray));
  glUseProgram(static_cast<GLuint>(oldProgram));
  return glGetError() == GL_NO_ERROR;
}

void ZC_MINIMAL_GL::fDestroy() {
  if (program != 0) glDeleteProgram(program);
  if (vertexArray != 0) glDeleteVertexArrays(1, &vertexArray);
  if (buffers[0] != 0) glDeleteBuffers(2, buffers);
  if (sampler != 0) glDeleteSamplers(1, &sampler);
  if (white != 0) glDeleteTextures(1, &white);
  // Zeroed names make a second call skip the deletes, and the emptied runs let a new fBuild line
  // up with its frame's draws from index 0.
  program = vertexArray = sampler = white = 0;
  buffers[0] = buffers[1] = 0;
  runs.clear();
}

void ZC_MINIMAL_GL::fDrawFrame() const {
  const GLint oldProgram = fInteger(GL_CURRENT_PROGRAM);
  const GLint oldArray = fInteger(GL_VERTEX_ARRAY_BINDING);
  const GLint oldSampler = fInteger(GL_SAMPLER_BINDING);
  const GLint oldTexture = fInteger(GL_TEXTURE_BINDING_2D);
  const GLboolean oldBlend = glIsEnabled(GL_BLEND);
  const GLint oldSource = fInteger(GL_BLEND_SRC_RGB);
  const GLint oldDest = fInteger(GL_BLEND_DST_RGB);

  glClearColor(frame->clearColor[0], frame->clearColor[1], frame->clearColor[2], frame->clearColor[3]);
  glClear(GL_COLOR_BUFFER_BIT);
  glUseProgram(program);
  glBindVertexArray(vertexArray);
  // A bound sampler object overrides the texture's own filter and wrap settings, so the captured
  // ones apply without altering the textures.
  glBindSampler(0, sampler);
  for (size_t i = 0; i < runs.size(); ++i) {
    const ZS_CAPTURED_DRAW& draw = frame->draws[i];
    const ZS_RUN& run = runs[i];
    glUniformMatrix4fv(matrixLocation, 1, GL_FALSE, draw.matrix);
    glBindTexture(GL_TEXTURE_2D, draw.texture != 0 ? draw.texture : white);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, draw.minFilter);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, draw.magFilter);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, draw.wrapS);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, draw.wrapT);
    draw.blend ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, static_cast<GLenum>(draw.destFactor));
    if (run.indexed) {
      // Indices stay relative to their own draw: with first 6 the byte offset is 12, and
      // baseVertex 4 turns index 2 into vertex 6.
      glDrawElementsBaseVertex(GL_TRIANGLES, run.count, GL_UNSIGNED_SHORT, fOffset(run.first * sizeof(uint16_t)),
                               run.baseVertex);
    } else {
      glDrawArrays(GL_TRIANGLES, run.first, run.count);
    }
  }

  oldBlend ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
  glBlendFunc(static_cast<GLenum>(oldSource), static_cast<GLenum>(oldDest));
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(oldTexture));
  glBindSampler(0, static_cast<GLuint>(oldSampler));
  glBindVertexArray(static_cast<GLuint>(oldArray));
  glUseProgram(static_cast<GLuint>(oldProgram));
}

}  // namespace ZAN::bench
