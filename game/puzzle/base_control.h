#pragma once

#include <pugixml.hpp>

#include <memory>
#include <string>

#include "engine/objects/auto_transform.h"
#include "engine/objects/sprite.h"

namespace ZAN {
class ZC_GUI_BUTTON5;
}

namespace game {

// What every level control shares: its own transform (the parent of all it
// draws), an optional background picture and the blocked flag.
class GG_BASE_CONTROL {
 public:
  // The answer of a key handler that took the key; from the base handlers
  // it means "blocked".
  static constexpr int TAKEN = -109;
  static constexpr const char* GROUP = "data/share/main/GameProcess ";

  GG_BASE_CONTROL() = default;
  GG_BASE_CONTROL(const GG_BASE_CONTROL&) = delete;
  GG_BASE_CONTROL& operator=(const GG_BASE_CONTROL&) = delete;
  virtual ~GG_BASE_CONTROL() = default;

  virtual void fSetBlocked(bool on) { blocked = on; }
  virtual void fDraw();
  virtual int fUpdate() { return 0; }
  virtual int fOnMouseMove() { return 0; }
  virtual int fOnKeyUp(int) { return blocked ? TAKEN : 0; }
  virtual int fOnKeyDown(int) { return blocked ? TAKEN : 0; }
  virtual void fUpdateTransform() { transform.fSetAuto(transform.auto_x, transform.auto_y); }
  virtual void fLoadGraphics();
  virtual void fReleaseGraphics();

  bool fIsBlocked() const { return blocked != 0; }
  ZAN::ZS_TRANSFORM3_AUTO& fGetTransform() { return transform; }

 protected:
  // Reads the control's file of that entry in the controls' group: the
  // common children, then the control's own; false when the file is missing
  // or the control's reader refuses it.
  bool fReadFile(const std::string& entry);
  virtual bool fReadRoot(pugi::xml_node root) = 0;
  // The root's child of that name made into a button parented to this
  // control; null when the child is absent or is no button.
  std::unique_ptr<ZAN::ZC_GUI_BUTTON5> fReadButton(pugi::xml_node root, const char* name);

  uint8_t blocked = 0;
  ZAN::ZS_TRANSFORM3_AUTO transform;
  std::unique_ptr<ZAN::G_SPRITE> background;
  uint8_t graphicsLoaded = 0;
};

}  // namespace game
