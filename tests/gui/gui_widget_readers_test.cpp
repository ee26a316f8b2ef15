/*
 * Reads small XML layouts into a GUI container and checks which widgets come out and with which
 * settings. fLoad wraps the elements in a root node, runs the layout reader and returns a text
 * dump of the tree, in which the number after # is the widget's ID. An element that lacks a
 * required attribute leaves no line in the dump. fWidget then fetches a widget by ID for closer
 * checks, and those on textures, fonts or sizes taken from images come after fLoadResources.
 */
#include "engine/gui/gui_widget_readers.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/gui/gui_linebox.h"
#include "engine/gui/gui_listbox.h"
#include "engine/gui/gui_panels.h"
#include "engine/gui/gui_progress.h"
#include "support/gui_fixture.h"

namespace ZAN::test {
namespace {

// Layouts of the further widgets read into the container; the textures
// exist in the data tree.
class GuiWidgetReaders : public ZC_GUI_TEST {
 protected:
  void SetUp() override {
    ZC_GUI_TEST::SetUp();
    fWriteImage("line.png", 100, 30);
    fMount();
  }
  // The dump of the container's tree after loading the elements.
  std::string fLoad(const std::string& elements) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(("<GUI>" + elements + "</GUI>").c_str()));
    fLoadGuiLayout(gui.get(), document.first_child(), nullptr);
    return fDumpGuiTree(*gui->fGetRoot());
  }
  // Gives null both when the ID is missing and when the widget is of another type.
  template <class T>
  T* fWidget(int id) {
    return dynamic_cast<T*>(gui->fFindById(id));
  }
};

TEST_F(GuiWidgetReaders, LineBoxNeedsItsTexturesAndFont) {
  // Box 4 has no FONT_TEXTURE and is dropped. The lower-case tag of box 5 is read like the
  // upper-case one.
  EXPECT_EQ(fLoad("<LINEBOX ID=\"4\" TEXTURE=\"line.png\" FONT=\"mono.xml\"/>"
                  "<linebox ID=\"5\" TEXTURE=\"line.png\" FONT=\"mono.xml\" FONT_TEXTURE=\"mono.png\">"
                  "<POSITION>30 40</POSITION></linebox>"),
            "0 #0 at 0 0 pivot 0 0\n"
            "  4 #5 at 30 40 pivot 0 0\n");
}

TEST_F(GuiWidgetReaders, LineBoxReadsItsSettings) {
  fLoad("<LINEBOX ID=\"4\" TEXTURE=\"line.png\" FONT=\"mono.xml\" FONT_TEXTURE=\"mono.png\" MAXLEN=\"5\" "
        "TEXT=\"ignored\" CARRY_BLINK_TIME=\"0.25\" FONT_COLOR=\"255 10 20\" ALIGNMENT=\"right\">"
        "<INPUT_AREA>10 2 6 4</INPUT_AREA></LINEBOX>");
  auto* box = fWidget<ZC_GUI_LINEBOX>(4);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->fGetMaxLength(), 5);
  gui->fLoadResources();
  // The text and the alignment come before the font, so they are lost.
  EXPECT_TRUE(box->fIsEmpty());
  EXPECT_EQ(box->fGetAlignment(), 3);
  // Three numbers are too few for a colour: white stays.
  EXPECT_EQ(box->fGetFont()->fGetSprite()->fGetVertexColor(0), 0xFFFFFFFFu);
  // The four INPUT_AREA numbers are margins taken off the 100 x 30 image: 100 - 10 - 6 = 84 and 30
  // - 2 - 4 = 24.
  EXPECT_FLOAT_EQ(box->fGetInputArea()->width, 84);
  EXPECT_FLOAT_EQ(box->fGetInputArea()->height, 24);
  EXPECT_EQ(fLoad("<LINEBOX ID=\"4\" TEXTURE=\"line.png\" FONT=\"mono.xml\" FONT_TEXTURE=\"mono.png\" "
                  "FONT_COLOR=\"255 10 20 30\"><INPUT_AREA>1 2 3</INPUT_AREA></LINEBOX>"),
            "0 #0 at 0 0 pivot 0 0\n  4 #4 at 0 0 pivot 0 0\n");
  gui->fLoadResources();
  // The second load replaced the tree, so the box has to be fetched again.
  box = fWidget<ZC_GUI_LINEBOX>(4);
  // Four numbers make a colour with alpha first: 255, 10, 20 and 30 become FF, 0A, 14 and 1E.
  EXPECT_EQ(box->fGetFont()->fGetSprite()->fGetVertexColor(0), 0xFF0A141Eu);
  // Three numbers are too few for an area and the default margins stay; with 1 and 3 taken off,
  // the width would be 96.
  EXPECT_FLOAT_EQ(box->fGetInputArea()->width, 92);
}

