// Carries out the render device's calls on an OpenGL context tied to an SDL window. fOpen takes
// the window, fCreate makes the context with its sampler and vertex arrays, and fCreateBuffers
// must follow before vertices can be drawn. Some states reach GL at once; matrices and shader
// switches are stored and settled by fPrepareDraw just before a draw. Depth and stencil clears
// wait per framebuffer in the same way. The current target decides the viewport, the vertical flip
// and which clears are due. The define comes before the GL headers because glext.h declares its
// functions only when it is set.
#define GL_GLEXT_PROTOTYPES 1
#include "engine/render/gl/gl_device.h"

#include <SDL2/SDL.h>
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/sdl/video.h"
#include "engine/render/vertex.h"

namespace ZAN {

namespace {

// Maps the device's clip depth range [0, w] onto GL's [-w, w].
const ZS_MATRIX4 DEPTH_TO_GL(1, 0, 0, 0,  //
                             0, 1, 0, 0,  //
                             0, 0, 2, -1,  //
                             0, 0, 0, 1);
// Framebuffer textures are stored bottom row first; drawing into them upside
// down lets them be read with v = 0 at the top like every other texture.
const ZS_MATRIX4 FLIP_Y(1, 0, 0, 0,  //
                        0, -1, 0, 0,  //
                        0, 0, 1, 0,  //
                        0, 0, 0, 1);

GLenum fPrimitiveMode(ZE_PRIMITIVE type) {
  switch (type) {
    case ZE_PRIMITIVE::POINTS: return GL_POINTS;
    case ZE_PRIMITIVE::LINES: return GL_LINES;
    // Triangles share the return below with any value outside the enum, so the function has a mode
    // to give on every path.
    case ZE_PRIMITIVE::TRIANGLES: break;
  }
  return GL_TRIANGLES;
}

// Mesa's CPU rasterisers name themselves in the renderer string.
bool fIsSoftwareRasteriser() {
  const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // GL gives null when the query fails; the device then counts as hardware and may still offer
  // anisotropy.
  if (renderer == nullptr) return false;
  const std::string name = renderer;
  return name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos ||
         name.find("swrast") != std::string::npos;
}

// Any format other than BGRA is transferred as RGBA.
GLenum fPixelFormat(ZE_PIXEL_FORMAT format) { return format == ZE_PIXEL_FORMAT::BGRA ? GL_BGRA : GL_RGBA; }

// Only replace is translated; any other operation leaves the stencil value as it is.
GLenum fStencilOp(uint32_t op) { return op == STENCIL_REPLACE ? GL_REPLACE : GL_KEEP; }

// While a buffer is bound, GL reads the pointer arguments of its attribute calls as byte offsets
// into that buffer.
const void* fOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

// In a destructor the call resolves to this class's fRelease, even when a derived device is
// destroyed. It does nothing if no context was made or it is already gone.
ZC_GL_DEVICE::~ZC_GL_DEVICE() { fRelease(); }

bool ZC_GL_DEVICE::fOpen(void* nativeWindow) {
  window = static_cast<SDL_Window*>(nativeWindow);
  damage.fWatch(window);
  // The window member stays null after this failure, so a later fCreate is refused as well.
  if (window == nullptr) return false;
  sdl::fGetDesktopSize(desktopSize.x, desktopSize.y);
  return true;
}

bool ZC_GL_DEVICE::fCreate(int attempt, const ZS_PRESENT_PARAMETERS& parameters) {
  // A live context counts as success and the parameters are not applied again; that is the work of
  // fReset. Having neither window nor context is a failure.
  if (window == nullptr || context != nullptr) return context != nullptr;
  // The core profile first; a compatibility context runs the same shaders.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  // SDL reads the attributes while it creates the context, so they must be set before that call.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      attempt == 0 ? SDL_GL_CONTEXT_PROFILE_CORE : SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
  context = SDL_GL_CreateContext(window);
  if (context == nullptr) return false;
  // The shaders can only be compiled in a current context, and building them is part of the test.
  // A context that cannot run them is deleted and the pointer cleared, so that the next attempt
  // gets past the check at the top.
  if (SDL_GL_MakeCurrent(window, static_cast<SDL_GLContext>(context)) != 0 || !program.fBuild()) {
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context));
    context = nullptr;
    return false;
  }

