/*
 * Gives a drawing test a temporary folder, a repository for the files in it and a renderer whose
 * device keeps a list of draws. A test writes its files, calls fMount, draws, and reads the result
 * back with fDraws or fDrawnQuads. Both empty the record, so a call returns just what was drawn
 * since the one before.
 */
#include "objects/drawables_fixture.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/SERVICE/game.h"
#include "engine/SERVICE/result_codes.h"
#include "engine/platform/timer.h"
#include "engine/resources/file_system.h"
#include "engine/resources/resource.h"
#include "render/image_fixture.h"

namespace ZAN::test {

void ZC_DRAWABLES_TEST::SetUp() {
  // The file system takes the folder current at its first use as its root;
  // every test runs in a process of its own.
  std::string pattern = (std::filesystem::temp_directory_path() / "drawables-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so pattern holds the real folder name afterwards.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  startFolder = pattern;
  std::filesystem::create_directory(startFolder + "/Resources");
  std::filesystem::current_path(startFolder);
  ZC_FILE_SYSTEM::fGetFileSystem();

  auto owned = std::make_unique<ZC_RECORDING_DEVICE>();
  // The renderer takes ownership of the device; this pointer is for reading the record and is
  // valid until the renderer is reset.
  device = owned.get();
  renderer = std::make_unique<ZC_RENDERER>(std::move(owned));
  ASSERT_EQ(renderer->fInit(&window, 0.1f, 0), RC_OK);
  ASSERT_EQ(renderer->fBeginFrame(), RC_OK);
  // Drops whatever starting the renderer and the frame recorded, so a test sees its own draws
  // alone.
  device->fForget();
  repository = std::make_unique<ZC_REPOSITORY>();
  zcAPP_REPOSITORY = repository.get();
  random = std::make_unique<ZC_RANDOM>(0);
  input = std::make_unique<ZC_INPUT>();
  zcFRAME_DELTA = 0.0f;
}

void ZC_DRAWABLES_TEST::TearDown() {
  // Resources are collected while the renderer that holds their textures still exists, which is
  // why the repository goes before the renderer.
  repository->fCollect();
  zcAPP_REPOSITORY = nullptr;
  repository.reset();
  renderer.reset();
  // Steps out of the test folder before it is deleted.
  std::filesystem::current_path(std::filesystem::temp_directory_path());
  std::filesystem::remove_all(startFolder);
}

void ZC_DRAWABLES_TEST::fWrite(const std::string& name, const std::string& bytes) {
  const std::filesystem::path path = startFolder + "/Resources/" + name;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

void ZC_DRAWABLES_TEST::fWriteImage(const std::string& name, int width, int height, uint32_t argb) {
  const std::vector<uint8_t> png =
      fEncodePng(width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height, argb));
  fWrite(name, std::string(png.begin(), png.end()));
}

void ZC_DRAWABLES_TEST::fMount() { ASSERT_EQ(repository->fMount("", ""), 1); }

int ZC_DRAWABLES_TEST::fReferences(const std::string& name) {
  // -1 means the repository has no entry of that name, 0 that it has one which nobody holds.
  const ZS_RESOURCE* entry = repository->fFindEntry(name);
  return entry ? entry->references : -1;
}

std::vector<ZC_RECORDING_DEVICE::ZS_DRAW> ZC_DRAWABLES_TEST::fDraws() {
  renderer->fFlush();
  std::vector<ZC_RECORDING_DEVICE::ZS_DRAW> draws = device->draws;
  device->fForget();
  return draws;
}

std::vector<ZS_VERTEX> ZC_DRAWABLES_TEST::fDrawnQuads() {
  std::vector<ZS_VERTEX> vertices;
  for (const auto& draw : fDraws()) {
    if (draw.stream != ZE_STREAM::VERTICES) continue;
    // A quad's six indices start with its first vertex.
    for (size_t i = 0; i + 5 < draw.indices.size(); i += 6) {
      // A first index of 4 copies vertices 4 to 7. Each quad gives four vertices, so callers step
      // through the result by 4.
      for (int corner = 0; corner < 4; ++corner) vertices.push_back(draw.vertices[draw.indices[i] + corner]);
    }
  }
  return vertices;
}

}  // namespace ZAN::test
