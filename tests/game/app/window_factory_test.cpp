/*
 * Checks that the window factory chooses a window class from the root element's attributes and
 * gives null for a root it cannot match, and that an empty sound name returns 0.
 */
#include "game/app/window_factory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/windows/window_confirm.h"
#include "engine/windows/window_simple.h"
#include "game/screens/window_trophy_get.h"
#include "support/drawables_fixture.h"

namespace game {
namespace {

using WindowFactoryTest = ZAN::test::ZC_DRAWABLES_TEST;

// The document dies on return, so the window must not rely on its nodes later. The unique_ptr
// takes ownership of the raw pointer that the factory returns.
std::unique_ptr<ZAN::G_WINDOW> fMake(const std::string& root) {
  pugi::xml_document document;
  EXPECT_TRUE(document.load_string(root.c_str()));
  return std::unique_ptr<ZAN::G_WINDOW>(fCreateGameWindow(document));
}

// The class by the whole "_type", case included; both "_type" and "_name"
// are required.
TEST_F(WindowFactoryTest, TheTypePicksTheClass) {
  const std::unique_ptr<ZAN::G_WINDOW> title = fMake("<window _type=\"GG_WINDOW_TITLE\" _name=\"Title\"/>");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->fGetName(), "Title");
  EXPECT_NE(dynamic_cast<ZAN::G_WINDOW_SIMPLE*>(title.get()), nullptr);
  // The window leaves the factory with its sound hook already set.
  EXPECT_EQ(title->soundHook, &fPlayWindowSound);
  // The temporary window lives until the end of the full expression, so the cast reads a live
  // object, and its result is only compared with null.
  EXPECT_NE(dynamic_cast<ZAN::G_WINDOW_CONFIRM*>(fMake("<w _type=\"G_WINDOW_CONFIRM\" _name=\"C\"/>").get()), nullptr);
  EXPECT_NE(dynamic_cast<GG_WINDOW_TROPHY_GET*>(fMake("<w _type=\"GG_WINDOW_TROPHY_GET\" _name=\"T\"/>").get()),
            nullptr);
  EXPECT_EQ(fMake("<w _type=\"gg_window_title\" _name=\"Title\"/>"), nullptr);
  EXPECT_EQ(fMake("<w _type=\"GG_WINDOW_TITLE\"/>"), nullptr);
  EXPECT_EQ(fMake("<w _name=\"Title\"/>"), nullptr);
  EXPECT_EQ(fMake("<w _type=\"GG_WINDOW_NOTHING\" _name=\"N\"/>"), nullptr);
}

TEST(WindowSoundTest, AnEmptyNamePlaysNothing) { EXPECT_EQ(fPlayWindowSound(""), 0); }

}  // namespace
}  // namespace game
