/*
 * Puts the game's services around the window fixture and fills them from files and rows that a
 * test supplies. SetUp writes the font list and makes the services; a test then reads its strings,
 * writes its images and calls fLoadWindows last, because that mounts the tree. After that, fFrames
 * moves the windows on.
 */
#include "game/screens/screens_fixture.h"

#include "engine/objects/font_list.h"
#include "engine/objects/string_table.h"
#include "engine/windows/window_manager.h"
#include "game/app/game_services.h"

namespace game::test {

void GG_SCREENS_TEST::SetUp() {
  ZC_WINDOW_TEST::SetUp();
  fWrite("fonts.xml", std::string("<fonts><font name=\"mono\" texture=\"") + ZAN::test::MONO_FONT_PAGE +
                          "\" xml=\"" + ZAN::test::MONO_FONT_XML + "\"/></fonts>");
  fCreateGameGlobals();
}

void GG_SCREENS_TEST::TearDown() {
  // Taken down in the reverse order of SetUp: the services go before the fixture they were made
  // on.
  fDestroyGameGlobals();
  ZC_WINDOW_TEST::TearDown();
}

void GG_SCREENS_TEST::fReadStrings(const std::vector<std::pair<std::string, std::string>>& rows) {
  pugi::xml_document workbook;
  // Builds the sheet in memory, with the key in the first cell of a row and the text in the
  // second.
  pugi::xml_node table = workbook.append_child("Workbook").append_child("Worksheet").append_child("Table");
  for (const auto& [key, text] : rows) {
    pugi::xml_node row = table.append_child("Row");
    row.append_child("Cell").append_child("Data").text().set(key.c_str());
    row.append_child("Cell").append_child("Data").text().set(text.c_str());
  }
  fGetStringTable()->fReadXml(workbook, 1, 2);
}

void GG_SCREENS_TEST::fLoadWindows(const std::vector<std::string>& files) {
  std::string list = "<windows>";
  for (size_t i = 0; i < files.size(); ++i) {
    // Files are named by their place in the list, so the first is window_0.xml, and they are
    // listed in the order given.
    const std::string name = "window_" + std::to_string(i) + ".xml";
    fWrite(name, files[i]);
    list += "<window file=\"" + name + "\"/>";
  }
  fWrite("list.xml", list + "</windows>");
  fMount();
  // The fonts come before the windows, whose files refer to them by name.
  ASSERT_TRUE(fGetFontList()->fLoad("fonts.xml"));
  ASSERT_TRUE(fGetWindowManager()->fLoadScenes("list.xml"));
}

std::string GG_SCREENS_TEST::fSimpleWindow(const std::string& name, const std::string& attributes) {
  return ZAN::test::fWindowFile(name, "_typeOpen=\"SH_FADE\" _typeClose=\"SH_FADE\" _timeShow=\"0.25\" " + attributes);
}

void GG_SCREENS_TEST::fFrames(int count) { fStep(*fGetWindowManager(), count); }

}  // namespace game::test
