/*
 * Ticks, draws and messages a list of objects whose handlers may change that same list while it is
 * walked. Each walk holds a PASS, and while one is alive fDetach only empties slots and fSort only
 * notes a request, so indices keep their meaning. When the outermost PASS ends, fEndPass erases
 * the empty slots, does the pending sort and deletes the doomed objects, in that order. The vector
 * functions at the end have no such deferral.
 */
#include "engine/objects/base_list.h"

#include <algorithm>
#include <utility>

#include "engine/SERVICE/result_codes.h"

namespace ZAN {

namespace {

// With the value 2, FILTER_AT_MOST passes the bytes 0, 1 and 2. An unknown mode passes everything.
bool fPassesFilter(uint8_t objectByte, int mode, uint8_t value) {
  switch (mode) {
    case FILTER_AT_MOST: return objectByte <= value;
    case FILTER_EQUAL: return objectByte == value;
    case FILTER_AT_LEAST: return objectByte >= value;
    case FILTER_NOT_EQUAL: return objectByte != value;
    default: return true;
  }
}

}  // namespace

// Marks the list as being walked for as long as it lives.
class ZC_BASE_LIST::PASS {
 public:
  explicit PASS(ZC_BASE_LIST& list) : list(list) { ++list.passDepth; }
  PASS(const PASS&) = delete;
  PASS& operator=(const PASS&) = delete;
  ~PASS() {
    // A handler may start another pass on the same list, so passes are counted and the cleanup
    // waits for the outermost. The depth is already 0 in fEndPass, which lets its fSort run at
    // once.
    if (--list.passDepth == 0) list.fEndPass();
  }

 private:
  ZC_BASE_LIST& list;
};

void ZC_BASE_LIST::fAdd(ZC_BASE* object) {
  if (object) objects.push_back(object);
}

void ZC_BASE_LIST::fDetach(size_t index, bool destroy) {
  ZC_BASE* object = objects[index];
  if (passDepth > 0) {
    // Erasing here would shift later objects under the index of the running walk. Deletion waits
    // too, because the object may be the one whose handler is still on the stack.
    objects[index] = nullptr;
    hasEmptySlots = true;
    if (destroy) doomed.push_back(object);
    return;
  }
  objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(index));
  if (destroy) delete object;
}

void ZC_BASE_LIST::fEndPass() {
  if (hasEmptySlots) {
    // Must precede the sort: a null compares as equal to every object, which is no consistent
    // order for std::stable_sort once the keys differ.
    std::erase(objects, nullptr);
    hasEmptySlots = false;
  }
  if (sortPending) {
    sortPending = false;
    fSort();
  }
  // Destructors run with the list in order again; one that touches the list
  // finds it outside any pass.
  std::vector<ZC_BASE*> dying = std::move(doomed);
  // A destructor may start a pass of its own and so re-enter fEndPass. It must find this vector
  // empty, or objects would be deleted twice.
  doomed.clear();
  for (ZC_BASE* object : dying) delete object;
}

void ZC_BASE_LIST::fUpdate() {
  if (objects.empty()) return;
  bool completed = false;
  {
    PASS pass(*this);
    current = nullptr;
    // The size is read anew each round, so an object appended by a handler is ticked in this same
    // pass.
    for (size_t i = 0; i < objects.size(); ++i) {
      ZC_BASE* object = objects[i];
      if (!object) continue;
      previous = current ? current : object;
      current = object;
      // Checked before the filter, so skipped objects count as neighbours too. Keys 5, 3, 4 set
      // the flag at 4, and the sort gives 5, 4, 3.
      if (current->orderKey > previous->orderKey) outOfOrder = 1;
      if (!fPassesFilter(object->updateFilter, updateFilterMode, updateFilterValue)) continue;
      const int answer = object->fHandleMessage(MSG_TICK, 0, 0, 0, nullptr);
      // A handler that took its own object out of the list has already
      // decided its fate (its new owner may even have deleted it).
      if (objects[i] != object) {
        // The next object is then compared with itself instead of with one that has left the list.
        current = nullptr;
        continue;
      }
      if (answer == RC_FINISHED) {
        fDetach(i, true);
        current = nullptr;
      } else if (answer == RC_STOP) {
        return;
      }
    }
    // Not reached after RC_STOP, so outOfOrder stays set and a later complete pass does the sort.
    // The block closes first because fSort only defers while the PASS is alive.
    completed = true;
  }
  // A pass nested in another pass of this list leaves the sort to a later one.
  if (completed && outOfOrder && passDepth == 0) {
    fSort();
    outOfOrder = 0;
  }
}

void ZC_BASE_LIST::fSort() {
  if (passDepth > 0) {
    sortPending = true;
    return;
  }
  std::stable_sort(objects.begin(), objects.end(), fCompareOrderKeyDesc);
}

void ZC_BASE_LIST::fRender() {
  if (objects.empty()) return;
  PASS pass(*this);
  // Back to front, so the highest orderKey is drawn last, over the others.
  for (size_t i = objects.size(); i-- > 0;) {
    ZC_BASE* object = objects[i];
    if (!object || !fPassesFilter(object->renderFilter, renderFilterMode, renderFilterValue)) continue;
    if (object->fHandleMessage(MSG_DRAW, 0, 0, 0, nullptr) == RC_STOP) return;
  }
}

