/*
 * Checks how layout text becomes a tree of widgets. A test's XML is parsed and loaded into the
 * container, and the result is read either as a text dump of the tree or by finding a widget by
 * its ID. Readers are looked up by element name, and the fixture registers one for a probe widget
 * so that the common attributes can be tried without a picture or font. Loading builds the tree
 * but not the resources, so the tests that look at a frame or a wide label's size also call the
 * container's load.
 */
#include "engine/gui/gui_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/gui/gui_buttons.h"
#include "engine/gui/gui_labels.h"
#include "gui/button_steps.h"
#include "gui/probe_widget.h"
#include "support/case_name.h"
#include "support/gui_fixture.h"

namespace ZAN::test {
namespace {

// A widget kind of the tests' own, registered as "PROBE": its transform's
// pivot is (32, 32) from construction, as a centred sprite's would be.
ZC_GUI_OBJECT* fReadProbe(pugi::xml_node element) {
  if (!fHasGuiAttributes(element, {"ID"})) return nullptr;
  auto* probe = new ZC_PROBE_WIDGET(element.attribute("ID").as_int());
  probe->fGetTransform()->fSetPivot(32.0f, 32.0f, 0.0f);
  fReadGuiCommon(probe, element);
  return probe;
}

class GuiLayout : public ZC_GUI_TEST {
 protected:
  void SetUp() override {
    ZC_GUI_TEST::SetUp();
    // Registered in lower case while the layouts write PROBE, which works because element names
    // match in any case.
    fRegisterGuiReader("probe", fReadProbe);
    fWriteImage("five.png", 100, 20);
    fMount();
  }
  // The dump of the container's tree after loading the layout text.
  std::string fLoad(const std::string& xml, const char* layoutName = nullptr) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(xml.c_str()));
    fLoadGuiLayout(gui.get(), document.first_child(), layoutName);
    return fDumpGuiTree(*gui->fGetRoot());
  }
};

// A dump line gives the widget's type number, ID, position and pivot, indented two spaces per
// level. Scale and turn appear where they differ from 1 and 0, and the hidden and disabled marks
// where they apply.
struct LAYOUT_CASE {
  const char* what;
  const char* layout;
  const char* dump;  // below the root
};

class GuiLayoutCases : public GuiLayout, public ::testing::WithParamInterface<LAYOUT_CASE> {};

TEST_P(GuiLayoutCases, BuildsTheExpectedTree) {
  // The root is the container's own and stays at the origin, so its line is added here and the
  // cases list what is below it.
  const LAYOUT_CASE& c = GetParam();
  EXPECT_EQ(fLoad(std::string("<GUI>") + c.layout + "</GUI>"), std::string("0 #0 at 0 0 pivot 0 0\n") + c.dump)
      << c.what;
}

