/*
 * Builds the temporary start folder and points the process at it through the current folder and
 * two environment variables, so it has to exist before the game starts. The constructor creates a
 * unique folder and lets fMake() fill it; on failure the folder is removed and `path` emptied,
 * which tells both the caller and the destructor that there is nothing to use or delete.
 */
#include "tools/content_check/montage_folder.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

namespace game::montage {

namespace fs = std::filesystem;

namespace {

const char* const GAME_FILE = "game.xml";

}  // namespace

GG_MONTAGE_FOLDER::GG_MONTAGE_FOLDER(const std::string& builtResources, const std::string& language) {
  std::string pattern = (fs::temp_directory_path() / "content_montage.XXXXXX").string();
  // mkdtemp overwrites the X characters in place, so it needs a writable buffer with its own
  // terminating zero.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (!mkdtemp(name.data())) {
    fault = "no temporary folder";
    return;
  }
  path = name.data();
  if (!fMake(builtResources, language)) {
    std::error_code ignored;
    fs::remove_all(path, ignored);
    path.clear();
  }
}

GG_MONTAGE_FOLDER::~GG_MONTAGE_FOLDER() {
  if (path.empty()) return;
  std::error_code ignored;
  // Steps out first, so the process is not left in a folder that no longer exists.
  fs::current_path(fs::temp_directory_path(), ignored);
  // The link to the built "data" goes, never what it points at.
  fs::remove_all(path, ignored);
}

bool GG_MONTAGE_FOLDER::fMake(const std::string& builtResources, const std::string& language) {
  const fs::path resources = fs::path(path) / "Resources";
  // Made absolute because a relative link target would be resolved from the link's own folder, not
  // from where the program was called.
  const fs::path built = fs::absolute(builtResources);
  pugi::xml_document game;
  if (!game.load_file((built / GAME_FILE).c_str())) {
    fault = (built / GAME_FILE).string() + ": cannot be read";
    return false;
  }
  pugi::xml_node lang = game.document_element().child("lang");
  if (!lang) lang = game.document_element().append_child("lang");
  lang.remove_attribute("value");
  lang.append_attribute("value") = language.c_str();
  std::error_code error;
  fs::create_directories(resources, error);
  fs::create_directories(fs::path(path) / "user", error);
  fs::create_directory_symlink(built / "data", resources / "data", error);
  if (error || !game.save_file((resources / GAME_FILE).c_str())) {
    fault = path + ": the start folder cannot be made";
    return false;
  }
  const std::string soundConfig = path + "/silent.conf";
  std::ofstream(soundConfig) << "[general]\ndrivers = null\n";
  setenv("XDG_DATA_HOME", (path + "/user").c_str(), 1);
  setenv("ALSOFT_CONF", soundConfig.c_str(), 1);
  fs::current_path(path, error);
  return !error;
}

}  // namespace game::montage
