// The authored windows as the game makes them: each window of the list of
// an engine class is built by the window factory, finds every image and
// font it names and shows a text for every key it holds. The game's own
// classes are the game factory's.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/SERVICE/game.h"
#include "engine/SERVICE/result_codes.h"
#include "engine/gui/gui_buttons.h"
#include "engine/gui/gui_image.h"
#include "engine/gui/gui_labels.h"
#include "engine/gui/gui_linebox.h"
#include "engine/objects/sprite.h"
#include "engine/objects/string_table.h"
#include "engine/platform/input.h"
#include "engine/render/renderer.h"
#include "engine/resources/repository.h"
#include "engine/windows/window_manager.h"
#include "support/recording_device.h"
#include "tests/content/content_tree.h"
#include "windows/factory/window_factory.h"

namespace content::test {
namespace {

using namespace ZAN;

// One string holds the group, a blank and the entry name, the form in which the repository is
// asked for a file.
const char* const kWindowList = "data/share/main/other windows.xml";

// Every widget below the widget has its picture or its font and text.
void expectComplete(const ZC_GUI_OBJECT& widget, const std::string& window) {
  // The renderer's default texture stands for a picture that was not found, so a widget that still
  // shows it fails.
  const ZS_TEXTURE* none = zcRENDERER->fGetDefaultTexture();
  // The first matching class decides which checks run. A widget of none of these classes is not
  // checked itself, but its children still are.
  if (const auto* image = dynamic_cast<const ZC_GUI_IMAGE*>(&widget)) {
    EXPECT_NE(image->fGetSprite()->fGetTexture(), none) << window << ": " << image->fGetTextureName();
  } else if (const auto* button = dynamic_cast<const ZC_GUI_BUTTON5*>(&widget)) {
    EXPECT_NE(button->fGetPicture().fGetSprite()->fGetTexture(), none)
        << window << ": " << button->fGetPicture().fGetTextureName();
  } else if (const auto* line = dynamic_cast<const ZC_GUI_LINEBOX*>(&widget)) {
    EXPECT_NE(line->fGetFont(), nullptr) << window << ": line box " << line->fGetId();
    // Compared by width, not by texture: a line box exactly as wide as the default texture counts
    // as one without its background.
    EXPECT_NE(line->fGetWidth(), static_cast<float>(none->size.x)) << window << ": the line box's background";
  } else if (const auto* label = dynamic_cast<const ZC_GUI_WLABEL*>(&widget)) {
    EXPECT_NE(label->fGetFont(), nullptr) << window << ": " << label->fGetFontName();
    // A label that still reads "etwas" counts as one that never received its text, so neither this
    // word nor an empty text passes.
    EXPECT_NE(label->fGetText(), L"etwas") << window << ": label " << label->fGetId();
    EXPECT_FALSE(label->fGetText().empty()) << window << ": label " << label->fGetId();
  }
  for (const auto& child : widget.fGetChildren()) expectComplete(*child, window);
}

TEST(ContentWindows, EachListedWindowIsMadeWithItsArtFontsAndTexts) {
  const ContentTree tree;
  ZC_INPUT input;
  ZC_RENDERER renderer(std::make_unique<ZC_RECORDING_DEVICE>());
  int handle = 0;
  ASSERT_EQ(renderer.fInit(&handle, 0.1f, 0), RC_OK);
  ZC_REPOSITORY repository;
  // The global points at a local object, so it is set back to null at the end, before the
  // repository goes out of scope.
  zcAPP_REPOSITORY = &repository;
  repository.fMount("", nullptr);
  repository.fMount("data", nullptr);
  for (const char* group : {"data/share/main/other", "data/share/main/windows", "data/share/image/gui",
                            "data/share/font", "data/en"}) {
    // The protected groups need the build's password, and a failed mount ends the test here rather
    // than as missing art in every window.
    ASSERT_EQ(repository.fMount(group, tree.password().c_str()), RC_OK) << group;
  }
  pugi::xml_document* strings = repository.fGetXml("data/en strings.xml");
  ASSERT_NE(strings, nullptr);
  ZC_STRING_TABLE table;
  table.fReadXml(*strings, 0, 0);
  repository.fReleaseXml(strings);
  // The factory is handed the address of the local table, so the table is filled first and has to
  // outlive the windows made from it.
  ZAN::test::fSetWindowFactoryServices(&table, nullptr);
  {
    // The inner block destroys the manager while the string table, the repository and the renderer
    // still exist.
    G_WINDOW_MANAGER manager(&ZAN::test::fCreateTestWindow);
    ASSERT_TRUE(manager.fLoadScenes(kWindowList));
    pugi::xml_document* list = repository.fGetXml(kWindowList);
    ASSERT_NE(list, nullptr);
    int windows = 0;
    for (pugi::xml_node child : list->document_element().children()) {
      pugi::xml_document* file = repository.fGetXml(child.attribute("file").as_string());
      ASSERT_NE(file, nullptr) << child.attribute("file").as_string();
      const std::string name = file->document_element().attribute("_name").as_string();
      const std::string type = file->document_element().attribute("_type").as_string();
      // Name and type were copied into strings first, because the attribute texts belong to the
      // document released here.
      repository.fReleaseXml(file);
      // Windows of other classes are passed over and do not count towards the minimum checked
      // after the loop.
      if (!type.starts_with("G_WINDOW_")) continue;
      G_WINDOW* window = manager.fLoadWindow(name);
      ASSERT_NE(window, nullptr) << name << " is made by the factory";
      ++windows;
      // A window may have no background at all, but one that it has must carry a texture.
      if (const G_SPRITE* background = window->fGetBackground()) {
        EXPECT_TRUE(background->fHasTexture()) << name << ": " << background->fGetFile();
      }
      expectComplete(*window->fGetGui()->fGetRoot(), name);
    }
    // Released only after the loop, since the loop walks the nodes of this document.
    repository.fReleaseXml(list);
    EXPECT_GE(windows, 3);
    // Looked up before the unload below, while the manager still holds the windows loaded in the
    // loop.
    EXPECT_NE(manager.fFindWindow("Confirm_Exit"), nullptr);
    EXPECT_NE(manager.fFindWindow("Players_EditBox"), nullptr);
    EXPECT_NE(manager.fFindWindow("Fade_Transition"), nullptr);
    manager.fUnloadAll(true);
  }
  // Taken back once the manager is gone and before the table it points to is destroyed.
  ZAN::test::fSetWindowFactoryServices(nullptr, nullptr);
  repository.fCollect();
  zcAPP_REPOSITORY = nullptr;
}

}  // namespace
}  // namespace content::test