// A TRANSFORM holds twelve numbers: position, pivot, rotation and scale, three each. With fewer it
// is ignored as a whole, whereas a POSITION with one number reads as 0 0. POSITION wins even when
// it stands before the TRANSFORM, but the transform's turn still applies. The last argument makes
// each test's name from the case's description, so descriptions must stay distinct.
INSTANTIATE_TEST_SUITE_P(
    Elements, GuiLayoutCases,
    ::testing::Values(
        LAYOUT_CASE{"image with a position", R"(<IMAGE ID="3" TEXTURE="a.png"><POSITION>100 200</POSITION></IMAGE>)",
                    "  9 #3 at 100 200 pivot 0 0\n"},
        LAYOUT_CASE{"names in any case", R"(<image ID="1" TEXTURE="a.png"/><ImAgE ID="2" TEXTURE="a.png"/>)",
                    "  9 #1 at 0 0 pivot 0 0\n  9 #2 at 0 0 pivot 0 0\n"},
        LAYOUT_CASE{"unknown and incomplete elements skipped with their subtree",
                    R"(<WIDGET ID="1"/><IMAGE ID="2"><CONTEXT><PROBE ID="5"/></CONTEXT></IMAGE><PROBE ID="4"/>)",
                    "  0 #4 at 0 0 pivot 32 32\n"},
        LAYOUT_CASE{"transform adds to the pivot", R"(<PROBE ID="1"><TRANSFORM>10 20 0 5 5 0 0 0 0.5 2 3 1</TRANSFORM></PROBE>)",
                    "  0 #1 at 10 20 pivot 37 37 scale 2 3 turn 0.5\n"},
        LAYOUT_CASE{"position replaces the transform's", R"(<PROBE ID="1"><POSITION>7 8</POSITION><TRANSFORM>10 20 0 0 0 0 0 0 1 1 1 1</TRANSFORM></PROBE>)",
                    "  0 #1 at 7 8 pivot 32 32 turn 1\n"},
        LAYOUT_CASE{"short transform ignored", R"(<PROBE ID="1"><TRANSFORM>10 20 0 5 5</TRANSFORM></PROBE>)",
                    "  0 #1 at 0 0 pivot 32 32\n"},
        LAYOUT_CASE{"short position reads 0 0", R"(<PROBE ID="1"><POSITION>7</POSITION></PROBE>)",
                    "  0 #1 at 0 0 pivot 32 32\n"},
        LAYOUT_CASE{"flags", R"(<PROBE ID="1" ENABLE="no" VISIBLE="0"/><PROBE ID="2" ENABLE="Yes" VISIBLE="true"/>)",
                    "  0 #1 at 0 0 pivot 32 32 hidden disabled\n  0 #2 at 0 0 pivot 32 32\n"},
        LAYOUT_CASE{"nested widgets in document order",
                    R"(<PROBE ID="1"><CONTEXT><PROBE ID="2"><CONTEXT><IMAGE ID="3" TEXTURE="a"/></CONTEXT></PROBE><PROBE ID="4"/></CONTEXT></PROBE>)",
                    "  0 #1 at 0 0 pivot 32 32\n    0 #2 at 0 0 pivot 32 32\n      9 #3 at 0 0 pivot 0 0\n"
                    "    0 #4 at 0 0 pivot 32 32\n"},
        LAYOUT_CASE{"the core widgets",
                    R"(<LABEL ID="1" TEXTURE="mono.png" FONT="mono.xml"/><WLABEL ID="2" FONT_TEXTURE="mono.png" FONT="mono.xml"/>)"
                    R"(<BUTTON5 ID="3" TEXTURE="five.png"/><BUTTON2 ID="4" TEXTURE="five.png"/>)",
                    "  8 #1 at 0 0 pivot 0 0\n  13 #2 at 0 0 pivot 0 0\n  1 #3 at 0 0 pivot 0 0\n  1 #4 at 0 0 pivot 0 0\n"},
        LAYOUT_CASE{"a label without its font description is skipped with its subtree",
                    R"(<LABEL ID="1" TEXTURE="mono.png"><CONTEXT><PROBE ID="2"/></CONTEXT></LABEL><PROBE ID="3"/>)",
                    "  0 #3 at 0 0 pivot 32 32\n"}),
    [](const ::testing::TestParamInfo<LAYOUT_CASE>& info) { return fCaseName(info.param.what); });

TEST_F(GuiLayout, DisabledButton5ShowsItsDisabledFrame) {
  fLoad(R"(<GUI><BUTTON5 ID="3" TEXTURE="five.png" ENABLE="false"/></GUI>)");
  // The cast is unchecked, so it relies on ID 3 being the BUTTON5 in the text above.
  auto* button = static_cast<ZC_GUI_BUTTON5*>(gui->fFindById(3));
  gui->fLoadResources();
  EXPECT_FALSE(button->fIsEnabled());
  EXPECT_EQ(button->fGetState(), ZC_GUI_BUTTON5::DISABLED);
  // The picture is 100 wide with five frames, counted from 0, so 4 is the last.
  EXPECT_EQ(fShownFrame(*button->fGetPicture().fGetSprite(), 5), 4);
  gui->fReleaseResources();
}

TEST_F(GuiLayout, WideLabelTakesItsAttributes) {
  fLoad(R"(<GUI><WLABEL ID="2" FONT_TEXTURE="mono.png" FONT="mono.xml" TEXT="h&#233;" TEXT_ID="17"
      LETTER_SPACE="3" LINE_SPACE="4" HOT_SPOT="0" FONT_COLOR="ff102030" FONT_SCALE="2"/></GUI>)");
  auto* label = static_cast<ZC_GUI_WLABEL*>(gui->fFindById(2));
  // Checked first because the cast above would not notice another widget type.
  ASSERT_EQ(label->fGetType(), GT_WLABEL);
  EXPECT_EQ(label->fGetText(), L"h\u00e9");
  EXPECT_EQ(label->fGetTextId(), 17);
  EXPECT_EQ(label->fGetAlignment(), HS_UL);
  gui->fLoadResources();
  EXPECT_EQ(label->fGetWidth(), (10 + 3) * 2.0f) << "'h' spaced and scaled; the mono font has no accented letter";
  // The wide label reads its colour as one hexadecimal number, alpha first, unlike the narrow
  // label's four decimal ones.
  EXPECT_EQ(label->fGetFont()->fGetSprite()->fGetVertexColor(0), 0xFF102030u);
  gui->fReleaseResources();
}

