#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/input.h"
#include "engine/platform/random.h"
#include "support/recording_device.h"
#include "engine/render/renderer.h"
#include "support/repository_tree.h"

namespace ZAN::test {

// A renderer on the recording device with a frame begun, the shared
// repository tree, the seed-0 generator and an input state for the mouse
// position.
class ZC_DRAWABLES_TEST : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Files of the data tree; call fMount after writing them.
  void fWrite(const std::string& name, const std::string& bytes) { tree->fWrite(name, bytes); }
  // A PNG of one colour.
  void fWriteImage(const std::string& name, int width, int height, uint32_t argb = 0xFFFFFFFFu);
  // White PNGs of those names and sizes: a fixture's plain art.
  struct ZS_PLAIN_IMAGE {
    const char* name;
    int width;
    int height;
  };
  void fWriteImages(const std::vector<ZS_PLAIN_IMAGE>& images);
  void fMount() { tree->fMountFiles(); }
  int fReferences(const std::string& name) { return tree->fReferences(name); }
  // Flushes the batch and gives every device draw since the last call.
  std::vector<ZC_RECORDING_DEVICE::ZS_DRAW> fDraws();
  // The vertices of the quads drawn since the last call, four per quad,
  // in the order they were queued.
  std::vector<ZS_VERTEX> fDrawnQuads();

  ZC_RECORDING_DEVICE* device = nullptr;
  std::unique_ptr<ZC_RENDERER> renderer;
  std::unique_ptr<ZC_REPOSITORY_TREE> tree;
  std::unique_ptr<ZC_RANDOM> random;
  std::unique_ptr<ZC_INPUT> input;

 private:
  int window = 0;  // stands for the window handle
};

}  // namespace ZAN::test
