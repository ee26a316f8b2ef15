#include "engine/gui/gui_widget_readers.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/gui/gui_linebox.h"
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
  template <class T>
  T* fWidget(int id) {
    return dynamic_cast<T*>(gui->fFindById(id));
  }
};

TEST_F(GuiWidgetReaders, LineBoxNeedsItsTexturesAndFont) {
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
  EXPECT_FLOAT_EQ(box->fGetInputArea()->width, 84);
  EXPECT_FLOAT_EQ(box->fGetInputArea()->height, 24);
  EXPECT_EQ(fLoad("<LINEBOX ID=\"4\" TEXTURE=\"line.png\" FONT=\"mono.xml\" FONT_TEXTURE=\"mono.png\" "
                  "FONT_COLOR=\"255 10 20 30\"><INPUT_AREA>1 2 3</INPUT_AREA></LINEBOX>"),
            "0 #0 at 0 0 pivot 0 0\n  4 #4 at 0 0 pivot 0 0\n");
  gui->fLoadResources();
  box = fWidget<ZC_GUI_LINEBOX>(4);
  EXPECT_EQ(box->fGetFont()->fGetSprite()->fGetVertexColor(0), 0xFF0A141Eu);
  EXPECT_FLOAT_EQ(box->fGetInputArea()->width, 92);
}

TEST_F(GuiWidgetReaders, CheckBoxesNeedTheirTextures) {
  EXPECT_EQ(fLoad("<CHECKBOX ID=\"2\"/><CHECKBOX ID=\"3\" TEXTURE=\"line.png\"><POSITION>5 6</POSITION></CHECKBOX>"
                  "<CHECKBOX_IOS ID=\"7\" TX_PANEL=\"line.png\"/>"
                  "<checkbox_ios ID=\"8\" TX_PANEL=\"line.png\" TX_BTN=\"line.png\" VISIBLE=\"0\"/>"),
            "0 #0 at 0 0 pivot 0 0\n"
            "  2 #3 at 5 6 pivot 0 0\n"
            "  16 #8 at 0 0 pivot 0 0 hidden\n");
}

}  // namespace
}  // namespace ZAN::test
