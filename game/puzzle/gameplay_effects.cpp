/*
 * Reads the level's effect settings from XML and flies the hint to its cell and bonus coins to the
 * counter. Each flight is a list of steps holding movers and a handler; a handler stub casts its
 * void pointer back to the level or calls the coin itself. The flights sit in effects, advanced by
 * fUpdateEffects, while flyingCoins owns the coins they point at. A coin therefore has to live
 * until its last step is over, and fDeleteEffects tears both lists down in that order.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/bots/bot_colors.h"
#include "engine/bots/bot_curves.h"
#include "engine/bots/bot_movers.h"
#include "engine/bots/bot_timers.h"
#include "engine/resources/repository.h"
#include "engine/SERVICE/game.h"
#include "game/puzzle/gameplay.h"

namespace game {

using namespace ZAN;

namespace {

// The two differ in the top byte alone, so switching or fading between them changes opacity and
// leaves the tint as it is.
constexpr uint32_t kShown = 0xFFFFFFFFu;
constexpr uint32_t kHidden = 0x00FFFFFFu;
// Where the hint's trail waits until the first drawing puts it on the sprite.
constexpr float kOffScreen = -500.0f;
constexpr float kFinishSparkSeconds = 0.5f;
// Shares of the way to the cell at which the hint's path bends.
constexpr float kFirstBend = 0.33f;
constexpr float kSecondBend = 0.66f;

void fStubHintArrived(void* scene, GG_ELEMENT* cell) { static_cast<GG_GAMEPLAY*>(scene)->fOnHintArrived(cell); }
void fStubStartTrail(void*, GG_EFFECT_BONUS* coin) { coin->fStartTrail(); }
void fStubBonusArrived(void* scene, GG_EFFECT_BONUS* coin) { static_cast<GG_GAMEPLAY*>(scene)->fOnBonusArrived(coin); }
void fStubRemoveBonus(void* scene, GG_EFFECT_BONUS* coin) { static_cast<GG_GAMEPLAY*>(scene)->fRemoveBonus(coin); }

// A speed from data that a mover can use: 0 (the mover's one second) for
// none, a negative or a non-number one.
float fUsableSpeed(float speed) { return speed > 0.0f && std::isfinite(speed) ? speed : 0.0f; }

}  // namespace

// False is returned only when the document can't be had. A section that is absent is skipped and
// leaves its members as they were, and a faulty bonus font is reported without failing the load.
bool GG_GAMEPLAY::fLoadEffects() {
  const pugi::xml_document* document = zcAPP_REPOSITORY ? zcAPP_REPOSITORY->fGetXml(EFFECTS_FILE) : nullptr;
  if (document == nullptr) {
    std::fprintf(stderr, "%s: missing or unreadable\n", EFFECTS_FILE);
    return false;
  }
  const pugi::xml_node root = document->document_element();
  if (const pugi::xml_node openCell = root.child("effect_open_cell")) {
    // The attribute is tested before it is read, because as_float would turn a missing one into 0
    // and wipe the present step.
    if (const pugi::xml_attribute delay = openCell.attribute("anim_delay")) revealStep = delay.as_float();
    if (const pugi::xml_node yes = openCell.child("yes")) layout.yesTemplate.fReadXml(yes);
    if (const pugi::xml_node no = openCell.child("no")) layout.noTemplate.fReadXml(no);
    if (const pugi::xml_node locked = openCell.child("locked")) layout.lockedTemplate.fReadXml(locked);
  }
  if (const pugi::xml_node hint = root.child("hint_fly")) {
    // No such test here: inside an existing hint_fly a missing attribute reads as 0. Zero
    // deflections leave both bends on the straight line to the cell.
    deflection1 = hint.attribute("deflection1").as_int();
    deflection2 = hint.attribute("deflection2").as_int();
    hintSpeed = hint.attribute("speed").as_float();
    hintSprite.fReadXml(hint.child("sprite_fly"));
    hintFinish.fReadXml(hint.child("particles_finish"));
    hintFollow.fReadXml(hint.child("particles_follow"));
  }
  // Set after the sprite is read, and also when hint_fly is absent, so the hint stays invisible
  // until fStartHintFlight shows it.
  hintSprite.fSetColor(kHidden);
  if (const pugi::xml_node end = root.child("end_level_effect")) {
    if (const pugi::xml_node animation = end.child("sprite_anim")) endAnimation.fReadXml(animation);
    if (const pugi::xml_attribute speed = end.attribute("speed")) {
      // A speed of 0 or less would never let the wave cross the grid.
      const float value = speed.as_float();
      // A non-number fails the comparison with 0 and infinity fails isfinite, so both end up at
      // the default just as -3 does.
      endSpeed = value > 0.0f && std::isfinite(value) ? value : GG_PROCESS::kDefaultWaveSpeed;
    }
  }
  if (const pugi::xml_node bonus = root.child("bonus_effect"); bonus && !bonusTemplate.fReadXml(bonus)) {
    std::fprintf(stderr, "%s: element bonus_effect font faulty: its font is not listed\n", EFFECTS_FILE);
  }
  // The nodes above are handles into this document, so the release has to follow the last read.
  zcAPP_REPOSITORY->fReleaseXml(document);
  return true;
}

void GG_GAMEPLAY::fStartHintFlight(GG_ELEMENT* target) {
  ZS_TRANSFORM3* sprite = hintSprite.fGetTransform();
  // The mover shifts the sprite itself, so its resting place is saved once, before the first
  // flight. Read again later, it would be the cell where the previous hint landed.
  if (!hintStartFixed) {
    hintStart = sprite->position;
    hintStartFixed = 1;
  }
  hintSprite.fSetColor(kShown);
  sprite->position = hintStart;
  const ZS_VECTOR3 end(target->fGetCentreX(), target->fGetCentreY(), hintStart.z);
  const ZS_VECTOR3 way = end - hintStart;
  // From (100, 100) to a cell at (400, 400) with deflection1 of 50, the first bend is (199, 199)
  // moved to (199, 249). Deflections act on y only.
  ZS_VECTOR3 bend1 = hintStart + way * kFirstBend;
  bend1.y += static_cast<float>(deflection1);
  ZS_VECTOR3 bend2 = hintStart + way * kSecondBend;
  bend2.y += static_cast<float>(deflection2);
  auto* flight = new G_EFFECT_T<GG_ELEMENT*>();
  flight->fAddStepWithHandler(this, &fStubHintArrived, target);
  flight->steps.back().fAdd(fCreateBotMoveCubeBezier(sprite, bend1, bend2, end, 0.0f, fUsableSpeed(hintSpeed), 0.0f));
  // The emitter is started here but gets the sprite's position in fDrawEffects. Left where it was,
  // it would begin the new trail at the end of the last flight.
  hintFollow.emitter.fMoveAreaTo(kOffScreen, kOffScreen);
  hintFollow.emitter.fStart();
  effects.fAdd(flight);
  hintSprite.fPlay(0.0f);
}

// The sprite is hidden by colour and not stopped, because fDrawEffects draws the finishing sparks
// only while hintSprite is playing.
void GG_GAMEPLAY::fEndHintFlight() {
  const ZS_VECTOR2 at = hintSprite.fGetTransform()->fGetPositionXY();
  hintFinish.emitter.fMoveAreaTo(at.x, at.y);
  hintFinish.emitter.fStartFor(kFinishSparkSeconds);
  hintFollow.emitter.fStop();
  hintSprite.fSetColor(kHidden);
}

void GG_GAMEPLAY::fLaunchBonus(GG_ELEMENT* cell) {
  if (cell == nullptr) return;
  // Held by unique_ptr, the coin keeps its address when the list grows or loses other coins; the
  // movers and handlers below keep raw pointers to it.
  flyingCoins.push_back(std::make_unique<GG_EFFECT_BONUS>(bonusTemplate));
  GG_EFFECT_BONUS* coin = flyingCoins.back().get();
  // A coin launched during play was not there when fLoadEffectGraphics ran, so it loads its own
  // graphics.
  coin->fLoadGraphics();
  G_ANIMATION& sprite = coin->fGetCoin();
  const ZS_VECTOR2 centre = cell->fGetCentre();
  sprite.fSetPosition(centre.x, centre.y, 0.0f);
  sprite.fPlay(0.0f);

  auto* flight = new G_EFFECT_T<GG_EFFECT_BONUS*>();
  // At its cell for one run of its animation, then the trail starts.
  flight->fAddStepWithHandler(this, &fStubStartTrail, coin);
  flight->steps.back().fAdd(fCreateBotSleep(nullptr, nullptr, sprite.fGetRunTime(), 0.0f));
  // To the counter.
  const ZS_VECTOR2 target = GG_EFFECT_BONUS::endPosition;
  ZS_VECTOR3 bend((target.x - centre.x) / 2.0f, (target.y - centre.y) / 2.0f, 0.0f);
  bend.y += static_cast<float>(GG_EFFECT_BONUS::deflection);
  flight->fAddStepWithHandler(this, &fStubBonusArrived, coin);
  flight->steps.back().fAdd(fCreateBotMoveQuadBezier(sprite.fGetTransform(), bend, ZS_VECTOR3(target.x, target.y, 0.0f),
                                                     0.0f, fUsableSpeed(GG_EFFECT_BONUS::speed), 0.0f));
  // The amount drifts and fades.
  const float time = GG_EFFECT_BONUS::motionTime;
  const ZS_VECTOR2 drift = GG_EFFECT_BONUS::endOffset;
  flight->fAddStepWithHandler(this, &fStubRemoveBonus, coin);
  // Both movers belong to one step and take the same time, so the amount is fully faded when its
  // drift ends and the coin can be removed.
  flight->steps.back().fAdd(fCreateBotMoveOn(&coin->fGetTextTransform(), time, 0.0f, drift.x, drift.y, 0.0f, 0.0f));
  flight->steps.back().fAdd(fCreateBotColorZs(coin->fGetTextColor(), time, kHidden, 0.0f));
  effects.fAdd(flight);
}

// Only the shown counter waits for the coin. fOnCorrectClaim added the same amount to result at
// launch, so a level that ends mid-flight still counts it.
void GG_GAMEPLAY::fOnBonusArrived(GG_EFFECT_BONUS* coin) {
  coin->fSetAmount(tolmenBonus);
  ambient.fAddCurrency(tolmenBonus);
}

void GG_GAMEPLAY::fRemoveBonus(GG_EFFECT_BONUS* coin) {
  // Compared by address, since coins in flight may be alike; erasing the entry destroys the coin.
  std::erase_if(flyingCoins, [coin](const std::unique_ptr<GG_EFFECT_BONUS>& flying) { return flying.get() == coin; });
}

void GG_GAMEPLAY::fUpdateEffects() {
  // Goes before the loop over the coins: a flight that ends here calls fRemoveBonus, which erases
  // from flyingCoins and would upset a loop already running over it.
  effects.fUpdate();
  hintFinish.fUpdate();
  hintFollow.fUpdate();
  hintSprite.fUpdate();
  for (const auto& coin : flyingCoins) coin->fUpdate();
}

void GG_GAMEPLAY::fDrawEffects() {
  if (hintSprite.playing) {
    hintSprite.fDraw();
    hintFinish.fDraw();
    const ZS_VECTOR2 at = hintSprite.fGetTransform()->fGetPositionXY();
    // The trail is placed at drawing time, after the movers have run, so it starts from where the
    // sprite is seen in this frame.
    hintFollow.emitter.fMoveAreaTo(at.x, at.y);
    hintFollow.fDraw();
  }
  for (const auto& coin : flyingCoins) coin->fDraw();
}

void GG_GAMEPLAY::fLoadEffectGraphics() {
  hintSprite.fLoadTexture();
  hintFinish.fLoadTexture();
  hintFollow.fLoadTexture();
  for (const auto& coin : flyingCoins) coin->fLoadGraphics();
}

void GG_GAMEPLAY::fReleaseEffectGraphics() {
  hintSprite.fReleaseTexture();
  hintFinish.fReleaseTexture();
  hintFollow.fReleaseTexture();
  for (const auto& coin : flyingCoins) coin->fReleaseGraphics();
}

void GG_GAMEPLAY::fDeleteEffects() {
  // The effects first: their movers point into the coins.
  for (G_EFFECT_BASE* effect : effects.effects) delete effect;
  // The loop above leaves dangling pointers in the list, so it is emptied before anything can
  // update it again.
  effects.effects.clear();
  flyingCoins.clear();
  hintSprite.fStop();
  hintSprite.fSetColor(kHidden);
  for (G_PARTICLES* particles : {&hintFinish, &hintFollow}) {
    particles->emitter.fStop();
    particles->emitter.fClear();
  }
}

}  // namespace game