  // If the query fails the limit stays 0 and fCreateTexture refuses every size.
  GLint maxTexture = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTexture);
  caps.maxTextureSize = maxTexture;
  GLfloat pointRange[2] = {1, 1};
  glGetFloatv(GL_POINT_SIZE_RANGE, pointRange);
  // A reported range of 0.5 to 64 becomes 1 to 64, and one of 0.25 to 0.5 becomes 1 to 1. The
  // maximum never falls below the minimum, which the clamp in the vertex shader relies on.
  caps.minPointSize = std::max(1.0f, pointRange[0]);
  caps.maxPointSize = std::max(caps.minPointSize, pointRange[1]);
  // A software rasteriser works out an anisotropic footprint for every pixel
  // of every textured draw, which made a full-screen sprite cost many
  // milliseconds of CPU; the 2-D screen (1 unit = 1 pixel) gains nothing from
  // it, so such a device offers no anisotropy and the filter falls back to
  // linear, as on a device without the capability.
  if (!fIsSoftwareRasteriser() && (SDL_GL_ExtensionSupported("GL_EXT_texture_filter_anisotropic") ||
                                   SDL_GL_ExtensionSupported("GL_ARB_texture_filter_anisotropic"))) {
    glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &caps.maxAnisotropy);
    // A limit of exactly 1 means no anisotropy, so both flags stay false.
    caps.anisotropicMag = caps.anisotropicMin = caps.maxAnisotropy > 1;
  }
  program.fSetPointSizeRange(caps.minPointSize, caps.maxPointSize);

  glGenSamplers(1, &sampler);
  // A sampler bound to unit 0 overrides the filter and wrap settings of whichever texture is bound
  // there, so one change of state covers all textures.
  glBindSampler(0, sampler);
  glGenVertexArrays(2, vertexArrays);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DITHER);
  // Lets the size written by the vertex shader count; otherwise GL would use its own fixed point
  // size.
  glEnable(GL_PROGRAM_POINT_SIZE);
  // Equal depth passes, so geometry drawn again at the same depth is not rejected.
  glDepthFunc(GL_LEQUAL);
  // Undoes DEPTH_TO_GL in the stored value: with w = 1, a device depth of 0.25 becomes -0.5 in
  // clip space and is stored as 0.25 again.
  glDepthRange(0, 1);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  // The filter and stencil settings sent next are read from this array, so values from an earlier
  // context must not remain in it.
  std::fill(std::begin(states), std::end(states), 0);
  fApplyFilter();
  fApplyStencil();
  return fReset(parameters) == 0;
}

int ZC_GL_DEVICE::fReset(const ZS_PRESENT_PARAMETERS& parameters) {
  if (context == nullptr) return -1;
  // Refused under a virtual X server; frames are then paced by the loop alone.
  SDL_GL_SetSwapInterval(parameters.vsync ? 1 : 0);
  // The size in the parameters is not used: the viewport takes the window's drawable size, or the
  // target's size while one is set.
  fApplyViewport();
  return 0;
}

std::vector<ZS_DISPLAY_MODE> ZC_GL_DEVICE::fGetDisplayModes() const {
  std::vector<ZS_DISPLAY_MODE> modes;
  // A failed query gives a negative count; the loop then does not run and the list comes back
  // empty.
  int count = SDL_GetNumDisplayModes(0);
  for (int i = 0; i < count; ++i) {
    SDL_DisplayMode mode;
    if (SDL_GetDisplayMode(0, i, &mode) != 0) continue;
    // This counts colour bits, not storage: a four-byte format without alpha gives 24.
    int bits = SDL_BITSPERPIXEL(mode.format);
    modes.push_back({mode.w, mode.h, mode.refresh_rate, bits});
  }
  return modes;
}

// Deletes the objects first and the context last, since the GL calls need it current. Clearing the
// pointer makes a second call harmless.
void ZC_GL_DEVICE::fRelease() {
  if (context == nullptr) return;
  fReleaseBuffers();
  for (auto& [framebuffer, depthStencil] : depthStencilBuffers) {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &depthStencil);
  }
  depthStencilBuffers.clear();
  deferredClears.clear();
  glDeleteVertexArrays(2, vertexArrays);
  glDeleteSamplers(1, &sampler);
  program.fDestroy();
  SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context));
  context = nullptr;
}

