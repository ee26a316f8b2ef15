/*
 * Builds a picture of the data tree that the rules can question: its resources, its parsed XML
 * documents, the window files by name and an index from text to the files that contain it. The
 * constructor does the work in order: groups, documents, then windows, since the later steps look
 * things up in the earlier ones. It goes through the running game's repository, which must exist
 * by then. Documents and extra groups are held until the destructor gives them back, so pointers
 * handed out are good only as long as the tree lives.
 */
#include "tools/content_check/tree.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "engine/SERVICE/game.h"
#include "engine/resources/repository.h"
#include "game/app/game_config.h"
#include "game/app/resource_list.h"

namespace tools {

namespace {

namespace fs = std::filesystem;

bool endsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The folders of "data" with a two-letter name are the languages.
std::vector<std::string> findLanguages(const std::string& resourcesFolder) {
  std::vector<std::string> languages;
  std::error_code error;
  // With the error code, a folder that cannot be opened gives no languages instead of an
  // exception.
  for (const fs::directory_entry& entry : fs::directory_iterator(resourcesFolder + "/data", error)) {
    const std::string name = entry.path().filename().string();
    if (name.size() == 2 && std::isalpha(static_cast<unsigned char>(name[0]))) languages.push_back(name);
  }
  // Directory order is not defined, and sorting makes the faults come out the same on each run.
  std::sort(languages.begin(), languages.end());
  return languages;
}

}  // namespace

Tree::Tree(const std::string& resourcesFolder)
    : resourcesFolder_(resourcesFolder), gameLanguage_(game::fGetLanguage()) {
  ZAN::ZC_REPOSITORY& repository = *ZAN::zcAPP_REPOSITORY;
  languages_ = findLanguages(resourcesFolder);
  // These four come first and may turn up again among the mounted groups, which addGroup ignores.
  for (const char* group : {"", "data", "data/share/main/other", "data/share/image/gui"}) addGroup(group);
  for (const std::string& group : game::fGetMountedGroups()) addGroup(group);
  for (const std::string& language : languages_) {
    const std::string group = "data/" + language;
    // The game mounts what its own language needs, so the others are mounted here. Only those are
    // noted, and the destructor leaves the game's own mounts alone.
    if (!repository.fFindGroup(group)) {
      repository.fMount(group.c_str(), game::fGetArchivePassword());
      mountedHere_.push_back(group);
    }
    addGroup(group);
  }
  for (const Entry& entry : entries_) {
    if (!endsWith(entry.name, ".xml")) continue;
    const std::string resource = entry.resource();
    // A bare name would find the first of its kind, not this one.
    pugi::xml_document* document = repository.fGetXml(entry.group.empty() ? entry.name : resource);
    if (!document) continue;
    documents_[resource] = document;
    // A table's texts name nothing: its keys are what others name.
    if (entry.name != "strings.xml") indexTexts(resource, *document);
  }
  // Has to follow the loop above, since xml() finds only documents already stored.
  sceneList_ = game::fGetEditionConfig().scenes;
  if (const pugi::xml_document* list = xml(sceneList_)) {
    for (pugi::xml_node child : list->document_element().children()) {
      const std::string file = child.attribute("file").value();
      if (const pugi::xml_document* window = xml(file)) {
        // If two files carry the same window name, the first in the list is kept.
        windowFiles_.emplace(window->document_element().attribute("_name").value(), file);
      }
    }
  }
}

Tree::~Tree() {
  // The game may have shut down before the tree goes, taking the repository with it. Otherwise
  // documents are released before their groups are unmounted.
  if (!ZAN::zcAPP_REPOSITORY) return;
  for (const auto& [resource, document] : documents_) ZAN::zcAPP_REPOSITORY->fReleaseXml(document);
  for (const std::string& group : mountedHere_) ZAN::zcAPP_REPOSITORY->fUnmount(group.c_str());
}

bool Tree::isGroupPath(const std::string& path) const {
  const std::vector<std::string>& mounted = game::fGetMountedGroups();
  if (std::find(mounted.begin(), mounted.end(), path) != mounted.end()) return true;
  // Languages are tested apart from the mounted groups because "data" is listed before the missing
  // languages are mounted, and their archives would pass for plain files.
  for (const std::string& language : languages_) {
    if (path == "data/" + language) return true;
  }
  return false;
}

void Tree::addGroup(const std::string& group) {
  if (std::find(groups_.begin(), groups_.end(), group) != groups_.end()) return;
  const ZAN::ZS_RESOURCE_GROUP* found = ZAN::zcAPP_REPOSITORY->fFindGroup(group);
  // A group the repository does not know is left out without a fault.
  if (!found) return;
  groups_.push_back(group);
  for (const auto& [name, entry] : found->entries) {
    // A folder group lists the groups inside it too.
    const std::string path = group.empty() ? name : group + "/" + name;
    if (fs::is_directory(resourcesFolder_ + "/" + path) || isGroupPath(path)) continue;
    entries_.push_back({group, name});
    resources_.insert(entries_.back().resource());
  }
}

void Tree::indexTexts(const std::string& resource, pugi::xml_node node) {
  // Whole values are the index keys, so a key is found where it is the entire attribute or text,
  // not inside a longer one.
  for (pugi::xml_attribute attribute : node.attributes()) namers_[attribute.value()].insert(resource);
  for (pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_pcdata) namers_[child.value()].insert(resource);
    if (child.type() == pugi::node_element || child.type() == pugi::node_document) indexTexts(resource, child);
  }
}

const pugi::xml_document* Tree::xml(const std::string& resource) const {
  const auto found = documents_.find(resource);
  return found == documents_.end() ? nullptr : found->second;
}

bool Tree::isArchive(const std::string& group) const {
  if (group.empty() || group == "data") return false;
  std::ifstream file(resourcesFolder_ + "/" + group, std::ios::binary);
  char magic[3] = {};
  // A ZIP file with entries starts with "PK" and the byte 3. A folder or a file under three bytes
  // fails the read and is no archive.
  return file.read(magic, 3) && magic[0] == 'P' && magic[1] == 'K' && magic[2] == 3;
}

std::string Tree::filesNaming(const std::string& text) const {
  const auto found = namers_.find(text);
  if (found == namers_.end()) return "";
  std::string files;
  for (const std::string& file : found->second) files += (files.empty() ? "" : ", ") + file;
  return files;
}

std::string Tree::windowFile(const std::string& windowName) const {
  const auto found = windowFiles_.find(windowName);
  // An unknown window gives a description instead of a path. It reads well in a fault line, and
  // xml() finds no document for it.
  return found == windowFiles_.end() ? "window \"" + windowName + "\"" : found->second;
}

}  // namespace tools