TEST_F(GuiWidgetReaders, CheckBoxesNeedTheirTextures) {
  // Checkbox 2 has no texture, and 7 names its panel but not its button, so both are dropped.
  // VISIBLE 0 still creates the widget, only hidden.
  EXPECT_EQ(fLoad("<CHECKBOX ID=\"2\"/><CHECKBOX ID=\"3\" TEXTURE=\"line.png\"><POSITION>5 6</POSITION></CHECKBOX>"
                  "<CHECKBOX_IOS ID=\"7\" TX_PANEL=\"line.png\"/>"
                  "<checkbox_ios ID=\"8\" TX_PANEL=\"line.png\" TX_BTN=\"line.png\" VISIBLE=\"0\"/>"),
            "0 #0 at 0 0 pivot 0 0\n"
            "  2 #3 at 5 6 pivot 0 0\n"
            "  16 #8 at 0 0 pivot 0 0 hidden\n");
}

TEST_F(GuiWidgetReaders, PanelsReadMovableAndTheirGrabRecord) {
  // Event names match in either case. A grab record becomes the drag callback, while DOWN is
  // stored as the press script. In TRANSFORM the first three numbers are the position and the next
  // three the pivot.
  EXPECT_EQ(fLoad("<PANEL ID=\"7\"/>"
                  "<PANEL ID=\"8\" TEXTURE=\"line.png\" MOVABLE=\"yes\"><SCRIPTS><S EVENT=\"grab\">onGrab</S>"
                  "<S EVENT=\"DOWN\">onDown</S></SCRIPTS></PANEL>"
                  "<Panel9 ID=\"9\" TX_1_1=\"line.png\" TX_3_3=\"line.png\"><SCRIPTS><S EVENT=\"GRAB\"/></SCRIPTS>"
                  "<TRANSFORM>1 2 0 5 5 0 0 0 0 1 1 1</TRANSFORM></Panel9>"),
            "0 #0 at 0 0 pivot 0 0\n"
            "  7 #8 at 0 0 pivot 0 0\n"
            "  15 #9 at 1 2 pivot 5 5\n");
  auto* panel = fWidget<ZC_GUI_PANEL>(8);
  EXPECT_TRUE(panel->fIsMovable());
  ASSERT_NE(panel->fGetDragCallback(), nullptr);
  EXPECT_EQ(panel->fGetDragCallback()->name, "onGrab");
  EXPECT_EQ(panel->fGetScript(ZE_GUI_SCRIPT::PRESS)->name, "onDown");
  auto* frame = fWidget<ZC_GUI_PANEL9>(9);
  EXPECT_FALSE(frame->fIsMovable());
  EXPECT_EQ(frame->fGetDragCallback(), nullptr) << "an empty GRAB sets nothing";
  gui->fLoadResources();
  // TX_1_1 is part 0 and TX_3_3 is part 8. Part 4, the middle one, was not named and gets the
  // renderer's default texture; unlike a plain panel, this one is created with names absent.
  EXPECT_EQ(frame->fGetPart(0)->fGetWidth(), 100);
  EXPECT_EQ(frame->fGetPart(8)->fGetWidth(), 100);
  EXPECT_EQ(frame->fGetPart(4)->fGetTexture(), renderer->fGetDefaultTexture()) << "an absent name";
}

TEST_F(GuiWidgetReaders, SimpleSliderNeedsItsTwoTextures) {
  // Slider 1 names no RUNNER and is dropped.
  EXPECT_EQ(fLoad("<SIMPLESLIDER ID=\"1\" PROGRESS=\"line.png\"/>"
                  "<SimpleSlider ID=\"2\" PROGRESS=\"line.png\" RUNNER=\"line.png\"><POSITION>3 4</POSITION>"
                  "</SimpleSlider>"),
            "0 #0 at 0 0 pivot 0 0\n"
            "  0 #2 at 3 4 pivot 0 0\n");
}