// Refreshes only the window's viewport; a render target keeps the one that fSetRenderTarget gave
// it.
bool ZC_GL_DEVICE::fBeginScene() {
  if (context == nullptr) return false;
  // The window may have taken its size after the last reset (a window
  // manager resizing a full-screen window late).
  if (currentTarget == 0) fApplyViewport();
  return true;
}

int ZC_GL_DEVICE::fPresent() {
  if (context == nullptr) return -1;
  SDL_GL_SwapWindow(window);
  return 0;
}

int ZC_GL_DEVICE::fClear(uint8_t flags, uint32_t argb, float depth, uint8_t stencil) {
  if (context == nullptr) return -1;
  // The first clear of a framebuffer creates its entry, with no flags set; key 0 is the window.
  ZS_DEFERRED_CLEAR& deferred = deferredClears[currentTarget];
  // Flags add up until a draw tests depth or stencil. A depth clear followed by a stencil clear
  // leaves both due, and a repeated clear replaces only the value.
  deferred.flags |= flags & (CLEAR_DEPTH | CLEAR_STENCIL);
  if (flags & CLEAR_DEPTH) deferred.depth = depth;
  if (flags & CLEAR_STENCIL) deferred.stencil = stencil;
  if (flags & CLEAR_TARGET) {
    // A clear obeys the write masks: keep them open.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Each byte is scaled to 0..1: 0xFF336699 gives red 0.2, green 0.4, blue 0.6 and alpha 1.
    glClearColor(((argb >> 16) & 0xFF) / 255.0f, ((argb >> 8) & 0xFF) / 255.0f, (argb & 0xFF) / 255.0f,
                 ((argb >> 24) & 0xFF) / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  return static_cast<int>(glGetError());
}

void ZC_GL_DEVICE::fApplyDeferredClears() {
  auto found = deferredClears.find(currentTarget);
  if (found == deferredClears.end() || found->second.flags == 0) return;
  const ZS_DEFERRED_CLEAR& deferred = found->second;
  GLbitfield bits = 0;
  if (deferred.flags & CLEAR_DEPTH) bits |= GL_DEPTH_BUFFER_BIT;
  if (deferred.flags & CLEAR_STENCIL) bits |= GL_STENCIL_BUFFER_BIT;
  // The masks limit these clears just as the colour mask limits a colour clear, so both are opened
  // first.
  glDepthMask(GL_TRUE);
  glStencilMask(0xFF);
  // Both values are set even if one clear is due; the bits passed to glClear choose what is really
  // cleared.
  glClearDepth(deferred.depth);
  glClearStencil(deferred.stencil);
  glClear(bits);
  // The entry stays with its flags at zero, so later draws leave the buffers alone until fClear
  // asks again.
  found->second.flags = 0;
}

void ZC_GL_DEVICE::fSetState(ZE_DEVICE_STATE state, uint32_t value) {
  // Stored before the switch because fApplyFilter and fApplyStencil read the array, not the
  // argument.
  states[static_cast<int>(state)] = value;
  switch (state) {
    case ZE_DEVICE_STATE::BLEND:
      value ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
      break;
    case ZE_DEVICE_STATE::DEST_BLEND_ONE:
      // With source 0.8, alpha 0.5 and destination 0.4, the additive mode gives 0.4 + 0.4 = 0.8,
      // the normal one 0.4 + 0.2 = 0.6.
      glBlendFunc(GL_SRC_ALPHA, value ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
      break;
    case ZE_DEVICE_STATE::DEPTH_TEST:
      // With the test disabled GL does not write depth either, which is why a clear can wait for
      // the first draw that enables it.
      value ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
      break;
    case ZE_DEVICE_STATE::LIGHTING: program.fSetLighting(value != 0); break;
    case ZE_DEVICE_STATE::NORMALIZE_NORMALS: program.fSetNormalize(value != 0); break;
    case ZE_DEVICE_STATE::SPECULAR: program.fSetSpecular(value != 0); break;
    case ZE_DEVICE_STATE::POINT_SPRITE: break;  // sent with each draw of points
    case ZE_DEVICE_STATE::ANTIALIAS: break;     // no multisample buffer to switch
    case ZE_DEVICE_STATE::MAG_FILTER:
    // Both filters go through one function because the anisotropy value depends on the two
    // together.
    case ZE_DEVICE_STATE::MIN_FILTER: fApplyFilter(); break;
    case ZE_DEVICE_STATE::ADDRESS_U:
      glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, value == ADDRESS_WRAP ? GL_REPEAT : GL_CLAMP_TO_EDGE);
      break;
    case ZE_DEVICE_STATE::ADDRESS_V:
      glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, value == ADDRESS_WRAP ? GL_REPEAT : GL_CLAMP_TO_EDGE);
      break;
    case ZE_DEVICE_STATE::STENCIL_ENABLE:
    case ZE_DEVICE_STATE::STENCIL_FUNC:
    case ZE_DEVICE_STATE::STENCIL_REF:
    case ZE_DEVICE_STATE::STENCIL_PASS:
    // GL takes the function with its reference, and the operations, in joint calls, so a change of
    // one resends the whole group.
    case ZE_DEVICE_STATE::STENCIL_FAIL: fApplyStencil(); break;
    case ZE_DEVICE_STATE::COUNT: break;
  }
}

void ZC_GL_DEVICE::fApplyFilter() {
  auto at = [&](ZE_DEVICE_STATE state) { return states[static_cast<int>(state)]; };
  uint32_t mag = at(ZE_DEVICE_STATE::MAG_FILTER);
  uint32_t min = at(ZE_DEVICE_STATE::MIN_FILTER);
  glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, mag == FILTER_POINT ? GL_NEAREST : GL_LINEAR);
  // Never a mipmap filter: textures have one level.
  glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, min == FILTER_POINT ? GL_NEAREST : GL_LINEAR);
  // Anisotropy above 1 changes plain linear filtering too, so it goes back to 1.
  bool anisotropic = (mag == FILTER_ANISOTROPIC && caps.anisotropicMag) ||
                     (min == FILTER_ANISOTROPIC && caps.anisotropicMin);
  // The parameter is skipped where the limit is not above 1, as a context without the extension
  // would record an error for it.
  if (caps.maxAnisotropy > 1) {
    glSamplerParameterf(sampler, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropic ? caps.maxAnisotropy : 1.0f);
  }
}

