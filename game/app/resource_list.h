#pragma once

#include <string>
#include <vector>

namespace game {

// The password of the protected resource groups, a build setting.
const char* fGetArchivePassword();

// Mounts every group the list names (the children's "value", in document
// order, a group that cannot be mounted skipped), then the language group
// "data/" + the language in use, which must exist. False (the fault noted)
// when the list or the language group is missing. Groups mounted by an
// earlier call are unmounted first.
bool fMountResourceList(const std::string& file);
// Frees the letterbox sprites (on the desktop), then unmounts the listed
// groups in list order and the language group.
void fUnmountResourceList();
// The groups of the list that were mounted, in list order.
const std::vector<std::string>& fGetMountedGroups();

}  // namespace game
