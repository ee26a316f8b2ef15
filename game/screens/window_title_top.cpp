/*
 * Draws two lines of text itself and makes the lower one act as a button without a widget. fOnLoad
 * measures that line, fOnMouseMove tests the pointer against a box built from the half sizes, and
 * the outcome is kept only as the current colour. Drawing and clicking both read that colour, so a
 * click counts only while the line is lit. fOnRefresh chooses the greeting and name for the
 * current player.
 */
#include "game/screens/window_title_top.h"

#include "engine/SERVICE/result_codes.h"
#include "engine/math/value_text.h"
#include "engine/objects/string_table.h"
#include "engine/platform/input.h"
#include "engine/windows/window_manager.h"
#include "game/app/game_player.h"
#include "game/app/game_services.h"
#include "game/app/player_list.h"
#include "game/screens/player_name.h"

namespace game {

namespace {

const int PRIMARY_BUTTON = 1;
// The change line's hover box sits this far (in half heights) below the text origin.
const float HOVER_DROP = 0.7f;

}  // namespace

GG_WINDOW_TITLE_TOP::GG_WINDOW_TITLE_TOP(pugi::xml_node root) : G_WINDOW(root) {
  // The transform is kept by pointer, not copied, so the text follows the widget when it moves.
  if (const ZAN::ZC_GUI_OBJECT* widget = fGetGui()->fFindById(ANCHOR)) anchor = widget->fGetTransform();
  const pugi::xml_node settings = root.child("SETTINGS");
  if (const pugi::xml_attribute color = settings.attribute("text_color_highlight")) {
    highlightColor = ZAN::fParseHexColor(color.as_string());
  }
  float values[2] = {0.0f, 0.0f};
  // Both numbers must be readable, otherwise the shift keeps its default.
  if (ZAN::fReadFloatTokens(settings.attribute("shift").as_string(nullptr), values, 2)) shift = {values[0], values[1]};
  mediumFont.fReadXml(settings.child("font_med"), fGetFontList());
  bigFont.fReadXml(settings.child("font_big"), fGetFontList());
  // Has to follow the reading of the medium font, whose colour is the unlit one.
  normalColor = mediumFont.color;
  currentColor = normalColor;
}

ZAN::ZS_VECTOR2 GG_WINDOW_TITLE_TOP::fTextOrigin() const {
  // Without the widget the shift itself is the position.
  if (!anchor) return shift;
  const ZAN::ZS_VECTOR2 position = anchor->fGetWorld().fGetPositionXY();
  return {position.x + shift.x, position.y + shift.y};
}

void GG_WINDOW_TITLE_TOP::fDraw() {
  G_WINDOW::fDraw();
  if (!bigFont.fIsValid() || !mediumFont.fIsValid()) return;
  const ZAN::ZS_VECTOR2 origin = fTextOrigin();
  const int x = static_cast<int>(origin.x), y = static_cast<int>(origin.y);
  ZAN::ZC_BITMAP_FONT& big = *bigFont.font;
  // Alignment and colour belong to the font object, so they are set again before each text is
  // drawn.
  big.alignment = bigFont.hotSpot;
  big.fSetColor(bigFont.color.fToArgb());
  // The format comes from the string table, so the name is only ever its argument.
  big.fPrintW(x, y, greeting.c_str(), playerName);
  ZAN::ZC_BITMAP_FONT& medium = *mediumFont.font;
  medium.alignment = mediumFont.hotSpot;
  medium.fSetColor(currentColor.fToArgb());
  medium.fDrawTextW(x, y + big.fGetLineHeight(), changeText.c_str());
}

int GG_WINDOW_TITLE_TOP::fOnMouseMove() {
  const int answer = G_WINDOW::fOnMouseMove();
  // Without a pointer position or the big font the colour stays as it was.
  if (!ZAN::zcMOUSE_POSITION || !bigFont.fIsValid()) return answer;
  const ZAN::ZS_VECTOR2 origin = fTextOrigin();
  // With origin y 100, a half height of 10 and a big line height of 30, the middle is 107, the top
  // 97 and the bottom 147. The change line is drawn at 130, inside the box.
  const float middle = origin.y + HOVER_DROP * halfHeight;
  const int left = static_cast<int>(origin.x - halfWidth);
  const int right = static_cast<int>(origin.x + halfWidth);
  const int top = static_cast<int>(middle - halfHeight);
  const int bottom = static_cast<int>(middle + halfHeight + static_cast<float>(bigFont.font->fGetLineHeight()));
  const ZAN::ZS_POINT& pointer = *ZAN::zcMOUSE_POSITION;
  const bool over = pointer.x > left && pointer.x < right && pointer.y > top && pointer.y < bottom;
  // The colour is also the hover state that fIsHighlighted compares, so the two colours must
  // differ for the line to tell lit from unlit.
  currentColor = over ? highlightColor : normalColor;
  return answer;
}

int GG_WINDOW_TITLE_TOP::fOnKeyUp(int key) {
  const int answer = G_WINDOW::fOnKeyUp(key);
  // A window in a transition takes the release without acting on it.
  if (answer == ZAN::RC_STOP || key != PRIMARY_BUTTON || !fIsHighlighted()) return answer;
  fOnCommand(CHANGE_PLAYER);
  return ZAN::RC_OK;
}

// Without this the line would stay lit, and clickable, until the next mouse move.
void GG_WINDOW_TITLE_TOP::fOnDeactivate() { currentColor = normalColor; }

void GG_WINDOW_TITLE_TOP::fOnRefresh() {
  const GG_PLAYER* player = fGetPlayerList()->fGetCurrentPlayer();
  greeting = fGetStringTable()->fGetWideText(player ? "label_hello_player_with_name" : "label_hello_player");
  playerName = player ? player->fGetName() : std::wstring();
}

void GG_WINDOW_TITLE_TOP::fOnLoad() {
  changeText = fGetStringTable()->fGetWideText("label_change_player");
  // Without the font the half sizes stay 0, which leaves the hover box no width, so it cannot be
  // hit.
  if (!mediumFont.fIsValid()) return;
  halfWidth = static_cast<float>(mediumFont.font->fGetLineWidthW(changeText.c_str()) / 2);
  halfHeight = static_cast<float>(mediumFont.font->fGetLineHeight() / 2);
}

void GG_WINDOW_TITLE_TOP::fOnCommand(int id) {
  // The highlight is tested here too, so the command does nothing while the line is unlit, whoever
  // sends it.
  if (id == CHANGE_PLAYER && fIsHighlighted()) fOnChangePlayer();
}

void GG_WINDOW_TITLE_TOP::fOnChangePlayer() {
  if (fGetPlayerList()->fGetCurrentPlayer()) {
    fGetWindowManager()->fOpenWindow("Players", false);
  } else {
    // With no player yet, "Players" opens only after one has been made.
    fAskNewPlayerName(this, &fOnPlayerMade);
  }
}

void GG_WINDOW_TITLE_TOP::fOnPlayerMade(void* data, bool ok, const std::wstring& name) {
  if (fMakeAnsweredPlayer(data, ok, name)) fGetWindowManager()->fOpenWindow("Players", false);
}

}  // namespace game