void ZC_GL_DEVICE::fApplyStencil() {
  auto at = [&](ZE_DEVICE_STATE state) { return states[static_cast<int>(state)]; };
  at(ZE_DEVICE_STATE::STENCIL_ENABLE) ? glEnable(GL_STENCIL_TEST) : glDisable(GL_STENCIL_TEST);
  // Less compares the reference with the stored value: a reference of 1 passes where the buffer
  // holds 2 or more. Any other function lets every pixel pass.
  glStencilFunc(at(ZE_DEVICE_STATE::STENCIL_FUNC) == COMPARE_LESS ? GL_LESS : GL_ALWAYS,
                static_cast<GLint>(at(ZE_DEVICE_STATE::STENCIL_REF)), 0xFF);
  // The middle operation applies when stencil passes but depth fails, and leaves the value alone.
  glStencilOp(fStencilOp(at(ZE_DEVICE_STATE::STENCIL_FAIL)), GL_KEEP,
              fStencilOp(at(ZE_DEVICE_STATE::STENCIL_PASS)));
}

void ZC_GL_DEVICE::fSetTransform(ZE_TRANSFORM which, const ZS_MATRIX4& matrix) {
  switch (which) {
    case ZE_TRANSFORM::WORLD: worldMatrix = matrix; break;
    case ZE_TRANSFORM::VIEW: viewMatrix = matrix; break;
    case ZE_TRANSFORM::PROJECTION: projectionMatrix = matrix; break;
  }
  // The product is left to fPrepareDraw, so setting all three matrices before a draw costs one
  // multiplication.
  matrixDirty = true;
}

void ZC_GL_DEVICE::fPrepareDraw(ZE_PRIMITIVE type) {
  // Either test brings out both waiting clears, and they must run before the draw writes its own
  // depth or stencil.
  if (states[static_cast<int>(ZE_DEVICE_STATE::DEPTH_TEST)] || states[static_cast<int>(ZE_DEVICE_STATE::STENCIL_ENABLE)]) {
    fApplyDeferredClears();
  }
  if (matrixDirty) {
    // Applied from right to left: world, view, projection, then the depth remap.
    ZS_MATRIX4 clip = DEPTH_TO_GL * projectionMatrix * viewMatrix * worldMatrix;
    // The flip depends on the target, which is why fSetRenderTarget marks the matrix dirty. It
    // also reverses the winding of triangles, which does not matter while culling is off.
    if (currentTarget != 0) clip = FLIP_Y * clip;
    program.fSetMatrix(clip.fGetElements());
    program.fSetWorld(worldMatrix.fGetElements());
    matrixDirty = false;
  }
  // Comes last because it sends the matrices stored above. Only points may use the sprite switch,
  // as the shader's point coordinate is undefined for lines and triangles.
  program.fPrepareDraw(type == ZE_PRIMITIVE::POINTS && states[static_cast<int>(ZE_DEVICE_STATE::POINT_SPRITE)]);
}

