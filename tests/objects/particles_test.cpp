/*
 * Checks how particle descriptions in XML are read into an emitter and written back, and how the
 * particle object around the emitter holds its texture. Reading a description sets the emitter's
 * values and the texture's name; a separate load takes the texture reference, which is given back
 * on release, on reading another description or on destruction. Reference counts in the mounted
 * tree show that none is lost or taken twice.
 */
#include "engine/objects/particles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/drawables_fixture.h"

namespace ZAN::test {
namespace {

class Particles : public ZC_DRAWABLES_TEST {
 protected:
  void SetUp() override {
    ZC_DRAWABLES_TEST::SetUp();
    fWriteImage("spark.png", 8, 8);
    fWriteImage("smoke.png", 16, 16);
    fWrite("sparkle.xml", "<particles_sparkle texture=\"spark.png\" maxCount=\"200\"/>");
    // Mounts after the images and the description have been written, so the tests can find them by
    // name.
    fMount();
  }
};

// Nodes are only handles into the document, so a caller must keep the returned document alive as
// long as it uses them. A parse error fails the test but still returns, with whatever document
// there is.
pugi::xml_document fParse(const std::string& text) {
  pugi::xml_document document;
  EXPECT_TRUE(document.load_string(text.c_str()));
  return document;
}

TEST_F(Particles, ReadsADescription) {
  const pugi::xml_document document = fParse(R"(<particles_follow texture="spark.png" multiply="0"
      maxCount="200" spreadAngle="0.8" frequency="40" gravity="0 -60" area="200 50">
    <lifetime>1.2</lifetime><velocity>0 -120</velocity><tangent>3</tangent><radial>-10</radial>
    <startSize>6</startSize><endSize>18</endSize>
    <startColor>ff0000ff</startColor><averColor>ffffd040</averColor><endColor>00ff8000</endColor>
  </particles_follow>)");
  ZC_PARTICLE_SYSTEM_EX emitter(nullptr, nullptr);
  // Reading does not load the named texture: spark.png is mounted, yet the emitter keeps the
  // default one.
  fReadParticleDescription(&emitter, document.first_child());
  EXPECT_EQ(emitter.texture, renderer->fGetDefaultTexture());
  // multiply 0 switches from additive drawing to ordinary alpha blending.
  EXPECT_EQ(emitter.renderState.additive, 0u);
  EXPECT_EQ(emitter.renderState.alphaBlend, 1u);
  EXPECT_EQ(emitter.maxCount, 200);
  EXPECT_FLOAT_EQ(emitter.spread, 0.8f);
  EXPECT_FLOAT_EQ(emitter.period, 1.0f / 40);
  EXPECT_EQ(emitter.gravity, ZS_VECTOR3(0, -60, 0));
  // Centred on half the 1024 x 768 screen.
  EXPECT_TRUE(emitter.fIsAreaRect());
  // Two numbers in area mean the width and height of a rectangle: 512 - 100 = 412 to 612, and 384
  // - 25 = 359 to 409.
  EXPECT_FLOAT_EQ(emitter.fGetAreaX0(), 412);
  EXPECT_FLOAT_EQ(emitter.fGetAreaY0(), 359);
  EXPECT_FLOAT_EQ(emitter.fGetAreaX1(), 612);
  EXPECT_FLOAT_EQ(emitter.fGetAreaY1(), 409);
  EXPECT_FLOAT_EQ(emitter.particleTemplate.lifetime, 1.2f);
  EXPECT_EQ(emitter.velocity, ZS_VECTOR3(0, -120, 0));
  EXPECT_FLOAT_EQ(emitter.tangent, 3);
  EXPECT_FLOAT_EQ(emitter.radial, -10);
  EXPECT_FLOAT_EQ(emitter.startSize, 6);
  EXPECT_FLOAT_EQ(emitter.endSize, 18);
  EXPECT_EQ(emitter.startColor.fToArgb(), 0xFF0000FFu);  // opaque blue
  EXPECT_EQ(emitter.averColor.fToArgb(), 0xFFFFD040u);
  EXPECT_EQ(emitter.endColor.fToArgb(), 0x00FF8000u);
}

TEST_F(Particles, DescriptionAttributesApplyOnlyWhenPresent) {
  const struct {
    const char* attributes;
    bool circle;
    float radius;
    int maxCount;
    bool additive;
  } cases[] = {
      {"texture=\"a.png\"", true, 7, 8096, true},
      {"texture=\"a.png\" area=\"100\" multiply=\"true\"", true, 100, 8096, true},
      {"texture=\"a.png\" area=\"\" maxCount=\"3\"", true, 7, 3, true},  // an empty area names none
      {"maxCount=\"3\" area=\"100\" multiply=\"0\"", true, 7, 8096, true},  // no texture: ignored
  };
  for (const auto& c : cases) {
    const pugi::xml_document document = fParse(std::string("<p ") + c.attributes + "/>");
    ZC_PARTICLE_SYSTEM_EX emitter(nullptr, nullptr);
    emitter.fSetAreaCircle(1, 2, 7);
    fReadParticleDescription(&emitter, document.first_child());
    EXPECT_EQ(!emitter.fIsAreaRect(), c.circle) << c.attributes;
    EXPECT_FLOAT_EQ(emitter.fGetAreaRadius(), c.radius) << c.attributes;
    EXPECT_EQ(emitter.maxCount, c.maxCount) << c.attributes;
    EXPECT_EQ(emitter.renderState.additive != 0, c.additive) << c.attributes;
    EXPECT_EQ(emitter.gravity, ZS_VECTOR3(0, 140, 0)) << c.attributes;
  }
  const pugi::xml_document circle = fParse("<p texture=\"a\" area=\"100\" frequency=\"0\"/>");
  ZC_PARTICLE_SYSTEM_EX emitter(nullptr, nullptr);
  fReadParticleDescription(&emitter, circle.first_child());
  EXPECT_EQ(emitter.fGetAreaCentre().x, 512);
  EXPECT_EQ(emitter.fGetAreaCentre().y, 384);
  // The period is 1 divided by the frequency, so 0 gives infinity and timed emission never comes
  // due.
  EXPECT_TRUE(std::isinf(emitter.period));
  emitter.fResume();
  emitter.fBurst(2);  // bursts still work
  EXPECT_EQ(emitter.count, 2);
}

TEST_F(Particles, WritesADescriptionThatReadsBack) {
  ZC_PARTICLE_SYSTEM_EX emitter(nullptr, nullptr);
  emitter.fSetFrequency(2.5f);
  emitter.fSetAreaCircle(0, 0, 30);
  // Values such as 1.5 and -2 survive being written with three decimals, so the vectors can be
  // compared exactly after reading.
  emitter.gravity = ZS_VECTOR3(1.5f, -2, 0);
  emitter.velocity = ZS_VECTOR3(3, 4, 0);
  emitter.spread = 0.25f;
  emitter.renderState.additive = 0;
  emitter.maxCount = 77;
  emitter.startColor = ZS_COLOR_F(0xFF0000FFu);
  emitter.endSize = 33;
  pugi::xml_document document;
  fWriteParticleDescription(&emitter, document, "fx spark.png");
  const pugi::xml_node written = document.child("particles");
  ASSERT_TRUE(written);
  // The order of attributes in the written file is fixed, and this walk fails if one is missing,
  // added in between or moved.
  const char* order[] = {"texture", "frequency", "gravity", "maxCount", "multiply", "spreadAngle", "area"};
  pugi::xml_attribute attribute = written.first_attribute();
  for (const char* name : order) {
    ASSERT_TRUE(attribute);
    EXPECT_STREQ(attribute.name(), name);
    attribute = attribute.next_attribute();
  }
  EXPECT_STREQ(written.attribute("frequency").value(), "2.5");  // not cut to a whole number
  EXPECT_STREQ(written.attribute("gravity").value(), "1.500 -2.000");
  // A circle is written as its radius alone. Reading a single number makes a circle again, centred
  // on the screen.
  EXPECT_STREQ(written.attribute("area").value(), "30.000000");
  EXPECT_STREQ(written.child_value("startColor"), "ff0000ff");
  EXPECT_STREQ(written.child_value("lifetime"), "2.000000");

  ZC_PARTICLE_SYSTEM_EX read(nullptr, nullptr);
  fReadParticleDescription(&read, written);
  EXPECT_FLOAT_EQ(read.frequency, 2.5f);
  EXPECT_EQ(read.gravity, emitter.gravity);
  EXPECT_EQ(read.velocity, emitter.velocity);
  EXPECT_FLOAT_EQ(read.spread, 0.25f);
  EXPECT_EQ(read.renderState.additive, 0u);
  EXPECT_EQ(read.maxCount, 77);
  EXPECT_FLOAT_EQ(read.fGetAreaRadius(), 30);
  EXPECT_EQ(read.fGetAreaCentre().x, 512);  // the position is not written
  EXPECT_EQ(read.startColor.fToArgb(), 0xFF0000FFu);
  EXPECT_FLOAT_EQ(read.endSize, 33);

  emitter.fSetAreaRect(0, 0, 40, 20);
  // The returned document belongs to the caller and has to outlive the attribute text compared
  // below.
  const std::unique_ptr<pugi::xml_document> made = fMakeParticleDescription(&emitter, "t");
  // A rectangle is written as width and height, which is how the reader tells it from a circle.
  EXPECT_STREQ(made->document_element().attribute("area").value(), "40.000000 20.000000");
  // A null emitter writes nothing, so the document still holds the one element from before.
  fWriteParticleDescription(nullptr, document, "t");
  EXPECT_FALSE(document.child("particles").next_sibling());
}

TEST_F(Particles, HoldOneTextureReference) {
  {
    // The constructor reads the description and gives the XML document back, but takes no texture
    // yet.
    G_PARTICLES particles("sparkle.xml");
    EXPECT_EQ(fReferences("sparkle.xml"), 0);
    EXPECT_EQ(particles.textureName, "spark.png");
    EXPECT_EQ(particles.emitter.maxCount, 200);
    particles.fReleaseTexture();  // nothing held: nothing happens
    particles.fLoadTexture();
    // A second load must not add a reference, because only one will be released.
    particles.fLoadTexture();
    EXPECT_TRUE(particles.fHasTexture());
    EXPECT_EQ(fReferences("spark.png"), 1);
    EXPECT_EQ(particles.emitter.textureSize, 8);

    particles.emitter.fResume();
    particles.emitter.fBurst(4);
    // A copy takes over the settings and the emitting state but neither the live particles nor the
    // texture. It has to load the texture itself, so each object gives back just the reference it
    // took.
    G_PARTICLES copy(particles);
    EXPECT_EQ(copy.emitter.count, 0);
    EXPECT_FALSE(copy.fHasTexture());
    EXPECT_EQ(copy.emitter.maxCount, 200);
    EXPECT_TRUE(copy.emitter.emitting);
    copy.fLoadTexture();
    EXPECT_EQ(fReferences("spark.png"), 2);

    // Reading over a held texture gives it back first.
    copy.fReadXml(fParse("<p texture=\"smoke.png\"/>").first_child());
    EXPECT_EQ(fReferences("spark.png"), 1);
    copy.fLoadTexture();
    EXPECT_EQ(fReferences("smoke.png"), 1);

    // Reloading keeps a held texture held.
    EXPECT_EQ(particles.fReload("sparkle.xml"), 1);
    EXPECT_TRUE(particles.fHasTexture());
    EXPECT_EQ(fReferences("spark.png"), 1);
    // A file that can't be found returns 0 and leaves the present texture in place.
    EXPECT_EQ(particles.fLoad("absent.xml"), 0);
    EXPECT_TRUE(particles.fHasTexture());

    G_PARTICLES missing;
    missing.fReadXml(fParse("<p texture=\"absent.png\"/>").first_child());
    missing.fLoadTexture();
    EXPECT_FALSE(missing.fHasTexture());
  }
  // Leaving the block destroys the objects, and that must return the references they still held.
  EXPECT_EQ(fReferences("spark.png"), 0);
  EXPECT_EQ(fReferences("smoke.png"), 0);
}

TEST_F(Particles, EmitterFollowsOneCoordinate) {
  G_PARTICLES particles;
  particles.emitter.fSetAreaRect(100.7f, 50.6f, 20, 10);
  // Moving one coordinate passes the other through a whole number, so y 50.6 becomes 50. Size and
  // radius are kept.
  particles.fSetEmitterX(300);
  EXPECT_FLOAT_EQ(particles.emitter.fGetAreaCentre().x, 300);
  EXPECT_FLOAT_EQ(particles.emitter.fGetAreaCentre().y, 50);  // truncated
  particles.emitter.fSetAreaCircle(10.9f, 20, 4);
  particles.fSetEmitterY(80);
  EXPECT_FLOAT_EQ(particles.emitter.fGetAreaX0(), 10);
  EXPECT_FLOAT_EQ(particles.emitter.fGetAreaY0(), 80);
  EXPECT_FLOAT_EQ(particles.emitter.fGetAreaRadius(), 4);
}

}  // namespace
}  // namespace ZAN::test
