/*
 * Copies the built resources before writing the sound configuration; a failed copy throws, and
 * silent.conf is then not written.
 */
#include "bench/support/game_folder.h"

#include <filesystem>

namespace ZAN::bench {

void fFillGameFolder(const test::ZC_START_FOLDER& start) {
  std::filesystem::copy(NONOGRAM_BINARY_DIR "/game/Resources", start.fResources(),
                        std::filesystem::copy_options::recursive);
  start.fWrite("silent.conf", "[general]\ndrivers = null\n");
}

}  // namespace ZAN::bench
