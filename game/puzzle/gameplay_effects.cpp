#include <cmath>

#include "engine/resources/repository.h"
#include "engine/SERVICE/game.h"
#include "game/puzzle/gameplay.h"

namespace game {

using namespace ZAN;

namespace {

void fStubHintArrived(void* scene, GG_ELEMENT* cell) { static_cast<GG_GAMEPLAY*>(scene)->fOnHintArrived(cell); }

}  // namespace

bool GG_GAMEPLAY::fLoadEffects() {
  const pugi::xml_document* document = zcAPP_REPOSITORY ? zcAPP_REPOSITORY->fGetXml(EFFECTS_FILE) : nullptr;
  if (document == nullptr) return false;
  const pugi::xml_node root = document->document_element();
  if (const pugi::xml_node openCell = root.child("effect_open_cell")) {
    if (const pugi::xml_attribute delay = openCell.attribute("anim_delay")) revealStep = delay.as_float();
    if (const pugi::xml_node yes = openCell.child("yes")) layout.yesTemplate.fReadXml(yes);
    if (const pugi::xml_node no = openCell.child("no")) layout.noTemplate.fReadXml(no);
    if (const pugi::xml_node locked = openCell.child("locked")) layout.lockedTemplate.fReadXml(locked);
  }
  if (const pugi::xml_node end = root.child("end_level_effect")) {
    if (const pugi::xml_node animation = end.child("sprite_anim")) endAnimation.fReadXml(animation);
    if (const pugi::xml_attribute speed = end.attribute("speed")) {
      // A speed of 0 or less would never let the wave cross the grid.
      const float value = speed.as_float();
      endSpeed = value > 0.0f && std::isfinite(value) ? value : GG_PROCESS::kDefaultWaveSpeed;
    }
  }
  zcAPP_REPOSITORY->fReleaseXml(document);
  return true;
}

void GG_GAMEPLAY::fStartHintFlight(GG_ELEMENT* target) {
  // The flight is one step with nothing to animate yet: it lands at the next update.
  auto* flight = new G_EFFECT_T<GG_ELEMENT*>();
  flight->fAddStepWithHandler(this, &fStubHintArrived, target);
  effects.fAdd(flight);
}

void GG_GAMEPLAY::fLaunchBonus(GG_ELEMENT*) {}

void GG_GAMEPLAY::fUpdateEffects() { effects.fUpdate(); }

void GG_GAMEPLAY::fDrawEffects() {}

void GG_GAMEPLAY::fDeleteEffects() {
  for (G_EFFECT_BASE* effect : effects.effects) delete effect;
  effects.effects.clear();
}

}  // namespace game
