#pragma once

#include <memory>
#include <string>

#include "engine/gui/gui_container.h"
#include "support/drawables_fixture.h"

namespace ZAN::test {

// The names of a font every glyph of which (codes 32-126) is 10 pixels wide
// and advances 10, with line height 20, on a 160 x 120 page.
inline constexpr const char* MONO_FONT_XML = "mono.xml";
inline constexpr const char* MONO_FONT_PAGE = "mono.png";

// The drawables fixture with a widget container made after the input state
// (widgets keep pointers to its mouse position), the mono font written into
// the data tree and the release slot (zcON_RELEASE_OBJECT) giving objects
// back to the repository, as the application sets it. The input steps write the state as the message pump
// does and then run the container's walk, as a window would.
class ZC_GUI_TEST : public ZC_DRAWABLES_TEST {
 protected:
  void SetUp() override;
  void TearDown() override;

  ZS_GUI_EVENT_RECORD* fPress(int key);
  ZS_GUI_EVENT_RECORD* fRelease(int key);
  ZS_GUI_EVENT_RECORD* fMoveTo(int x, int y);
  // One frame of the given length: the update walk, then the input aging.
  ZS_GUI_EVENT_RECORD* fFrame(float seconds = 0.1f);
  // The event code of an answer, 0 for none.
  static int fCode(const ZS_GUI_EVENT_RECORD* record) { return record != nullptr ? record->event : 0; }

  std::unique_ptr<ZC_GUI_CONTAINER> gui;
};

// The mono font's description.
std::string fMonoFontXml();

// One line per widget, children indented under their parent:
// "<type> #<id> at <x> <y> pivot <px> <py>", then " hidden" and " disabled"
// for cleared flags and " scale <sx> <sy>" / " turn <z>" when not 1 / 0.
std::string fDumpGuiTree(const ZC_GUI_OBJECT& widget);

}  // namespace ZAN::test