bool ZC_GL_DEVICE::fCreateBuffers(int vertices, int indices, int points) {
  if (context == nullptr) return false;
  // Frees the buffers of an earlier call, so the limits can be changed by calling again.
  fReleaseBuffers();
  GLuint buffers[3];
  glGenBuffers(3, buffers);
  vertexBuffer = buffers[0];
  indexBuffer = buffers[1];
  pointBuffer = buffers[2];

  glBindVertexArray(vertexArrays[0]);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, vertices * sizeof(ZS_VERTEX), nullptr, GL_DYNAMIC_DRAW);
  // The index buffer binding is stored in the bound vertex array, so it has to be made while array
  // 0 is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices * sizeof(uint16_t), nullptr, GL_DYNAMIC_DRAW);
  glEnableVertexAttribArray(0);
  // The attribute keeps the buffer bound at this moment. The location numbers must match the
  // layout declared in the vertex shader.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ZS_VERTEX), fOffset(offsetof(ZS_VERTEX, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(ZS_VERTEX), fOffset(offsetof(ZS_VERTEX, nx)));
  glEnableVertexAttribArray(2);
  // The BGRA size reads the bytes as blue, green, red, alpha and hands the shader red first. GL
  // demands normalising with it, which turns 255 into 1.0.
  glVertexAttribPointer(2, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ZS_VERTEX),
                        fOffset(offsetof(ZS_VERTEX, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, sizeof(ZS_VERTEX), fOffset(offsetof(ZS_VERTEX, u)));

  glBindVertexArray(vertexArrays[1]);
  glBindBuffer(GL_ARRAY_BUFFER, pointBuffer);
  glBufferData(GL_ARRAY_BUFFER, points * sizeof(ZS_POINT_VERTEX), nullptr, GL_DYNAMIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ZS_POINT_VERTEX), fOffset(offsetof(ZS_POINT_VERTEX, x)));
  // Points supply only locations 0, 2 and 4; the shader sets their texture coordinates to zero
  // instead of reading location 3.
  glEnableVertexAttribArray(4);
  glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, sizeof(ZS_POINT_VERTEX),
                        fOffset(offsetof(ZS_POINT_VERTEX, size)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ZS_POINT_VERTEX),
                        fOffset(offsetof(ZS_POINT_VERTEX, color)));
  // The setup leaves the point array bound, so the array of the chosen stream is bound again.
  fSetStream(stream);
  return glGetError() == GL_NO_ERROR;
}

void ZC_GL_DEVICE::fReleaseBuffers() {
  // The three names are created and cleared together, so testing one is enough.
  if (vertexBuffer == 0) return;
  GLuint buffers[3] = {vertexBuffer, indexBuffer, pointBuffer};
  glDeleteBuffers(3, buffers);
  vertexBuffer = indexBuffer = pointBuffer = 0;
}

void ZC_GL_DEVICE::fSetStream(ZE_STREAM newStream) {
  stream = newStream;
  glBindVertexArray(vertexArrays[stream == ZE_STREAM::POINTS ? 1 : 0]);
  // The shader must know the stream too: it takes the point size from the vertex only for points.
  program.fSetPointStream(stream == ZE_STREAM::POINTS);
}

// Each upload is a fresh store of just the batch: no wait on earlier draws,
// and no store of the whole limit made (and cleared, by a software driver)
// for every draw.
void ZC_GL_DEVICE::fUploadVertices(const ZS_VERTEX* vertices, int count) {
  // This binding is not part of a vertex array, so the upload works under either stream. The
  // recorded attributes still name the same buffer and see its new store.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, count * sizeof(ZS_VERTEX), vertices, GL_DYNAMIC_DRAW);
}

void ZC_GL_DEVICE::fUploadIndices(const uint16_t* indices, int count) {
  // Binding array 0 selects its index buffer as the destination; the current stream's array is put
  // back afterwards.
  glBindVertexArray(vertexArrays[0]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, count * sizeof(uint16_t), indices, GL_DYNAMIC_DRAW);
  fSetStream(stream);
}

