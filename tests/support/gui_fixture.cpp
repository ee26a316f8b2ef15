/*
 * Drives a widget container through input steps and prints its widget tree as text. The container
 * lives inside the base fixture's lifetime: made after its SetUp, gone before its TearDown. Key,
 * mouse and frame steps hand back the container's event record as it comes, null included.
 */
#include "support/gui_fixture.h"

#include <cstdio>

#include "engine/SERVICE/callback.h"
#include "engine/SERVICE/game.h"
#include "engine/platform/timer.h"

namespace ZAN::test {

namespace {

void fDumpInto(std::string& out, const ZC_GUI_OBJECT& widget, int depth) {
  const ZS_TRANSFORM3& t = *widget.fGetTransform();
  char line[256];
  // The width depth * 2 is the indent: a widget at depth 2 gets four spaces.
  std::snprintf(line, sizeof line, "%*s%d #%d at %g %g pivot %g %g", depth * 2, "", widget.fGetType(),
                widget.fGetId(), t.position.x, t.position.y, t.pivot.x, t.pivot.y);
  out += line;
  if (!widget.fIsVisible()) out += " hidden";
  if (!widget.fIsEnabled()) out += " disabled";
  if (t.scale.x != 1.0f || t.scale.y != 1.0f) {
    std::snprintf(line, sizeof line, " scale %g %g", t.scale.x, t.scale.y);
    out += line;
  }
  if (t.rotation.z != 0.0f) {
    std::snprintf(line, sizeof line, " turn %g", t.rotation.z);
    out += line;
  }
  out += "\n";
  for (const auto& child : widget.fGetChildren()) fDumpInto(out, *child, depth + 1);
}

}  // namespace

std::string fMonoFontXml() {
  std::string xml = "<font><common lineHeight=\"20\" base=\"16\" scaleW=\"160\" scaleH=\"120\"/><chars>";
  for (int code = 32; code < 127; ++code) {
    // Code 65 is cell 33, at x 33 % 16 * 10 = 10 and y 33 / 16 * 20 = 40; the last code, 126, is
    // cell 94 in row 5, which ends at the page's 120.
    const int cell = code - 32;
    char glyph[160];
    std::snprintf(glyph, sizeof glyph,
                  "<char id=\"%d\" x=\"%d\" y=\"%d\" width=\"10\" height=\"20\" xoffset=\"0\" yoffset=\"0\" "
                  "xadvance=\"10\"/>",
                  code, cell % 16 * 10, cell / 16 * 20);
    xml += glyph;
  }
  return xml + "</chars></font>";
}

std::string fDumpGuiTree(const ZC_GUI_OBJECT& widget) {
  std::string out;
  fDumpInto(out, widget, 0);
  return out;
}

void ZC_GUI_TEST::SetUp() {
  ZC_DRAWABLES_TEST::SetUp();
  // The font files are only written here; a test still calls fMount, after adding its own.
  fWrite(MONO_FONT_XML, fMonoFontXml());
  fWriteImage(MONO_FONT_PAGE, 160, 120);
  gui = std::make_unique<ZC_GUI_CONTAINER>();
  zcON_RELEASE_OBJECT = fCreateCallback(&fReleaseResourceObject, "", nullptr);
}

void ZC_GUI_TEST::TearDown() {
  // Widgets give their textures back before the repository goes.
  gui.reset();
  // The callback must outlive the container, whose widgets release through it.
  delete zcON_RELEASE_OBJECT;
  zcON_RELEASE_OBJECT = nullptr;
  ZC_DRAWABLES_TEST::TearDown();
}

ZS_GUI_EVENT_RECORD* ZC_GUI_TEST::fPress(int key) {
  input->fOnKeyDown(key);
  return gui->fOnKeyDown();
}

ZS_GUI_EVENT_RECORD* ZC_GUI_TEST::fRelease(int key) {
  input->fOnKeyUp(key);
  return gui->fOnKeyUp();
}

ZS_GUI_EVENT_RECORD* ZC_GUI_TEST::fMoveTo(int x, int y) {
  input->fOnMouseMove(x, y);
  return gui->fOnMouseMove();
}

ZS_GUI_EVENT_RECORD* ZC_GUI_TEST::fFrame(float seconds) {
  zcFRAME_DELTA = seconds;
  // The walk runs before the input ages, so it still sees this frame's presses.
  ZS_GUI_EVENT_RECORD* answer = gui->fUpdate();
  input->fUpdate();
  return answer;
}

}  // namespace ZAN::test
