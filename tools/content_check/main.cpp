// content_check <Resources folder>: starts the game on the data tree, plays
// through it and prints every fault, one a line, sorted; exits 1 on any.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>

#include "engine/SERVICE/game.h"
#include "engine/resources/repository.h"
#include "game/app/resource_list.h"
#include "tools/content_check/lookup_recorder.h"
#include "tools/content_check/report.h"
#include "tools/content_check/rules.h"
#include "tools/content_check/session.h"
#include "tools/content_check/tree.h"

namespace {

const char* const kLoadingFile = "data/share/main/other screen_loading.xml";

// Entries nothing read: splash images are read from disk and the other
// languages' tables only by the checker.
void warnUnread(const tools::Tree& tree, const std::set<std::pair<std::string, std::string>>& reads,
                tools::Report& report) {
  // Holds "group/name" paths, the form in which the loading file gives its splashes, so the loop
  // below joins each entry the same way before comparing. Without a parsed loading file the set
  // stays empty and unread splashes are warned about.
  std::set<std::string> fromDisk;
  if (const pugi::xml_document* loading = tree.xml(kLoadingFile)) {
    for (pugi::xml_node splash : loading->document_element().child("splashes").children())
      fromDisk.insert(splash.child_value("FILE"));
  }
  for (const tools::Tree::Entry& entry : tree.entries()) {
    if (reads.count({entry.group, entry.name}) || fromDisk.count(entry.group + "/" + entry.name)) continue;
    if (entry.name == "strings.xml" && entry.group.rfind("data/", 0) == 0) continue;
    report.warning(entry.resource(), "never read");
    // Whatever reads it later must be able to open it (the documents the
    // tree parsed did open).
    if (tree.xml(entry.resource())) continue;
    // Bytes that were fetched are released again at once, since the fetch only proves that the
    // entry opens.
    if (ZAN::zcAPP_REPOSITORY->fGetBytes(entry.resource())) {
      ZAN::zcAPP_REPOSITORY->fReleaseBytes(entry.resource());
    } else {
      report.fault(entry.resource(), "does not open", entry.group);
    }
  }
}

int check(const std::string& resources, tools::Report& report) {
  // Declared before the session so that lookups made during start-up are recorded too; being
  // destroyed after it, the recorder also stays installed while the session is torn down.
  tools::LookupRecorder recorder;
  tools::Session session(resources);
  if (!session.start(report)) return 1;
  session.drive();
  // Reads stop being noted and the misses are copied before the Tree is built, so that the
  // checker's own lookups count neither as the game's reads nor as its misses.
  recorder.stopNotingReads();
  const std::vector<ZAN::ZS_MISS> misses = recorder.misses();
  std::map<std::string, std::string> askedKeys;
  for (const ZAN::ZS_MISS& miss : misses) {
    // emplace keeps the first asker of a key and ignores later ones.
    if (miss.kind == ZAN::ZE_MISS::KEY) askedKeys.emplace(miss.name, miss.askedBy);
  }
  const tools::Tree tree(resources);
  tools::reportMisses(misses, tree, report);
  tools::checkStrings(tree, askedKeys, report);
  tools::checkLevels(tree, report);
  tools::checkWindows(tree, report);
  tools::checkTree(tree, report);
  warnUnread(tree, recorder.reads(), report);
  for (const std::string& box : tools::shownBoxes()) report.fault("the game", "showed the box \"" + box + "\"", "the game");
  return 0;
}

}  // namespace

// Returns 2 for a wrong call, before the game is started, and otherwise 0 or 1 by the number of
// faults. Faults go to stdout and the timing line to stderr, so redirected output holds the report
// alone.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: content_check <Resources folder>\n");
    return 2;
  }
  const std::string resources = std::filesystem::absolute(argv[1]).string();
  if (!std::filesystem::is_directory(resources)) {
    std::fprintf(stderr, "content_check: %s is no folder\n", resources.c_str());
    return 2;
  }
  const auto started = std::chrono::steady_clock::now();
  tools::Report report;
  check(resources, report);
  report.print(stdout, game::fGetArchivePassword());
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::fprintf(stderr, "content_check: %zu faults in %.1f s\n", report.faultCount(), seconds);
  return report.faultCount() == 0 ? 0 : 1;
}
