/*
 * Draws a level's time and name over the strip and ties the strip to the level's pausing. The time
 * is read through a pointer owned elsewhere, which must stay valid while the strip is drawn. The
 * pause button stops the level and opens the menu; fOnActivate sets it running again.
 */
#include "game/puzzle/window_up_panel.h"

#include "engine/objects/bitmap_font.h"
#include "engine/objects/font_list.h"
#include "engine/objects/hot_spot.h"
#include "engine/windows/window_manager.h"
#include "game/app/game.h"
#include "game/app/game_services.h"

namespace game {

namespace {

// Null without a font list; fDraw then leaves that text out.
ZAN::ZC_BITMAP_FONT* fListedFont(pugi::xml_attribute name) {
  return fGetFontList() ? fGetFontList()->fFind(name.as_string()) : nullptr;
}

}  // namespace

GG_WINDOW_UP_PANEL::GG_WINDOW_UP_PANEL(pugi::xml_node root) : G_WINDOW(root) {
  const pugi::xml_node settings = root.child("settings");
  // Without settings both fonts stay null and only the window itself is drawn.
  if (!settings) return;
  timeFont = fListedFont(settings.attribute("font_time"));
  nameFont = fListedFont(settings.attribute("font_name"));
  timePosition.fParse(settings.attribute("pos_time").as_string());
  namePosition.fParse(settings.attribute("pos_name").as_string());
  timeColor = ZAN::fParseHexColor(settings.attribute("fnt_time_color").as_string());
  nameColor = ZAN::fParseHexColor(settings.attribute("fnt_name_color").as_string());
}

void GG_WINDOW_UP_PANEL::fDraw() {
  G_WINDOW::fDraw();
  if (timeFont && elapsed) {
    // Fractions are cut off: 125.7 seconds give 125, drawn as "02:05". Minutes do not wrap at an
    // hour, so 3725 gives "62:05".
    const int seconds = static_cast<int>(*elapsed);
    timeFont->fSetColor(timeColor.fToArgb());
    timeFont->alignment = ZAN::HS_ML;
    timeFont->fPrint(static_cast<int>(timePosition.x), static_cast<int>(timePosition.y), "%0*i:%0*i", 2,
                     static_cast<int>(*elapsed / 60.0f), 2, seconds % 60);
  }
  if (nameFont) {
    // Set at every draw, as the font comes from the shared list and may be the same one the time
    // has just used.
    nameFont->fSetColor(nameColor.fToArgb());
    nameFont->alignment = ZAN::HS_MID;
    nameFont->fPrintW(static_cast<int>(namePosition.x), static_cast<int>(namePosition.y), L"%s", levelName);
  }
}

void GG_WINDOW_UP_PANEL::fOnActivate() {
  if (gGame* theGame = fGetGGame()) theGame->fResumeLevel();
}

void GG_WINDOW_UP_PANEL::fOnCommand(int id) {
  if (id != PAUSE) return;
  if (gGame* theGame = fGetGGame()) theGame->fPauseLevel();
  if (fGetManager()) fGetManager()->fOpenWindow("GP_Menu", false);
}

}  // namespace game