TEST_F(GuiLayout, LabelColourNeedsFourNumbers) {
  const struct {
    const char* color;
    // The numbers are alpha, red, green and blue: 16, 32 and 48 are 0x10, 0x20 and 0x30. With
    // fewer than four the label stays opaque white, and no part of the given colour is used.
    uint32_t argb;
  } cases[] = {{"255 16 32 48", 0xFF102030u}, {"128 1", 0xFFFFFFFFu}, {"", 0xFFFFFFFFu}};
  for (const auto& c : cases) {
    fLoad(std::string(R"(<GUI><LABEL ID="1" TEXTURE="mono.png" FONT="mono.xml" FONT_COLOR=")") + c.color +
          R"("/></GUI>)");
    auto* label = static_cast<ZC_GUI_LABEL*>(gui->fFindById(1));
    // The narrow label has its font as soon as it is read, so no load is needed before looking at
    // it.
    ASSERT_NE(label, nullptr) << c.color;
    EXPECT_EQ(label->fGetFont()->fGetSprite()->fGetVertexColor(0), c.argb) << c.color;
    EXPECT_EQ(label->fGetFont()->fGetGlyphCount(), 95) << c.color;
  }
}

TEST_F(GuiLayout, ScriptsNameTheFourRecords) {
  // The EVENT value picks the record, in any case, and the script's element name plays no part.
  // GRAB and a script with no EVENT must not disturb the four.
  fLoad(R"(<GUI><PROBE ID="1"><SCRIPTS>
      <a EVENT="down">pressed</a><b EVENT="UP">clicked</b><c EVENT="Enter">in</c>
      <d EVENT="LEAVE">out</d><e EVENT="GRAB">grab</e><f>none</f>
    </SCRIPTS></PROBE></GUI>)");
  ZC_GUI_OBJECT* probe = gui->fFindById(1);
  ASSERT_NE(probe, nullptr);
  const struct {
    ZE_GUI_SCRIPT kind;
    const char* name;
  } expected[] = {{ZE_GUI_SCRIPT::PRESS, "pressed"},
                  {ZE_GUI_SCRIPT::CLICK, "clicked"},
                  {ZE_GUI_SCRIPT::ENTER, "in"},
                  {ZE_GUI_SCRIPT::LEAVE, "out"}};
  for (const auto& e : expected) {
    const ZS_CALLBACK* record = probe->fGetScript(e.kind);
    ASSERT_NE(record, nullptr) << e.name;
    EXPECT_EQ(record->name, e.name);
    EXPECT_EQ(record->owner, probe);
    // The layout supplies just the name; no function is bound to it yet.
    EXPECT_EQ(record->function, nullptr);
  }
  // Firing a record that has no function must simply return, so there is nothing to expect after
  // it.
  probe->fFireScript(ZE_GUI_SCRIPT::PRESS);
}

TEST_F(GuiLayout, LayoutNamePicksTheMatchingChildOrTheFirst) {
  const std::string xml =
      R"(<ROOT><L NAME="first"><PROBE ID="1"/></L><L NAME="Second"><PROBE ID="2"/></L></ROOT>)";
  // SECOND finds the child named Second, so names match in any case, and the other child is not
  // loaded. A name that matches nothing falls back to the first child.
  EXPECT_NE(fLoad(xml, "SECOND").find("#2"), std::string::npos);
  EXPECT_EQ(gui->fFindById(1), nullptr);
  EXPECT_NE(fLoad(xml, "third").find("#1"), std::string::npos);
}

TEST_F(GuiLayout, LoadingEmptiesTheContainerFirst) {
  fLoad(R"(<GUI><PROBE ID="1"/></GUI>)");
  auto* probe = static_cast<ZC_PROBE_WIDGET*>(gui->fFindById(1));
  // The probe answers the key with a click, which gives the container a last event to forget.
  // Without the reset, its ID would still be 1 after the second load, although that widget is
  // gone.
  probe->answer = GE_CLICK;
  ASSERT_NE(gui->fOnKeyUp(), nullptr);
  fLoad(R"(<GUI><PROBE ID="2"/></GUI>)");
  EXPECT_EQ(gui->fGetLastEventId(), 0);
  EXPECT_EQ(gui->fFindById(1), nullptr);
  EXPECT_NE(gui->fFindById(2), nullptr);
}

TEST_F(GuiLayout, CreateGuiObjectAnswersNullForWhatItCannotBuild) {
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(R"(<IMAGE ID="1"/>)"));
  // An IMAGE needs a TEXTURE, and an empty node has no element to read; both give null instead of
  // a half-built widget.
  EXPECT_EQ(fCreateGuiObject(document.first_child()), nullptr);
  EXPECT_EQ(fCreateGuiObject(pugi::xml_node()), nullptr);
}

}  // namespace
}  // namespace ZAN::test
