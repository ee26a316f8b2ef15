/*
 * Runs ZC_BASE_LIST and the free vector functions over scripted objects that log each message as
 * "tag:code" and their own deletion as "~tag", then compares the log and the remaining order.
 * fUpdate sends code 1 from front to back and fRender code 2 from back to front, and the answers
 * steer the pass: RC_STOP ends it, and in an update RC_FINISHED has the object deleted. The list
 * holds plain pointers and puts its deletions off to the end of the pass, so handlers may change
 * the list while it runs. The vector functions delete at once.
 */
#include "engine/objects/base_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/SERVICE/result_codes.h"
#include "objects/scripted_object.h"

namespace ZAN {
namespace {

using test::ZC_SCRIPTED_OBJECT;
using Log = std::vector<std::string>;

class BaseList : public ::testing::Test {
 protected:
  // The list's own destructor leaves its objects alive, so they are deleted here. Log and list
  // still exist while this body runs, which matters because the dying objects write to the log.
  ~BaseList() override { list.fDeleteAll(); }

  // The key sets the place in the sort, highest first, and the answer is what the object returns
  // to messages unless onMessage is set. The list owns the object, so the returned pointer is good
  // only until the list deletes it.
  ZC_SCRIPTED_OBJECT* fAdd(const std::string& tag, float key = 0, int answer = 0) {
    auto* object = new ZC_SCRIPTED_OBJECT(tag, &log, key);
    object->answer = answer;
    list.fAdd(object);
    return object;
  }

  std::vector<std::string> fOrder() const {
    std::vector<std::string> tags;
    // The cast holds because these tests put nothing but scripted objects into the list.
    for (const ZC_BASE* object : list.objects) tags.push_back(static_cast<const ZC_SCRIPTED_OBJECT*>(object)->tag);
    return tags;
  }

