/*
 * Implements the widget tree: ownership of children, recursive drawing and loading, search and
 * removal, and the walk that carries input to the handlers. The dispatch methods share one walk
 * and differ in the handler called and in which siblings lose the active flag when a child reports
 * an activating event. Adding and removing go through fAdopt and fErase, which keep parent links,
 * nested transforms and the child hooks in step with the vector.
 */
#include "engine/gui/gui_object.h"

#include <algorithm>

#include "engine/gui/gui_input.h"

namespace ZAN {

const ZS_POINT& fGuiPointer() {
  // Static because widgets keep the addresses of its coordinates; one made while there is no mouse
  // position stays tied to this fixed point.
  static const ZS_POINT noPointer;
  return zcMOUSE_POSITION != nullptr ? *zcMOUSE_POSITION : noPointer;
}

ZC_GUI_OBJECT::ZC_GUI_OBJECT(int id)
    : transform(std::make_unique<ZS_TRANSFORM3>()), mouseX(&fGuiPointer().x), mouseY(&fGuiPointer().y) {
  record.id = static_cast<uint32_t>(id);
}

ZC_GUI_OBJECT::~ZC_GUI_OBJECT() = default;

void ZC_GUI_OBJECT::fDrawTree() {
  if (!visible) return;
  fDraw();
  for (const auto& child : children) child->fDrawTree();
}

ZS_GUI_EVENT_RECORD* ZC_GUI_OBJECT::fDispatch(ZT_HANDLER handler, bool clearLaterSiblings) {
  if (!enabled) return nullptr;
  for (size_t i = 0; i < children.size(); ++i) {
    ZS_GUI_EVENT_RECORD* reported = children[i]->fDispatch(handler, clearLaterSiblings);
    if (reported == nullptr) continue;
    // Each ancestor passes the same record on and runs this step too, so the whole path up to the
    // root becomes active. With children 0, 1 and 2 and a report from 1, a key or mouse walk
    // clears 0 and 2, the update walk just 0.
    if (fIsActivatingEvent(reported->event)) {
      active = true;
      const size_t end = clearLaterSiblings ? children.size() : i;
      for (size_t j = 0; j < end; ++j) {
        if (j != i) children[j]->fSetActiveTree(false);
      }
    }
    return reported;
  }
  return (this->*handler)();
}

ZS_GUI_EVENT_RECORD* ZC_GUI_OBJECT::fDispatchUpdate() { return fDispatch(&ZC_GUI_OBJECT::fUpdate, false); }
ZS_GUI_EVENT_RECORD* ZC_GUI_OBJECT::fDispatchKeyDown() { return fDispatch(&ZC_GUI_OBJECT::fOnKeyDown, true); }
ZS_GUI_EVENT_RECORD* ZC_GUI_OBJECT::fDispatchKeyUp() { return fDispatch(&ZC_GUI_OBJECT::fOnKeyUp, true); }
ZS_GUI_EVENT_RECORD* ZC_GUI_OBJECT::fDispatchMouseMove() { return fDispatch(&ZC_GUI_OBJECT::fOnMouseMove, true); }

void ZC_GUI_OBJECT::fLoadResourcesTree() {
  fLoadResources();
  for (const auto& child : children) child->fLoadResourcesTree();
}

void ZC_GUI_OBJECT::fReleaseResourcesTree() {
  fReleaseResources();
  for (const auto& child : children) child->fReleaseResourcesTree();
}

void ZC_GUI_OBJECT::fSetActiveTree(bool on) {
  active = on;
  for (const auto& child : children) child->fSetActiveTree(on);
}

ZC_GUI_OBJECT* ZC_GUI_OBJECT::fFindById(int id) const {
  for (const auto& child : children) {
    if (child->fGetId() == id) return child.get();
    if (ZC_GUI_OBJECT* found = child->fFindById(id)) return found;
  }
  return nullptr;
}

int ZC_GUI_OBJECT::fGetChildEvent(int id) const {
  const ZC_GUI_OBJECT* found = fFindById(id);
  return found != nullptr ? found->fGetEvent() : 0;
}

void ZC_GUI_OBJECT::fAdopt(ZC_GUI_OBJECT* child) {
  child->parent = this;
  child->transform->parent = transform.get();
}

void ZC_GUI_OBJECT::fAddChild(ZC_GUI_OBJECT* child) {
  if (child == nullptr) return;
  fAdopt(child);
  children.emplace_back(child);
  fOnChildAdded(children.size() - 1);
}

void ZC_GUI_OBJECT::fInsertChild(ZC_GUI_OBJECT* child, int index) {
  if (child == nullptr) return;
  fAdopt(child);
  // An index of -3 becomes 0, and 10 among 4 children becomes 4, which appends.
  const size_t at = std::min(static_cast<size_t>(std::max(index, 0)), children.size());
  children.emplace(children.begin() + static_cast<std::ptrdiff_t>(at), child);
  fOnChildAdded(at);
}

void ZC_GUI_OBJECT::fErase(std::vector<std::unique_ptr<ZC_GUI_OBJECT>>::iterator it) {
  const size_t at = static_cast<size_t>(it - children.begin());
  // This local owner keeps the child alive while the hook runs, and deletes it on return.
  const std::unique_ptr<ZC_GUI_OBJECT> gone = std::move(*it);
  children.erase(it);
  fOnChildRemoved(at, *gone);
}

// Each child's destructor empties its own subtree.
void ZC_GUI_OBJECT::fRemoveAll() {
  while (!children.empty()) fErase(children.end() - 1);
}

void ZC_GUI_OBJECT::fRemove(ZC_GUI_OBJECT* widget) {
  for (auto it = children.begin(); it != children.end(); ++it) {
    if (it->get() != widget) {
      (*it)->fRemove(widget);
      continue;
    }
    // Erasing invalidates the iterator, so the loop must end here.
    fErase(it);
    return;
  }
}

void ZC_GUI_OBJECT::fRemoveById(int id) {
  for (auto it = children.begin(); it != children.end(); ++it) {
    if ((*it)->fGetId() == id) {
      fErase(it);
      return;
    }
    (*it)->fRemoveById(id);
  }
}

void ZC_GUI_OBJECT::fSetScript(ZE_GUI_SCRIPT kind, ZS_CALLBACK* callback) {
  // The record held before is deleted, so passing that same pointer again would leave it dangling.
  scripts[static_cast<size_t>(kind)].reset(callback);
}

void ZC_GUI_OBJECT::fFireScript(ZE_GUI_SCRIPT kind) { ZAN::fFire(scripts[static_cast<size_t>(kind)].get(), this); }

}  // namespace ZAN
