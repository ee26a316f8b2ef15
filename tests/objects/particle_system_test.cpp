/*
 * Runs the particle emitter step by step with chosen frame times and compares its particles with
 * values worked out by hand. An emitter must be started or resumed before it emits; updates then
 * age, move and recolour the live list, and drawing sends that list out as points. The time step
 * is a global that the fixture's helper sets before updating, and random placement relies on a
 * generator with a fixed seed.
 */
#include "engine/objects/particle_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/transform.h"
#include "engine/platform/timer.h"
#include "support/drawables_fixture.h"

namespace ZAN::test {
namespace {

class ParticleSystem : public ZC_DRAWABLES_TEST {
 protected:
  // Lives of every particle, newest first.
  static std::vector<const ZS_PARTICLE*> fList(const ZC_PARTICLE_SYSTEM& emitter) {
    // These are pointers to the emitter's own particles, so they are good only until the emitter
    // is cleared or an update drops one whose life has run out.
    std::vector<const ZS_PARTICLE*> particles;
    for (const ZS_PARTICLE* p = emitter.fGetParticles(); p != nullptr; p = p->next) particles.push_back(p);
    return particles;
  }
  static void fUpdate(ZC_PARTICLE_SYSTEM& emitter, float dt, int times = 1) {
    // The step is shared by all emitters and keeps its value after the call.
    zcFRAME_DELTA = dt;
    for (int i = 0; i < times; ++i) emitter.fUpdate();
  }
};

TEST_F(ParticleSystem, AgesMovesAndColoursADefaultParticle) {
  ZC_PARTICLE_SYSTEM emitter(renderer->fCreateTexture(8, 12), nullptr);
  EXPECT_EQ(emitter.maxCount, 8096);
  EXPECT_EQ(emitter.textureSize, 12);
  // A radius of 0 puts the particle exactly on the centre, which makes its path predictable.
  emitter.fSetAreaCircle(100, 200, 0);
  emitter.fSetFrequency(0);  // never by time
  emitter.fStart();
  ASSERT_EQ(emitter.count, 1);
  const ZS_PARTICLE* particle = emitter.fGetParticles();
  EXPECT_FLOAT_EQ(particle->x, 100);
  EXPECT_FLOAT_EQ(particle->y, 200);
  EXPECT_FLOAT_EQ(particle->size, 12);
  EXPECT_EQ(particle->velocity, ZS_VECTOR3(0, 150, 0));
  EXPECT_EQ(particle->color, 0xFFFFFFFFu);

  // Life is the fraction left of a 2-second lifetime, so half a second takes 0.25. Gravity of 140
  // changes the velocity before the move: 150 + 70 = 220, then y = 200 + 220 * 0.5 = 310. Colour
  // runs from white to green at life 0.5 and on to the end colour at 0. The last row is past the
  // end, where the blend continues and red stays cut at FF.
  const struct {
    float life, velocityY, y;
    uint32_t color;
  } steps[] = {{0.75f, 220, 310, 0xFF80FF80u},  // half way from white to green
               {0.5f, 290, 455, 0xFF00FF00u},
               {0.25f, 360, 635, 0xC480FB00u},
               {0.0f, 430, 850, 0x88FFF700u},
               {-0.25f, 500, 1100, 0x4DFFF300u}};
  for (const auto& step : steps) {
    fUpdate(emitter, 0.5f);
    ASSERT_EQ(emitter.count, 1);
    EXPECT_FLOAT_EQ(particle->life, step.life);
    EXPECT_FLOAT_EQ(particle->velocity.y, step.velocityY);
    EXPECT_FLOAT_EQ(particle->y, step.y);
    EXPECT_EQ(particle->color, step.color) << step.life;
  }
  // The update that finds the life below 0 frees it.
  fUpdate(emitter, 0.5f);
  EXPECT_EQ(emitter.count, 0);
  EXPECT_EQ(emitter.fGetParticles(), nullptr);
}

TEST_F(ParticleSystem, TimedEmissionGivesAtMostOneAnUpdate) {
  const struct {
    float frequency, dt;
    int updates, emitted;
  } cases[] = {{1000, 0.1f, 5, 5}, {1, 0.25f, 3, 0}, {1, 0.25f, 4, 1}, {1, 0.25f, 8, 2}, {0, 10, 5, 0}};
  for (const auto& c : cases) {
    ZC_PARTICLE_SYSTEM emitter(nullptr, nullptr);
    emitter.fSetFrequency(c.frequency);
    // A long lifetime keeps particles from dying, so count equals the number emitted.
    emitter.particleTemplate.lifetime = 100;
    // Unlike fStart, fResume turns emission on without giving a particle at once, which is why the
    // second case can expect 0.
    emitter.fResume();
    fUpdate(emitter, c.dt, c.updates);
    EXPECT_EQ(emitter.count, c.emitted) << c.frequency << " per second, " << c.updates << " updates";
  }
}

TEST_F(ParticleSystem, StartRespectsTheLimitAndStartForStopsItself) {
  ZC_PARTICLE_SYSTEM emitter(nullptr, nullptr);
  emitter.maxCount = 1;
  emitter.fStart();
  // With maxCount 1 already reached, this second start adds nothing.
  emitter.fStart();
  EXPECT_EQ(emitter.count, 1);
  emitter.maxCount = 2;
  fUpdate(emitter, 0.01f);  // a full period was waiting
  EXPECT_EQ(emitter.count, 2);

  ZC_PARTICLE_SYSTEM timed(nullptr, nullptr);
  // A duration of 0 is raised to 0.1 seconds. One update of 0.06 leaves time over; the second
  // brings the total to 0.12 and ends it.
  timed.fStartFor(0);
  EXPECT_FLOAT_EQ(timed.emitTime, 0.1f);
  fUpdate(timed, 0.06f);
  EXPECT_TRUE(timed.emitting);
  fUpdate(timed, 0.06f);
  EXPECT_FALSE(timed.emitting);
  EXPECT_FLOAT_EQ(timed.emitTime, 0);
  timed.fStartFor(2);
  // Three updates make 1.5 of the 2 seconds. The fourth reaches exactly 2 and stops the emitter,
  // so the end time itself counts as over.
  fUpdate(timed, 0.5f, 3);
  EXPECT_TRUE(timed.emitting);
  fUpdate(timed, 0.5f);
  EXPECT_FALSE(timed.emitting);
}

TEST_F(ParticleSystem, BurstsOnlyWhileEmitting) {
  ZC_PARTICLE_SYSTEM emitter(nullptr, nullptr);
  emitter.maxCount = 2;
  emitter.fSetAreaRect(50, 50, 20, 20);
  // The emitter has not been started yet, so this burst is dropped and not saved for later.
  emitter.fBurst(5);
  EXPECT_EQ(emitter.count, 0);
  emitter.fResume();
  emitter.fBurst(5);  // regardless of maxCount
  EXPECT_EQ(emitter.count, 5);
  // The point applies to this burst alone. The newest three particles carry it, while the area
  // stays at 40 to 60 around its centre (50, 50).
  emitter.fBurstAt(3, 700, 20);
  const std::vector<const ZS_PARTICLE*> particles = fList(emitter);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(particles[i]->x, 700);
    EXPECT_FLOAT_EQ(particles[i]->y, 20);
  }
  EXPECT_TRUE(emitter.fIsAreaRect());
  EXPECT_FLOAT_EQ(emitter.fGetAreaX0(), 40);
  EXPECT_FLOAT_EQ(emitter.fGetAreaY1(), 60);
  emitter.fClear();
  EXPECT_EQ(emitter.count, 0);
}

TEST_F(ParticleSystem, EmitsFromTheAreaWithTheSeededGenerator) {
  ZC_PARTICLE_SYSTEM emitter(nullptr, nullptr);
  emitter.fSetAreaRect(105, 300, 10, 0);  // x0 100, x1 110; no height: no draw for y
  emitter.spread = 1.0f;
  emitter.fResume();
  emitter.fBurst(40);

  // The same draws in the same order: x, then the direction.
  ZC_RANDOM replay(0);
  const std::vector<const ZS_PARTICLE*> particles = fList(emitter);
  // The list is newest first, so it is walked backwards to follow the order of emission.
  for (auto p = particles.rbegin(); p != particles.rend(); ++p) {
    const int x = replay.fRandomInt(100, 110);
    const float turn = 0.5f - replay.fRandomFloat(0, 1.0f);
    EXPECT_FLOAT_EQ((*p)->x, static_cast<float>(x));
    EXPECT_FLOAT_EQ((*p)->y, 300);
    EXPECT_GE((*p)->x, 100);
    // The upper bound of the whole-number draw is left out: 100 to 110 gives at most 109.
    EXPECT_LE((*p)->x, 109);
    // The emitter's velocity (0, 150) turned by spread/2 - t.
    EXPECT_NEAR((*p)->velocity.x, -150 * std::sin(turn), 1e-3);
    EXPECT_NEAR((*p)->velocity.y, 150 * std::cos(turn), 1e-3);
  }
}

TEST_F(ParticleSystem, AreasMove) {
  ZC_PARTICLE_SYSTEM emitter(nullptr, nullptr);
  emitter.fSetAreaCircle(10, 10, 5);
  emitter.fMoveAreaTo(300, 200);
  EXPECT_EQ(emitter.fGetAreaCentre().x, 300);
  EXPECT_EQ(emitter.fGetAreaCentre().y, 200);
  EXPECT_FLOAT_EQ(emitter.fGetAreaRadius(), 5);

  // A rectangle is given by its centre and size, so this one spans -20 to 20 and -10 to 10. Moving
  // it shifts both corners and keeps the size.
  emitter.fSetAreaRect(0, 0, 40, 20);
  emitter.fMoveAreaTo(300, 200);
  EXPECT_FLOAT_EQ(emitter.fGetAreaX0(), 280);
  EXPECT_FLOAT_EQ(emitter.fGetAreaY0(), 190);
  EXPECT_FLOAT_EQ(emitter.fGetAreaX1(), 320);
  EXPECT_FLOAT_EQ(emitter.fGetAreaY1(), 210);

  // A rectangle whose right edge is at 0 stays a rectangle.
  emitter.fSetAreaRect(-20, 50, 40, 10);
  emitter.fSetAreaCentre(100, 100);
  EXPECT_TRUE(emitter.fIsAreaRect());
  EXPECT_FLOAT_EQ(emitter.fGetAreaX1(), 120);
}

TEST_F(ParticleSystem, ExtendedParticlesGrowAndTurn) {
  ZC_PARTICLE_SYSTEM_EX emitter(nullptr, nullptr);
  emitter.fSetFrequency(0);
  emitter.fStart();
  const ZS_PARTICLE* particle = emitter.fGetParticles();
  EXPECT_FLOAT_EQ(particle->size, 4);
  fUpdate(emitter, 0.5f);
  EXPECT_FLOAT_EQ(particle->size, 8);  // 8 pixels a second over 2 seconds

  ZC_PARTICLE_SYSTEM_EX turning(nullptr, nullptr);
  // With no gravity, the radial and tangent terms are all that changes the velocity in the
  // one-second update.
  turning.gravity = ZS_VECTOR3();
  turning.velocity = ZS_VECTOR3(100, 0, 0);
  turning.radial = 10;
  turning.tangent = 20;
  turning.fSetFrequency(0);
  turning.fStart();
  fUpdate(turning, 1);
  // Along the motion +10, across it (a quarter turn towards +y) +20.
  EXPECT_EQ(turning.fGetParticles()->velocity, ZS_VECTOR3(110, 20, 0));
}

TEST_F(ParticleSystem, DrawsTheLiveListAsPoints) {
  ZC_PARTICLE_SYSTEM emitter(renderer->fCreateTexture(4, 4), nullptr);
  ZS_TRANSFORM3 place;
  place.fSetPosition(1000, 0, 0);
  emitter.fSetTransform(&place);
  emitter.fSetAreaCircle(10, 20, 0);
  emitter.fResume();
  emitter.fBurst(3);
  emitter.fDraw();
  const auto draws = fDraws();
  // The three particles go out together in one draw. Their place is the transform's 1000 plus the
  // area's 10, and the draw adds to the background and uses point sprites.
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].stream, ZE_STREAM::POINTS);
  ASSERT_EQ(draws[0].points.size(), 3u);
  EXPECT_FLOAT_EQ(draws[0].points[0].x, 1010);
  EXPECT_FLOAT_EQ(draws[0].points[0].y, 20);
  EXPECT_EQ(draws[0].states[static_cast<int>(ZE_DEVICE_STATE::DEST_BLEND_ONE)], 1u);
  EXPECT_EQ(draws[0].states[static_cast<int>(ZE_DEVICE_STATE::POINT_SPRITE)], 1u);
}

}  // namespace
}  // namespace ZAN::test