TEST_F(GuiWidgetReaders, ListBoxReadsItsRowsAndSettings) {
  const char* names = "ID=\"14\" LIST_TEXTURE=\"line.png\" PANEL_TEXTURE=\"line.png\" SLIDER12_TEXTURE=\"s.png\" "
                      "FONT=\"mono.xml\" FONT_TEXTURE=\"mono.png\" ";
  // List 15 has no SLIDER12_TEXTURE and is dropped. Item text is read as UTF-8, so the two bytes
  // C3 AB become one wide character.
  EXPECT_EQ(fLoad(std::string("<LISTBOX ") + names + "VISIBLE_COUNT=\"0\" MAX_ROW=\"1\" FONT_COLOR=\"1 2\" "
                  "ROW_TEXTURE=\"line.png\" LEFT_MARGIN=\"4\"><ITEMS><I>Ann</I><I>Zo\xc3\xab</I></ITEMS></LISTBOX>"
                  "<LISTBOX ID=\"15\" LIST_TEXTURE=\"line.png\" PANEL_TEXTURE=\"line.png\" FONT=\"mono.xml\" "
                  "FONT_TEXTURE=\"mono.png\"/>"),
            "0 #0 at 0 0 pivot 0 0\n"
            "  14 #14 at 0 0 pivot 0 0\n");
  auto* list = fWidget<ZC_GUI_LISTBOX>(14);
  // The row limit comes after the rows; a row texture needs its count.
  EXPECT_EQ(list->fGetRowCount(), 2u);
  EXPECT_EQ(list->fGetItemText(1), L"Zo\u00eb");
  // Two rows already exceed the limit of 1 and are kept, but a further one is refused.
  list->fAddItem(L"Bo");
  EXPECT_EQ(list->fGetRowCount(), 2u);
  EXPECT_EQ(list->fGetShownRows(), 1);
  EXPECT_EQ(list->fGetScrollTextureName(), "s.png");
  gui->fLoadResources();
  EXPECT_EQ(list->fGetRowHeight(), 30) << "no row sprite";
  EXPECT_EQ(fLoad(std::string("<LISTBOX ") + names + "ROW_TEXTURE=\"line.png\" DRAW_COUNT=\"0\"/>"),
            "0 #0 at 0 0 pivot 0 0\n  14 #14 at 0 0 pivot 0 0\n");
  EXPECT_EQ(fWidget<ZC_GUI_LISTBOX>(14)->fGetShownRows(), 99999);
}

TEST_F(GuiWidgetReaders, ProgressBarsReadTheirFilledRecord) {
  // Bar 6 has no FRAMES and is dropped, whereas the empty ROWS of bar 7 counts as present. SIZE
  // also moves the pivot to the middle: 30 x 12 gives 15 and 6.
  EXPECT_EQ(fLoad("<PROGRESS_BAR ID=\"5\" TEXTURE=\"line.png\"><SCRIPTS><S EVENT=\"filled\">onFull</S></SCRIPTS>"
                  "</PROGRESS_BAR>"
                  "<ANIMATION_BAR ID=\"6\" TEXTURE=\"line.png\" COLUMNS=\"2\" ROWS=\"1\"/>"
                  "<animation_bar ID=\"7\" TEXTURE=\"line.png\" COLUMNS=\"2\" ROWS=\"\" FRAMES=\"4\">"
                  "<SIZE>30 12</SIZE></animation_bar>"),
            "0 #0 at 0 0 pivot 0 0\n"
            "  5 #5 at 0 0 pivot 0 0\n"
            "  0 #7 at 0 0 pivot 15 6\n");
  EXPECT_EQ(fWidget<ZC_GUI_PROGRESS_BAR>(5)->fGetCompletionCallback()->name, "onFull");
  EXPECT_EQ(fWidget<ZC_GUI_ANIMATION_BAR>(7)->fGetSize(), ZS_VECTOR2(30, 12));
  // The animation bar holds its texture for its life; the progress bar's goes back.
  gui->fLoadResources();
  // One reference for each of the two bars.
  EXPECT_EQ(fReferences("line.png"), 2);
  gui->fReleaseResources();
  EXPECT_EQ(fReferences("line.png"), 1);
}

}  // namespace
}  // namespace ZAN::test
