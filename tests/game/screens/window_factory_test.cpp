#include "game/screens/window_factory.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/audio/sound_bank.h"
#include "engine/gui/gui_labels.h"
#include "engine/windows/window_confirm.h"
#include "engine/windows/window_editbox.h"
#include "engine/windows/window_simple.h"
#include "game/app/game_services.h"
#include "game/puzzle/window_finish.h"
#include "game/screens/localize.h"
#include "game/screens/screens_fixture.h"
#include "game/screens/window_title.h"
#include "game/screens/window_title_top.h"
#include "game/screens/window_trophy_get.h"

namespace game::test {
namespace {

using ZAN::test::fParseXml;

std::unique_ptr<ZAN::G_WINDOW> fMake(const std::string& text) {
  return std::unique_ptr<ZAN::G_WINDOW>(fCreateGameWindow(*fParseXml(text)));
}

std::string fFile(const std::string& type, const std::string& children = "") {
  return "<window _type=\"" + type + "\" _name=\"W\">" + children + "</window>";
}

class WindowFactoryTest : public GG_SCREENS_TEST {
 protected:
  void SetUp() override {
    GG_SCREENS_TEST::SetUp();
    fWriteImage("plate.png", 8, 8);
    fLoadWindows({});
  }
};

// Every type of the window list's vocabulary makes a window, and no two
// types make the same class.
TEST_F(WindowFactoryTest, EveryTypeMakesAWindowOfAClassOfItsOwn) {
  const char* const types[] = {"GG_WINDOW_TITLE_TOP", "GG_WINDOW_TITLE",      "GG_WINDOW_OPTIONS",
                               "GG_WINDOW_PACK",      "GG_WINDOW_PACK_MENU",  "GG_WINDOW_PLAYERS",
                               "G_WINDOW_CONFIRM",    "G_WINDOW_EDITBOX",     "GG_WINDOW_LEVEL",
                               "GG_WINDOW_GAME_MENU", "GG_WINDOW_CONFIRM_EX", "GG_WINDOW_HELP",
                               "GG_WINDOW_TROPHY",    "G_WINDOW_SIMPLE",      "GG_WINDOW_FINISH",
                               "GG_WINDOW_TROPHY_GET", "GG_WINDOW_TOLMEN",    "GG_WINDOW_SHOP",
                               "GG_WINDOW_HEALTH"};
  std::map<std::type_index, std::string> made;
  for (const char* type : types) {
    const std::unique_ptr<ZAN::G_WINDOW> window = fMake(fFile(type));
    ASSERT_NE(window, nullptr) << type;
    const ZAN::G_WINDOW& built = *window;
    const auto [earlier, isNew] = made.emplace(std::type_index(typeid(built)), type);
    EXPECT_TRUE(isNew) << type << " makes the class that " << earlier->second << " makes";
  }
}

struct MadeClass {
  const char* type;
  bool (*isOfClass)(ZAN::G_WINDOW* window);
};

template <class WINDOW>
bool fIs(ZAN::G_WINDOW* window) {
  return dynamic_cast<WINDOW*>(window) != nullptr;
}

// Each type makes its own class and no other: the title is not a title top,
// although its type is the start of the other's.
TEST_F(WindowFactoryTest, EachTypeMakesItsClass) {
  const MadeClass cases[] = {
      {"GG_WINDOW_TITLE_TOP", &fIs<GG_WINDOW_TITLE_TOP>},
      {"GG_WINDOW_TITLE", [](ZAN::G_WINDOW* w) { return fIs<GG_WINDOW_TITLE>(w) && !fIs<GG_WINDOW_TITLE_TOP>(w); }},
      {"G_WINDOW_CONFIRM", &fIs<ZAN::G_WINDOW_CONFIRM>},
      {"G_WINDOW_EDITBOX", &fIs<ZAN::G_WINDOW_EDITBOX>},
      {"GG_WINDOW_FINISH", &fIs<GG_WINDOW_FINISH>},
      {"G_WINDOW_SIMPLE", &fIs<ZAN::G_WINDOW_SIMPLE>},
      {"GG_WINDOW_TROPHY_GET", &fIs<GG_WINDOW_TROPHY_GET>},
  };
  for (const MadeClass& made : cases) {
    const std::unique_ptr<ZAN::G_WINDOW> window = fMake(fFile(made.type));
    ASSERT_NE(window, nullptr) << made.type;
    EXPECT_TRUE(made.isOfClass(window.get())) << made.type;
    EXPECT_EQ(window->soundHook, &fPlayWindowSound) << made.type;
  }
}

TEST_F(WindowFactoryTest, RefusedFilesMakeNoWindow) {
  const char* const files[] = {
      "<window _type=\"gg_window_title\" _name=\"W\"/>",  // another case
      "<window _type=\"GG_WINDOW_TITLE \" _name=\"W\"/>",  // not the whole value
      "<window _type=\"GG_WINDOW_NONE\" _name=\"W\"/>",
      "<window _name=\"W\"/>",
      "<window _type=\"G_WINDOW_SIMPLE\"/>",
  };
  for (const char* file : files) EXPECT_EQ(fMake(file), nullptr) << file;
}

ZAN::ZC_GUI_WLABEL* fLabel(const ZAN::G_WINDOW& window, int id) {
  return dynamic_cast<ZAN::ZC_GUI_WLABEL*>(window.fGetGui()->fFindById(id));
}

std::string fWideLabel(int id, const std::string& key, const std::string& children = "") {
  return "<WLABEL ID=\"" + std::to_string(id) + "\" FONT=\"mono.xml\" FONT_TEXTURE=\"mono.png\" TEXT=\"" + key +
         "\">" + children + "</WLABEL>";
}

// Every wide label of a new window shows its key's text, however deep it
// lies and whatever holds it; a missing key shows "etwas".
TEST_F(WindowFactoryTest, LocalisesEveryWideLabelOnce) {
  fReadStrings({{"window_title", "Nonogram"}, {"title_play", "Play"}, {"umlaut", "Grüße"}});
  const std::string gui =
      "<GUI>" + fWideLabel(1, "window_title", "<CONTEXT>" + fWideLabel(2, "umlaut") + "</CONTEXT>") +
      "<BUTTON5 ID=\"3\" TEXTURE=\"plate.png\"><CONTEXT><IMAGE ID=\"4\" TEXTURE=\"plate.png\"><CONTEXT>" +
      fWideLabel(5, "title_play") + "</CONTEXT></IMAGE></CONTEXT></BUTTON5>" + fWideLabel(6, "no_such_key") +
      "</GUI>";
  const std::unique_ptr<ZAN::G_WINDOW> window = fMake(fFile("G_WINDOW_SIMPLE", gui));
  ASSERT_NE(window, nullptr);
  const std::wstring expected[] = {L"Nonogram", L"Grüße", L"", L"", L"Play", L"etwas"};
  for (int id : {1, 2, 5, 6}) {
    ASSERT_NE(fLabel(*window, id), nullptr) << id;
    EXPECT_EQ(fLabel(*window, id)->fGetText(), expected[id - 1]) << id;
  }
}

// A walk looks each label up once: a label holding a key shows its text,
// not the text of that text.
TEST_F(WindowFactoryTest, AWalkLooksUpOnce) {
  fReadStrings({{"first", "second"}, {"second", "third"}});
  ZAN::ZC_GUI_WLABEL label(1);
  label.fSetText(L"first");
  fLocalizeGuiTree(&label);
  EXPECT_EQ(label.fGetText(), L"second");
  fLocalizeGuiTree(nullptr);
}

// The sound hook plays the group "sounds" and nothing for an empty name.
TEST_F(WindowFactoryTest, TheSoundHookPlaysTheGroupSounds) {
  EXPECT_EQ(fPlayWindowSound(""), 0);
  EXPECT_EQ(fPlayWindowSound("buttonclick"), -1);  // no such group yet
}

}  // namespace
}  // namespace game::test
