#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "engine/render/gl/image_decoder.h"
#include "tests/render/image_fixture.h"
#include "tests/render/recording_fixture.h"

namespace ZAN::test {
namespace {

using TextureTest = RecordingRendererTest;

std::vector<uint32_t> fStripes(int width, int height) {
  std::vector<uint32_t> argb(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) argb[y * width + x] = 0xFF000000u | (x << 16) | (y << 8) | 0x80;
  }
  return argb;
}

TEST_F(TextureTest, DecodedImagesKeepTheirOwnSizeAndEveryLoadIsANewHandle) {
  std::vector<uint8_t> png = fEncodePng(100, 50, fStripes(100, 50));
  ZS_TEXTURE* first = renderer->fLoadTextureMemory(png.data(), png.size(), "unnamed");
  ZS_TEXTURE* second = renderer->fLoadTextureMemory(png.data(), png.size(), "unnamed");
  ASSERT_NE(first, renderer->fGetDefaultTexture());
  EXPECT_NE(first, second);
  EXPECT_EQ(renderer->fGetTextureCount(), 3u);  // with the default texture
  EXPECT_EQ(first->fGetSize(), ZS_POINT(100, 50));
  EXPECT_FLOAT_EQ(first->fPixelToU(50), 0.5f);
  EXPECT_FLOAT_EQ(first->fPixelToV(25), 0.5f);
  EXPECT_EQ(first->fGetSelf(), first);

  // Uploaded at its first use, bytes R, G, B, A with the top row first.
  ZS_RENDER_STATE state = fSpriteState();
  auto quad = fQuad(0, 0, 1, 1);
  renderer->fDrawBatched(quad.data(), first, &state, 4, QUAD_INDICES, 6);
  ASSERT_NE(first->texture->name, 0u);
  const std::vector<uint8_t>& texels = device->textureContents[first->texture->name];
  const uint8_t* pixel = &texels[(1 * 100 + 3) * 4];  // x 3, y 1
  EXPECT_EQ(pixel[0], 3);
  EXPECT_EQ(pixel[1], 1);
  EXPECT_EQ(pixel[2], 0x80);
  EXPECT_EQ(pixel[3], 0xFF);
  EXPECT_TRUE(first->texture->pixels.empty());  // the decoded copy is let go
}

TEST_F(TextureTest, WhatCannotBeDecodedGivesTheDefaultTexture) {
  const uint8_t notAnImage[] = "certainly not an image";
  ZS_TEXTURE* defaultTexture = renderer->fGetDefaultTexture();
  EXPECT_EQ(renderer->fLoadTextureMemory(notAnImage, sizeof notAnImage, "unnamed"), defaultTexture);
  EXPECT_EQ(renderer->fLoadTextureMemory(nullptr, 0, "unnamed"), defaultTexture);
  EXPECT_EQ(renderer->fLoadTextureFile("no/such/image.png"), defaultTexture);
  EXPECT_EQ(renderer->fLoadTextureFile(nullptr), defaultTexture);
  // Larger than the device takes.
  device->caps.maxTextureSize = 64;
  std::vector<uint8_t> large = fEncodePng(65, 1, fStripes(65, 1));
  EXPECT_EQ(renderer->fLoadTextureMemory(large.data(), large.size(), "unnamed"), defaultTexture);
  EXPECT_EQ(renderer->fCreateTexture(65, 1), nullptr);
  EXPECT_EQ(renderer->fCreateTexture(0, 4), nullptr);

  EXPECT_EQ(renderer->fFreeTexture(defaultTexture), RC_FAIL);
  EXPECT_EQ(renderer->fGetTextureCount(), 1u);
  EXPECT_EQ(defaultTexture->fGetSize(), ZS_POINT(16, 16));
}

TEST_F(TextureTest, FreeingTakesOnlyRegisteredHandlesAndOnlyOnce) {
  ZS_TEXTURE* texture = renderer->fCreateTexture(4, 4);
  ZS_RENDER_STATE state = fSpriteState();
  auto quad = fQuad(0, 0, 1, 1);
  renderer->fDrawBatched(quad.data(), texture, &state, 4, QUAD_INDICES, 6);
  uint32_t name = texture->texture->name;

  ZS_TEXTURE stranger;
  ZS_TEXTURE lookalike = *texture;  // a copy of a registered handle is not registered
  EXPECT_EQ(renderer->fFreeTexture(nullptr), RC_FAIL);
  EXPECT_EQ(renderer->fFreeTexture(&stranger), RC_FAIL);
  EXPECT_EQ(renderer->fFreeTexture(&lookalike), RC_FAIL);
  EXPECT_EQ(device->textureContents.count(name), 1u);

  EXPECT_EQ(renderer->fFreeTexture(texture), RC_OK);
  EXPECT_EQ(device->draws.size(), 1u);  // its open batch was drawn first
  EXPECT_EQ(device->textureContents.count(name), 0u);
  EXPECT_EQ(renderer->fGetTextureCount(), 1u);
}

TEST_F(TextureTest, BlankTexturesHoldUploadedWordsInRowOrder) {
  ZS_TEXTURE* texture = renderer->fCreateTexture(2, 2);
  ASSERT_NE(texture, nullptr);
  const uint32_t words[4] = {0xFF112233, 0x80445566, 0x00778899, 0xFFAABBCC};
  texture->fUpload(words);
  ZS_RENDER_STATE state = fSpriteState();
  auto quad = fQuad(0, 0, 1, 1);
  renderer->fDrawBatched(quad.data(), texture, &state, 4, QUAD_INDICES, 6);
  const std::vector<uint8_t>& texels = device->textureContents[texture->texture->name];
  ASSERT_EQ(texels.size(), 16u);
  uint32_t stored[4];
  std::memcpy(stored, texels.data(), sizeof stored);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(stored[i], words[i]) << i;

  // A later lock sees the words; an upload after the first use replaces them.
  auto* bits = static_cast<uint32_t*>(renderer->fLockTexture(texture));
  ASSERT_NE(bits, nullptr);
  EXPECT_EQ(bits[3], 0xFFAABBCCu);
  bits[0] = 0xFF000000;
  EXPECT_TRUE(renderer->fUnlockTexture(texture));
  std::memcpy(stored, device->textureContents[texture->texture->name].data(), sizeof stored);
  EXPECT_EQ(stored[0], 0xFF000000u);
  EXPECT_EQ(renderer->fLockTexture(nullptr), nullptr);
  EXPECT_FALSE(renderer->fUnlockTexture(nullptr));
}

TEST_F(TextureTest, TexturesMadeAndFreedOnAnotherThreadReachTheDeviceOnTheDrawingThread) {
  std::vector<uint8_t> png = fEncodePng(8, 4, fStripes(8, 4));
  ZS_TEXTURE* made = nullptr;
  std::thread loader([&] { made = renderer->fLoadTextureMemory(png.data(), png.size(), "unnamed"); });
  loader.join();
  ASSERT_NE(made, renderer->fGetDefaultTexture());
  EXPECT_EQ(made->fGetSize(), ZS_POINT(8, 4));  // known at once
  EXPECT_EQ(made->texture->name, 0u);           // no device call off the drawing thread
  ZS_RENDER_STATE state = fSpriteState();
  auto quad = fQuad(0, 0, 1, 1);
  renderer->fDrawBatched(quad.data(), made, &state, 4, QUAD_INDICES, 6);
  renderer->fFlush();
  uint32_t name = made->texture->name;
  ASSERT_NE(name, 0u);

  std::thread freer([&] { EXPECT_EQ(renderer->fFreeTexture(made), RC_OK); });
  freer.join();
  EXPECT_EQ(device->textureContents.count(name), 1u);  // waits for the drawing thread
  renderer->fEndFrame();
  ASSERT_EQ(renderer->fBeginFrame(), RC_OK);
  EXPECT_EQ(device->textureContents.count(name), 0u);
}

TEST(ImageDecoderTest, PaletteTransparencyBecomesAlpha) {
  std::vector<uint8_t> png = fEncodePalettePng();
  ZS_DECODED_IMAGE image;
  ASSERT_TRUE(fDecodeImage(png.data(), png.size(), image));
  ASSERT_EQ(image.pixels.size(), 8u);
  EXPECT_EQ(image.pixels[0], 255);
  EXPECT_EQ(image.pixels[3], 255);
  EXPECT_EQ(image.pixels[6], 255);  // blue
  EXPECT_EQ(image.pixels[7], 0);    // and transparent
}

// A picture without alpha comes out opaque.
TEST(ImageDecoderTest, ThreeChannelPictureIsOpaque) {
  std::vector<uint8_t> png = fEncodeRgbPng();
  ZS_DECODED_IMAGE image;
  ASSERT_TRUE(fDecodeImage(png.data(), png.size(), image));
  EXPECT_EQ(image.pixels, (std::vector<uint8_t>{0x10, 0x20, 0x30, 0xFF, 0x40, 0x50, 0x60, 0xFF}));
}

TEST(ImageDecoderTest, ReadsFilesAndSignaturelessTga) {
  const std::vector<uint32_t> argb = {0xFF102030, 0x80405060, 0x00708090, 0xFFA0B0C0};
  ZS_DECODED_IMAGE image;
  std::vector<uint8_t> tga = fEncodeTga(2, 2, argb);
  ASSERT_TRUE(fDecodeImage(tga.data(), tga.size(), image));
  EXPECT_EQ(image.width, 2);
  EXPECT_EQ(image.height, 2);
  // Bytes R, G, B, A; pixel 1 is x 1 of the top row, pixel 2 starts the second row.
  EXPECT_EQ(image.pixels[4 * 1 + 0], 0x40);
  EXPECT_EQ(image.pixels[4 * 1 + 3], 0x80);
  EXPECT_EQ(image.pixels[4 * 2 + 0], 0x70);
  EXPECT_EQ(image.pixels[4 * 2 + 3], 0x00);

  std::string path = ::testing::TempDir() + "decoder_test.png";
  std::vector<uint8_t> png = fEncodePng(2, 2, argb);
  FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fwrite(png.data(), 1, png.size(), file);
  std::fclose(file);
  ZS_DECODED_IMAGE fromFile;
  ASSERT_TRUE(fDecodeImageFile(path.c_str(), fromFile));
  EXPECT_EQ(fromFile.pixels, image.pixels);
  std::remove(path.c_str());
}

}  // namespace
}  // namespace ZAN::test
