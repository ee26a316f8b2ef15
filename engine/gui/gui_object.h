#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/SERVICE/callback.h"
#include "engine/gui/gui_event.h"
#include "engine/math/transform.h"

namespace ZAN {

// The four script events a widget can fire; the layout reader names their
// records after the element's SCRIPTS children.
enum class ZE_GUI_SCRIPT { ENTER, LEAVE, PRESS, CLICK };

// A node of a widget tree. It has a transform (nested in its parent's), a
// visible, an enabled and an active flag, an id with the event record, owned
// children and four script callbacks. The handlers take no arguments: each
// widget reads the input state itself, through the mouse position it took
// when it was made. The walks (fDispatch...) visit children before their
// parent and earlier siblings before later ones, and stop at the first
// widget that reports.
class ZC_GUI_OBJECT {
 public:
  explicit ZC_GUI_OBJECT(int id);
  // Deletes the transform, every child and the callback records.
  virtual ~ZC_GUI_OBJECT();
  ZC_GUI_OBJECT(const ZC_GUI_OBJECT&) = delete;
  ZC_GUI_OBJECT& operator=(const ZC_GUI_OBJECT&) = delete;

  // The widget's own handlers; the base reports nothing.
  virtual ZS_GUI_EVENT_RECORD* fUpdate() { return nullptr; }
  virtual ZS_GUI_EVENT_RECORD* fOnKeyUp() { return nullptr; }
  virtual ZS_GUI_EVENT_RECORD* fOnKeyDown() { return nullptr; }
  virtual ZS_GUI_EVENT_RECORD* fOnMouseMove() { return nullptr; }
  // Draws this widget only.
  virtual void fDraw() {}
  virtual void fSetPosition(float x, float y, float z) { transform->fSetPosition(x, y, z); }
  virtual void fSetSize(int, int) {}
  virtual float fGetWidth() const { return 0.0f; }
  virtual float fGetHeight() const { return 0.0f; }
  // Take textures and fonts from the repository by name, and give them back.
  virtual void fLoadResources() {}
  virtual void fReleaseResources() {}

  // This widget, then its children over it; nothing of a hidden subtree.
  void fDrawTree();
  ZS_GUI_EVENT_RECORD* fDispatchUpdate();
  ZS_GUI_EVENT_RECORD* fDispatchKeyDown();
  ZS_GUI_EVENT_RECORD* fDispatchKeyUp();
  ZS_GUI_EVENT_RECORD* fDispatchMouseMove();
  // The widget's own load (release), then its children's; flags not consulted.
  void fLoadResourcesTree();
  void fReleaseResourcesTree();

  void fSetVisible(bool on) { visible = on; }
  void fSetEnabled(bool on) { enabled = on; }
  void fSetActive(bool on) { active = on; }
  // The active flag of this widget and of every widget below it.
  void fSetActiveTree(bool on);
  bool fIsVisible() const { return visible; }
  bool fIsEnabled() const { return enabled; }
  bool fIsActive() const { return active; }

  // Depth-first pre-order search below this widget (itself not tested).
  ZC_GUI_OBJECT* fFindById(int id) const;
  // The event code of fFindById(id), 0 when there is none.
  int fGetChildEvent(int id) const;

  // The widget takes the child over; its transform nests in this one's.
  void fAddChild(ZC_GUI_OBJECT* child);
  // The same at a position of the children (clamped to their count).
  void fInsertChild(ZC_GUI_OBJECT* child, int index);
  void fRemoveAll();
  // Deletes that widget wherever it is below this one.
  void fRemove(ZC_GUI_OBJECT* widget);
  // Deletes the first widget of that id met in a walk of the children.
  void fRemoveById(int id);

  int fGetId() const { return static_cast<int>(record.id); }
  void fSetId(int id) { record.id = static_cast<uint32_t>(id); }
  int fGetEvent() const { return record.event; }
  ZS_GUI_EVENT_RECORD* fGetRecord() { return &record; }
  int fGetType() const { return type; }
  ZS_TRANSFORM3* fGetTransform() const { return transform.get(); }
  ZC_GUI_OBJECT* fGetParent() const { return parent; }
  const std::vector<std::unique_ptr<ZC_GUI_OBJECT>>& fGetChildren() const { return children; }

  // The widget owns the record (null clears it).
  void fSetScript(ZE_GUI_SCRIPT kind, ZS_CALLBACK* callback);
  const ZS_CALLBACK* fGetScript(ZE_GUI_SCRIPT kind) const { return scripts[static_cast<size_t>(kind)].get(); }
  // Fires the record with the widget as its argument; an empty one does nothing.
  void fFireScript(ZE_GUI_SCRIPT kind);

 protected:
  // The pointer position in logical pixels, as floats for the hit areas.
  float fMouseX() const { return static_cast<float>(*mouseX); }
  float fMouseY() const { return static_cast<float>(*mouseY); }
  // The record when the event is not 0, else null: what handlers answer.
  ZS_GUI_EVENT_RECORD* fReport() { return record.event != 0 ? &record : nullptr; }
  // Told whenever the children change, however it came about: after a
  // child joined them at that index, and after one left that index (the
  // child still alive, but no longer among them).
  virtual void fOnChildAdded(size_t) {}
  virtual void fOnChildRemoved(size_t, const ZC_GUI_OBJECT&) {}

  int type = GT_OBJECT;
  bool visible = true;
  bool enabled = true;
  bool active = false;
  std::unique_ptr<ZS_TRANSFORM3> transform;
  const int32_t* mouseX;
  const int32_t* mouseY;
  ZS_GUI_EVENT_RECORD record;

 private:
  using ZT_HANDLER = ZS_GUI_EVENT_RECORD* (ZC_GUI_OBJECT::*)();
  // The shared walk; the update walk clears only the siblings before the
  // reporting child.
  ZS_GUI_EVENT_RECORD* fDispatch(ZT_HANDLER handler, bool clearLaterSiblings);
  void fAdopt(ZC_GUI_OBJECT* child);
  // Takes that child out of the children, tells fOnChildRemoved, then deletes it.
  void fErase(std::vector<std::unique_ptr<ZC_GUI_OBJECT>>::iterator it);

  ZC_GUI_OBJECT* parent = nullptr;
  std::vector<std::unique_ptr<ZC_GUI_OBJECT>> children;
  std::array<std::unique_ptr<ZS_CALLBACK>, 4> scripts;
};

}  // namespace ZAN
