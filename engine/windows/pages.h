#pragma once

#include <pugixml.hpp>

#include <string>

#include "engine/math/transform.h"
#include "engine/math/vector.h"
#include "engine/objects/base_list.h"

namespace ZAN {

// Page-turn kinds of a page grid file's "turn_type".
enum ZE_TURN_TYPE {
  TURN_MOMENTAL = 0,
  TURN_SLIDE_HORIZONTAL = 1,
  TURN_SLIDE_VERTICAL = 2,
  TURN_SLIDE_TO_POINT = 3,
  TURN_OTHER = 5,  // any other text: turns like MOMENTAL
};

// The engine's paged grid. It reads a page grid file, has its subclass make
// one item per element, lays the items out in columns and rows centred on
// its page area (all cells the size of the first item), draws and feeds the
// items of the page shown, and turns pages at once or by sliding the page
// area. Items are message objects (G_PAGES_ITEM is their base).
class gPages {
 public:
  gPages();
  // Deletes every item and any running turn animators.
  virtual ~gPages();
  gPages(const gPages&) = delete;
  gPages& operator=(const gPages&) = delete;

  // The shown page; during a turn the target page too, one offset ahead.
  virtual void fDraw();
  // The items' tick, then the turn animators'; 1.
  virtual int fUpdate();
  // Keys 1 and 2: the items of the shown page in index order; the first that
  // takes the release is clicked (fOnItemClick) and the answer is 1, else 0.
  virtual int fOnKeyUp(int key);
  // The same with the press; RC_STOP when an item took it, else 0.
  virtual int fOnKeyDown(int key);
  // Every item of every page; 0.
  virtual int fOnMouseMove();
  // Reads the file (a missing one changes nothing); a second call appends.
  virtual void fLoadFromFile(const std::string& name);
  virtual void fRefresh();
  // The items' resources, then the layout.
  virtual void fLoadResources();
  virtual void fReleaseResources();
  // One page on or back; true when the grid turned (or began to). Nothing
  // happens during a turn, nor past the ends.
  virtual bool fNextPage();
  virtual bool fPreviousPage();
  virtual void fSetPosition(float x, float y) { pageArea.fSetPosition(x, y, 0.0f); }
  virtual void fOnExampleElement(pugi::xml_node) {}
  // The subclass's item for the element, or null to skip it.
  virtual ZC_BASE* fCreateItem(pugi::xml_node element, int index) = 0;
  virtual void fOnItemClick(ZC_BASE* item) = 0;
  // The items of that page, in index order.
  virtual void fDrawPage(int page);

  void fSetParentTransform(ZS_TRANSFORM3* parent) { pageArea.parent = parent; }
  bool fHasNextPage() const { return targetPage + 1 < pageCount; }
  bool fHasPreviousPage() const { return targetPage > 0; }
  void fResetPage() { shownPage = targetPage = 0; }
  void fLayout();

  bool fIsTurning() const { return shownPage != targetPage || !turnAnimators.objects.empty(); }
  int fGetShownPage() const { return shownPage; }
  int fGetTargetPage() const { return targetPage; }
  int fGetPageCount() const { return pageCount; }
  int fGetTurnType() const { return turnType; }
  ZS_TRANSFORM3* fGetPageArea() { return &pageArea; }
  const ZC_BASE_LIST& fGetItems() const { return items; }

 protected:
  // The items of the shown page get the message with the key, in index
  // order; the first that answers RC_STOP, or null.
  ZC_BASE* fFindTaker(int message, int key);
  // Starts a sliding turn to the page, moving the page area by direction
  // (+1 forward, -1 back) times the offset.
  void fStartSlide(int page, float direction);

  int turnType = TURN_MOMENTAL;
  float turnSpeed = 0.0f;
  float turnTime = 0.0f;
  ZS_VECTOR2 turnOffset;
  ZS_TRANSFORM3 pageArea;
  ZC_BASE_LIST items;
  ZC_BASE_LIST turnAnimators;
  int shownPage = 0;
  int targetPage = 0;
  int columns = 0;
  int rows = 0;
  int intervalX = 0;
  int intervalY = 0;
  int gridWidth = 0;
  int gridHeight = 0;
  int itemsPerPage = 0;
  int pageCount = 0;
};

}  // namespace ZAN
