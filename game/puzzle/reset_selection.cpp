/*
 * Fades a drop zone between three colours and turns a key release over it into a cancelled drag.
 * fShow and fHide bracket a drag; between them fOnMouseMove keeps hovered in step with the
 * pointer, and fOnKeyUp relies on that flag instead of testing the zone again. While no drag is
 * shown, a release over the zone opens the feedback window. Colour changes are movers, so they
 * progress only as fUpdate runs.
 */
#include "game/puzzle/reset_selection.h"

#include "engine/bots/bot_colors.h"
#include "engine/windows/window.h"
#include "engine/windows/window_manager.h"
#include "game/app/game_services.h"

namespace game {
namespace {

// Runs when the feedback window has opened: it takes itself off the window first, then closes it,
// so the tip goes away without a click.
void fCloseFeedback(void*) {
  ZAN::G_WINDOW_MANAGER* windows = fGetWindowManager();
  if (windows == nullptr) return;
  if (ZAN::G_WINDOW* window = windows->fFindWindow(GG_RESET_SELECTION::FEEDBACK_WINDOW))
    window->fSetCallback(ZAN::WCB_OPENED, nullptr, nullptr);
  windows->fCloseWindow(GG_RESET_SELECTION::FEEDBACK_WINDOW, false);
}

// A missing attribute leaves opaque white.
ZAN::ZS_COLOR fReadColor(pugi::xml_node root, const char* name) {
  ZAN::ZS_COLOR color{0xffffffffu};
  if (const pugi::xml_attribute attribute = root.attribute(name)) color.fParse(attribute.value());
  return color;
}

}  // namespace

GG_RESET_SELECTION::GG_RESET_SELECTION(GG_GAMEPLAY* level, GG_LEVEL_CALLBACK onReset)
    : level(level), onReset(onReset) {
  // The zone is placed relative to this control. The parent is a pointer to a member, so the
  // control must stay at one address.
  zone.fGetTransform()->parent = &transform;
}

GG_RESET_SELECTION::~GG_RESET_SELECTION() { movers.fDeleteAll(); }

bool GG_RESET_SELECTION::fReadRoot(pugi::xml_node root) {
  time = root.attribute("time").as_float(0.0f);
  beginColor = fReadColor(root, "begin_color");
  midColor = fReadColor(root, "mid_color");
  endColor = fReadColor(root, "end_color");
  if (const pugi::xml_node node = root.child("sprite")) zone.fReadXml(node);
  return true;
}

void GG_RESET_SELECTION::fFadeTo(const ZAN::ZS_COLOR& color) {
  movers.fAdd(ZAN::fCreateBotColor(&zone.fGetGeometry(), time, color.fToArgb(), 0));
}

void GG_RESET_SELECTION::fShow() {
  fFadeTo(midColor);
  shown = 1;
}

void GG_RESET_SELECTION::fHide() {
  fFadeTo(beginColor);
  shown = 0;
  hovered = 0;
}

void GG_RESET_SELECTION::fDraw() {
  if (blocked) return;
  GG_BASE_CONTROL::fDraw();
  zone.fDraw();
}

int GG_RESET_SELECTION::fUpdate() {
  movers.fUpdate();
  return 0;
}

int GG_RESET_SELECTION::fOnMouseMove() {
  if (!shown) return 0;
  const bool inside = zone.fIsMouseOver();
  // Acts only on a crossing of the edge, so a pointer moving about inside neither restarts the
  // fade nor replays the animation.
  if (inside && !hovered) {
    fFadeTo(endColor);
    zone.fPlay(0);
    hovered = 1;
  } else if (!inside && hovered) {
    fFadeTo(midColor);
    hovered = 0;
  }
  return 0;
}

int GG_RESET_SELECTION::fOnKeyUp(int key) {
  // A release that the base control takes answers 0, so the caller does not count it as a
  // cancelled drag.
  if (GG_BASE_CONTROL::fOnKeyUp(key) == TAKEN) return 0;
  if (!shown) {
    ZAN::G_WINDOW_MANAGER* windows = fGetWindowManager();
    if (windows == nullptr || !zone.fIsMouseOver()) return 0;
    windows->fOpenWindow(FEEDBACK_WINDOW, false);
    if (ZAN::G_WINDOW* window = windows->fFindWindow(FEEDBACK_WINDOW))
      window->fSetCallback(ZAN::WCB_OPENED, nullptr, &fCloseFeedback);
    return 0;
  }
  if (!hovered) return 0;
  if (onReset != nullptr) onReset(level);
  return TAKEN;
}

void GG_RESET_SELECTION::fLoadGraphics() {
  if (graphicsLoaded) return;
  GG_BASE_CONTROL::fLoadGraphics();
  zone.fLoadTexture();
  zone.fSetColor(beginColor.fToArgb());
}

void GG_RESET_SELECTION::fReleaseGraphics() {
  GG_BASE_CONTROL::fReleaseGraphics();
  zone.fReleaseTexture();
}

}  // namespace game
