#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "engine/objects/animation.h"

namespace game {

// One icon per error made, shown one after another `ping` seconds apart in
// the cells of a small grid, read row by row; the cells from the allowed
// count on show a padlock, so an error never lands on one.
class GG_ERROR_PANEL {
 public:
  GG_ERROR_PANEL() = default;
  GG_ERROR_PANEL(const GG_ERROR_PANEL&) = delete;
  GG_ERROR_PANEL& operator=(const GG_ERROR_PANEL&) = delete;

  // "pos", "grid", "interval", "ping" and the animations "sprite" and
  // "sprite_lock" (both required) and "background"; false as well for a
  // grid without cells, which could not place an icon.
  bool fReadXml(pugi::xml_node element);
  void fSetAllowed(int32_t count) { allowed = count; }
  // Nothing once the allowed count is reached.
  void fAddError();
  void fUpdate();
  void fDraw();
  // Every icon deleted; the allowed count and the timer stay.
  void fClear();
  void fLoadGraphics();
  void fReleaseGraphics();
  // Seconds until every pending icon has appeared and played.
  float fGetTimeToShow() const;

  int32_t fGetAllowed() const { return allowed; }
  int32_t fGetCount() const { return count; }
  size_t fGetShownCount() const { return shown.size(); }
  size_t fGetPendingCount() const { return pending.size(); }
  ZAN::ZS_POINT fGetGrid() const { return grid; }

 private:
  ZAN::ZS_POINT pos;
  int32_t allowed = 0;
  int32_t count = 0;
  float ping = 0.0f;
  float timer = 0.0f;
  ZAN::ZS_POINT grid;
  ZAN::ZS_POINT interval;
  int32_t iconWidth = 0;
  int32_t iconHeight = 0;
  ZAN::G_ANIMATION icon;
  ZAN::G_ANIMATION background;
  ZAN::G_ANIMATION lock;
  std::vector<std::unique_ptr<ZAN::G_ANIMATION>> shown;
  std::vector<std::unique_ptr<ZAN::G_ANIMATION>> pending;  // the newest first
};

}  // namespace game
