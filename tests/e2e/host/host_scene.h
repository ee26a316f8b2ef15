#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pugi {
class xml_document;
}

namespace ZAN {

class G_SPRITE;
class ZC_BITMAP_FONT;
class ZC_FONT_LIST;
class ZC_SOUND;

// What the host shows and plays, as its scene file "scene scene.xml" says:
// sprites drawn in order (the SPRITE elements), one line of text (a "text" element naming
// a font list, a font of it and the position) and one sound (a "sound"
// element). Made once the services run, deleted before they go.
class ZC_HOST_SCENE {
 public:
  static constexpr const char* TITLE = "Nonogram host";
  static constexpr uint32_t CLEAR_COLOR = 0xFF203040;

  // Mounts "scene" and "pack.zip" (with the password) and loads the scene.
  explicit ZC_HOST_SCENE(const std::string& password);
  ~ZC_HOST_SCENE();
  ZC_HOST_SCENE(const ZC_HOST_SCENE&) = delete;
  ZC_HOST_SCENE& operator=(const ZC_HOST_SCENE&) = delete;

  void fDraw();
  // Hands one object of every kind back through the engine's release slot,
  // as widgets do, and reports each entry's references before and after.
  void fCheckReleaseByKind();

 private:
  void fLoadText(const pugi::xml_document& scene);

  const pugi::xml_document* scene = nullptr;
  std::vector<std::unique_ptr<G_SPRITE>> sprites;
  std::unique_ptr<ZC_FONT_LIST> fonts;
  ZC_BITMAP_FONT* font = nullptr;  // owned by the list
  std::wstring text;
  int textX = 0;
  int textY = 0;
  ZC_SOUND* sound = nullptr;
};

}  // namespace ZAN
