/*
 * Delivers event ids to handlers: the dispatcher sends an id to its listeners in order, and each
 * listener looks up and runs the closure stored for it. An id posted as queued waits until fFlush
 * sends it the same way.
 */
#include "engine/SERVICE/event_listener.h"

#include <algorithm>

namespace ZAN {

void ZC_EVENT_LISTENER::fSetHandler(int id, const Closure<void()>& closure) { handlers[id] = closure; }

bool ZC_EVENT_LISTENER::fFind(int id, ZT_HANDLERS::iterator* position) {
  auto found = handlers.find(id);
  if (position) *position = found;
  return found != handlers.end();
}

void ZC_EVENT_LISTENER::fDispatch(int id) {
  ZT_HANDLERS::iterator position;
  if (!fFind(id, &position)) return;
  // The closure is copied out of the map, so a handler may replace its own entry while it runs.
  const auto closure = boost::any_cast<Closure<void()>>(position->second);
  if (closure.function) closure();
}

void ZC_EVENT_DISPATCHER::fAddListener(ZC_EVENT_LISTENER* listener) {
  if (!fFindListener(listener, nullptr)) listeners.push_back(listener);
}

void ZC_EVENT_DISPATCHER::fRemoveListener(ZC_EVENT_LISTENER* listener) {
  std::vector<ZC_EVENT_LISTENER*>::iterator position;
  if (fFindListener(listener, &position)) listeners.erase(position);
}

bool ZC_EVENT_DISPATCHER::fFindListener(ZC_EVENT_LISTENER* listener,
                                        std::vector<ZC_EVENT_LISTENER*>::iterator* position) {
  auto found = std::find(listeners.begin(), listeners.end(), listener);
  if (position) *position = found;
  return found != listeners.end();
}

void ZC_EVENT_DISPATCHER::fPost(int id, bool queued) {
  if (queued)
    queue.push_back(id);
  else
    fDispatchToAll(id);
}

void ZC_EVENT_DISPATCHER::fDispatchToAll(int id) {
  // Indices, and the size read again each time: handlers may add listeners.
  for (size_t i = 0; i < listeners.size(); ++i) listeners[i]->fDispatch(id);
}

void ZC_EVENT_DISPATCHER::fFlush() {
  // The size is read again on each turn: if the handler for a lone queued 3 queues 5, the size
  // becomes 2 and 5 goes out in this flush too.
  for (size_t i = 0; i < queue.size(); ++i) fDispatchToAll(queue[i]);
  queue.clear();
}

}  // namespace ZAN
