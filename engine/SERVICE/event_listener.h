#pragma once

#include <boost/any.hpp>

#include <map>
#include <vector>

#include "engine/SERVICE/closure.h"

namespace ZAN {

// Holds one closure per event id and runs it when the id is dispatched.
class ZC_EVENT_LISTENER {
 public:
  using ZT_HANDLERS = std::map<int, boost::any>;

  // Each value holds a Closure<void()>.
  ZT_HANDLERS handlers;

  void fSetHandler(int id, const Closure<void()>& closure);
  bool fFind(int id, ZT_HANDLERS::iterator* position);
  // Runs the id's closure when there is one and its function is set. A
  // value that is not a closure raises boost::bad_any_cast.
  void fDispatch(int id);
};

// Posts event ids to its listeners, at once or through a queue flushed
// later. One thread only.
class ZC_EVENT_DISPATCHER {
 public:
  std::vector<int> queue;
  // In registration order, each at most once; not owned.
  std::vector<ZC_EVENT_LISTENER*> listeners;

  void fAddListener(ZC_EVENT_LISTENER* listener);
  void fRemoveListener(ZC_EVENT_LISTENER* listener);
  bool fFindListener(ZC_EVENT_LISTENER* listener, std::vector<ZC_EVENT_LISTENER*>::iterator* position);
  // Queued ids wait for fFlush; others go to every listener now.
  void fPost(int id, bool queued);
  // Dispatches every queued id, the ones posted during the flush included,
  // to every listener (a listener added during the flush included), then
  // empties the queue.
  void fFlush();

 private:
  void fDispatchToAll(int id);
};

}  // namespace ZAN
