#pragma once

#include <pugixml.hpp>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace tools {

// The data tree as the running game's repository holds it: every group the
// game mounted, plus the other languages' groups, mounted here so that
// their tables can be compared. Each XML entry is parsed once, through the
// repository, and held while the object lives.
class Tree {
 public:
  struct Entry {
    std::string group;
    std::string name;
    // The repository name: "<group> <name>", or the bare name of a loose file.
    std::string resource() const { return group.empty() ? name : group + " " + name; }
  };

  explicit Tree(const std::string& resourcesFolder);
  ~Tree();
  Tree(const Tree&) = delete;
  Tree& operator=(const Tree&) = delete;

  const std::string& resourcesFolder() const { return resourcesFolder_; }
  // In mount order: "", "data", the early groups, the resource list's, the languages.
  const std::vector<std::string>& groups() const { return groups_; }
  const std::vector<Entry>& entries() const { return entries_; }
  bool hasEntry(const std::string& resource) const { return resources_.count(resource) != 0; }
  // Null when missing or not well-formed.
  const pugi::xml_document* xml(const std::string& resource) const;
  // The entry is an archive member (a zip group) rather than a file of a folder.
  bool isArchive(const std::string& group) const;

  // Every XML resource whose attributes or texts hold exactly the text,
  // as "a, b"; empty for none.
  std::string filesNaming(const std::string& text) const;

  const std::vector<std::string>& languages() const { return languages_; }
  const std::string& gameLanguage() const { return gameLanguage_; }
  static std::string stringsFile(const std::string& language) { return "data/" + language + " strings.xml"; }
  // The edition's window list, and the file of a window by its "_name".
  const std::string& sceneList() const { return sceneList_; }
  std::string windowFile(const std::string& windowName) const;
  const std::map<std::string, std::string>& windowFiles() const { return windowFiles_; }

 private:
  void addGroup(const std::string& group);
  bool isGroupPath(const std::string& path) const;
  void indexTexts(const std::string& resource, pugi::xml_node node);

  std::string resourcesFolder_;
  std::vector<std::string> groups_;
  std::vector<Entry> entries_;
  std::set<std::string> resources_;
  std::map<std::string, const pugi::xml_document*> documents_;
  std::map<std::string, std::set<std::string>> namers_;
  std::vector<std::string> languages_;
  std::string gameLanguage_;
  std::string sceneList_;
  std::map<std::string, std::string> windowFiles_;  // "_name" -> file
  std::vector<std::string> mountedHere_;
};

}  // namespace tools
