#pragma once

#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

#include "engine/objects/base.h"

namespace ZAN {

// Filter comparisons of an object's filter byte with the list's value.
inline constexpr int FILTER_AT_MOST = 2;
inline constexpr int FILTER_EQUAL = 3;
inline constexpr int FILTER_AT_LEAST = 5;
inline constexpr int FILTER_NOT_EQUAL = 6;

// An owning list of message objects, kept ordered by orderKey (highest first,
// equal keys in the order they were added). fUpdate ticks the objects once
// per frame and deletes those that answer RC_FINISHED.
//
// Handlers and finish callbacks run while a pass is walking the list. They
// may append to it, and they may also delete, remove or clear objects of it
// (a window that reopens from its own close callback empties its animator
// list): during a pass such objects only leave their slot, and the list
// erases the slots and deletes the objects once the outermost pass is over.
//
// Neither the destructor nor fClear deletes the objects: owners call
// fDeleteAll. A list must not be destroyed from inside its own pass.
class ZC_BASE_LIST {
 public:
  ZC_BASE_LIST() = default;
  ZC_BASE_LIST(const ZC_BASE_LIST&) = delete;
  ZC_BASE_LIST& operator=(const ZC_BASE_LIST&) = delete;
  ~ZC_BASE_LIST() = default;

  // Appends at the back; the list owns the object from then on.
  void fAdd(ZC_BASE* object);

  void fUpdate();
  void fSort();
  void fRender();

  // Sends the message to every selected object, front to back; the answer of
  // the last object reached, 0 when none.
  int fBroadcast(int message, float a, float b, float c, void* data, const char* name,
                 const char* lastName, uint32_t id, uint8_t selector1, uint8_t selector2);
  // As fBroadcast, but an object answering RC_FINISHED is deleted and
  // RC_STOP ends the broadcast; the number of objects reached.
  int fBroadcastUpdate(int message, float a, float b, float c, void* data, const char* name,
                       const char* lastName, uint32_t id, uint8_t selector1, uint8_t selector2);

  ZC_BASE* fFindByName(std::string_view name) const;
  ZC_BASE* fFindById(uint32_t id) const;
  // Takes the first object that matches out of the list without deleting it
  // (an empty last name and the id 0 match any); the caller owns it.
  ZC_BASE* fRemove(std::string_view name, std::string_view lastName, uint32_t id);
  // Deletes the first object whose name and id both equal (0 is a value here).
  void fDelete(std::string_view name, uint32_t id);
  void fClear();
  void fDeleteAll();
  void fResetFilters();
  void fVisitAll();

  ZC_BASE* current = nullptr;
  uint8_t outOfOrder = 0;
  ZC_BASE* previous = nullptr;
  uint8_t updateFilterValue = 1;
  int updateFilterMode = FILTER_AT_LEAST;
  uint8_t renderFilterValue = 1;
  int renderFilterMode = FILTER_AT_LEAST;
  // The objects in list order. During a pass a slot whose object was taken
  // out holds null until the pass is over.
  std::deque<ZC_BASE*> objects;

 private:
  class PASS;

  // Takes the object at index out of the list, deleting it when asked;
  // during a pass only its slot is cleared.
  void fDetach(size_t index, bool destroy);
  void fEndPass();
  bool fSelected(const ZC_BASE* object, const char* name, const char* lastName, uint32_t id,
                 uint8_t selector1, uint8_t selector2) const;

  int passDepth = 0;
  bool hasEmptySlots = false;
  bool sortPending = false;
  std::vector<ZC_BASE*> doomed;  // deleted when the outermost pass is over
};

// True when both are set and a's key is greater than b's.
bool fCompareOrderKeyDesc(const ZC_BASE* a, const ZC_BASE* b);

// Functions on a plain vector of objects; a null vector does nothing.
void fBroadcastVector(std::vector<ZC_BASE*>* objects, int message);
void fBroadcastVectorCode4(std::vector<ZC_BASE*>* objects);
// Ticks every object; one that answers RC_FINISHED is deleted and erased.
void fUpdateVector(std::vector<ZC_BASE*>* objects);

}  // namespace ZAN