// A null name or last name and the id 0 match any object, while a selector other than 0 matches
// none. Null slots are refused here, so callers need no check.
bool ZC_BASE_LIST::fSelected(const ZC_BASE* object, const char* name, const char* lastName,
                             uint32_t id, uint8_t selector1, uint8_t selector2) const {
  return object && (!name || object->name == name) && (!lastName || object->lastName == lastName) &&
         (id == 0 || object->id == id) && selector1 == 0 && selector2 == 0;
}

int ZC_BASE_LIST::fBroadcast(int message, float a, float b, float c, void* data, const char* name,
                             const char* lastName, uint32_t id, uint8_t selector1, uint8_t selector2) {
  PASS pass(*this);
  int answer = 0;
  for (size_t i = 0; i < objects.size(); ++i) {
    ZC_BASE* object = objects[i];
    if (!fSelected(object, name, lastName, id, selector1, selector2)) continue;
    // The answer is only passed on: RC_FINISHED deletes nothing here and RC_STOP does not end the
    // loop.
    answer = object->fHandleMessage(message, a, b, c, data);
  }
  return answer;
}

int ZC_BASE_LIST::fBroadcastUpdate(int message, float a, float b, float c, void* data,
                                   const char* name, const char* lastName, uint32_t id,
                                   uint8_t selector1, uint8_t selector2) {
  PASS pass(*this);
  int reached = 0;
  for (size_t i = 0; i < objects.size(); ++i) {
    ZC_BASE* object = objects[i];
    if (!fSelected(object, name, lastName, id, selector1, selector2)) continue;
    // Counted before the call, so objects that finish, stop or remove themselves are included.
    ++reached;
    const int answer = object->fHandleMessage(message, a, b, c, data);
    // The handler has taken its own object out, so detaching it again could delete it twice.
    if (objects[i] != object) continue;
    if (answer == RC_FINISHED) fDetach(i, true);
    else if (answer == RC_STOP) break;
  }
  return reached;
}

ZC_BASE* ZC_BASE_LIST::fFindByName(std::string_view name) const {
  for (ZC_BASE* object : objects) {
    if (object && object->name == name) return object;
  }
  return nullptr;
}

ZC_BASE* ZC_BASE_LIST::fFindById(uint32_t id) const {
  for (ZC_BASE* object : objects) {
    if (object && object->id == id) return object;
  }
  return nullptr;
}

ZC_BASE* ZC_BASE_LIST::fRemove(std::string_view name, std::string_view lastName, uint32_t id) {
  for (size_t i = 0; i < objects.size(); ++i) {
    ZC_BASE* object = objects[i];
    if (!object || object->name != name) continue;
    if (!lastName.empty() && object->lastName != lastName) continue;
    if (id != 0 && object->id != id) continue;
    fDetach(i, false);
    // Still valid during a pass, as fDetach without destroy leaves the object itself alone.
    object->listState = 0;
    return object;
  }
  return nullptr;
}

void ZC_BASE_LIST::fDelete(std::string_view name, uint32_t id) {
  for (size_t i = 0; i < objects.size(); ++i) {
    const ZC_BASE* object = objects[i];
    if (object && object->name == name && object->id == id) {
      fDetach(i, true);
      return;
    }
  }
}

void ZC_BASE_LIST::fClear() {
  if (passDepth == 0) {
    objects.clear();
    return;
  }
  for (size_t i = 0; i < objects.size(); ++i) {
    if (objects[i]) fDetach(i, false);
  }
}

// During a pass the objects leave their slots at once but live until the outermost pass ends, so a
// handler may call this on its own list.
void ZC_BASE_LIST::fDeleteAll() {
  if (passDepth == 0) {
    // Moved out first, so that a destructor touching this list finds it empty.
    std::deque<ZC_BASE*> dying = std::move(objects);
    objects.clear();
    for (ZC_BASE* object : dying) delete object;
    return;
  }
  for (size_t i = 0; i < objects.size(); ++i) {
    if (objects[i]) fDetach(i, true);
  }
}

// The modes stay as they are. Under FILTER_AT_LEAST the value 1 skips objects whose byte is 0.
void ZC_BASE_LIST::fResetFilters() {
  updateFilterValue = 1;
  renderFilterValue = 1;
}

// Sends no message; current ends on the last object, or keeps its value when there is none.
void ZC_BASE_LIST::fVisitAll() {
  for (ZC_BASE* object : objects) {
    if (object) current = object;
  }
}

bool fCompareOrderKeyDesc(const ZC_BASE* a, const ZC_BASE* b) {
  return a && b && a->orderKey > b->orderKey;
}

void fBroadcastVector(std::vector<ZC_BASE*>* objects, int message) {
  if (!objects) return;
  for (size_t i = 0; i < objects->size(); ++i) (*objects)[i]->fHandleMessage(message, 0, 0, 0, nullptr);
}

void fBroadcastVectorCode4(std::vector<ZC_BASE*>* objects) { fBroadcastVector(objects, MSG_CODE_4); }

void fUpdateVector(std::vector<ZC_BASE*>* objects) {
  if (!objects) return;
  // The index advances only when nothing was erased, since erasing moves the next object into slot
  // i.
  for (size_t i = 0; i < objects->size();) {
    ZC_BASE* object = (*objects)[i];
    if (object->fHandleMessage(MSG_TICK, 0, 0, 0, nullptr) == RC_FINISHED) {
      delete object;
      objects->erase(objects->begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

}  // namespace ZAN