void ZC_GL_DEVICE::fUploadPoints(int first, const ZS_POINT_VERTEX* points, int count) {
  glBindBuffer(GL_ARRAY_BUFFER, pointBuffer);
  // An upload at 0 starts a new round: the store is replaced by an empty one of equal size, so
  // earlier draws can keep the old data. Uploads at a higher first add to the current store.
  if (first == 0) {
    GLint size = 0;
    glGetBufferParameteriv(GL_ARRAY_BUFFER, GL_BUFFER_SIZE, &size);
    glBufferData(GL_ARRAY_BUFFER, size, nullptr, GL_DYNAMIC_DRAW);
  }
  // The range must fit the store made by fCreateBuffers: first 100 with count 50 needs room for
  // 150 points.
  glBufferSubData(GL_ARRAY_BUFFER, first * sizeof(ZS_POINT_VERTEX), count * sizeof(ZS_POINT_VERTEX), points);
}

void ZC_GL_DEVICE::fDrawIndexed(ZE_PRIMITIVE type, int /*vertexCount*/, int primitiveCount) {
  // Returning before fPrepareDraw means an empty draw does not use up waiting clears.
  if (primitiveCount <= 0) return;
  fPrepareDraw(type);
  // The null pointer is offset 0 in the index buffer of the bound array, so the vertex stream must
  // be current. Indices of 16 bits reach vertices 0 to 65535.
  glDrawElements(fPrimitiveMode(type), primitiveCount * fVerticesPerPrimitive(type), GL_UNSIGNED_SHORT, nullptr);
}

void ZC_GL_DEVICE::fDraw(ZE_PRIMITIVE type, int firstVertex, int primitiveCount) {
  if (primitiveCount <= 0) return;
  fPrepareDraw(type);
  glDrawArrays(fPrimitiveMode(type), firstVertex, primitiveCount * fVerticesPerPrimitive(type));
}

uint32_t ZC_GL_DEVICE::fCreateTexture(int width, int height) {
  if (context == nullptr || width <= 0 || height <= 0 || width > caps.maxTextureSize ||
      height > caps.maxTextureSize) {
    return 0;
  }
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // No pixels are given, so the contents are undefined until an upload or a draw fills them.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  // Puts the caller's texture back, so that boundTexture still matches what GL has bound.
  glBindTexture(GL_TEXTURE_2D, boundTexture);
  if (glGetError() != GL_NO_ERROR) {
    glDeleteTextures(1, &texture);
    return 0;
  }
  return texture;
}

void ZC_GL_DEVICE::fUploadTexture(uint32_t texture, int width, int height, ZE_PIXEL_FORMAT format,
                                  const uint8_t* pixels) {
  glBindTexture(GL_TEXTURE_2D, texture);
  // The first row in memory lands at v = 0. The texture must already be at least this size, since
  // no storage is allocated here.
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, fPixelFormat(format), GL_UNSIGNED_BYTE, pixels);
  glBindTexture(GL_TEXTURE_2D, boundTexture);
}

bool ZC_GL_DEVICE::fReadTexture(uint32_t texture, int /*width*/, int /*height*/, ZE_PIXEL_FORMAT format,
                                uint8_t* pixels) {
  if (context == nullptr || texture == 0) return false;
  glBindTexture(GL_TEXTURE_2D, texture);
  // Copies the whole of level 0 whatever size was passed, so the destination needs four bytes for
  // each texel of the texture.
  glGetTexImage(GL_TEXTURE_2D, 0, fPixelFormat(format), GL_UNSIGNED_BYTE, pixels);
  glBindTexture(GL_TEXTURE_2D, boundTexture);
  return glGetError() == GL_NO_ERROR;
}

void ZC_GL_DEVICE::fDeleteTexture(uint32_t texture) {
  if (context == nullptr || texture == 0) return;
  // Unbinding first keeps boundTexture from naming a deleted texture, which the next upload would
  // try to bind again.
  if (texture == boundTexture) fBindTexture(0);
  glDeleteTextures(1, &texture);
}

void ZC_GL_DEVICE::fBindTexture(uint32_t texture) {
  boundTexture = texture;
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  // The shader switch changes only between no texture and some texture; swapping one for another
  // leaves it alone.
  if (textured != (texture != 0)) {
    textured = texture != 0;
    program.fSetTextured(textured);
  }
}

