/*
 * Exercises event dispatch by integer id: listeners map ids to closures, and a dispatcher passes
 * each posted id to its listeners, either at once or from a queue emptied by fFlush. Recorders
 * append to a shared log, so one comparison checks which handlers ran and in what order. The last
 * test works on a listener alone and covers lookup and an entry of the wrong type.
 */
#include "engine/SERVICE/event_listener.h"

#include <gtest/gtest.h>

#include <string>

namespace ZAN {
namespace {

// A listener that writes "name:id" for every event it handles.
struct ZS_RECORDER {
  std::string name;
  std::vector<std::string>* log;
  // Must be set before event 3 is handled, because fOnThree posts through it without a null check.
  ZC_EVENT_DISPATCHER* dispatcher = nullptr;
  ZC_EVENT_LISTENER listener;

  ZS_RECORDER(std::string name, std::vector<std::string>* log) : name(std::move(name)), log(log) {}
  void fHandle(int id) { log->push_back(name + ":" + std::to_string(id)); }
  void fOnOne() { fHandle(1); }
  void fOnTwo() { fHandle(2); }
  // Handling 3 queues a 2 during the flush.
  void fOnThree() {
    fHandle(3);
    dispatcher->fPost(2, true);
  }
};

using ZT_LOG = std::vector<std::string>;

TEST(EventDispatcher, ImmediatePostsReachListenersInRegistrationOrder) {
  ZT_LOG log;
  ZC_EVENT_DISPATCHER dispatcher;
  dispatcher.fPost(1, false);  // no listeners: nothing

  // The closures and the dispatcher are given addresses, so the recorders must stay where they are
  // while events are posted.
  ZS_RECORDER a("a", &log), b("b", &log);
  a.listener.fSetHandler(1, Closure<void()>::fBind<&ZS_RECORDER::fOnOne>(&a));
  b.listener.fSetHandler(1, Closure<void()>::fBind<&ZS_RECORDER::fOnOne>(&b));
  b.listener.fSetHandler(2, Closure<void()>::fBind<&ZS_RECORDER::fOnTwo>(&b));
  a.listener.fSetHandler(9, Closure<void()>{});  // a closure without a function is skipped
  dispatcher.fAddListener(&b.listener);
  dispatcher.fAddListener(&a.listener);
  // Adding b again neither duplicates nor moves it: b:1 is logged once, and before a:1 although a
  // was built first.
  dispatcher.fAddListener(&b.listener);
  EXPECT_EQ(dispatcher.listeners.size(), 2u) << "one entry per listener";

  dispatcher.fPost(1, false);
  dispatcher.fPost(2, false);  // a has no handler for 2
  dispatcher.fPost(9, false);
  EXPECT_EQ(log, (ZT_LOG{"b:1", "a:1", "b:2"}));

  ZC_EVENT_LISTENER stranger;
  dispatcher.fRemoveListener(&stranger);
  dispatcher.fRemoveListener(&b.listener);
  EXPECT_FALSE(dispatcher.fFindListener(&b.listener, nullptr));
  EXPECT_EQ(dispatcher.listeners.size(), 1u);
}

TEST(EventDispatcher, FlushDispatchesQueuedIdsAndThosePostedDuringIt) {
  ZT_LOG log;
  ZC_EVENT_DISPATCHER dispatcher;
  ZS_RECORDER a("a", &log);
  a.dispatcher = &dispatcher;
  a.listener.fSetHandler(1, Closure<void()>::fBind<&ZS_RECORDER::fOnOne>(&a));
  a.listener.fSetHandler(2, Closure<void()>::fBind<&ZS_RECORDER::fOnTwo>(&a));
  a.listener.fSetHandler(3, Closure<void()>::fBind<&ZS_RECORDER::fOnThree>(&a));
  dispatcher.fAddListener(&a.listener);

  dispatcher.fPost(1, true);
  dispatcher.fPost(3, true);
  dispatcher.fPost(1, true);
  EXPECT_TRUE(log.empty()) << "queued ids wait for the flush";
  // The ids are taken in the order 1, 3, 1. Handling the 3 appends a 2 behind the last 1, and the
  // same flush goes on to it before it ends.
  dispatcher.fFlush();
  EXPECT_EQ(log, (ZT_LOG{"a:1", "a:3", "a:1", "a:2"}));
  EXPECT_TRUE(dispatcher.queue.empty());
  dispatcher.fFlush();
  EXPECT_EQ(log.size(), 4u);
}

TEST(EventListener, FindAndAWrongValueType) {
  ZC_EVENT_LISTENER listener;
  // An int stands where dispatch expects a closure. Storing it raises nothing; the mismatch only
  // appears when id 4 is dispatched.
  listener.handlers[4] = 17;
  ZC_EVENT_LISTENER::ZT_HANDLERS::iterator position;
  EXPECT_TRUE(listener.fFind(4, &position));
  EXPECT_EQ(position->first, 4);
  EXPECT_FALSE(listener.fFind(5, &position));
  listener.fDispatch(5);  // no entry: nothing
  EXPECT_THROW(listener.fDispatch(4), boost::bad_any_cast);
}

}  // namespace
}  // namespace ZAN
