// levelgen: proves every puzzle of the given packs and writes their level files,
// or the template player that lists them.
//   levelgen [--output <folder>] [--player <template> --player-output <file>]
//            [--layout <settings file>] <pack file>...
// The pack files are given in pack order (the first is pack 0). Fails,
// writing nothing, when a puzzle is not unique and line-solvable.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/common/files.h"
#include "tools/levelgen/grid_solver.h"
#include "tools/levelgen/level_writer.h"
#include "tools/levelgen/pack_reader.h"
#include "tools/levelgen/player_writer.h"

namespace {

// Exit code 2 marks a wrong command line; failed proofs and exceptions return 1.
int usage() {
  std::fprintf(stderr,
               "usage: levelgen [--output <folder>] [--player <template> --player-output <file>]\n"
               "                [--layout <settings file>] <pack file>...\n");
  return 2;
}

}  // namespace

// Works in strict stages: parse the arguments, read every pack, prove every level, and only then
// write. An error in reading or proving therefore leaves no output behind, while an error during
// writing can leave the files already written.
int main(int argc, char** argv) {
  std::map<std::string, std::string> options = {
      {"--output", ""}, {"--layout", ""}, {"--player", ""}, {"--player-output", ""}};
  std::vector<std::string> packs;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option given last, without a value, fails this test and falls through to the "--" branch,
    // which prints the usage. A repeated option keeps its last value.
    if (options.count(arg) != 0 && i + 1 < argc) {
      options[arg] = argv[++i];
    } else if (arg.rfind("--", 0) == 0) {
      return usage();
    } else {
      packs.push_back(arg);
    }
  }
  const std::string& output = options["--output"];
  const std::string& layout = options["--layout"];
  const std::string& player = options["--player"];
  const std::string& playerOutput = options["--player-output"];
  // The two player options must come together or not at all, and at least one kind of output must
  // be asked for.
  if (packs.empty() || player.empty() != playerOutput.empty() || (output.empty() && player.empty())) return usage();

  try {
    tools::LevelSettings base;
    // Only the settings matter here; levels defined in the layout file are parsed but dropped.
    if (!layout.empty()) tools::readPack(tools::readTextFile(layout), layout, base);
    std::vector<std::vector<tools::Level>> packLevels;
    std::vector<tools::Level> levels;
    for (const std::string& pack : packs) {
      // Each pack starts from a fresh copy of the layout settings, so the settings lines of one
      // pack do not carry over into the next.
      tools::LevelSettings settings = base;
      packLevels.push_back(tools::readPack(tools::readTextFile(pack), pack, settings));
      // The flat list serves proving and level files; the nested one keeps the pack boundaries
      // that writePlayer needs for its ids.
      levels.insert(levels.end(), packLevels.back().begin(), packLevels.back().end());
    }

    const auto start = std::chrono::steady_clock::now();
    int failures = 0;
    for (const tools::Level& level : levels) {
      const tools::GridSolver solver(level.puzzle);
      const tools::Proof proof = solver.prove();
      // A failed level does not stop the loop, so one run reports every bad puzzle along with the
      // cells left open.
      if (proof.verdict == tools::Verdict::LineSolvable) continue;
      ++failures;
      std::fprintf(stderr, "%s: level \"%s\": %s; %d cells stay open:\n%s", level.origin.c_str(),
                   level.puzzle.name.c_str(), tools::verdictText(proof.verdict), proof.unknownCells,
                   tools::drawKnowledge(proof.stuckAt, level.puzzle.columns).c_str());
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (failures != 0) return 1;
    std::printf("levelgen: proved %zu puzzles unique and line-solvable in %.2f ms\n", levels.size(), ms);

    if (!player.empty()) {
      tools::writeFile(playerOutput, tools::writePlayer(tools::readTextFile(player), packLevels));
    }
    // With only the player options given, the level files are not written, though every puzzle has
    // been proved.
    if (output.empty()) return 0;
    std::filesystem::create_directories(output);
    for (const tools::Level& level : levels) {
      const std::string path = output + "/" + level.puzzle.name + ".xml";
      tools::writeFile(path, tools::writeLevel(level));
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "levelgen: %s\n", error.what());
    return 1;
  }
  return 0;
}
