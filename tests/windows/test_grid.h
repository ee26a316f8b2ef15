#pragma once

#include <cstring>
#include <utility>
#include <vector>

#include "engine/SERVICE/result_codes.h"
#include "engine/windows/pages.h"
#include "engine/windows/pages_item.h"

namespace ZAN::test {

// What the test items did: (index, world x, world y) at each draw.
struct ZS_ITEM_DRAW {
  int index;
  float x;
  float y;
};

// An item of a fixed size (attributes "w" and "h", 100 x 50 by default)
// that takes key presses and releases when its element says "take".
class ZC_TEST_PAGE_ITEM : public G_PAGES_ITEM {
 public:
  ZC_TEST_PAGE_ITEM(pugi::xml_node element, int index, std::vector<ZS_ITEM_DRAW>* draws)
      : G_PAGES_ITEM(element, index),
        width(element.attribute("w").as_float(100.0f)),
        height(element.attribute("h").as_float(50.0f)),
        takes(element.attribute("take").as_bool()),
        draws(draws) {}

  float fGetWidth() const override { return width; }
  float fGetHeight() const override { return height; }
  void fLoadResources() override { ++loads; }
  void fReleaseResources() override { ++releases; }
  void fDraw() override {
    const ZS_TRANSFORM3 world = transform.fGetWorld();
    draws->push_back({static_cast<int>(id), world.position.x, world.position.y});
  }
  void fUpdate() override { ++ticks; }
  int fOnKeyDown(int) override { return takes ? RC_STOP : 0; }
  int fOnKeyUp(int) override { return takes ? RC_STOP : 0; }
  int fOnMouseMove() override { return ++moves, 0; }
  void fRefresh() override { ++refreshes; }

  float width;
  float height;
  bool takes;
  int loads = 0;
  int releases = 0;
  int ticks = 0;
  int moves = 0;
  int refreshes = 0;

 private:
  std::vector<ZS_ITEM_DRAW>* draws;
};

// A grid of test items; elements named "skip" are refused.
class ZC_TEST_GRID : public gPages {
 public:
  ZC_BASE* fCreateItem(pugi::xml_node element, int index) override {
    if (std::strcmp(element.name(), "skip") == 0) return nullptr;
    return new ZC_TEST_PAGE_ITEM(element, index, &draws);
  }
  void fOnItemClick(ZC_BASE* item) override { clicked.push_back(static_cast<int>(item->id)); }
  void fOnExampleElement(pugi::xml_node element) override { examples.push_back(element.attribute("n").as_int()); }

  ZC_TEST_PAGE_ITEM* fItem(size_t index) const { return static_cast<ZC_TEST_PAGE_ITEM*>(items.objects.at(index)); }
  size_t fItemCount() const { return items.objects.size(); }
  // The draws of one fDraw.
  std::vector<ZS_ITEM_DRAW> fDrawn() {
    draws.clear();
    fDraw();
    return std::exchange(draws, {});
  }

  std::vector<ZS_ITEM_DRAW> draws;
  std::vector<int> clicked;
  std::vector<int> examples;
};

}  // namespace ZAN::test
