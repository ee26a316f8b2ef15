#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

// Fixtures of the resource tests: a throw-away start folder for the file
// system, files and Info-ZIP archives made inside it at test time.
namespace ZAN::test {

// A new empty folder in the temporary folder, made the current folder while
// the object lives and removed afterwards. Construct it before the first use
// of the file system, which takes the current folder as its root.
class ZC_START_FOLDER {
 public:
  ZC_START_FOLDER();
  ~ZC_START_FOLDER();
  ZC_START_FOLDER(const ZC_START_FOLDER&) = delete;
  ZC_START_FOLDER& operator=(const ZC_START_FOLDER&) = delete;

  const std::string& fPath() const { return path; }
  std::string fResources() const { return path + "/Resources"; }
  // Writes a file at a path relative to the start folder, making its folders.
  void fWrite(const std::string& relative, const std::string& bytes) const;
  std::string fRead(const std::string& relative) const;

 private:
  std::string path;
};

// Text of the given length that deflates well, different for each seed.
std::string fCompressibleText(size_t length, int seed);
// A well-formed document with that root of about the given length.
std::string fCompressibleXml(const std::string& root, size_t length, int seed);
// Bytes of the given length that do not deflate.
std::string fNoiseBytes(size_t length, int seed);

// Runs Info-ZIP zip in the folder `from`, adding the files (paths relative
// to it, kept as the inner names) to the archive at an absolute path, with
// the options before them ({"-P", "secret"}, {"-0"}, ...). True on success.
bool fZip(const std::string& archive, const std::string& from, const std::vector<std::string>& options,
          const std::vector<std::string>& files);

// The contents of the mixed archive by inner name: encrypted and plain,
// deflated and stored entries, one with an inner path.
struct ZS_MIXED_ARCHIVE {
  std::map<std::string, std::string> contents;
  std::vector<std::string> encrypted;
  std::vector<std::string> plain;
};
// Makes it with zip -P at the path relative to the start folder.
ZS_MIXED_ARCHIVE fMakeMixedArchive(const ZC_START_FOLDER& start, const std::string& archive,
                                   const std::string& password);

// Runs the project's own packer (tools/zippack) on files of the start
// folder, giving entries named by the files' names. True on success.
bool fPack(const ZC_START_FOLDER& start, const std::string& archive, const std::string& password,
           const std::vector<std::string>& files);

// The path of a built resource group's copy of an entry: the content build
// keeps each protected group's files ("data/share/main/other" in
// content/pipeline/groups/data_share_main_other).
std::string fBuiltGroupEntry(const std::string& group, const std::string& name);
// Replaces the protected group at "Resources/<group>" of the start folder
// by one packed with the build's password from the built group's files
// less `removed`, plus the `added` entries (name, text); a later call for
// the group keeps the earlier calls' changes. True on success.
bool fRepackGroup(const ZC_START_FOLDER& start, const std::string& group, const std::string& removed,
                  const std::vector<std::pair<std::string, std::string>>& added = {});

}  // namespace ZAN::test
