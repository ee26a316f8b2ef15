/*
 * Fills the parts of the desktop that the scaled logical screen leaves free with a tile sprite and
 * a line sprite, each drawn once per side. fApplyVideoMode settles the bar kind, fLoadScreenBars
 * makes the two sprites, and fDrawScreenBars needs both steps: it draws nothing while a sprite is
 * null or the kind is BARS_NONE. The sprites and the kind are state of this file, so the program
 * has one set of bars.
 */
#include "game/app/screen_bars.h"

#include <pugixml.hpp>

#include <algorithm>

#include "engine/SERVICE/game.h"
#include "engine/objects/auto_transform.h"
#include "engine/objects/hot_spot.h"
#include "engine/objects/sprite.h"
#include "engine/render/render_state.h"
#include "engine/resources/repository.h"
#include "game/app/game_config.h"
#include "game/app/start_fault.h"

namespace game {

namespace {

const char* const BARS_FILE = "data data.xml";

ZAN::G_SPRITE* gTile = nullptr;
ZAN::G_SPRITE* gLine = nullptr;
int gBarKind = BARS_NONE;

// The hot spot and the position stay on the sprite until the next call, so one sprite can be drawn
// on both sides of the screen in turn.
void fDrawAt(ZAN::G_SPRITE& sprite, int hotSpot, float x, float y) {
  sprite.fSetHotSpot(hotSpot, 0.0f, 0.0f);
  sprite.fGetTransform()->fSetPosition(x, y, 0.0f);
  sprite.fDraw();
}

}  // namespace

int fChooseBarKind(ZAN::ZS_POINT desktop, ZAN::ZS_POINT resolution) {
  if (desktop.x <= 0 || desktop.y <= 0) return BARS_NONE;
  // The larger scale marks the axis with space left over. On 1024x768, a 1920x1080 desktop gives
  // tall 1.41 and wide 1.88, so left and right; 1280x1024 gives 1.33 and 1.25, so top and bottom.
  const double tall = static_cast<double>(desktop.y) / resolution.y;
  const double wide = static_cast<double>(desktop.x) / resolution.x;
  return tall > wide ? BARS_TOP_BOTTOM : BARS_LEFT_RIGHT;
}

ZAN::ZS_POINT fBarTileSize(int kind, ZAN::ZS_POINT desktop, ZAN::ZS_POINT resolution) {
  if (kind == BARS_LEFT_RIGHT) {
    // The product is formed in double, so it cannot overflow an int. For 1920x1080 over 1024x768
    // it is 1365, and the tile becomes (1365 - 1024) / 2 * 3 = 510 wide, the half being cut to 170
    // first. The division needs a desktop height other than 0, which fChooseBarKind ensures for
    // this kind.
    const int scaledWidth = static_cast<int>(static_cast<double>(resolution.y) * desktop.x / desktop.y);
    return {std::max(0, (scaledWidth - resolution.x) / 2 * 3), resolution.y};
  }
  if (kind == BARS_TOP_BOTTOM) return {resolution.x, std::max(0, (desktop.y - resolution.y) / 2)};
  return {0, 0};
}

bool fLoadScreenBars() {
  const pugi::xml_document* document = ZAN::zcAPP_REPOSITORY->fGetXml(BARS_FILE);
  if (!document) {
    fNoteStartFault(BARS_FILE, "missing or unreadable");
    return false;
  }
  const pugi::xml_node ear = document->document_element().child("ear");
  // A repeated load would otherwise leak the old pair. It comes after the document check, so a
  // failed reload keeps the sprites already there.
  fReleaseScreenBars();
  gTile = new ZAN::G_SPRITE(ear.child("ear_tile"));
  gLine = new ZAN::G_SPRITE(ear.child("ear_line"));
  gTile->fGetRenderState().addressMode = ZAN::ZS_RENDER_STATE::ADDRESS_WRAP;
  gLine->fGetRenderState().addressMode = ZAN::ZS_RENDER_STATE::ADDRESS_WRAP_V;
  gTile->fLoadTexture();
  gLine->fLoadTexture();
  ZAN::zcAPP_REPOSITORY->fReleaseXml(document);
  return true;
}

void fReleaseScreenBars() {
  // Walks the addresses of the globals, not their values, so each can be set to null; a second
  // release then finds nothing to do.
  for (ZAN::G_SPRITE** sprite : {&gTile, &gLine}) {
    if (!*sprite) continue;
    (*sprite)->fReleaseTexture();
    delete *sprite;
    *sprite = nullptr;
  }
}

int fGetBarKind() { return gBarKind; }

void fApplyVideoMode() {
  // No engine object (the screens' tests), no video mode.
  if (!ZAN::zcGAME) return;
  ZAN::ZC_GAME& engine = *ZAN::zcGAME;
  const ZAN::ZS_POINT desktop = engine.desktopSize;
  // One short side is enough: 1366x720 goes full screen for its height. This must come before
  // fSetVideoMode, which is passed the resulting flag.
  if (desktop.x < 1024 || desktop.y < 768) fSetFullscreen(true);
  engine.fSetVideoMode(1024, 768, fGetFullscreen(), true);
  // The resolution is read only after fSetVideoMode, so the bar kind and the reference size follow
  // the mode just set.
  gBarKind = fChooseBarKind(desktop, engine.resolution);
  ZAN::ZS_TRANSFORM3_AUTO::fSetReferenceSize(engine.resolution.x, engine.resolution.y);
}

void fDrawScreenBars() {
  if (!fIsMobilePlatform() && !fGetFullscreen()) return;
  if (!gTile || !gLine || gBarKind == BARS_NONE) return;
  const ZAN::ZS_POINT desktop = ZAN::zcGAME->desktopSize;
  const ZAN::ZS_POINT screen = ZAN::zcGAME->resolution;
  const ZAN::ZS_POINT tile = fBarTileSize(gBarKind, desktop, screen);
  const float w = static_cast<float>(screen.x);
  const float h = static_cast<float>(screen.y);
  gTile->fSetSize(static_cast<float>(tile.x), static_cast<float>(tile.y));
  gTile->fFitUvToSize();
  if (gBarKind == BARS_LEFT_RIGHT) {
    gLine->fSetSize(gLine->fGetWidth(), h);
    gLine->fFitUvToSize();
    // The tiles meet the screen at x = w and x = 0. The lines come after them at the same places
    // and so lie on top.
    fDrawAt(*gTile, ZAN::HS_UL, w, 0.0f);
    fDrawAt(*gTile, ZAN::HS_UR, 0.0f, 0.0f);
    fDrawAt(*gLine, ZAN::HS_UL, w, 0.0f);
    fDrawAt(*gLine, ZAN::HS_UR, 0.0f, 0.0f);
  } else {
    gLine->fSetSize(static_cast<float>(desktop.x), gLine->fGetHeight());
    gLine->fFitUvToSize();
    fDrawAt(*gTile, ZAN::HS_UL, 0.0f, h);
    fDrawAt(*gTile, ZAN::HS_DL, 0.0f, 0.0f);
    fDrawAt(*gLine, ZAN::HS_UL, 0.0f, h);
    fDrawAt(*gLine, ZAN::HS_DL, 0.0f, 0.0f);
  }
}

}  // namespace game
