#pragma once

#include "engine/resources/plist/plist_dictionary.h"

namespace ZAN {

// A property list loaded by resource name from the repository, and one of
// its nested dictionaries selected into a second dictionary.
class gPlistResource {
 public:
  // False when the repository has no such entry (both dictionaries keep what
  // they held). Otherwise root takes the list; with a key, the result is
  // fSelect's. The reader's exceptions pass through, the bytes are given back
  // to the repository in every case.
  bool fLoad(const char* name, const char* key);

  // Copies root's dictionary under the key into selected; false when root
  // lacks the key. A value of another type throws boost::bad_any_cast.
  bool fSelect(const char* key);

  const gPlistDictionary& fRoot() const { return root; }
  const gPlistDictionary& fSelected() const { return selected; }

 private:
  gPlistDictionary root;
  gPlistDictionary selected;
};

}  // namespace ZAN