  Log log;
  ZC_BASE_LIST list;
};

TEST(BaseObject, StartsWithTheListDefaults) {
  ZC_SCRIPTED_OBJECT object("a", nullptr);
  EXPECT_EQ(object.name, "nonamed");
  EXPECT_EQ(object.lastName, "nolastname");
  // The default id is four characters stored byte by byte in a 32-bit number, without a
  // terminating zero, hence the explicit length.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&object.id), 4), "noid");
  EXPECT_EQ(object.updateFilter, 1);
  EXPECT_EQ(object.renderFilter, 1);
}

TEST_F(BaseList, FinishedObjectIsDeletedInThePassAndTheNextOneStillTicks) {
  fAdd("a");
  fAdd("b", 0, RC_FINISHED);
  fAdd("c");
  list.fUpdate();
  // "~b" comes after "c:1": the deletion waits for the end of the pass, so the walk does not lose
  // its place.
  EXPECT_EQ(log, (Log{"a:1", "b:1", "c:1", "~b"}));
  EXPECT_EQ(fOrder(), (std::vector<std::string>{"a", "c"}));
}

TEST_F(BaseList, StopEndsThePassAndLeavesTheSortToTheNextCompletePass) {
  fAdd("low", 1);
  fAdd("high", 5);
  ZC_SCRIPTED_OBJECT* stopper = fAdd("stop", 0, RC_STOP);
  fAdd("behind", 0);
  list.fUpdate();
  EXPECT_EQ(log, (Log{"low:1", "high:1", "stop:1"}));
  EXPECT_EQ(fOrder(), (std::vector<std::string>{"low", "high", "stop", "behind"}));
  // Key 1 ahead of key 5 was counted as one inversion, but the stopped pass did not act on it. The
  // count stays until a pass runs to its end, sorts and sets it back to 0.
  EXPECT_EQ(list.outOfOrder, 1);

  stopper->answer = 0;
  list.fUpdate();
  EXPECT_EQ(fOrder(), (std::vector<std::string>{"high", "low", "stop", "behind"}));
  EXPECT_EQ(list.outOfOrder, 0);
}

TEST_F(BaseList, SortsHighestKeyFirstAndKeepsEqualKeysInOrder) {
  fAdd("one", 1);
  fAdd("five", 5);
  fAdd("three", 3);
  fAdd("five-again", 5);
  list.fUpdate();
  EXPECT_EQ(fOrder(), (std::vector<std::string>{"five", "five-again", "three", "one"}));
}

TEST_F(BaseList, EqualKeysAreNoInversion) {
  fAdd("a", 2);
  fAdd("b", 2);
  // The stop keeps the pass from sorting, which would reset the count and hide a wrongly counted
  // tie.
  fAdd("c", 2, RC_STOP);
  list.fUpdate();
  EXPECT_EQ(list.outOfOrder, 0);
}

TEST_F(BaseList, UpdateFilterDecidesWhichObjectsTick) {
  struct Case {
    int mode;
    uint8_t value;
    std::vector<std::string> ticked;  // of objects with the bytes 0, 1, 2, 3
  };
  // An object's byte is compared with the list's value: at most 1 lets 0 and 1 through. Mode 4
  // lets all four through, whatever the value.
  const Case cases[] = {
      {FILTER_AT_MOST, 1, {"b0", "b1"}},
      {FILTER_EQUAL, 2, {"b2"}},
      {FILTER_AT_LEAST, 1, {"b1", "b2", "b3"}},
      {FILTER_NOT_EQUAL, 2, {"b0", "b1", "b3"}},
      {4, 200, {"b0", "b1", "b2", "b3"}},
  };
  for (uint8_t byte = 0; byte < 4; ++byte) fAdd("b" + std::to_string(byte))->updateFilter = byte;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    log.clear();
    list.updateFilterMode = c.mode;
    list.updateFilterValue = c.value;
    list.fUpdate();
    std::vector<std::string> ticked;
    for (const std::string& entry : log) ticked.push_back(entry.substr(0, entry.find(':')));
    EXPECT_EQ(ticked, c.ticked);
    // Filtered objects miss the tick but stay in the list.
    EXPECT_EQ(list.objects.size(), 4u);
  }
  list.fResetFilters();
  EXPECT_EQ(list.updateFilterValue, 1);
  EXPECT_EQ(list.updateFilterMode, 4);
}

TEST_F(BaseList, RenderDrawsBackToFrontSkipsFilteredAndStopsAtStop) {
  fAdd("top", 9);
  fAdd("hidden", 5)->renderFilter = 0;
  fAdd("middle", 3)->onMessage = [](int) { return RC_STOP; };
  fAdd("bottom", 1);
  list.fRender();
  // The highest key stands first and is drawn last, so it ends up on top. "hidden" is filtered out
  // by its 0, and the stop from "middle" keeps "top" from being drawn.
  EXPECT_EQ(log, (Log{"bottom:2", "middle:2"}));
}

TEST_F(BaseList, BroadcastSelectsByNameLastNameAndId) {
  ZC_SCRIPTED_OBJECT* a = fAdd("a");
  a->name = "item";
  a->id = 1;
  a->answer = 11;
  ZC_SCRIPTED_OBJECT* b = fAdd("b");
  b->name = "item";
  b->lastName = "second";
  b->id = 2;
  b->answer = 22;
  fAdd("c")->answer = 33;

  struct Case {
    const char* name;
    const char* lastName;
    uint32_t id;
    uint8_t selector;
    int answer;
    Log reached;
  };
  // A null name or last name and an id of 0 match any object, and the criteria given must all
  // match, case included. The result is the answer of the last object reached, or 0 if there was
  // none. With selector 1 the id 0 is a real value, which no object here has.
  const Case cases[] = {
      {nullptr, nullptr, 0, 0, 33, {"a:4", "b:4", "c:4"}},
      {"item", nullptr, 0, 0, 22, {"a:4", "b:4"}},
      {"item", "second", 0, 0, 22, {"b:4"}},
      {nullptr, nullptr, 1, 0, 11, {"a:4"}},
      {"Item", nullptr, 0, 0, 0, {}},
      {nullptr, nullptr, 0, 1, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    log.clear();
    EXPECT_EQ(list.fBroadcast(4, 0, 0, 0, nullptr, c.name, c.lastName, c.id, c.selector, 0), c.answer);
    EXPECT_EQ(log, c.reached);
  }
  ZC_BASE_LIST empty;
  EXPECT_EQ(empty.fBroadcast(4, 0, 0, 0, nullptr, nullptr, nullptr, 0, 0, 0), 0);
}

TEST_F(BaseList, BroadcastUpdateDeletesFinishedAndCountsUpToTheStop) {
  fAdd("done", 0, RC_FINISHED);
  fAdd("taker", 0, RC_STOP);
  fAdd("behind");
  // The result counts the objects reached, including the one that stopped the pass: "done" and
  // "taker" make 2.
  EXPECT_EQ(list.fBroadcastUpdate(MSG_BUTTON_UP, 0, 0, 0, nullptr, nullptr, nullptr, 0, 0, 0), 2);
  EXPECT_EQ(log, (Log{"done:48", "taker:48", "~done"}));
  EXPECT_EQ(fOrder(), (std::vector<std::string>{"taker", "behind"}));
}

TEST_F(BaseList, FindRemoveAndDeleteMatchAsTheirSelectorsSay) {
  ZC_SCRIPTED_OBJECT* a = fAdd("a");
  a->name = "bot";
  a->id = 7;
  ZC_SCRIPTED_OBJECT* b = fAdd("b");
  b->name = "bot";
  b->lastName = "x";
  b->id = 0;

  // Both objects are named "bot"; the first in list order is returned. fFindById takes 0 as a real
  // id and so finds b.
  EXPECT_EQ(list.fFindByName("bot"), a);
  EXPECT_EQ(list.fFindById(0), b);
  EXPECT_EQ(list.fFindByName("none"), nullptr);

  // fDelete takes the id 0 as a value: it skips a (id 7) and deletes b.
  list.fDelete("bot", 0);
  EXPECT_EQ(log, (Log{"~b"}));
  // The name fits but a's id is 7, so nothing is deleted.
  list.fDelete("bot", 3);
  EXPECT_EQ(list.objects.size(), 1u);

  // fRemove takes an empty last name and the id 0 as "any".
  a->listState = 5;
  // fRemove hands the object over without deleting it, so from here the unique_ptr owns it and the
  // list no longer ticks it.
  std::unique_ptr<ZC_BASE> removed(list.fRemove("bot", "", 0));
  EXPECT_EQ(removed.get(), a);
  EXPECT_EQ(a->listState, 0);
  EXPECT_TRUE(list.objects.empty());
  list.fUpdate();
  EXPECT_EQ(log, (Log{"~b"}));
  EXPECT_EQ(list.fRemove("bot", "", 0), nullptr);
}

TEST_F(BaseList, ClearAndDestructionLeaveObjectsAlive) {
  // This object lives on the stack, so a delete by either list would be an error and would also
  // log "~kept".
  ZC_SCRIPTED_OBJECT kept("kept", &log);
  {
    ZC_BASE_LIST scoped;
    scoped.fAdd(&kept);
  }
  list.fAdd(&kept);
  // Needed before the test ends as well, because the fixture's destructor deletes whatever the
  // list still holds.
  list.fClear();
  EXPECT_TRUE(list.objects.empty());
  EXPECT_TRUE(log.empty());
}

TEST_F(BaseList, VisitAllEndsAtTheLastObjectWithoutMessages) {
  fAdd("a");
  ZC_SCRIPTED_OBJECT* last = fAdd("b");
  list.fVisitAll();
  EXPECT_EQ(list.current, last);
  EXPECT_TRUE(log.empty());
}

// Handlers and finish callbacks that change the list while it runs a pass.
TEST_F(BaseList, HandlerThatEmptiesItsListAndRefillsItDuringThePass) {
  fAdd("before");
  ZC_SCRIPTED_OBJECT* closer = fAdd("closer");
  fAdd("behind");
  // The closer is deleted from within its own handler and still has to add an object and return,
  // so its memory must last until the pass ends. "behind" is out of the list and gets no tick,
  // while "reopened" gets one in this same pass.
  closer->onMessage = [this](int) {
    list.fDeleteAll();  // deletes the closer itself too
    fAdd("reopened");
    return 0;
  };
  list.fUpdate();
  EXPECT_EQ(log, (Log{"before:1", "closer:1", "reopened:1", "~before", "~closer", "~behind"}));
  EXPECT_EQ(fOrder(), (std::vector<std::string>{"reopened"}));
}

TEST(BaseListPass, HandlerThatDeletesRemovesOrClearsDuringThePass) {
  // The first object acts on its own list from its tick and then answers
  // RC_FINISHED; objects it took out of the list are the caller's and must
  // not be deleted by the list.
  struct Case {
    const char* what;
    std::function<void(ZC_BASE_LIST&)> action;
    Log log;
    std::vector<std::string> left;
  };
  // A deleted victim misses its tick at once, though "~victim" is logged only at the end. An actor
  // that removed itself is not deleted despite its RC_FINISHED. In the third case it is already
  // gone when the handler returns, so the list may not touch it again. After a clear nobody else
  // ticks.
  const Case cases[] = {
      {"delete the one behind", [](ZC_BASE_LIST& l) { l.fDelete("victim", ZC_BASE_DEFAULT_ID); },
       {"actor:1", "~victim", "~actor"}, {"other"}},
      {"remove itself", [](ZC_BASE_LIST& l) { l.fRemove("actor", "", 0); }, {"actor:1", "victim:1"},
       {"victim", "other"}},
      {"remove itself and let its new owner delete it", [](ZC_BASE_LIST& l) { delete l.fRemove("actor", "", 0); },
       {"actor:1", "~actor", "victim:1"}, {"victim", "other"}},
      {"clear", [](ZC_BASE_LIST& l) { l.fClear(); }, {"actor:1"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Log log;
    ZC_BASE_LIST list;
    // "other" has no log, so it never appears there and only the list of survivors shows what
    // became of it.
    ZC_SCRIPTED_OBJECT* objects[] = {new ZC_SCRIPTED_OBJECT("actor", &log), new ZC_SCRIPTED_OBJECT("victim", &log),
                                     new ZC_SCRIPTED_OBJECT("other", nullptr)};
    for (ZC_SCRIPTED_OBJECT* object : objects) {
      object->name = object->tag;
      list.fAdd(object);
    }
    objects[0]->onMessage = [&](int) {
      c.action(list);
      return RC_FINISHED;
    };
    list.fUpdate();
    EXPECT_EQ(log, c.log);
    std::vector<std::string> left;
    for (const ZC_BASE* object : list.objects) left.push_back(static_cast<const ZC_SCRIPTED_OBJECT*>(object)->tag);
    EXPECT_EQ(left, c.left);

    // Give back what the list no longer owns.
    const char* tags[] = {"actor", "victim", "other"};
    // Some of these pointers may already be dead, so the choice is made from the tags in the log
    // and the survivors, without reading the objects.
    for (int i = 0; i < 3; ++i) {
      const bool deleted = std::find(log.begin(), log.end(), std::string("~") + tags[i]) != log.end();
      const bool listed = std::find(left.begin(), left.end(), tags[i]) != left.end();
      if (!deleted && !listed) {
        objects[i]->log = nullptr;
        delete objects[i];
      }
    }
    list.fDeleteAll();
  }
}

TEST_F(BaseList, ObjectAddedByAHandlerTicksInTheSamePass) {
  fAdd("spawner")->onMessage = [this](int) {
    // The pass reaches objects appended while it runs. The child answers RC_FINISHED too, so both
    // are deleted in the order in which they finished.
    fAdd("child", 0, RC_FINISHED);
    return RC_FINISHED;
  };
  list.fUpdate();
  EXPECT_EQ(log, (Log{"spawner:1", "child:1", "~spawner", "~child"}));
  EXPECT_TRUE(list.objects.empty());
}

TEST(BaseVector, UpdateDeletesFinishedAndBroadcastReachesAll) {
  Log log;
  std::vector<ZC_BASE*> objects{new ZC_SCRIPTED_OBJECT("a", &log), new ZC_SCRIPTED_OBJECT("b", &log),
                                new ZC_SCRIPTED_OBJECT("c", &log)};
  static_cast<ZC_SCRIPTED_OBJECT*>(objects[0])->answer = RC_FINISHED;
  static_cast<ZC_SCRIPTED_OBJECT*>(objects[1])->answer = RC_FINISHED;
  // Two finished objects stand side by side to show that erasing a does not make the walk skip b.
  fUpdateVector(&objects);
  EXPECT_EQ(log, (Log{"a:1", "~a", "b:1", "~b", "c:1"}));
  ASSERT_EQ(objects.size(), 1u);
  log.clear();
  fBroadcastVector(&objects, MSG_REFRESH);
  fBroadcastVectorCode4(&objects);
  // A null vector is accepted and does nothing, so the log holds just the two messages to c.
  fBroadcastVector(nullptr, MSG_REFRESH);
  fUpdateVector(nullptr);
  EXPECT_EQ(log, (Log{"c:56", "c:4"}));
  // c never finished, so it still belongs to the test.
  delete objects[0];
}

}  // namespace
}  // namespace ZAN
