/*
 * Locates the save file, puts a damaged one aside under a free name and opens the stream for its
 * replacement. The caller writes through that stream and commits it.
 */
#include "game/app/save_file.h"

#include "engine/resources/binary_stream.h"
#include "engine/resources/file_system.h"

namespace ZAN {

namespace {

// Copies beyond this many are not made; the message then names none.
constexpr int MOST_DAMAGED_COPIES = 1000;

}  // namespace

ZC_SAVE_FILE::ZC_SAVE_FILE(const std::string& saveFolder) : folder(saveFolder), path(saveFolder + FILE_NAME) {}

bool ZC_SAVE_FILE::fExists() const { return ZC_FILE_SYSTEM::fGetFileSystem()->fGetPathKind(path) != 0; }

std::string ZC_SAVE_FILE::fKeepDamagedCopy() const {
  const ZC_FILE_SYSTEM* files = ZC_FILE_SYSTEM::fGetFileSystem();
  const std::string base = path + ".damaged";
  // The plain name is tried first, then ".1" up to ".999"; when all are taken the result is empty.
  for (int n = 0; n < MOST_DAMAGED_COPIES; ++n) {
    const std::string copy = n == 0 ? base : base + "." + std::to_string(n);
    if (files->fGetPathKind(copy) != 0) continue;
    // The destination is the first argument. A failed copy ends the search instead of trying the
    // next name.
    return files->fCopyTree(copy.c_str(), path.c_str()) ? copy : std::string();
  }
  return {};
}

bool ZC_SAVE_FILE::fOpenForSave(ZC_BINARY_STREAM& stream) const {
  // The folder must exist before a file can be opened in it, so a failure there skips the opening.
  return ZC_FILE_SYSTEM::fGetFileSystem()->fMakeFolders(folder) && stream.fOpenReplace(path);
}

}  // namespace ZAN
