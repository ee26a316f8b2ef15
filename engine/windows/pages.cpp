/*
 * Builds a paged grid from a file and runs its page turns. Loading makes the items and the page
 * count; fLayout then places the items relative to the page area, their common parent, with the
 * pages laid over one another, so a page is picked by index range alone. A sliding turn sets
 * targetPage at once, while animators move the page area, then set shownPage and put the area
 * back. fUpdate has to run for such a turn to end, and until then fIsTurning refuses another.
 */
#include "engine/windows/pages.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/SERVICE/callback.h"
#include "engine/SERVICE/game.h"
#include "engine/SERVICE/result_codes.h"
#include "engine/bots/bot_movers.h"
#include "engine/bots/bot_timers.h"
#include "engine/objects/hot_spot.h"
#include "engine/resources/repository.h"

namespace ZAN {

namespace {

// A turn's offset when the file gives none: the logical screen's size.
constexpr float DEFAULT_OFFSET_X = 1024.0f;
constexpr float DEFAULT_OFFSET_Y = 768.0f;
// The order key of the turn's timers. The list runs the highest key first,
// so the move goes ahead of them with the highest of all: on the turn's last
// frame it makes its last step before the page area is put back.
constexpr float TIMER_KEY = 3.4e38f;
constexpr float MOVE_KEY = std::numeric_limits<float>::max();

// The match is exact, case included; text that fits no name becomes TURN_OTHER, which fSlides
// treats as a turn without movement.
int fParseTurnType(const char* text) {
  static constexpr struct {
    const char* name;
    int type;
  } kTypes[] = {{"MOMENTAL", TURN_MOMENTAL},
                {"SLIDE_HORIZONTAL", TURN_SLIDE_HORIZONTAL},
                {"SLIDE_VERTICAL", TURN_SLIDE_VERTICAL},
                {"SLIDE_TO_POINT", TURN_SLIDE_TO_POINT}};
  for (const auto& known : kTypes) {
    if (std::strcmp(text, known.name) == 0) return known.type;
  }
  return TURN_OTHER;
}

bool fSlides(int type) {
  return type == TURN_SLIDE_HORIZONTAL || type == TURN_SLIDE_VERTICAL || type == TURN_SLIDE_TO_POINT;
}

}  // namespace

gPages::gPages() = default;

gPages::~gPages() {
  items.fDeleteAll();
  turnAnimators.fDeleteAll();
}

void gPages::fDrawPage(int page) {
  if (itemsPerPage <= 0) return;
  const size_t first = static_cast<size_t>(std::max(page, 0)) * static_cast<size_t>(itemsPerPage);
  // With 6 items per page, page 2 covers indices 12 to 17; the test against the list's size ends a
  // last page that is not full.
  for (size_t i = first; i < first + static_cast<size_t>(itemsPerPage) && i < items.objects.size(); ++i) {
    if (ZC_BASE* item = items.objects[i]) item->fHandleMessage(MSG_DRAW, 0, 0, 0, nullptr);
  }
}

void gPages::fDraw() {
  fDrawPage(shownPage);
  if (targetPage == shownPage || !fSlides(turnType)) return;
  // The target page is drawn by shifting the shared parent for one pass. Going forward with a
  // horizontal offset of 1024 it appears 1024 to the right of the shown page, and as the area
  // slides by -1024 it arrives at the resting place.
  const float s = targetPage > shownPage ? 1.0f : -1.0f;
  const ZS_VECTOR3 home = pageArea.position;
  if (turnType != TURN_SLIDE_VERTICAL) pageArea.position.x += s * turnOffset.x;
  if (turnType != TURN_SLIDE_HORIZONTAL) pageArea.position.y += s * turnOffset.y;
  fDrawPage(targetPage);
  // Without this the shift would add up from frame to frame and disturb the running move.
  pageArea.position = home;
}

int gPages::fUpdate() {
  items.fUpdate();
  turnAnimators.fUpdate();
  return 1;
}

ZC_BASE* gPages::fFindTaker(int message, int key) {
  if (key != 1 && key != 2) return nullptr;
  if (itemsPerPage <= 0) return nullptr;
  const size_t first = static_cast<size_t>(std::max(shownPage, 0)) * static_cast<size_t>(itemsPerPage);
  for (size_t i = first; i < first + static_cast<size_t>(itemsPerPage) && i < items.objects.size(); ++i) {
    ZC_BASE* item = items.objects[i];
    // The search ends at the first taker, so items after it on the page do not see the key.
    if (item != nullptr && item->fHandleMessage(message, 0, 0, 0, fKeyArgument(key)) == RC_STOP) return item;
  }
  return nullptr;
}

int gPages::fOnKeyDown(int key) { return fFindTaker(MSG_BUTTON_DOWN, key) != nullptr ? RC_STOP : 0; }

int gPages::fOnKeyUp(int key) {
  ZC_BASE* clicked = fFindTaker(MSG_BUTTON_UP, key);
  if (clicked == nullptr) return 0;
  // Called after the search has finished, so the subclass's reaction does not run inside the loop
  // over the items.
  fOnItemClick(clicked);
  return 1;
}

int gPages::fOnMouseMove() {
  items.fBroadcast(MSG_POINTER_MOVE, 0, 0, 0, nullptr, nullptr, nullptr, 0, 0, 0);
  return 0;
}

void gPages::fLoadFromFile(const std::string& name) {
  const pugi::xml_document* document = zcAPP_REPOSITORY ? zcAPP_REPOSITORY->fGetXml(name) : nullptr;
  if (document == nullptr) return;
  const pugi::xml_node root = document->document_element();
  columns = root.attribute("cols").as_int();
  rows = root.attribute("rows").as_int();
  intervalX = root.attribute("interval_x").as_int();
  intervalY = root.attribute("interval_y").as_int();
  if (pugi::xml_attribute type = root.attribute("turn_type")) turnType = fParseTurnType(type.value());
  turnSpeed = root.attribute("turn_speed").as_float();
  if (pugi::xml_attribute time = root.attribute("turn_time")) {
    turnTime = time.as_float();
    // A given time wins over a speed: the speed is cleared so that only one of them drives the
    // move.
    turnSpeed = 0.0f;
  }
  turnOffset.fSet(DEFAULT_OFFSET_X, DEFAULT_OFFSET_Y);
  if (pugi::xml_attribute offset = root.attribute("turn_offset")) turnOffset.fParse(offset.value());
  itemsPerPage = columns * rows;

  int index = 0;
  bool exampleSeen = false;
  for (pugi::xml_node child : root.children()) {
    if (child.type() != pugi::node_element) continue;
    if (std::strcmp(child.name(), "gEXAMPLE") == 0) {
      // Only the first gEXAMPLE reaches the subclass, and none of them becomes an item or takes an
      // index.
      if (!exampleSeen) fOnExampleElement(child);
      exampleSeen = true;
      continue;
    }
    ZC_BASE* item = fCreateItem(child, index);
    if (item == nullptr) continue;
    // The list runs the highest key first, so the keys 0, -1, -2 keep the items in file order. An
    // element the subclass skips uses up no index.
    item->orderKey = -static_cast<float>(index);
    item->fHandleMessage(MSG_SET_PARENT, 0, 0, 0, &pageArea);
    items.fAdd(item);
    ++index;
  }
  if (itemsPerPage > 0) {
    const int count = static_cast<int>(items.objects.size());
    // Rounds up so that a partly filled page counts: 13 items at 6 per page give (13 + 5) / 6 = 3.
    pageCount = (count + itemsPerPage - 1) / itemsPerPage;
  }
  // The elements given to fCreateItem belong to this document, so it is released only after the
  // loop.
  zcAPP_REPOSITORY->fReleaseXml(document);
  fRefresh();
}

void gPages::fRefresh() { items.fBroadcast(MSG_REFRESH, 0, 0, 0, nullptr, nullptr, nullptr, 0, 0, 0); }

void gPages::fLoadResources() {
  items.fBroadcast(MSG_LOAD_RESOURCES, 0, 0, 0, nullptr, nullptr, nullptr, 0, 0, 0);
  // The layout asks the first item for its size, so the items load first.
  fLayout();
}

void gPages::fReleaseResources() {
  items.fBroadcast(MSG_RELEASE_RESOURCES, 0, 0, 0, nullptr, nullptr, nullptr, 0, 0, 0);
}

void gPages::fLayout() {
  if (items.objects.empty() || items.objects.front() == nullptr) return;
  ZC_BASE* first = items.objects.front();
  const int w = first->fHandleMessage(MSG_GET_WIDTH, 0, 0, 0, nullptr);
  const int h = first->fHandleMessage(MSG_GET_HEIGHT, 0, 0, 0, nullptr);
  // Intervals lie only between cells: 3 columns of 100 with an interval of 10 make 320.
  gridWidth = w * columns + (columns - 1) * intervalX;
  gridHeight = h * rows + (rows - 1) * intervalY;
  int c = 0;
  int r = 0;
  for (ZC_BASE* item : items.objects) {
    if (item == nullptr) continue;
    if (c >= columns) {
      ++r;
      c = 0;
      if (r >= rows) r = 0;  // a new page starts at the top left
    }
    // The position is the cell's centre, measured from the grid's centre. With those same numbers
    // the columns fall at 50 - 160 = -110, 0 and 110.
    const int x = w / 2 + c * (w + intervalX) - gridWidth / 2;
    const int y = h / 2 + r * (h + intervalY) - gridHeight / 2;
    item->fHandleMessage(MSG_SET_POSITION, static_cast<float>(x), static_cast<float>(y), 0, nullptr);
    item->fHandleMessage(MSG_SET_HOT_SPOT, 0, 0, 0, fKeyArgument(HS_MID));
    ++c;
  }
}

void gPages::fStartSlide(int page, float direction) {
  // From here on fIsTurning is true and fDraw shows both pages.
  targetPage = page;
  float duration = turnTime;
  if (duration == 0.0f) {
    const float distance = turnType == TURN_SLIDE_HORIZONTAL ? turnOffset.x
                           : turnType == TURN_SLIDE_VERTICAL ? turnOffset.y
                                                             : turnOffset.fLength();
    // Without a time or a speed the move takes its own default of 1 s.
    // The move goes the offset's length whichever way it points.
    duration = turnSpeed != 0.0f ? std::fabs(distance) / turnSpeed : 1.0f;
  }
  // The area moves against the direction of the turn: going forward it shifts by minus the offset,
  // which brings the page waiting one offset ahead into place.
  const float dx = turnType == TURN_SLIDE_VERTICAL ? 0.0f : -direction * turnOffset.x;
  const float dy = turnType == TURN_SLIDE_HORIZONTAL ? 0.0f : -direction * turnOffset.y;
  ZC_BASE* move = fCreateBotMoveOn(&pageArea, turnTime, turnSpeed, dx, dy, 0.0f, 0.0f);
  move->orderKey = MOVE_KEY;
  turnAnimators.fAdd(move);
  auto* showPage = new ZT_BOT_SLEEP<int>(&shownPage, page, duration);
  showPage->orderKey = TIMER_KEY;
  turnAnimators.fAdd(showPage);
  // The page area is handed over while still at rest, because that is the state to bring back.
  // Otherwise the new page would stay one offset away and the next turn would start from there.
  auto* putBack = new ZT_BOT_SLEEP<ZS_TRANSFORM3>(&pageArea, pageArea, duration);
  putBack->orderKey = TIMER_KEY;
  turnAnimators.fAdd(putBack);
}

bool gPages::fNextPage() {
  if (fIsTurning()) return false;
  const int next = shownPage + 1;
  if (!fSlides(turnType)) {
    const int before = shownPage;
    // The outer max matters when there are no pages: min(1, -1) is -1, and the shown page stays 0.
    shownPage = std::max(0, std::min(next, pageCount - 1));
    targetPage = shownPage;
    return shownPage != before;
  }
  if (next >= pageCount) return false;
  fStartSlide(next, 1.0f);
  return true;
}

bool gPages::fPreviousPage() {
  if (fIsTurning()) return false;
  const int previous = shownPage - 1;
  if (!fSlides(turnType)) {
    const int before = shownPage;
    shownPage = std::max(previous, 0);
    // Kept equal to shownPage, or fIsTurning would stay true and block further turns.
    targetPage = shownPage;
    return shownPage != before;
  }
  if (previous < 0) return false;
  fStartSlide(previous, -1.0f);
  return true;
}

}  // namespace ZAN
