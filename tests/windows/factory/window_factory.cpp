/*
 * Builds engine windows from XML for tests. fCreateTestWindow picks the class by the root's type,
 * replaces label keys with their texts and hooks up sound. The two service pointers are shared by
 * the whole file: strings are read once, while a window is created, so they must be set before
 * that, whereas sounds are looked up at each play.
 */
#include "windows/factory/window_factory.h"

#include <cstring>

#include "engine/audio/sound_bank.h"
#include "engine/gui/gui_labels.h"
#include "engine/objects/string_table.h"
#include "engine/text/utf8.h"
#include "engine/windows/window_confirm.h"
#include "engine/windows/window_editbox.h"
#include "engine/windows/window_simple.h"

namespace ZAN::test {

namespace {

const ZC_STRING_TABLE* gStrings = nullptr;
ZC_SOUND_BANK* gSounds = nullptr;

G_WINDOW* fMakeWindow(const char* type, pugi::xml_node root) {
  if (std::strcmp(type, "G_WINDOW_CONFIRM") == 0) return new G_WINDOW_CONFIRM(root);
  if (std::strcmp(type, "G_WINDOW_EDITBOX") == 0) return new G_WINDOW_EDITBOX(root);
  if (std::strcmp(type, "G_WINDOW_SIMPLE") == 0) return new G_WINDOW_SIMPLE(root);
  return nullptr;
}

}  // namespace

void fSetWindowFactoryServices(const ZC_STRING_TABLE* strings, ZC_SOUND_BANK* sounds) {
  // Only the pointers are kept, so both services must outlive their use here.
  gStrings = strings;
  gSounds = sounds;
}

G_WINDOW* fCreateTestWindow(const pugi::xml_document& document) {
  const pugi::xml_node root = document.document_element();
  // An empty document has a null root, whose attributes are missing too, so it also ends here.
  if (!root.attribute("_type") || !root.attribute("_name")) return nullptr;
  G_WINDOW* window = fMakeWindow(root.attribute("_type").as_string(), root);
  if (!window) return nullptr;
  fLocalizeTree(window->fGetGui()->fGetRoot());
  window->soundHook = &fPlayWindowSound;
  return window;
}

void fLocalizeTree(ZC_GUI_OBJECT* widget) {
  if (!widget) return;
  if (gStrings && widget->fGetType() == GT_WLABEL) {
    auto* label = static_cast<ZC_GUI_WLABEL*>(widget);
    // Labels hold wide text while the table works in UTF-8, hence the conversion both ways. The
    // key is overwritten, so a second pass would look up the finished text as a key.
    label->fSetText(fDecodeUtf8(gStrings->fGetText(fEncodeUtf8(label->fGetText()).c_str())));
  }
  for (const auto& child : widget->fGetChildren()) fLocalizeTree(child.get());
}

int fPlayWindowSound(const std::string& name) {
  if (name.empty() || !gSounds) return 0;
  return gSounds->fPlay("sounds", name);
}

}  // namespace ZAN::test
