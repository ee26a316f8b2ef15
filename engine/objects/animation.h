#pragma once

#include <cstdint>

#include "engine/math/vector.h"
#include "engine/objects/sprite.h"

namespace ZAN {

// A sprite whose texture is a sheet of equally sized frames, played at a
// frame rate with looping, ping-pong, mirroring and a start delay. Its owner
// updates and draws it; the host reads `playing` to see whether it still runs.
class G_ANIMATION : public G_SPRITE {
 public:
  uint8_t forward = 1;  // play starts at frame 0, else at the last frame
  uint8_t pingPong = 0;
  uint8_t loop = 1;
  uint8_t flip = 0;  // every frame mirrored horizontally
  uint8_t playing = 0;

  G_ANIMATION();
  explicit G_ANIMATION(const std::string& file);
  explicit G_ANIMATION(pugi::xml_node node);
  // Every animation member but the start delay; the copy shows its frame
  // from the next fSetFrame or fPlay on.
  G_ANIMATION(const G_ANIMATION& source);
  G_ANIMATION& operator=(const G_ANIMATION& source);
  ~G_ANIMATION() override = default;

  // The sprite element, then the attributes of its child "ANIMATION".
  void fReadXml(pugi::xml_node node) override;
  // The sprite's loading, then the size of one cell of the sheet.
  void fLoadTexture() override;

  // Counts below 1 are taken as 1. The size becomes one cell of the texture.
  void fSetGrid(const ZS_POINT& cells);
  void fSetFrame(int index);
  void fPlay(float startDelay);
  // One frame of playback on zcFRAME_DELTA: 1 when it stepped, else 0.
  int fUpdate();
  void fStop() { playing = 0; }
  void fResume() { playing = 1; }
  void fSetLoop(bool on) { loop = on ? 1 : 0; }

  ZS_POINT fGetGrid() const { return grid; }
  int fGetFrameCount() const { return frameCount; }
  float fGetFps() const { return fps; }
  // Seconds of one run through the frames; 0 without a positive frame rate,
  // which would never end one.
  float fGetRunTime() const { return fps > 0.0f ? static_cast<float>(frameCount) / fps : 0.0f; }

 private:
  void fSetDefaults();
  void fCopyMembers(const G_ANIMATION& source);
  void fEndOfSheet();

  ZS_POINT grid{1, 1};
  int frame = 0;
  int frameCount = 1;
  int step = 1;
  float fps = 1.0f;
  float accumulator = 0.0f;
  float startDelay = 0.0f;
  float cellWidth = 1.0f;
  float cellHeight = 1.0f;
};

}  // namespace ZAN
