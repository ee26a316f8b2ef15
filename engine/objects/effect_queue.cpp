/*
 * Runs queued steps of animators, and a list updates the effects and deletes each one whose update
 * returns true.
 */
#include "engine/objects/effect_queue.h"

namespace ZAN {

G_EFFECT_BASE::~G_EFFECT_BASE() {
  for (ZC_BASE_LIST& step : steps) step.fDeleteAll();
}

bool G_EFFECT_BASE::fUpdate() {
  if (steps.empty()) return false;
  steps.front().fUpdate();
  return steps.front().objects.empty();
}

void G_EFFECT_BASE::fAddStep() { steps.emplace_back(); }

ZC_EFFECT_LIST::~ZC_EFFECT_LIST() {
  for (G_EFFECT_BASE* effect : effects) delete effect;
}

void ZC_EFFECT_LIST::fAdd(G_EFFECT_BASE* effect) {
  if (effect) effects.push_back(effect);
}

void ZC_EFFECT_LIST::fUpdate() {
  // Goes by index because a handler may add effects, and growing the vector would invalidate
  // iterators. After an erase the index stays, as the next effect has moved into it.
  for (size_t i = 0; i < effects.size();) {
    G_EFFECT_BASE* effect = effects[i];
    if (effect->fUpdate()) {
      effects.erase(effects.begin() + static_cast<std::ptrdiff_t>(i));
      delete effect;
    } else {
      ++i;
    }
  }
}

}  // namespace ZAN
