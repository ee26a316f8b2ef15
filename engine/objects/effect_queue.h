#pragma once

#include <deque>
#include <vector>

#include "engine/objects/base_list.h"

namespace ZAN {

// An effect: a queue of steps run one after another. Each step is a list of
// animators and is over once the list is empty. The owner adds its animators
// to the back step.
class G_EFFECT_BASE {
 public:
  G_EFFECT_BASE() = default;
  G_EFFECT_BASE(const G_EFFECT_BASE&) = delete;
  G_EFFECT_BASE& operator=(const G_EFFECT_BASE&) = delete;
  // Animators of steps that never ended are deleted without firing anything.
  virtual ~G_EFFECT_BASE();

  // Advances the front step; true once it holds no object any more (the step
  // stays queued). No steps: false.
  virtual bool fUpdate();
  virtual void fAddStep();

  std::deque<ZC_BASE_LIST> steps;  // front = the running step
};

// Told, with the step's value, when a step of a G_EFFECT_T ends.
template <typename T>
struct ZS_EFFECT_HANDLER {
  void* user = nullptr;
  void (*callback)(void* user, T value) = nullptr;  // null = no handler
};

// An effect whose steps each carry a completion handler and a value (a
// pointer type), so the owner learns when a step ends and on which object.
template <typename T>
class G_EFFECT_T : public G_EFFECT_BASE {
 public:
  void fAddStep() override { fAddStepWithHandler(nullptr, nullptr, T{}); }

  void fAddStepWithHandler(void* user, void (*callback)(void*, T), T value) {
    steps.emplace_back();
    handlers.push_back({user, callback});
    values.push_back(value);
  }

  // Advances the front step; when it has emptied, runs its handler and drops
  // it. True once no step is left.
  bool fUpdate() override {
    if (steps.empty()) return false;
    steps.front().fUpdate();
    if (!steps.front().objects.empty()) return false;
    const ZS_EFFECT_HANDLER<T>& handler = handlers.front();
    if (handler.callback) handler.callback(handler.user, values.front());
    steps.pop_front();
    handlers.pop_front();
    values.pop_front();
    return steps.empty();
  }

  std::deque<ZS_EFFECT_HANDLER<T>> handlers;
  std::deque<T> values;
};

// Owns the running effects, updates each once per pass and deletes those
// that have ended. A handler may add effects to the list that is updating
// it, but must not destroy that list.
class ZC_EFFECT_LIST {
 public:
  ZC_EFFECT_LIST() = default;
  ZC_EFFECT_LIST(const ZC_EFFECT_LIST&) = delete;
  ZC_EFFECT_LIST& operator=(const ZC_EFFECT_LIST&) = delete;
  ~ZC_EFFECT_LIST();

  // A null effect is ignored; the list owns the effect from then on.
  void fAdd(G_EFFECT_BASE* effect);
  // Handlers may add effects during the pass; those are updated in it too.
  void fUpdate();

  std::vector<G_EFFECT_BASE*> effects;
};

}  // namespace ZAN
