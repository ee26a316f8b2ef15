/*
 * Draws sliders from a strip of twelve or thirteen equal frames, on top of the value and line kept
 * by ZC_BASESLIDER. fMakeSprites must come first, since it measures the frame and creates the
 * pieces that fPlaceAlong and fPlaceOnLine then position, stretch and turn. Button states only
 * choose frames. The twelve-frame slider holds its texture from construction to destruction; the
 * thirteen-frame one can wait for a load, and adds a fill that must be fitted again whenever the
 * thumb moves.
 */
#include "engine/gui/gui_sliders.h"

#include <cmath>
#include <numbers>

#include "engine/gui/gui_textures.h"
#include "engine/render/texture.h"

namespace ZAN {

namespace {

// Works on a copy, so a constructor can pass a changed description to its base from the
// initialiser list.
ZS_SLIDER_DESCRIPTION fWithMargin(ZS_SLIDER_DESCRIPTION d, float rawMargin) {
  d.rawMargin = rawMargin;
  return d;
}

ZS_SLIDER_DESCRIPTION fWithScale(ZS_SLIDER_DESCRIPTION d, float scale) {
  d.scale = scale;
  return d;
}

std::unique_ptr<ZS_TRANSFORM3> fChildTransform(ZS_TRANSFORM3* parent) {
  auto child = std::make_unique<ZS_TRANSFORM3>();
  child->parent = parent;
  return child;
}

// A piece repeated along its length: one texel per pixel, moved onto its frame.
void fRepeatFrame(ZC_QUAD_SPRITE& sprite, float width, float length, int frame, int frames, int hotSpot) {
  // The size must be set before fFitUvToSize, which derives the UVs from it. The offset then moves
  // them from the first frame to the wanted one: frame 10 of 12 shifts u by about 0.833.
  sprite.fSetSize(width, length);
  sprite.fSetHotSpot(hotSpot, 0.0f, 0.0f);
  sprite.fFitUvToSize();
  sprite.fGetGeometry().fOffsetUv(static_cast<float>(frame) / static_cast<float>(frames), 0.0f);
  sprite.fSetHotSpot(hotSpot, 0.0f, 0.0f);
}

}  // namespace

ZC_STRIP_SLIDER::ZC_STRIP_SLIDER(const ZS_SLIDER_DESCRIPTION& d, int frames) : ZC_BASESLIDER(d), frames(frames) {}

ZC_STRIP_SLIDER::ZC_STRIP_SLIDER(int id, float rawMargin, float scale, int frames)
    : ZC_BASESLIDER(id, rawMargin, scale), frames(frames) {}

ZC_STRIP_SLIDER::~ZC_STRIP_SLIDER() = default;

float ZC_STRIP_SLIDER::fFrameWidth(const ZS_TEXTURE* texture, int frames) {
  // A missing texture counts as width 0. The constructors call this before their base is built, so
  // it relies on its arguments alone.
  return texture != nullptr ? static_cast<float>(texture->size.x / frames) : 0.0f;
}

void ZC_STRIP_SLIDER::fMakeSprites(ZS_TEXTURE* newTexture) {
  texture = newTexture;
  frameWidth = fFrameWidth(texture, frames);
  frameHeight = texture != nullptr ? static_cast<float>(texture->size.y) : 0.0f;
  // The transforms are made before the sprites, which are given raw pointers to them.
  startCapTransform = fChildTransform(transform.get());
  endCapTransform = fChildTransform(transform.get());
  trackTransform = fChildTransform(transform.get());
  const auto small = [&](ZS_TRANSFORM3* on, int frame) {
    auto sprite = std::make_unique<ZC_QUAD_SPRITE>(texture, on);
    sprite->fSetSize(frameWidth, frameHeight);
    sprite->fSetHotSpot(HS_MID, 0.0f, 0.0f);
    sprite->fSetFrame(frames, 1, frame, false);
    return sprite;
  };
  // Each button owns three neighbouring frames, starting at 0, 3 and 6; fShowStates adds the state
  // to that start.
  startButton = small(fPart(PART_START), 0);
  endButton = small(fPart(PART_END), 3);
  thumb = small(fPart(PART_THUMB), 6);
  startCap = small(startCapTransform.get(), FRAME_START_CAP);
  endCap = small(endCapTransform.get(), FRAME_END_CAP);
  track = std::make_unique<ZC_QUAD_SPRITE>(texture, trackTransform.get());
  // The pieces repeat past the strip's edge.
  thumb->fSetAddressMode(3);
  track->fSetAddressMode(3);
  fRepeatFrame(*track, frameWidth, trackLength, FRAME_TRACK, frames, HS_MID);
  // Only a strip long enough to hold the fill frame gets a fill, so other methods must expect a
  // null one.
  if (frames > FRAME_FILL) {
    fillTransform = fChildTransform(transform.get());
    fill = std::make_unique<ZC_QUAD_SPRITE>(texture, fillTransform.get());
  }
  fShowStates();
}

void ZC_STRIP_SLIDER::fPlaceAlong(const ZS_VECTOR2& a, const ZS_VECTOR2& b, float extraTrack) {
  // With a at 0, b at 300, a frame of 30 and a scale of 1.5, c is 45: the caps stand at 30 and
  // 270, and the track is 255 - 45 = 210 long plus extraTrack.
  const ZS_VECTOR2 c = direction * (frameWidth * scale);
  const ZS_VECTOR2 half = direction * (frameWidth / 2.0f);
  startCapTransform->fSetPositionXY(a + c - half);
  endCapTransform->fSetPositionXY(b - c + half);
  trackTransform->fSetPositionXY((a + b) / 2.0f);
  trackLength = ((b - c) - (a + c)).fLength() + extraTrack;
  fRepeatFrame(*track, frameWidth, trackLength, FRAME_TRACK, frames, HS_MID);
  fTurnParts();
}

void ZC_STRIP_SLIDER::fTurnParts() {
  const float theta = fTheta();
  for (ZS_TRANSFORM3* turned : {fPart(PART_START), fPart(PART_END), fPart(PART_THUMB), startCapTransform.get(),
                                endCapTransform.get()}) {
    turned->fSetRotationZ(theta);
  }
  trackTransform->fSetRotationZ(fTrackTurn());
}

void ZC_STRIP_SLIDER::fPlaceOnLine() {
  const ZS_VECTOR2 a = fPartPosition(PART_START);
  const ZS_VECTOR2 b = fPartPosition(PART_END);
  // Unlike fPlaceAlong, this ignores scale. For ends at 0 and 300 and a frame of 30, the caps
  // stand at 32 and 268 and the track is 300 - 90 = 210 long.
  const ZS_VECTOR2 in = direction * (frameWidth + 2.0f);
  startCapTransform->fSetPositionXY(a + in);
  endCapTransform->fSetPositionXY(b - in);
  trackTransform->fSetPositionXY((a + b) / 2.0f);
  trackLength = (b - a).fLength() - 3.0f * frameWidth;
  fRepeatFrame(*track, frameWidth, trackLength, FRAME_TRACK, frames, HS_MID);
  fTurnParts();
}

// The track's length runs along its sprite's height, so it needs a quarter turn less than the
// other parts: at theta 0 it is turned by -pi / 2.
float ZC_STRIP_SLIDER::fTrackTurn() const { return fTheta() - std::numbers::pi_v<float> / 2.0f; }

void ZC_STRIP_SLIDER::fShowStates() {
  startButton->fSetFrame(frames, 1, fGetState(PART_START), false);
  endButton->fSetFrame(frames, 1, 3 + fGetState(PART_END), false);
  thumb->fSetFrame(frames, 1, 6 + fGetState(PART_THUMB), false);
}

void ZC_STRIP_SLIDER::fSetAllTextures(ZS_TEXTURE* newTexture) {
  texture = newTexture;
  for (ZC_QUAD_SPRITE* sprite : {startButton.get(), endButton.get(), thumb.get(), startCap.get(), endCap.get(),
                                 track.get(), fill.get()}) {
    // The fill is null on a twelve-frame strip. The qualified call picks ZC_MESH's own
    // fSetTexture, whatever the sprite class declares under that name.
    if (sprite != nullptr) sprite->ZC_MESH::fSetTexture(newTexture);
  }
}

void ZC_STRIP_SLIDER::fDraw() {
  // Nothing is drawn until the sprites exist; afterwards the thumb comes last and covers the other
  // parts.
  if (!fHasSprites()) return;
  startCap->fDrawWorld();
  endCap->fDrawWorld();
  track->fDrawWorld();
  if (fill) fill->fDrawWorld();
  startButton->fDrawWorld();
  endButton->fDrawWorld();
  thumb->fDrawWorld();
}

float ZC_STRIP_SLIDER::fGetWidth() const {
  if (!fHasSprites()) return 0.0f;
  const float theta = fTheta();
  // The width of the upright box around the turned slider: length 200 and height 30 give 200 when
  // it lies flat and 30 when it stands on end. fGetHeight swaps sine and cosine.
  return fGetLength() * std::fabs(std::cos(theta)) + frameHeight * std::fabs(std::sin(theta));
}

float ZC_STRIP_SLIDER::fGetHeight() const {
  if (!fHasSprites()) return 0.0f;
  const float theta = fTheta();
  return fGetLength() * std::fabs(std::sin(theta)) + frameHeight * std::fabs(std::cos(theta));
}

ZC_GUI_SLIDER12::ZC_GUI_SLIDER12(const ZS_SLIDER_DESCRIPTION& d, ZS_TEXTURE* texture)
    : ZC_STRIP_SLIDER(fWithMargin(d, fFrameWidth(texture, 12)), 12) {
  fMakeSprites(texture);
  // Copies, because fFitLine adjusts the points it is given.
  ZS_VECTOR2 a = d.start;
  ZS_VECTOR2 b = d.end;
  fFitLine(a, b, fFrameWidth(texture, 13));
  fPlaceAlong(a, b, 2.0f);
}

ZC_GUI_SLIDER12::ZC_GUI_SLIDER12(const ZS_SLIDER_DESCRIPTION& d, ZS_TEXTURE* texture, ZS_FIXED_SCALE)
    : ZC_GUI_SLIDER12(fWithScale(d, FIXED_SCALE), texture) {}

ZC_GUI_SLIDER12::ZC_GUI_SLIDER12(int id, ZS_TEXTURE* texture, float scale)
    : ZC_STRIP_SLIDER(id, fFrameWidth(texture, 12), scale, 12) {
  // No line is known here, so the caps and the track are placed only when fSetLine is called.
  fMakeSprites(texture);
}

ZC_GUI_SLIDER12::~ZC_GUI_SLIDER12() {
  if (texture != nullptr) fFire(zcON_RELEASE_OBJECT, texture);
}

void ZC_GUI_SLIDER12::fSetLine(const ZS_VECTOR2& start, const ZS_VECTOR2& end) {
  // The base must take the line first, because fPlaceOnLine reads the end positions back from it.
  ZC_BASESLIDER::fSetLine(start.x, start.y, end.x, end.y);
  fPlaceOnLine();
}

ZS_GUI_EVENT_RECORD* ZC_GUI_SLIDER12::fUpdate() {
  ZS_GUI_EVENT_RECORD* answer = ZC_BASESLIDER::fUpdate();
  // The frames are chosen after the base has updated, and whether or not it produced an answer.
  fShowStates();
  return answer;
}

ZC_GUI_SLIDER13::ZC_GUI_SLIDER13(const ZS_SLIDER_DESCRIPTION& d, std::string textureName)
    : ZC_STRIP_SLIDER(fWithMargin(d, fFrameWidth(fGuiDefaultTexture(), 13)), 13),
      textureName(std::move(textureName)) {}

ZC_GUI_SLIDER13::ZC_GUI_SLIDER13(int id) : ZC_STRIP_SLIDER(id, 0.0f, 0.0f, 13) {}

ZC_GUI_SLIDER13::ZC_GUI_SLIDER13(const ZS_SLIDER_DESCRIPTION& d, ZS_TEXTURE* texture)
    : ZC_STRIP_SLIDER(fWithMargin(d, fFrameWidth(texture, 13)), 13) {
  fBuild(texture);
}

void ZC_GUI_SLIDER13::fBuild(ZS_TEXTURE* newTexture) {
  const float w = fFrameWidth(newTexture, 13);
  fSetMargin(static_cast<int>(w));
  // Starts from the stored gates, so a line set before the first load is used here. The fitted
  // ends become both the new gates and the base's line.
  ZS_VECTOR2 a = gateStart;
  ZS_VECTOR2 b = gateEnd;
  fFitLine(a, b, w);
  fSetGatesInOwnSpace(a, b);
  ZC_BASESLIDER::fSetLine(a.x, a.y, b.x, b.y);
  fMakeSprites(newTexture);
  fPlaceAlong(a, b, 0.0f);
  // Comes last because it needs the frame width from fMakeSprites and the thumb's position on the
  // final line.
  fFitFill();
}

void ZC_GUI_SLIDER13::fFitFill() {
  if (!fill) return;
  // The fill starts where the track does and ends under the thumb's centre: a start at 0, a frame
  // of 30, a scale of 1.5 and a thumb at 150 give a start of 45 and a length of 105. It is placed
  // by its starting point, not its middle, hence the different hot spot.
  const ZS_VECTOR2 from = fPartPosition(PART_START) + direction * (frameWidth * scale);
  fillLength = (fPartPosition(PART_THUMB) - from).fLength();
  fRepeatFrame(*fill, std::trunc(frameWidth), std::trunc(fillLength), FRAME_FILL, frames, HS_MU);
  fillTransform->fSetPositionXY(from);
  fillTransform->fSetRotationZ(fTrackTurn());
}

void ZC_GUI_SLIDER13::fSetValue(float v) {
  ZC_BASESLIDER::fSetValue(v);
  // Before the sprites exist this returns at once, and the value waits in the base for fBuild.
  fFitFill();
}

void ZC_GUI_SLIDER13::fSetLine(const ZS_VECTOR2& start, const ZS_VECTOR2& end) {
  fSetGatesInOwnSpace(start, end);
  ZS_VECTOR2 a = start;
  ZS_VECTOR2 b = end;
  fFitLine(a, b, rawMargin);
  ZC_BASESLIDER::fSetLine(a.x, a.y, b.x, b.y);
  ZC_BASESLIDER::fSetLine(start.x, start.y, end.x, end.y);
  // Before the first load only the line and the gates are kept.
  if (!fHasSprites()) return;
  fPlaceOnLine();
  fFitFill();
}

ZS_GUI_EVENT_RECORD* ZC_GUI_SLIDER13::fFollow(ZS_GUI_EVENT_RECORD* answer) {
  // The pieces are updated only for an answer that carries an event; the answer itself is passed
  // on unchanged.
  if (answer != nullptr && answer->event != 0 && fHasSprites()) {
    fFitFill();
    fShowStates();
  }
  return answer;
}

void ZC_GUI_SLIDER13::fLoadResources() {
  if (!fHasSprites()) {
    // Only the first load lays the slider out; later ones swap the texture and keep the layout.
    fBuild(fAcquireGuiTexture(textureName));
  } else if (texture == fGuiDefaultTexture()) {
    // A texture still held is not taken a second time.
    fSetAllTextures(fAcquireGuiTexture(textureName));
  }
}

void ZC_GUI_SLIDER13::fReleaseResources() {
  // The sprites stay and show whatever texture the give-back returns, so a later load has only to
  // replace it.
  if (fHasSprites()) fSetAllTextures(fGiveBackGuiTexture(texture));
}

}  // namespace ZAN
