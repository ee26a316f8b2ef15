/*
 * Turns a frame's device calls into a byte record and compares it with the last frame's record as
 * the calls arrive. An entry that records first stores the value in wanted, then asks fHold; true
 * ends the call there, false sends it to the device and, for state, into sent. Frames run from
 * fOpenFrame to fCloseFrame, and the first mismatch makes fSendHeld replay the matched part of
 * last through these same entries. Calls with no record form go through fGoOn first, so a frame
 * containing one is drawn. Outside a frame fHold answers false and calls pass straight on.
 */
#include "engine/render/frame_skipper.h"

#include <cstring>

#include "engine/render/vertex.h"

namespace ZAN {

namespace {

// The calls a frame records, each a header and, for some, data after it.
enum ZE_CALL : uint32_t {
  // The codes are stored in records and drive both fDataSize and fReplay, so a new call needs a
  // case in each; without a size the walk would take its data for the next header.
  CALL_STATE_COPY,  // the device state the frame starts from; sends nothing
  CALL_CLEAR,       // a: flags | stencil << 8, b: ARGB, c: depth's bits
  CALL_STATE,       // a: state, b: value
  CALL_TRANSFORM,   // a: which; data: the matrix
  CALL_STREAM,      // a: stream
  CALL_VERTICES,    // a: count; data: the vertices
  CALL_INDICES,     // a: count; data: the indices, padded to 4 bytes
  CALL_POINTS,      // a: first, b: count; data: the point vertices
  CALL_DRAW_INDEXED,  // a: type, b: vertex count, c: primitives
  CALL_DRAW,        // a: type, b: first vertex, c: primitives
  CALL_BIND,        // a: texture, b: which upload of it
  CALL_LIGHT,       // a: slot; data: the light
  CALL_LIGHT_ON,    // a: slot, b: on
  CALL_MATERIAL,    // data: the material
};

// Four 32-bit words, 16 bytes with no padding, so two headers can be compared with memcmp.
struct ZS_CALL_HEADER {
  uint32_t call, a, b, c;
};

// A frame bigger than this is drawn without being compared (and the next
// one is drawn too): the record would cost more than it saves.
constexpr size_t RECORD_LIMIT = size_t{8} << 20;

// Rounds up to a multiple of 4: 6 bytes give (6 + 3) & ~3 = 8, and 8 stay 8.
constexpr size_t fPadded(size_t bytes) { return (bytes + 3) & ~size_t{3}; }

// Tells fReplay how far to step past a header, so it must equal the padded size fHold stored.
// Three indices are 6 bytes, stored as 8, making a 24-byte entry with the header. The size of the
// state copy is passed in because that type is private to the class.
size_t fDataSize(const ZS_CALL_HEADER& header, size_t stateCopy) {
  switch (header.call) {
    case CALL_STATE_COPY: return stateCopy;
    case CALL_TRANSFORM: return sizeof(ZS_MATRIX4);
    case CALL_VERTICES: return header.a * sizeof(ZS_VERTEX);
    case CALL_INDICES: return fPadded(header.a * sizeof(uint16_t));
    case CALL_POINTS: return header.b * sizeof(ZS_POINT_VERTEX);
    case CALL_LIGHT: return sizeof(ZS_LIGHT);
    case CALL_MATERIAL: return sizeof(ZS_MATERIAL);
    default: return 0;
  }
}

// Floats are recorded by bit pattern, so the comparison is exact: 0.0 and -0.0 count as different,
// while a NaN matches the same NaN.
uint32_t fBits(float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

float fFloat(uint32_t bits) {
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// Data read back out of a record into properly typed storage.
template <class T>
std::vector<T> fCopyOut(const uint8_t* data, size_t count) {
  std::vector<T> out(count);
  // An empty vector's data() may be null, which memcpy must not be given even for zero bytes.
  if (count > 0) std::memcpy(static_cast<void*>(out.data()), data, count * sizeof(T));
  return out;
}

}  // namespace

// fDataSize returns these sizes unpadded, which matches fHold only while they are multiples of 4.
static_assert(sizeof(ZS_LIGHT) % 4 == 0 && sizeof(ZS_MATERIAL) % 4 == 0 && sizeof(ZS_MATRIX4) == 64,
              "recorded data keeps 4-byte alignment and has no padding");

ZC_FRAME_SKIPPER::ZC_FRAME_SKIPPER(std::unique_ptr<ZC_RENDER_DEVICE> newDevice) : device(std::move(newDevice)) {}

// ---- frames ----

void ZC_FRAME_SKIPPER::fOpenFrame() {
  // The flags and matched must be reset before the fHold below, which reads them and compares from
  // the start of last.
  open = true;
  through = false;
  dropRecord = false;
  matched = 0;
  current.clear();
  // Uploads between frames change what the bound texture shows without a
  // bind in the frame.
  auto found = contents.find(wanted.texture);
  // Content numbers start at 1, so 0 stands for no texture or one with no recorded content.
  wanted.textureContent = found != contents.end() ? found->second : 0;
  sent.textureContent = wanted.textureContent;
  // The starting state is the record's first entry. If it differs from the last frame's, matched
  // is still 0, nothing needs replaying and the whole frame goes through. The same happens when
  // last is empty, as on the first frame.
  fHold(CALL_STATE_COPY, 0, 0, 0, &wanted, sizeof wanted);
}

bool ZC_FRAME_SKIPPER::fCloseFrame() {
  // Asked before the early return, because the device reports a loss only once; a frame that is
  // drawn anyway uses the report up too.
  const bool lost = device->fContentLost();
  if (!open) return true;
  // Every call matched, but a frame that stopped early is still different: if last holds 900 bytes
  // and only 600 matched, the last frame drew more. The held calls are then sent and the frame
  // counts as drawn.
  if (!through && (lost || matched != last.size())) fSendHeld();
  open = false;
  if (!through) {
    ++skippedFrames;
    // last stays as it is after a skipped frame, since it still describes what the window shows.
    fCatchUp();
    return false;
  }
  through = false;
  if (dropRecord) {
    // With last empty the next frame cannot match, so it is drawn and makes a new record.
    last.clear();
  } else {
    // Swapping, then clearing, hands the old buffer to the next frame's record without a copy or a
    // new allocation.
    last.swap(current);
  }
  current.clear();
  matched = 0;
  return true;
}

// Empties last so that the next frame cannot match. In an open frame the held calls must be sent
// before last is cleared, because the replay reads them from there; dropRecord then keeps the rest
// of that frame from being recorded.
void ZC_FRAME_SKIPPER::fInvalidate() {
  if (open) {
    if (!through) fSendHeld();
    dropRecord = true;
    current.clear();
  }
  last.clear();
  matched = 0;
}

// The held calls reach the device before the caller gets the pointer, so its own calls land after
// them. Ownership stays here: the pointer is good only as long as this object.
ZC_RENDER_DEVICE* ZC_FRAME_SKIPPER::fGoLive() {
  fInvalidate();
  return device.get();
}

bool ZC_FRAME_SKIPPER::fHold(uint32_t call, uint32_t a, uint32_t b, uint32_t c, const void* data, size_t size) {
  // During a replay the entries must reach the device, and recording the calls again would
  // duplicate them.
  if (!open || replaying) return false;
  const ZS_CALL_HEADER header{call, a, b, c};
  const size_t padded = fPadded(size);
  if (!through) {
    const size_t total = sizeof header + padded;
    // The length test keeps memcmp inside last. The header is compared before the data because it
    // carries the counts: equal headers mean equal data sizes, so both entries span the same
    // number of bytes.
    if (matched + total <= last.size() && std::memcmp(last.data() + matched, &header, sizeof header) == 0 &&
        (size == 0 || std::memcmp(last.data() + matched + sizeof header, data, size) == 0)) {
      matched += total;
      return true;
    }
    // The call that differs is not part of the replay. It is appended to current below, and the
    // false returned makes its entry send it right after the held ones.
    fSendHeld();
  }
  if (dropRecord) return false;
  // Only a frame that goes through can reach the limit, as a held one is no longer than last.
  // Swapping with an empty vector gives the memory back, which clear() would not.
  if (current.size() + sizeof header + padded > RECORD_LIMIT) {
    dropRecord = true;
    std::vector<uint8_t>().swap(current);
    return false;
  }
  const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&header);
  current.insert(current.end(), bytes, bytes + sizeof header);
  if (size > 0) {
    const uint8_t* dataBytes = static_cast<const uint8_t*>(data);
    current.insert(current.end(), dataBytes, dataBytes + size);
  }
  // Zero bytes fill the entry up to 4-byte alignment, the length fDataSize expects.
  current.resize(current.size() + (padded - size), 0);
  return false;
}

void ZC_FRAME_SKIPPER::fSendHeld() {
  // Set before the replay, so that the frame can no longer be skipped. The matched bytes also
  // become the start of current, which must hold the whole frame for the next one to compare with.
  through = true;
  if (!dropRecord) current.assign(last.begin(), last.begin() + static_cast<std::ptrdiff_t>(matched));
  // The replay passes through the states the frame passed through; the
  // state wanted already holds the call that stopped the holding.
  const ZS_DEVICE_STATE_COPY asked = wanted;
  fReplay(last.data(), last.data() + matched);
  wanted = asked;
}

// Walks the entries from header to header. It reads straight out of last, which works because
// fHold returns at once while replaying is set and so leaves the records alone.
void ZC_FRAME_SKIPPER::fReplay(const uint8_t* from, const uint8_t* to) {
  replaying = true;
  while (from < to) {
    ZS_CALL_HEADER header;
    std::memcpy(&header, from, sizeof header);
    const uint8_t* data = from + sizeof header;
    from = data + fDataSize(header, sizeof(ZS_DEVICE_STATE_COPY));
    switch (header.call) {
      // The device is already in this state: wanted and sent agree when a frame opens.
      case CALL_STATE_COPY: break;
      case CALL_CLEAR:
        // Undoes fClear's packing: 0x107 gives flags 7 from the low byte and stencil 1 from the
        // next.
        fClear(static_cast<uint8_t>(header.a), header.b, fFloat(header.c), static_cast<uint8_t>(header.a >> 8));
        break;
      case CALL_STATE: fSetState(static_cast<ZE_DEVICE_STATE>(header.a), header.b); break;
      case CALL_TRANSFORM: fSetTransform(static_cast<ZE_TRANSFORM>(header.a), fCopyOut<ZS_MATRIX4>(data, 1)[0]); break;
      case CALL_STREAM: fSetStream(static_cast<ZE_STREAM>(header.a)); break;
      case CALL_VERTICES:
        fUploadVertices(fCopyOut<ZS_VERTEX>(data, header.a).data(), static_cast<int>(header.a));
        break;
      case CALL_INDICES:
        fUploadIndices(fCopyOut<uint16_t>(data, header.a).data(), static_cast<int>(header.a));
        break;
      case CALL_POINTS:
        fUploadPoints(static_cast<int>(header.a), fCopyOut<ZS_POINT_VERTEX>(data, header.b).data(),
                      static_cast<int>(header.b));
        break;
      case CALL_DRAW_INDEXED:
        fDrawIndexed(static_cast<ZE_PRIMITIVE>(header.a), static_cast<int>(header.b), static_cast<int>(header.c));
        break;
      case CALL_DRAW:
        fDraw(static_cast<ZE_PRIMITIVE>(header.a), static_cast<int>(header.b), static_cast<int>(header.c));
        break;
      case CALL_BIND: fBindTexture(header.a); break;
      case CALL_LIGHT: fSetLight(static_cast<int>(header.a), fCopyOut<ZS_LIGHT>(data, 1)[0]); break;
      case CALL_LIGHT_ON: fEnableLight(static_cast<int>(header.a), header.b != 0); break;
      case CALL_MATERIAL: fSetMaterial(fCopyOut<ZS_MATERIAL>(data, 1)[0]); break;
      default: break;
    }
  }
  replaying = false;
}

// Sends only the differences. Say the last frame ended with a state at 1 and it was set to 0
// between frames: the repeated frame sets 1 again, but that call was held, so wanted has 1 and
// sent 0. The target needs no check, as both copies change together.
void ZC_FRAME_SKIPPER::fCatchUp() {
  for (int i = 0; i < static_cast<int>(ZE_DEVICE_STATE::COUNT); ++i) {
    if (sent.states[i] != wanted.states[i]) device->fSetState(static_cast<ZE_DEVICE_STATE>(i), wanted.states[i]);
  }
  for (int i = 0; i < 3; ++i) {
    if (std::memcmp(&sent.transforms[i], &wanted.transforms[i], sizeof(ZS_MATRIX4)) != 0)
      device->fSetTransform(static_cast<ZE_TRANSFORM>(i), wanted.transforms[i]);
  }
  if (sent.stream != wanted.stream) device->fSetStream(static_cast<ZE_STREAM>(wanted.stream));
  if (sent.texture != wanted.texture) device->fBindTexture(wanted.texture);
  for (int i = 0; i < LIGHT_SLOTS; ++i) {
    if (std::memcmp(&sent.lights[i], &wanted.lights[i], sizeof(ZS_LIGHT)) != 0) device->fSetLight(i, wanted.lights[i]);
    if (sent.lightOn[i] != wanted.lightOn[i]) device->fEnableLight(i, wanted.lightOn[i] != 0);
  }
  if (std::memcmp(&sent.material, &wanted.material, sizeof(ZS_MATERIAL)) != 0) device->fSetMaterial(wanted.material);
  sent = wanted;
}

// Does nothing outside a frame or once the frame is going through.
void ZC_FRAME_SKIPPER::fGoOn() {
  if (open && !through) fSendHeld();
}

// Numbers come from one counter that is not reset with the map, so a texture id used again gets a
// new number and is not taken for the old texture.
void ZC_FRAME_SKIPPER::fTouchTexture(uint32_t texture) {
  if (texture != 0) contents[texture] = ++nextContent;
}

// A draw or clear into a render target changes its texture.
void ZC_FRAME_SKIPPER::fDrawn() {
  // sent.target is the target the device draws into now; 0 is the back buffer, which has no
  // texture to mark.
  if (sent.target == 0) return;
  auto found = targetTextures.find(sent.target);
  if (found != targetTextures.end()) fTouchTexture(found->second);
}

// ---- the device's life ----

bool ZC_FRAME_SKIPPER::fCreate(int attempt, const ZS_PRESENT_PARAMETERS& parameters) {
  // Held calls belong to the old context. Sending them now also sets through, so the fInvalidate
  // below replays nothing on the new one. When creation fails, the state copies and maps stay as
  // they were.
  fGoOn();
  const bool made = device->fCreate(attempt, parameters);
  if (made) {
    // A new context starts from its defaults, with no textures.
    wanted = sent = ZS_DEVICE_STATE_COPY();
    contents.clear();
    targetTextures.clear();
    fInvalidate();
  }
  return made;
}

int ZC_FRAME_SKIPPER::fReset(const ZS_PRESENT_PARAMETERS& parameters) {
  fGoOn();
  // The record goes whatever the reset returns, while wanted and sent are kept.
  fInvalidate();
  return device->fReset(parameters);
}

void ZC_FRAME_SKIPPER::fRelease() {
  fGoOn();
  // The held calls must go out while the context still exists; the copies and maps are emptied
  // after it is gone.
  device->fRelease();
  wanted = sent = ZS_DEVICE_STATE_COPY();
  contents.clear();
  targetTextures.clear();
  fInvalidate();
}

// ---- drawing ----

int ZC_FRAME_SKIPPER::fClear(uint8_t flags, uint32_t argb, float depth, uint8_t stencil) {
  // Flags and stencil share one word: flags 7 with stencil 1 give 0x107.
  if (fHold(CALL_CLEAR, flags | static_cast<uint32_t>(stencil) << 8, argb, fBits(depth))) return 0;
  const int result = device->fClear(flags, argb, depth, stencil);
  fDrawn();
  return result;
}

void ZC_FRAME_SKIPPER::fSetState(ZE_DEVICE_STATE state, uint32_t value) {
  const int index = static_cast<int>(state);
  // wanted changes even when the call is held, while sent changes only when the device gets it;
  // fCatchUp relies on that difference.
  wanted.states[index] = value;
  if (fHold(CALL_STATE, static_cast<uint32_t>(index), value)) return;
  sent.states[index] = value;
  device->fSetState(state, value);
}

void ZC_FRAME_SKIPPER::fSetTransform(ZE_TRANSFORM which, const ZS_MATRIX4& matrix) {
  const int index = static_cast<int>(which);
  wanted.transforms[index] = matrix;
  if (fHold(CALL_TRANSFORM, static_cast<uint32_t>(index), 0, 0, &matrix, sizeof matrix)) return;
  sent.transforms[index] = matrix;
  device->fSetTransform(which, matrix);
}

bool ZC_FRAME_SKIPPER::fCreateBuffers(int vertices, int indices, int points) {
  fGoOn();
  return device->fCreateBuffers(vertices, indices, points);
}

void ZC_FRAME_SKIPPER::fReleaseBuffers() {
  fGoOn();
  device->fReleaseBuffers();
}

void ZC_FRAME_SKIPPER::fSetStream(ZE_STREAM stream) {
  wanted.stream = static_cast<uint32_t>(stream);
  if (fHold(CALL_STREAM, wanted.stream)) return;
  sent.stream = wanted.stream;
  device->fSetStream(stream);
}

void ZC_FRAME_SKIPPER::fUploadVertices(const ZS_VERTEX* vertices, int count) {
  // The count becomes unsigned in the header and the byte size, where -1 would turn into a huge
  // length.
  if (count < 0) count = 0;
  if (fHold(CALL_VERTICES, static_cast<uint32_t>(count), 0, 0, vertices, count * sizeof(ZS_VERTEX))) return;
  device->fUploadVertices(vertices, count);
}

void ZC_FRAME_SKIPPER::fUploadIndices(const uint16_t* indices, int count) {
  if (count < 0) count = 0;
  if (fHold(CALL_INDICES, static_cast<uint32_t>(count), 0, 0, indices, count * sizeof(uint16_t))) return;
  device->fUploadIndices(indices, count);
}

void ZC_FRAME_SKIPPER::fUploadPoints(int first, const ZS_POINT_VERTEX* points, int count) {
  if (count < 0) count = 0;
  // first is part of the header, so the same points at another offset count as a difference.
  if (fHold(CALL_POINTS, static_cast<uint32_t>(first), static_cast<uint32_t>(count), 0, points,
            count * sizeof(ZS_POINT_VERTEX))) {
    return;
  }
  device->fUploadPoints(first, points, count);
}

void ZC_FRAME_SKIPPER::fDrawIndexed(ZE_PRIMITIVE type, int vertexCount, int primitiveCount) {
  if (fHold(CALL_DRAW_INDEXED, static_cast<uint32_t>(type), static_cast<uint32_t>(vertexCount),
            static_cast<uint32_t>(primitiveCount))) {
    return;
  }
  device->fDrawIndexed(type, vertexCount, primitiveCount);
  fDrawn();
}

void ZC_FRAME_SKIPPER::fDraw(ZE_PRIMITIVE type, int firstVertex, int primitiveCount) {
  if (fHold(CALL_DRAW, static_cast<uint32_t>(type), static_cast<uint32_t>(firstVertex),
            static_cast<uint32_t>(primitiveCount))) {
    return;
  }
  device->fDraw(type, firstVertex, primitiveCount);
  fDrawn();
}

// ---- textures and targets ----

uint32_t ZC_FRAME_SKIPPER::fCreateTexture(int width, int height) {
  fGoOn();
  const uint32_t texture = device->fCreateTexture(width, height);
  // A refused texture is 0, which fTouchTexture ignores.
  fTouchTexture(texture);
  return texture;
}

void ZC_FRAME_SKIPPER::fUploadTexture(uint32_t texture, int width, int height, ZE_PIXEL_FORMAT format,
                                      const uint8_t* pixels) {
  // Held draws must reach the device before the pixels change, or they would show the new
  // contents.
  fGoOn();
  device->fUploadTexture(texture, width, height, format, pixels);
  fTouchTexture(texture);
}

bool ZC_FRAME_SKIPPER::fReadTexture(uint32_t texture, int width, int height, ZE_PIXEL_FORMAT format,
                                    uint8_t* pixels) {
  return device->fReadTexture(texture, width, height, format, pixels);
}

void ZC_FRAME_SKIPPER::fDeleteTexture(uint32_t texture) {
  fGoOn();
  device->fDeleteTexture(texture);
  contents.erase(texture);
  // The device unbinds a texture it deletes.
  if (wanted.texture == texture) wanted.texture = sent.texture = 0;
}

void ZC_FRAME_SKIPPER::fBindTexture(uint32_t texture) {
  auto found = contents.find(texture);
  wanted.texture = texture;
  wanted.textureContent = found != contents.end() ? found->second : 0;
  // The content number makes a refilled texture differ under the same id: (5, 8) does not match
  // last frame's (5, 7).
  if (fHold(CALL_BIND, texture, wanted.textureContent)) return;
  sent.texture = texture;
  sent.textureContent = wanted.textureContent;
  device->fBindTexture(texture);
}

uint32_t ZC_FRAME_SKIPPER::fCreateRenderTarget(uint32_t texture, int width, int height) {
  fGoOn();
  const uint32_t target = device->fCreateRenderTarget(texture, width, height);
  // Remembered so that fDrawn can mark this texture as changed when the target is drawn into.
  if (target != 0) targetTextures[target] = texture;
  return target;
}

void ZC_FRAME_SKIPPER::fReleaseRenderTarget(uint32_t target) {
  fGoOn();
  device->fReleaseRenderTarget(target);
  targetTextures.erase(target);
  if (wanted.target == target) wanted.target = sent.target = 0;
}

void ZC_FRAME_SKIPPER::fSetRenderTarget(uint32_t target, int width, int height) {
  // Switching targets has no record form, so a frame that does it is always drawn. A target
  // already set when the frame opens is compared as part of the starting state.
  fGoOn();
  wanted.target = sent.target = target;
  device->fSetRenderTarget(target, width, height);
}

// ---- lights ----

void ZC_FRAME_SKIPPER::fSetLight(int index, const ZS_LIGHT& light) {
  // The state copies have no room for slots outside 0 to 7, so such a call is not recorded;
  // sending the held calls first keeps it in its place.
  if (index < 0 || index >= LIGHT_SLOTS) {
    fGoOn();
    device->fSetLight(index, light);
    return;
  }
  wanted.lights[index] = light;
  if (fHold(CALL_LIGHT, static_cast<uint32_t>(index), 0, 0, &light, sizeof light)) return;
  sent.lights[index] = light;
  device->fSetLight(index, light);
}

void ZC_FRAME_SKIPPER::fEnableLight(int index, bool on) {
  if (index < 0 || index >= LIGHT_SLOTS) {
    fGoOn();
    device->fEnableLight(index, on);
    return;
  }
  wanted.lightOn[index] = on;
  // on is stored as 0 or 1, which fReplay turns back into a bool.
  if (fHold(CALL_LIGHT_ON, static_cast<uint32_t>(index), on)) return;
  sent.lightOn[index] = on;
  device->fEnableLight(index, on);
}

void ZC_FRAME_SKIPPER::fSetMaterial(const ZS_MATERIAL& material) {
  wanted.material = material;
  if (fHold(CALL_MATERIAL, 0, 0, 0, &material, sizeof material)) return;
  sent.material = material;
  device->fSetMaterial(material);
}

void ZC_FRAME_SKIPPER::fReadPixels(int x, int y, int width, int height, uint32_t* argb) {
  // The pixels must include what the frame has drawn so far, so held drawing has to happen first.
  fGoOn();
  device->fReadPixels(x, y, width, height, argb);
}

}  // namespace ZAN
