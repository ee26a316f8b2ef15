/*
 * Reads the decorations from one XML document, places them by the level's layout and passes
 * loading, updating and drawing on to the pieces. fLoad stores the layout before anything is read,
 * because fLoadEars takes its positions and sizes from it. Both this object and border keep a
 * pointer to that layout, so it has to outlive them or be replaced by another fLoad. fLoadGraphics
 * belongs after fLoad: border sizes its frame there from the layout it was given.
 */
#include "game/puzzle/ambient.h"

#include <cstdio>

#include "engine/resources/repository.h"
#include "engine/SERVICE/game.h"
#include "game/puzzle/level_layout.h"

namespace game {

using namespace ZAN;

namespace {

// A quarter turn, so that the left ear's strip runs up the grid's left edge.
constexpr float kLeftEarTurn = -1.5707964f;

int32_t fEarSize(pugi::xml_node ear) { return ear.attribute("size").as_int(GG_EAR::kDefaultSize); }

}  // namespace

bool GG_AMBIENT::fLoad(const GG_LEVEL_LAYOUT& level) {
  layout = &level;
  const pugi::xml_document* document = zcAPP_REPOSITORY ? zcAPP_REPOSITORY->fGetXml(FILE) : nullptr;
  if (document == nullptr) {
    std::fprintf(stderr, "%s: missing or unreadable\n", FILE);
    return false;
  }
  // The result waits in a local so that the document is released after a failed read too; no node
  // of it may be used afterwards.
  const bool loaded = fLoadPieces(document->document_element());
  zcAPP_REPOSITORY->fReleaseXml(document);
  return loaded;
}

// The chain stops at the first piece that fails, so the pieces after it stay unread and the
// message names just that one.
bool GG_AMBIENT::fLoadPieces(pugi::xml_node root) {
  const char* failed = nullptr;
  if (!border.fReadXml(root.child("border"))) {
    failed = "border";
  } else if (!fLoadEars(root)) {
    failed = "left_ear or up_ear";
  } else if (!highlight.fReadXml(root.child("highlight"))) {
    failed = "highlight";
  } else if (!errorPanel.fReadXml(root.child("error_panel"))) {
    failed = "error_panel";
  } else if (!counter.fReadXml(root.child("tolmen"))) {
    failed = "tolmen";
  }
  if (failed != nullptr) {
    std::fprintf(stderr, "%s: element %s missing or faulty\n", FILE, failed);
    return false;
  }
  return true;
}

bool GG_AMBIENT::fLoadEars(pugi::xml_node root) {
  const GG_LEVEL_LAYOUT& l = *layout;
  border.fPlace(l);
  const pugi::xml_node left = root.child("left_ear");
  const pugi::xml_node up = root.child("up_ear");
  // The left ear counts rows and takes the y values; the up ear counts columns and takes the x
  // values.
  if (!leftEar.fReadXml(left, l.shiftBlock.y, static_cast<int32_t>(l.elSize.y), l.grid.y, l.block.y)) return false;
  if (!upEar.fReadXml(up, l.shiftBlock.x, static_cast<int32_t>(l.elSize.x), l.grid.x, l.block.x)) return false;
  upEar.fSetStripSize(static_cast<float>(l.pixelSize.x), static_cast<float>(fEarSize(up)));
  upEar.fPlace(l.origin.x, l.origin.y, 0);
  leftEar.fSetStripSize(static_cast<float>(l.pixelSize.y), static_cast<float>(fEarSize(left)));
  // The turned strip starts at the grid's lower left corner and runs upward: with an origin of
  // (200, 100) and a height of 300 it goes from y 400 to y 100.
  leftEar.fPlace(l.origin.x, l.origin.y + static_cast<float>(l.pixelSize.y), kLeftEarTurn);
  highlight.fSetCellSize(l.elSize);
  highlight.fSetPixelSize(l.pixelSize);
  highlight.fSetOrigin(l.origin.x, l.origin.y);
  return true;
}

void GG_AMBIENT::fLoadGraphics() {
  border.fLoadGraphics();
  leftEar.fLoadGraphics();
  upEar.fLoadGraphics();
  highlight.fLoadGraphics();
  errorPanel.fLoadGraphics();
}

void GG_AMBIENT::fReleaseGraphics() {
  border.fReleaseGraphics();
  leftEar.fReleaseGraphics();
  upEar.fReleaseGraphics();
  highlight.fReleaseGraphics();
  errorPanel.fReleaseGraphics();
}

int GG_AMBIENT::fUpdate() {
  errorPanel.fUpdate();
  return 1;
}

void GG_AMBIENT::fDrawEars() {
  upEar.fDraw();
  leftEar.fDraw();
}

void GG_AMBIENT::fReset() {
  errorPanel.fClear();
  counter.fSet(0);
}

ZS_VECTOR2 GG_AMBIENT::fGetDragShift() const {
  const ZS_POINT shift = highlight.fGetShift();
  return {static_cast<float>(shift.x), static_cast<float>(shift.y)};
}

}  // namespace game
