// content_montage RESOURCES LANGUAGE SHEET.png
// Draws every screen of the game on the built data tree RESOURCES, in the
// language group LANGUAGE, into one contact sheet for a person to look at,
// with SHEET.txt beside it naming the tiles. No display is needed: the
// game's window is made on SDL's off-screen driver.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tools/content_check/montage_folder.h"
#include "tools/content_check/montage_run.h"
#include "tools/content_check/montage_sheet.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: content_montage RESOURCES LANGUAGE SHEET.png\n");
    return 2;
  }
  const auto began = std::chrono::steady_clock::now();
  const std::filesystem::path sheetPath = std::filesystem::absolute(argv[3]);
  std::filesystem::path indexPath = sheetPath;
  indexPath.replace_extension(".txt");
  // Asked for by name: the engine never falls back on it unasked.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  game::montage::GG_MONTAGE_SHEET sheet;
  {
    game::montage::GG_MONTAGE_FOLDER folder(argv[1], argv[2]);
    if (folder.fGetPath().empty()) {
      std::fprintf(stderr, "content_montage: %s\n", folder.fGetFault().c_str());
      return 1;
    }
    game::montage::GG_MONTAGE_RUN run(sheet);
    if (!run.fRun()) {
      std::fprintf(stderr, "content_montage: %s\n", run.fGetFault().c_str());
      return 1;
    }
  }
  std::error_code ignored;
  std::filesystem::create_directories(sheetPath.parent_path(), ignored);
  if (!sheet.fWrite(sheetPath.string(), indexPath.string())) {
    std::fprintf(stderr, "content_montage: %s cannot be written\n", sheetPath.c_str());
    return 1;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::printf("%s: %zu tiles in %.1f s\n", sheetPath.c_str(), sheet.fGetTileCount(), seconds);
  return 0;
}
