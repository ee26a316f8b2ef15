// Feeds arbitrary bytes to the player list as its file of saved players:
// every input must load within bounds, and what was loaded must save and
// load again as the same players.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/SERVICE/app_services.h"
#include "game/app/game_player.h"
#include "game/app/player_list.h"

namespace ZAN {
// The fuzzer has no window system: the boxes of a failed save go nowhere.
const ZS_APP_SERVICES& fAppServices() {
  static const ZS_APP_SERVICES none;
  return none;
}
}  // namespace ZAN

namespace {

std::string gRoot;
std::string gFolder;

std::string fReadFile(const std::string& path) {
  std::string bytes;
  if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
    for (int c; (c = std::fgetc(file)) != EOF;) bytes += static_cast<char>(c);
    std::fclose(file);
  }
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::string pattern = (std::filesystem::temp_directory_path() / "save_fuzz_XXXXXX").string();
  if (!mkdtemp(pattern.data())) std::abort();
  // The file system takes the current folder as its root and makes its
  // data folder there.
  if (chdir(pattern.c_str()) != 0) std::abort();
  gRoot = pattern;
  std::atexit([] { std::filesystem::remove_all(gRoot); });
  gFolder = pattern + "/user/";
  std::filesystem::create_directories(gFolder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = gFolder + "players.save";
  if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
    std::fwrite(data, 1, size, file);
    std::fclose(file);
  }
  std::filesystem::remove(path + ".damaged");
  game::fSetSaveVersion(size > 0 && (data[0] & 0x80) ? game::SAVE_VERSION_FIRST : game::SAVE_VERSION_CURRENT);

  ZAN::ZT_PLAYER_LIST<game::GG_PLAYER> first;
  first.fLoad(gFolder);
  if (!first.fSave(gFolder)) std::abort();
  const std::string saved = fReadFile(path);

  // What a save writes always reads back whole, as the same players.
  game::fSetSaveVersion(game::SAVE_VERSION_CURRENT);
  ZAN::ZT_PLAYER_LIST<game::GG_PLAYER> second;
  if (!second.fLoad(gFolder) || second.fGetPlayerNames() != first.fGetPlayerNames()) std::abort();
  if ((first.fGetCurrentPlayer() == nullptr) != (second.fGetCurrentPlayer() == nullptr)) std::abort();
  if (!second.fSave(gFolder) || fReadFile(path) != saved) std::abort();
  return 0;
}
