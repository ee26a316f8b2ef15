/*
 * Runs a repository on top of the recording renderer and follows one texture through its life:
 * image files are written under the start folder, mounted, asked for by name, released and
 * collected. Names that give no image are answered with the renderer's default texture, which the
 * repository hands out but does not let callers release.
 */
#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "engine/resources/repository.h"
#include "engine/resources/resource.h"
#include "support/start_folder.h"
#include "tests/render/image_fixture.h"
#include "tests/render/recording_fixture.h"

namespace ZAN {
namespace {

// The repository's textures come from the engine's renderer when no other
// maker is set: made from the entry's bytes, given back at collect.
struct EngineAssetsTest : test::RecordingRendererTest {
  test::ZC_START_FOLDER start;
};

TEST_F(EngineAssetsTest, TexturesComeFromTheRendererAndGoBackAtCollect) {
  const std::vector<uint8_t> png = test::fEncodePng(3, 2, std::vector<uint32_t>(6, 0xFF336699u));
  start.fWrite("Resources/pic.png", std::string(png.begin(), png.end()));
  start.fWrite("Resources/bad.png", "no image here");
  ZC_REPOSITORY repository;
  ASSERT_EQ(repository.fMount("", ""), 1);
  // Taken before the first request, so the checks measure a difference and do not depend on
  // textures the fixture already holds.
  const size_t before = renderer->fGetTextureCount();

  ZS_TEXTURE* texture = repository.fGetTexture("pic.png");
  ASSERT_NE(texture, renderer->fGetDefaultTexture());
  EXPECT_EQ(texture->fGetSize(), ZS_POINT(3, 2));
  EXPECT_EQ(renderer->fGetTextureCount(), before + 1);
  EXPECT_EQ(repository.fGetTexture("bad.png"), renderer->fGetDefaultTexture());
  EXPECT_EQ(repository.fGetTexture("missing.png"), renderer->fGetDefaultTexture());
  EXPECT_FALSE(repository.fReleaseTexture(renderer->fGetDefaultTexture()));

  EXPECT_TRUE(repository.fReleaseTexture(texture));
  // The caller got the default texture for this name, and that one is refused by fReleaseTexture,
  // so the entry is let go by its name instead.
  repository.fReleaseByName("bad.png");
  repository.fCollect();
  EXPECT_EQ(renderer->fGetTextureCount(), before);
  // Collecting empties the entry but keeps it findable: a null result here would crash the test.
  EXPECT_EQ(repository.fFindEntry("pic.png")->kind, RK_NONE);
  EXPECT_NE(renderer->fGetDefaultTexture(), nullptr);
}

}  // namespace
}  // namespace ZAN
