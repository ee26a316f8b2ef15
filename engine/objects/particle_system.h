#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/render_state.h"

namespace ZAN {

struct ZS_TEXTURE;
struct ZS_TRANSFORM3;

// One particle. Its first five fields are the point vertex the renderer
// draws; the renderer follows `next` through the live list.
struct ZS_PARTICLE {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float size = 0.0f;      // point size in pixels
  uint32_t color = 0;     // ARGB word
  float life = 1.0f;      // 1 at birth, falling to 0 over the lifetime
  float lifetime = 2.0f;  // seconds
  ZS_VECTOR3 velocity;    // pixels per second
  ZS_VECTOR3 extra;       // carried from the template, read by nobody here
  ZS_PARTICLE* next = nullptr;
  ZS_PARTICLE* prev = nullptr;
};
static_assert(std::is_standard_layout_v<ZS_PARTICLE>);

// A particle emitter on the processor, drawn as point sprites: particles
// leave an area (rectangle or circle) at a frequency or in bursts, inside a
// spread cone around the emitter's velocity, fall with a constant gravity
// and pass from the start colour through the middle colour to the end
// colour over their lifetime. Time is zcFRAME_DELTA, chance zcRANDOM.
class ZC_PARTICLE_SYSTEM {
 public:
  int32_t count = 0;
  int32_t maxCount = 8096;  // for timed emission and fStart; bursts ignore it
  ZS_VECTOR3 gravity{0.0f, 140.0f, 0.0f};
  ZS_VECTOR3 velocity{0.0f, 150.0f, 0.0f};
  float spread = 0.0f;  // radians
  ZS_COLOR_F startColor{0xFFFFFFFFu};
  ZS_COLOR_F averColor{0xFF00FF00u};
  ZS_COLOR_F endColor{0x88FFF700u};
  ZS_RENDER_STATE renderState;
  ZS_PARTICLE particleTemplate;  // every new particle starts as a copy
  ZS_TRANSFORM3* transform = nullptr;  // drawing; null = identity; not owned
  float emitTime = 0.0f;  // seconds of emission left, 0 = no limit
  bool emitting = false;
  float frequency = 1.0f;  // particles per second
  float period = 1.0f;
  float accumulator = 0.0f;
  ZS_TEXTURE* texture = nullptr;  // not owned
  int32_t textureSize = 0;        // default particle size: the texture's height

  // Without a template the template is a particle of the texture's size,
  // the start colour and the emitter's velocity, living 2 seconds.
  ZC_PARTICLE_SYSTEM(ZS_TEXTURE* texture, const ZS_PARTICLE* templateParticle);
  // Every setting, the emission state included, but no particles.
  ZC_PARTICLE_SYSTEM(const ZC_PARTICLE_SYSTEM& source);
  ZC_PARTICLE_SYSTEM& operator=(const ZC_PARTICLE_SYSTEM&) = delete;
  virtual ~ZC_PARTICLE_SYSTEM();

  // Ages and moves the particles, frees those that died, emits at most one
  // timed particle and counts the emission time down.
  virtual void fUpdate();
  void fDraw();
  // Emission on, with one particle at once below maxCount.
  void fStart();
  void fStop() { emitting = false; }
  void fResume() { emitting = true; }
  // Emission on for that long (0.1 s for no time at all).
  void fStartFor(float seconds);
  // 0 never emits by time.
  void fSetFrequency(float perSecond);
  // n particles at once while emission is on.
  void fBurst(int n);
  // The same from the point (x, y).
  void fBurstAt(int n, int x, int y);

  void fSetAreaRect(float cx, float cy, float w, float h);
  void fSetAreaCircle(float x, float y, float r);
  // The area's kind and size kept, its centre at (x, y).
  void fSetAreaCentre(float x, float y);
  void fTranslateArea(float dx, float dy);
  void fMoveAreaTo(float x, float y);
  bool fIsAreaRect() const { return areaIsRect; }
  // Rectangle: its corners; circle: its centre in x0, y0 and its radius.
  float fGetAreaX0() const { return area[0]; }
  float fGetAreaY0() const { return area[1]; }
  float fGetAreaX1() const { return area[2]; }
  float fGetAreaY1() const { return area[3]; }
  float fGetAreaRadius() const { return area[4]; }
  ZS_VECTOR2 fGetAreaCentre() const;

  void fSetTexture(ZS_TEXTURE* newTexture);
  void fSetTransform(ZS_TRANSFORM3* newTransform) { transform = newTransform; }
  ZS_TRANSFORM3* fGetTransform() const { return transform; }
  const ZS_PARTICLE* fGetParticles() const { return live; }
  void fClear();

 protected:
  virtual void fInitParticle(ZS_PARTICLE* /*particle*/) {}
  virtual void fUpdateParticle(ZS_PARTICLE* /*particle*/) {}

 private:
  void fStepParticles();
  void fFreeRetired();
  static void fFreeList(ZS_PARTICLE* first);
  ZS_PARTICLE* fEmit();

  ZS_PARTICLE* live = nullptr;     // newest first
  ZS_PARTICLE* retired = nullptr;  // died in the current update
  float area[5] = {};              // x0, y0, x1, y1, radius
  bool areaIsRect = false;
};

// The emitter every game effect uses: particles also grow from a start size
// to an end size and turn under accelerations along and across their motion.
class ZC_PARTICLE_SYSTEM_EX : public ZC_PARTICLE_SYSTEM {
 public:
  float startSize = 4.0f;
  float endSize = 20.0f;
  float tangent = 0.0f;  // across the motion
  float radial = 0.0f;   // along the motion

  using ZC_PARTICLE_SYSTEM::ZC_PARTICLE_SYSTEM;
  ZC_PARTICLE_SYSTEM_EX(const ZC_PARTICLE_SYSTEM_EX&) = default;

 protected:
  void fInitParticle(ZS_PARTICLE* particle) override;
  void fUpdateParticle(ZS_PARTICLE* particle) override;
};

}  // namespace ZAN
