#pragma once

#include "engine/gui/gui_object.h"

namespace ZAN {

// What a window, a tutorial step or a page item holds of its widgets: a
// root widget of id 0 under which the layout reader hangs a layout. It
// forwards the holder's update, input, drawing and resource calls to the
// tree and remembers the record the last walk returned.
class ZC_GUI_CONTAINER {
 public:
  ZC_GUI_CONTAINER();
  // Deletes the root and so the whole tree.
  ~ZC_GUI_CONTAINER();
  ZC_GUI_CONTAINER(const ZC_GUI_CONTAINER&) = delete;
  ZC_GUI_CONTAINER& operator=(const ZC_GUI_CONTAINER&) = delete;

  // The root's walk; its answer becomes the last event.
  ZS_GUI_EVENT_RECORD* fUpdate();
  ZS_GUI_EVENT_RECORD* fOnKeyDown();
  ZS_GUI_EVENT_RECORD* fOnKeyUp();
  ZS_GUI_EVENT_RECORD* fOnMouseMove();
  void fDraw() { root->fDrawTree(); }

  void fAddObject(ZC_GUI_OBJECT* widget) { root->fAddChild(widget); }
  // Removals forget the last event: it may live in a deleted widget.
  void fRemoveAll();
  void fRemove(ZC_GUI_OBJECT* widget);
  void fRemoveById(int id);
  ZC_GUI_OBJECT* fFindById(int id) const { return root->fFindById(id); }
  int fGetChildEvent(int id) const { return root->fGetChildEvent(id); }

  void fLoadResources() { root->fLoadResourcesTree(); }
  void fReleaseResources() { root->fReleaseResourcesTree(); }

  void fSetPosition(float x, float y, float z) { root->fSetPosition(x, y, z); }
  ZS_VECTOR2 fGetPosition() const { return root->fGetTransform()->fGetPositionXY(); }
  void fMoveBy(float dx, float dy) { root->fGetTransform()->fMove(dx, dy); }
  void fSetSize(int width, int height) { root->fSetSize(width, height); }
  void fSetVisible(bool on) { root->fSetVisible(on); }
  void fSetEnabled(bool on) { root->fSetEnabled(on); }
  bool fIsEnabled() const { return root->fIsEnabled(); }

  // Of the last event; 0 when the last walk reported nothing.
  int fGetLastEventId() const { return lastEvent != nullptr ? static_cast<int>(lastEvent->id) : 0; }
  int fGetLastEventCode() const { return lastEvent != nullptr ? lastEvent->event : 0; }

  ZC_GUI_OBJECT* fGetRoot() const { return root.get(); }

 private:
  ZS_GUI_EVENT_RECORD* lastEvent = nullptr;
  std::unique_ptr<ZC_GUI_OBJECT> root;
};

}  // namespace ZAN
