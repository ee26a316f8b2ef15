// The sound description and the sounds it names: every sound decodes, effects
// are short mono sounds decoded whole, music is long stereo streamed.

#include <gtest/gtest.h>

#include <set>

#include <pugixml.hpp>

#include "tests/content/content_tree.h"
#include "tests/tools/support/vorbis_decode.h"

namespace content::test {
namespace {

TEST(ContentSounds, EverySoundOfTheDescriptionDecodes) {
  const ContentTree tree;
  std::vector<std::uint8_t> description;
  ASSERT_TRUE(tree.read("data/share/main/other", "sound.xml", description));
  pugi::xml_document document;
  ASSERT_TRUE(document.load_buffer(description.data(), description.size()));
  std::set<std::string> effects;
  int music = 0;
  for (pugi::xml_node group : document.child("sound").children()) {
    const std::string groupName = group.attribute("name").value();
    // Just these two group names are accepted, because the else branch below treats whatever is
    // not "sounds" as music.
    ASSERT_TRUE(groupName == "sounds" || groupName == "music") << groupName;
    for (pugi::xml_node sound : group.children()) {
      const std::string path = sound.attribute("path").value();
      // A path is the group, one blank and the entry name; the split is at the first blank, so a
      // group name cannot contain one.
      const std::size_t blank = path.find(' ');
      ASSERT_NE(blank, std::string::npos) << path;
      std::vector<std::uint8_t> bytes;
      ASSERT_TRUE(tree.read(path.substr(0, blank), path.substr(blank + 1), bytes)) << path;
      const tools::test::DecodedSound decoded = tools::test::decodeVorbis(bytes);
      // Has to hold before the length is worked out, since the division below needs the rate of an
      // opened sound.
      ASSERT_TRUE(decoded.opened) << path;
      const double seconds = static_cast<double>(decoded.frames) / static_cast<double>(decoded.rate);
      // Samples are counted over all channels: 1000 stereo frames must give 2000 samples.
      EXPECT_EQ(static_cast<long long>(decoded.samples.size()), decoded.frames * decoded.channels) << path;
      if (groupName == "sounds") {
        effects.insert(sound.attribute("name").value());
        EXPECT_EQ(decoded.channels, 1) << path;
        // The attribute reads the other way round from its name: true goes with effects decoded
        // whole, false with music that is streamed.
        EXPECT_TRUE(sound.attribute("streamed").as_bool()) << path << " is decoded whole";
        // The bound is strict: 132300 frames at a rate of 44100 last exactly 3.0 seconds and fail.
        EXPECT_LT(seconds, 3.0) << path;
      } else {
        ++music;
        EXPECT_EQ(decoded.channels, 2) << path;
        EXPECT_FALSE(sound.attribute("streamed").as_bool()) << path << " is streamed";
        EXPECT_GE(seconds, 15.0) << path;
      }
    }
  }
  // The set was filled from the "sounds" group alone, so a music track with one of these names
  // does not count.
  for (const char* name : {"fulltileclick", "emptytileclick", "errorclick", "levelshow", "levelwin", "levelloose",
                           "buttonclick"}) {
    EXPECT_TRUE(effects.count(name)) << name;
  }
  EXPECT_EQ(music, 2);
}

}  // namespace
}  // namespace content::test
