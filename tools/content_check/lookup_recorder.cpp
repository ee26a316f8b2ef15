/*
 * Collects what the engine looks up while the game runs and turns the failed lookups into fault
 * lines. The constructor hands the engine two plain functions, which fill process-wide containers
 * under one lock because lookups may come from several threads; misses() and reads() return copies
 * taken under that lock. The containers outlive the recorder, which never clears them.
 * reportMisses() works on such a copy and uses a Tree to find the file that a bare name belongs
 * to.
 */
#include "tools/content_check/lookup_recorder.h"

#include <mutex>

#include "tools/content_check/report.h"
#include "tools/content_check/tree.h"

namespace tools {

namespace {

std::mutex gLock;
std::vector<ZAN::ZS_MISS> gMisses;
// A set, so an entry read many times is kept once, whereas gMisses keeps repeats in the order they
// came.
std::set<std::pair<std::string, std::string>> gReads;

void recordMiss(const ZAN::ZS_MISS& miss) {
  const std::lock_guard<std::mutex> guard(gLock);
  gMisses.push_back(miss);
}

void recordRead(const std::string& group, const std::string& entry) {
  const std::lock_guard<std::mutex> guard(gLock);
  gReads.emplace(group, entry);
}

// The resource a miss is about and what is wrong with it.
std::pair<std::string, std::string> describe(const ZAN::ZS_MISS& miss, const Tree& tree) {
  const std::string quoted = "\"" + miss.name + "\"";
  switch (miss.kind) {
    case ZAN::ZE_MISS::FILE:
      return {miss.name, "missing"};
    case ZAN::ZE_MISS::BAD_FILE:
      return {miss.name, "does not read"};
    case ZAN::ZE_MISS::IMAGE:
      return {miss.name, "missing image"};
    case ZAN::ZE_MISS::BAD_IMAGE:
      return {miss.name, "image does not decode"};
    case ZAN::ZE_MISS::KEY:
      return {Tree::stringsFile(tree.gameLanguage()), "no text for " + quoted};
    case ZAN::ZE_MISS::FONT:
      return {"data/share/font fonts.xml", "no font " + quoted};
    case ZAN::ZE_MISS::SOUND: {
      // The name holds the group, a blank and the sound: "menu click" gives blank 4, group "menu"
      // and sound "click".
      const std::size_t blank = miss.name.find(' ');
      return {"data/share/main/other sound.xml",
              "no sound \"" + miss.name.substr(blank + 1) + "\" in group \"" + miss.name.substr(0, blank) + "\""};
    }
    case ZAN::ZE_MISS::WINDOW:
      return {tree.sceneList(), "no window " + quoted};
    case ZAN::ZE_MISS::WINDOW_TYPE:
      return {miss.askedBy, "unknown _type " + quoted};
    case ZAN::ZE_MISS::WINDOW_NAME:
      return {miss.askedBy, "no _type or no _name"};
    case ZAN::ZE_MISS::WIDGET:
      // The name holds the window, then what it lacks: "Options ok" looks up the file of "Options"
      // and says "no ok".
      return {tree.windowFile(miss.name.substr(0, miss.name.find(' '))),
              "no " + miss.name.substr(miss.name.find(' ') + 1)};
  }
  return {miss.name, "missing"};
}

}  // namespace

LookupRecorder::LookupRecorder() {
  ZAN::fSetMissRecorder(&recordMiss);
  ZAN::fSetReadRecorder(&recordRead);
}

LookupRecorder::~LookupRecorder() {
  ZAN::fSetMissRecorder(nullptr);
  ZAN::fSetReadRecorder(nullptr);
}

void LookupRecorder::stopNotingReads() { ZAN::fSetReadRecorder(nullptr); }

std::vector<ZAN::ZS_MISS> LookupRecorder::misses() const {
  const std::lock_guard<std::mutex> guard(gLock);
  return gMisses;
}

std::set<std::pair<std::string, std::string>> LookupRecorder::reads() const {
  const std::lock_guard<std::mutex> guard(gLock);
  return gReads;
}

void reportMisses(const std::vector<ZAN::ZS_MISS>& misses, const Tree& tree, Report& report) {
  for (const ZAN::ZS_MISS& miss : misses) {
    // Keys are checked in every language with the tables.
    if (miss.kind == ZAN::ZE_MISS::KEY) continue;
    const auto [resource, fault] = describe(miss, tree);
    const bool fileFault = miss.kind == ZAN::ZE_MISS::WINDOW_TYPE || miss.kind == ZAN::ZE_MISS::WINDOW_NAME;
    if (fileFault || miss.kind == ZAN::ZE_MISS::WIDGET) {
      // For the two file faults the resource is already the asking file, so the scene list is
      // given as the place that names it.
      report.fault(resource, fault, fileFault ? tree.sceneList() : "the game");
      continue;
    }
    // The file that asked, or else every file of the tree that names it.
    std::string namedBy = miss.askedBy;
    // Files name a sound without its group, so just the part after the blank is searched for.
    if (namedBy.empty()) namedBy = tree.filesNaming(miss.kind == ZAN::ZE_MISS::SOUND
                                                        ? miss.name.substr(miss.name.find(' ') + 1)
                                                        : miss.name);
    report.fault(resource, fault, namedBy);
  }
}

}  // namespace tools