uint32_t ZC_GL_DEVICE::fCreateRenderTarget(uint32_t texture, int width, int height) {
  if (context == nullptr || texture == 0) return 0;
  GLuint framebuffer = 0;
  GLuint depthStencil = 0;
  glGenFramebuffers(1, &framebuffer);
  glGenRenderbuffers(1, &depthStencil);
  glBindRenderbuffer(GL_RENDERBUFFER, depthStencil);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil);
  bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  // Creating a target does not change where drawing goes.
  glBindFramebuffer(GL_FRAMEBUFFER, currentTarget);
  if (!complete) {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &depthStencil);
    return 0;
  }
  // This map records the framebuffers to free; fRelease and fReleaseRenderTarget both work from
  // it. The colour texture stays the caller's.
  depthStencilBuffers[framebuffer] = depthStencil;
  return framebuffer;
}

void ZC_GL_DEVICE::fReleaseRenderTarget(uint32_t target) {
  auto found = depthStencilBuffers.find(target);
  if (found == depthStencilBuffers.end()) return;
  // GL would fall back to the window by itself, but the stored target, viewport and flip would not
  // follow.
  if (currentTarget == target) fSetRenderTarget(0, 0, 0);
  glDeleteFramebuffers(1, &found->first);
  glDeleteRenderbuffers(1, &found->second);
  // GL may give the same name to a new framebuffer, which would then inherit a stale clear. The
  // entry found is erased last because its key is still needed here.
  deferredClears.erase(found->first);
  depthStencilBuffers.erase(found);
}

void ZC_GL_DEVICE::fSetRenderTarget(uint32_t target, int width, int height) {
  if (context == nullptr) return;
  currentTarget = target;
  targetWidth = width;
  targetHeight = height;
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  fApplyViewport();
  // Moving between the window and a target changes whether FLIP_Y belongs in the matrix.
  matrixDirty = true;
}

void ZC_GL_DEVICE::fApplyViewport() {
  int width = targetWidth;
  int height = targetHeight;
  if (currentTarget == 0) SDL_GL_GetDrawableSize(window, &width, &height);
  glViewport(0, 0, width, height);
}

void ZC_GL_DEVICE::fSetLight(int index, const ZS_LIGHT& light) {
  // The program indexes its light arrays without a check, so the range is tested here.
  if (context != nullptr && index >= 0 && index < MAX_LIGHTS) program.fSetLight(index, light);
}

void ZC_GL_DEVICE::fEnableLight(int index, bool on) {
  if (context != nullptr && index >= 0 && index < MAX_LIGHTS) program.fEnableLight(index, on);
}

void ZC_GL_DEVICE::fSetMaterial(const ZS_MATERIAL& material) {
  if (context != nullptr) program.fSetMaterial(material);
}

void ZC_GL_DEVICE::fReadPixels(int x, int y, int width, int height, uint32_t* argb) {
  if (context == nullptr || width <= 0 || height <= 0) return;
  int framebufferHeight = targetHeight;
  if (currentTarget == 0) SDL_GL_GetDrawableSize(window, nullptr, &framebufferHeight);
  // The back buffer's rows run bottom up; a target's were drawn upside down already.
  bool bottomUp = currentTarget == 0;
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
  // y counts from the top, GL from the bottom: in a window 600 high, y 10 with height 20 starts at
  // GL row 570.
  glReadPixels(x, bottomUp ? framebufferHeight - y - height : y, width, height, GL_BGRA, GL_UNSIGNED_BYTE,
               rgba.data());
  for (int row = 0; row < height; ++row) {
    // For the window, the first output row comes from the last row read; a target's rows are
    // copied in order.
    const uint8_t* source = rgba.data() + static_cast<size_t>(bottomUp ? height - 1 - row : row) * width * 4;
    for (int column = 0; column < width; ++column, source += 4) {
      // Bytes 0x99, 0x66, 0x33, 0xFF in memory order become 0xFF336699, whatever the byte order of
      // the machine.
      argb[row * width + column] = static_cast<uint32_t>(source[3]) << 24 | static_cast<uint32_t>(source[2]) << 16 |
                                   static_cast<uint32_t>(source[1]) << 8 | source[0];
    }
  }
}

}  // namespace ZAN
