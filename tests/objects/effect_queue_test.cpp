/*
 * Checks how effects run: an effect is a queue of steps, a step holds animators, and a step may
 * carry a handler with a value to call when it ends. Scripted animators, handlers and a traced
 * effect write to one shared log, so a single comparison proves both what happened and in which
 * order. The lists take ownership of what is added, so the tests create objects with new and never
 * delete them; the log has to outlive them because destructors write to it.
 */
#include "engine/objects/effect_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SERVICE/result_codes.h"
#include "objects/scripted_object.h"

namespace ZAN {
namespace {

using test::ZC_SCRIPTED_OBJECT;
using Log = std::vector<std::string>;

// Finishes on its n-th tick.
ZC_SCRIPTED_OBJECT* fFinishingAfter(const std::string& tag, Log* log, int ticks) {
  auto* object = new ZC_SCRIPTED_OBJECT(tag, log);
  // The count lives inside the mutable lambda, so each object has its own. With ticks = 2 the
  // first call returns 0 and the second RC_FINISHED.
  object->onMessage = [ticks, count = 0](int) mutable { return ++count >= ticks ? RC_FINISHED : 0; };
  return object;
}

struct Recorder {
  Log* log;
};

// The user pointer must be a Recorder; the effect hands it back untyped.
void fRecordHandler(void* user, const char* value) {
  static_cast<Recorder*>(user)->log->push_back(std::string("handler ") + value);
}

// Tells when an effect is destroyed.
class ZC_TRACED_EFFECT : public G_EFFECT_T<const char*> {
 public:
  ZC_TRACED_EFFECT(std::string tag, Log* log) : tag(std::move(tag)), log(log) {}
  ~ZC_TRACED_EFFECT() override { log->push_back("~" + tag); }
  std::string tag;
  Log* log;
};

TEST(EffectQueue, StepsRunInOrderAndEachHandlerRunsInTheUpdateItsStepEnds) {
  Log log;
  Recorder recorder{&log};
  ZC_EFFECT_LIST effects;
  auto* effect = new ZC_TRACED_EFFECT("effect", &log);
  effect->fAddStepWithHandler(&recorder, fRecordHandler, "first");
  effect->steps.back().fAdd(fFinishingAfter("a", &log, 2));
  effect->fAddStep();  // no handler
  effect->steps.back().fAdd(fFinishingAfter("b", &log, 1));
  effect->fAddStepWithHandler(&recorder, fRecordHandler, "third");
  effect->steps.back().fAdd(fFinishingAfter("c", &log, 1));
  effects.fAdd(effect);
  // A null effect is ignored, as the size of 1 below shows.
  effects.fAdd(nullptr);
  ASSERT_EQ(effects.effects.size(), 1u);

  for (int update = 1; update <= 4; ++update) {
    log.push_back("update " + std::to_string(update));
    effects.fUpdate();
  }
  // When an animator finishes it is deleted first, then the handler of its step runs, all in the
  // same update. The next step waits for the next update: "a" ends in update 2 and "b" ticks in
  // update 3. The effect itself goes last, after its final handler.
  EXPECT_EQ(log, (Log{"update 1", "a:1",                                      //
                      "update 2", "a:1", "~a", "handler first",               //
                      "update 3", "b:1", "~b",                                //
                      "update 4", "c:1", "~c", "handler third", "~effect"}));
  EXPECT_TRUE(effects.effects.empty());
}

TEST(EffectQueue, EmptyStepEndsOnFirstUpdateAndAnEffectWithoutStepsNeverEnds) {
  Log log;
  Recorder recorder{&log};
  G_EFFECT_T<const char*> effect;
  // False means not finished, so a list would keep an effect without steps until the list itself
  // is destroyed.
  EXPECT_FALSE(effect.fUpdate());
  effect.fAddStepWithHandler(&recorder, fRecordHandler, "empty");
  EXPECT_TRUE(effect.fUpdate());
  EXPECT_EQ(log, (Log{"handler empty"}));
  // The step, its handler and its value are kept in separate containers and have to leave them
  // together.
  EXPECT_TRUE(effect.steps.empty() && effect.handlers.empty() && effect.values.empty());
}

TEST(EffectQueue, BaseEffectReportsItsFrontStepEmptyAndKeepsIt) {
  Log log;
  G_EFFECT_BASE effect;
  effect.fAddStep();
  effect.steps.back().fAdd(fFinishingAfter("a", &log, 1));
  // The base class reports that the front step has run out but does not remove it; moving on to
  // the next step is the work of G_EFFECT_T.
  EXPECT_TRUE(effect.fUpdate());
  EXPECT_EQ(effect.steps.size(), 1u);
}

TEST(EffectQueue, EveryEffectIsUpdatedOncePerPassWhenAnEarlierOneEnds) {
  Log log;
  ZC_EFFECT_LIST effects;
  for (const char* tag : {"e1", "e2", "e3"}) {
    auto* effect = new ZC_TRACED_EFFECT(tag, &log);
    effect->fAddStep();
    effect->steps.back().fAdd(fFinishingAfter(std::string(tag) + "-bot", &log, tag == std::string("e1") ? 1 : 2));
    effects.fAdd(effect);
  }
  effects.fUpdate();
  // Removing e1 in the middle of the pass must neither skip e2 nor tick it twice.
  EXPECT_EQ(log, (Log{"e1-bot:1", "~e1-bot", "~e1", "e2-bot:1", "e3-bot:1"}));
  EXPECT_EQ(effects.effects.size(), 2u);
}

// A handler may start another effect in the list that is updating it.
ZC_EFFECT_LIST* gSpawnInto = nullptr;
// Here the user pointer is the log itself, not a Recorder. A handler is not told which list is
// running it, hence the global pointer, which must be set before the update.
void fSpawnHandler(void* user, const char*) {
  auto* effect = new ZC_TRACED_EFFECT("spawned", static_cast<Log*>(user));
  effect->fAddStep();
  gSpawnInto->fAdd(effect);
}

TEST(EffectQueue, HandlerThatAddsAnEffectToTheRunningList) {
  Log log;
  ZC_EFFECT_LIST effects;
  gSpawnInto = &effects;
  auto* effect = new ZC_TRACED_EFFECT("first", &log);
  effect->fAddStepWithHandler(&log, fSpawnHandler, "");
  effects.fAdd(effect);
  // The handler appends to the list while this call is still walking it, so the pass has to cope
  // with a list that grows.
  effects.fUpdate();
  // The spawned effect's empty step ended in the same pass.
  EXPECT_EQ(log, (Log{"~first", "~spawned"}));
  EXPECT_TRUE(effects.effects.empty());
}

TEST(EffectQueue, DestroyingUnfinishedEffectsDeletesTheirAnimatorsWithoutHandlers) {
  Log log;
  Recorder recorder{&log};
  {
    ZC_EFFECT_LIST effects;
    auto* effect = new ZC_TRACED_EFFECT("effect", &log);
    effect->fAddStepWithHandler(&recorder, fRecordHandler, "one");
    effect->steps.back().fAdd(fFinishingAfter("a", &log, 5));
    effect->fAddStepWithHandler(&recorder, fRecordHandler, "two");
    effect->steps.back().fAdd(fFinishingAfter("b", &log, 5));
    effects.fAdd(effect);
    effects.fUpdate();
  }
  // A derived destructor body runs before the base class frees its members, so "~effect" comes
  // before "~a" and "~b". Step "two" was never reached, yet its animator is deleted too, and
  // neither handler is called.
  EXPECT_EQ(log, (Log{"a:1", "~effect", "~a", "~b"}));
}

}  // namespace
}  // namespace ZAN
