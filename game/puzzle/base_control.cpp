/*
 * Reads what level controls share from the control's own XML file, then lets the derived class
 * read the rest through fReadRoot. The background and the buttons get this control's transform as
 * their parent, so they follow it when it moves.
 */
#include "game/puzzle/base_control.h"

#include <cstdio>

#include "engine/gui/gui_buttons.h"
#include "engine/gui/gui_layout.h"
#include "engine/SERVICE/game.h"
#include "engine/resources/repository.h"

namespace game {

void GG_BASE_CONTROL::fDraw() {
  if (background) background->fDraw();
}

void GG_BASE_CONTROL::fLoadGraphics() {
  if (graphicsLoaded) return;
  if (background) background->fLoadTexture();
  graphicsLoaded = 1;
}

void GG_BASE_CONTROL::fReleaseGraphics() {
  if (background) background->fReleaseTexture();
  graphicsLoaded = 0;
}

bool GG_BASE_CONTROL::fReadFile(const std::string& entry) {
  // GROUP ends in a space, so the entry "ambient.xml" gives "data/share/main/GameProcess
  // ambient.xml".
  const std::string name = GROUP + entry;
  const pugi::xml_document* document = ZAN::zcAPP_REPOSITORY ? ZAN::zcAPP_REPOSITORY->fGetXml(name) : nullptr;
  if (document == nullptr) {
    std::fprintf(stderr, "controls: \"%s\" is missing\n", name.c_str());
    return false;
  }
  const pugi::xml_node root = document->document_element();
  // A repeated read drops the earlier picture, so a file without a background leaves none.
  background.reset();
  if (const pugi::xml_node node = root.child("background")) {
    background = std::make_unique<ZAN::G_SPRITE>(node);
    background->fGetTransform()->parent = &transform;
  }
  if (const pugi::xml_node node = root.child("TRANSFORM")) transform.fReadXml(node);
  // The derived reader runs while the document is still held; the release below happens whether it
  // succeeds or not.
  const bool read = fReadRoot(root);
  ZAN::zcAPP_REPOSITORY->fReleaseXml(document);
  if (!read) std::fprintf(stderr, "controls: \"%s\" lacks a required element\n", name.c_str());
  return read;
}

std::unique_ptr<ZAN::ZC_GUI_BUTTON5> GG_BASE_CONTROL::fReadButton(pugi::xml_node root, const char* name) {
  const pugi::xml_node node = root.child(name);
  if (!node) return nullptr;
  std::unique_ptr<ZAN::ZC_GUI_OBJECT> widget(ZAN::fCreateGuiObject(node));
  auto* button = dynamic_cast<ZAN::ZC_GUI_BUTTON5*>(widget.get());
  if (button == nullptr) return nullptr;
  // Ownership moves to the returned pointer; without this, widget would delete the button on
  // return. An object of another class is deleted by widget above.
  widget.release();
  button->fGetTransform()->parent = &transform;
  return std::unique_ptr<ZAN::ZC_GUI_BUTTON5>(button);
}

}  // namespace game
