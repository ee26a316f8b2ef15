#pragma once

#include <pugixml.hpp>

#include "engine/math/transform.h"
#include "engine/objects/base.h"

namespace ZAN {

// The engine's base for the items of a paged grid: a message object that
// turns the grid's messages into virtual operations. Its id is its index;
// its transform takes the grid's page area as parent.
class G_PAGES_ITEM : public ZC_BASE {
 public:
  // The element is the subclass's to read.
  G_PAGES_ITEM(pugi::xml_node element, int index);

  int fHandleMessage(int message, float a, float b, float c, void* data) override;

  virtual float fGetWidth() const = 0;
  virtual float fGetHeight() const = 0;
  virtual void fLoadResources() = 0;
  virtual void fReleaseResources() = 0;
  virtual void fDraw() = 0;
  virtual void fUpdate() {}
  // RC_STOP when the item takes the key (a release so taken is a click).
  virtual int fOnKeyUp(int) { return 0; }
  virtual int fOnKeyDown(int) { return 0; }
  virtual int fOnMouseMove() { return 0; }
  virtual void fRefresh() {}

  ZS_TRANSFORM3* fGetTransform() { return &transform; }

 protected:
  ZS_TRANSFORM3 transform;
};

}  // namespace ZAN
