/*
 * Simulates particles held in a doubly linked list and draws them as points. Each update ages,
 * moves and recolours the live particles, moves those whose life has run out to a second list,
 * emits at most one by time and then frees the second list. Timed emission, fStart and the bursts
 * all create particles through fEmit, which copies the template and then sets colour, position and
 * velocity from the emitter. The derived class hooks into birth and update to change size and add
 * accelerations. Nodes are owned by the system that made them.
 */
#include "engine/objects/particle_system.h"

#include <cmath>
#include <numbers>

#include "engine/math/transform.h"
#include "engine/platform/random.h"
#include "engine/platform/timer.h"
#include "engine/render/renderer.h"

namespace ZAN {

namespace {

// Without a random source both helpers give the lower bound, so a circle emits from its centre and
// a rectangle from its first corner.
int fDrawInt(int a, int b) { return zcRANDOM ? zcRANDOM->fRandomInt(a, b) : a; }
float fDrawFloat(float a, float b) { return zcRANDOM ? zcRANDOM->fRandomFloat(a, b) : a; }

}  // namespace

ZC_PARTICLE_SYSTEM::ZC_PARTICLE_SYSTEM(ZS_TEXTURE* texture, const ZS_PARTICLE* templateParticle)
    : texture(texture), textureSize(texture ? texture->size.y : 0) {
  renderState.alphaBlend = 1;
  renderState.additive = 1;
  renderState.filter = 1;
  renderState.textured = 1;
  renderState.primitive = ZS_RENDER_STATE::PRIMITIVE_POINT_SPRITES;
  if (templateParticle != nullptr) {
    particleTemplate = *templateParticle;
  } else {
    particleTemplate.size = static_cast<float>(textureSize);
    particleTemplate.color = startColor.fToArgb();
    particleTemplate.velocity = velocity;
  }
  // The given template may have been linked into a list; its copies must not carry those pointers.
  particleTemplate.next = particleTemplate.prev = nullptr;
}

// The two lists and the count are left at their defaults: sharing nodes would make both
// destructors free them.
ZC_PARTICLE_SYSTEM::ZC_PARTICLE_SYSTEM(const ZC_PARTICLE_SYSTEM& source)
    : maxCount(source.maxCount), gravity(source.gravity), velocity(source.velocity), spread(source.spread),
      startColor(source.startColor), averColor(source.averColor), endColor(source.endColor),
      renderState(source.renderState), particleTemplate(source.particleTemplate), transform(source.transform),
      emitTime(source.emitTime), emitting(source.emitting), frequency(source.frequency), period(source.period),
      accumulator(source.accumulator), texture(source.texture), textureSize(source.textureSize),
      areaIsRect(source.areaIsRect) {
  for (int i = 0; i < 5; ++i) area[i] = source.area[i];
}

ZC_PARTICLE_SYSTEM::~ZC_PARTICLE_SYSTEM() { fClear(); }

void ZC_PARTICLE_SYSTEM::fFreeList(ZS_PARTICLE* first) {
  while (first != nullptr) {
    ZS_PARTICLE* next = first->next;
    delete first;
    first = next;
  }
}

void ZC_PARTICLE_SYSTEM::fClear() {
  fFreeList(live);
  fFreeList(retired);
  live = retired = nullptr;
  count = 0;
}

void ZC_PARTICLE_SYSTEM::fFreeRetired() {
  fFreeList(retired);
  retired = nullptr;
}

ZS_PARTICLE* ZC_PARTICLE_SYSTEM::fEmit() {
  auto* particle = new ZS_PARTICLE(particleTemplate);
  particle->color = startColor.fToArgb();
  if (areaIsRect) {
    // The bounds are cut to whole numbers, so particles of a rectangle start on whole coordinates.
    particle->x = static_cast<float>(fDrawInt(static_cast<int>(area[0]), static_cast<int>(area[2])));
    particle->y = static_cast<float>(fDrawInt(static_cast<int>(area[1]), static_cast<int>(area[3])));
  } else {
    // A uniform radius: points gather towards the centre.
    const float r = fDrawFloat(0.0f, area[4]);
    const float a = fDrawFloat(0.0f, 2.0f * std::numbers::pi_v<float>);
    particle->x = area[0] + std::cos(a) * r;
    particle->y = area[1] + std::sin(a) * r;
  }
  // The emitter's velocity turned by an angle uniform in [-spread/2, spread/2].
  const float h = spread / 2;
  // p and q are the velocity turned by +h; the lines below turn it back by t. With a spread of 1,
  // t = 0 leaves +0.5 and t = 1 leaves -0.5.
  const float p = velocity.x * std::cos(h) - velocity.y * std::sin(h);
  const float q = velocity.x * std::sin(h) + velocity.y * std::cos(h);
  const float t = fDrawFloat(0.0f, spread);
  particle->velocity.x = p * std::cos(t) + q * std::sin(t);
  particle->velocity.y = -p * std::sin(t) + q * std::cos(t);
  // The hook runs after position, colour and velocity are set, so an override sees them and has
  // the last word.
  fInitParticle(particle);
  particle->prev = nullptr;
  particle->next = live;
  if (live != nullptr) live->prev = particle;
  live = particle;
  ++count;
  return particle;
}

void ZC_PARTICLE_SYSTEM::fStepParticles() {
  const float dt = zcFRAME_DELTA;
  for (ZS_PARTICLE* particle = live; particle != nullptr;) {
    // Read first, because retiring the particle redirects its next pointer into the other list.
    ZS_PARTICLE* next = particle->next;
    // A life that falls below 0 further down is noticed only in the next update, so the particle
    // stays in the live list until then.
    if (particle->life < 0.0f) {
      if (particle->prev != nullptr) particle->prev->next = next;
      if (next != nullptr) next->prev = particle->prev;
      if (live == particle) live = next;
      --count;
      particle->prev = nullptr;
      particle->next = retired;
      retired = particle;
      particle = next;
      continue;
    }
    // Life is a fraction, not seconds: a step of 0.5 s with a lifetime of 2 takes off 0.25.
    particle->life -= dt / particle->lifetime;
    const float life = particle->life;
    // Two blends that meet at life 0.5, where both give averColor. At 0.75 the factor is 0.5,
    // halfway from the start colour; at 0.25 it is 0.5 again, halfway to the end colour.
    const ZS_COLOR_F color = life > 0.5f ? startColor + (averColor - startColor) * (2 * (1 - life))
                                         : averColor + (endColor - averColor) * (1 - 2 * life);
    particle->color = color.fToArgb();
    particle->velocity += gravity * dt;
    particle->x += particle->velocity.x * dt;
    particle->y += particle->velocity.y * dt;
    particle->z += particle->velocity.z * dt;
    fUpdateParticle(particle);
    particle = next;
  }
  // Time also adds up while emission is off or the list is full, so a particle can leave in the
  // first update after fResume.
  accumulator += dt;
  // At most one timed particle per update, whatever the frequency.
  if (emitting && count < maxCount && accumulator >= period) {
    fEmit();
    accumulator = 0.0f;
  }
}

void ZC_PARTICLE_SYSTEM::fUpdate() {
  fStepParticles();
  fFreeRetired();
  if (emitTime != 0.0f) {
    emitTime -= zcFRAME_DELTA;
    if (emitTime <= 0.0f) {
      emitting = false;
      // Exactly 0 stands for no limit; a negative rest would switch emission off again in every
      // later update.
      emitTime = 0.0f;
    }
  }
}

void ZC_PARTICLE_SYSTEM::fDraw() {
  if (zcRENDERER == nullptr) return;
  const ZS_TRANSFORM3 world = transform ? transform->fGetWorld() : ZS_TRANSFORM3();
  zcRENDERER->fSetWorldTransform(&world);
  zcRENDERER->fDrawPoints(live, texture, &renderState, count);
}

void ZC_PARTICLE_SYSTEM::fStart() {
  emitting = true;
  // If the list is full now, the stored full period lets the next update emit as soon as there is
  // room.
  accumulator = period;
  if (count < maxCount) {
    fEmit();
    accumulator = 0.0f;
  }
}

void ZC_PARTICLE_SYSTEM::fStartFor(float seconds) {
  // A plain 0 would be read by fUpdate as unlimited emission, hence the short substitute.
  emitTime = seconds <= 0.0f ? 0.1f : seconds;
  emitting = true;
}

void ZC_PARTICLE_SYSTEM::fSetFrequency(float perSecond) {
  frequency = perSecond;
  // A frequency of 0 makes the period infinite, which the accumulator never reaches.
  period = 1.0f / perSecond;
}

void ZC_PARTICLE_SYSTEM::fBurst(int n) {
  if (!emitting) return;
  for (int i = 0; i < n; ++i) fEmit();
}

void ZC_PARTICLE_SYSTEM::fBurstAt(int n, int x, int y) {
  float saved[5];
  for (int i = 0; i < 5; ++i) saved[i] = area[i];
  const bool savedIsRect = areaIsRect;
  // With radius 0 every particle starts exactly at the point; the saved area and its kind are put
  // back afterwards.
  fSetAreaCircle(static_cast<float>(x), static_cast<float>(y), 0);
  fBurst(n);
  for (int i = 0; i < 5; ++i) area[i] = saved[i];
  areaIsRect = savedIsRect;
}

void ZC_PARTICLE_SYSTEM::fSetAreaRect(float cx, float cy, float w, float h) {
  area[0] = cx - w / 2;
  area[1] = cy - h / 2;
  area[2] = cx + w / 2;
  area[3] = cy + h / 2;
  area[4] = 0;
  areaIsRect = true;
}

void ZC_PARTICLE_SYSTEM::fSetAreaCircle(float x, float y, float r) {
  area[0] = x;
  area[1] = y;
  area[2] = 0;
  area[3] = 0;
  area[4] = r;
  areaIsRect = false;
}

void ZC_PARTICLE_SYSTEM::fSetAreaCentre(float x, float y) {
  if (areaIsRect) {
    // Width and height are worked out before the call, so fSetAreaRect may overwrite the array
    // they come from.
    fSetAreaRect(x, y, area[2] - area[0], area[3] - area[1]);
  } else {
    fSetAreaCircle(x, y, area[4]);
  }
}

void ZC_PARTICLE_SYSTEM::fTranslateArea(float dx, float dy) {
  area[0] += dx;
  area[1] += dy;
  if (areaIsRect) {
    area[2] += dx;
    area[3] += dy;
  }
}

ZS_VECTOR2 ZC_PARTICLE_SYSTEM::fGetAreaCentre() const {
  if (!areaIsRect) return {area[0], area[1]};
  return {(area[0] + area[2]) / 2, (area[1] + area[3]) / 2};
}

void ZC_PARTICLE_SYSTEM::fMoveAreaTo(float x, float y) {
  const ZS_VECTOR2 centre = fGetAreaCentre();
  fTranslateArea(x - centre.x, y - centre.y);
}

void ZC_PARTICLE_SYSTEM::fSetTexture(ZS_TEXTURE* newTexture) {
  texture = newTexture;
  textureSize = newTexture ? newTexture->size.y : 0;
}

void ZC_PARTICLE_SYSTEM_EX::fInitParticle(ZS_PARTICLE* particle) { particle->size = startSize; }

void ZC_PARTICLE_SYSTEM_EX::fUpdateParticle(ZS_PARTICLE* particle) {
  const float dt = zcFRAME_DELTA;
  // Size grows by the same fraction that life loses: from 4 to 20 over 2 seconds, a step of 0.5 s
  // adds 4.
  particle->size += (endSize - startSize) * dt / particle->lifetime;
  ZS_VECTOR3 direction = particle->velocity;
  direction.fNormalize();
  particle->velocity += direction * radial * dt;
  // Swapping x and y with one sign changed gives the perpendicular: a motion along (1, 0) is
  // pushed along (0, 1). Both accelerations use the direction taken before either was added.
  particle->velocity += ZS_VECTOR3(-direction.y, direction.x, direction.z) * tangent * dt;
}

}  // namespace ZAN
