/*
 * Checks the edition's settings and the data tree around them, and hands each broken rule to the
 * Report. checkTree runs edition, splashes, entry names and template player in turn, then reads
 * colours in each entry that parses. No check stops the run, so one pass gathers the faults of all
 * of them. Documents come from Tree::xml, which gives null for a missing or broken file; the later
 * checks then return quietly, since checkEdition already reports the files that the edition names.
 * The last argument of a fault is the file or group that the demand comes from.
 */
#include <filesystem>
#include <string>

#include "game/app/edition_config.h"
#include "game/app/game_config.h"
#include "tools/content_check/report.h"
#include "tools/content_check/rules.h"
#include "tools/content_check/tree.h"

namespace tools {

namespace {

const char* const kEditionsFile = "data/share/main/other editions.xml";
const char* const kLoadingFile = "data/share/main/other screen_loading.xml";
const char* const kPacksFile = "data/share/main/other packs_description.xml";
// The names the game looks up bare, with the one group each may live in.
struct BareName {
  const char* name;
  const char* onlyIn;  // a prefix of the group path
};
const BareName kBareNames[] = {{"game.xml", ""}, {"strings.xml", "data/"}};
// The entry names a zip directory holds.
const std::size_t kLongestEntryName = 259;
// The hint counter draws 0..4.
const int kMostHints = 4;

// The group must equal "data/" plus a listed language; sharing the "data/" beginning is not
// enough, so "data/share/main" does not pass as a language.
bool isLanguageGroup(const Tree& tree, const std::string& group) {
  for (const std::string& language : tree.languages()) {
    if (group == "data/" + language) return true;
  }
  return false;
}

void checkEdition(const Tree& tree, Report& report) {
  const game::GG_EDITION_CONFIG& edition = game::fGetEditionConfig();
  // The game opens them at exit: data must not start programs.
  if (!edition.url_file.empty()) report.fault(kEditionsFile, "url_file must be empty, not \"" + edition.url_file + "\"", kEditionsFile);
  if (!edition.exe_file.empty()) report.fault(kEditionsFile, "exe_file must be empty, not \"" + edition.exe_file + "\"", kEditionsFile);
  // An empty name means the edition goes without that file, which is no fault. Tree::xml cannot
  // tell a missing file from a broken one, so hasEntry is asked first to give each its own
  // message.
  for (const std::string* file : {&edition.scenes, &edition.store, &edition.tutorial, &edition.trophies, &edition.ad,
                                  &edition.player, &edition.leaderboard}) {
    if (file->empty()) continue;
    if (!tree.hasEntry(*file)) {
      report.fault(*file, "missing", kEditionsFile);
    } else if (!tree.xml(*file)) {
      report.fault(*file, "not well-formed", kEditionsFile);
    }
  }
  if (edition.pack_logic_stars) {
    // The star rule locks a bought pack again while the stars fall short.
    if (const pugi::xml_document* packs = tree.xml(kPacksFile)) {
      for (pugi::xml_node pack : packs->document_element().children()) {
        // An absent attribute reads as 0, so a pack with only a price or only stars2pass passes;
        // price 50 with stars2pass 10 is a fault.
        if (pack.attribute("price").as_int() > 0 && pack.attribute("stars2pass").as_int() > 0)
          report.fault(kPacksFile, "pack " + std::string(pack.attribute("id").value()) +
                                       " has a price and stars2pass under pack_logic_stars", kEditionsFile);
      }
    }
  }
}

// Splash images are opened from disk as written.
void checkSplashes(const Tree& tree, Report& report) {
  const pugi::xml_document* loading = tree.xml(kLoadingFile);
  // Without a readable loading file there are no splashes to check, and this rule reports nothing.
  if (!loading) return;
  for (pugi::xml_node splash : loading->document_element().child("splashes").children()) {
    if (splash.type() != pugi::node_element) continue;
    const std::string file = splash.child_value("FILE");
    if (file.empty()) continue;
    const std::filesystem::path path(file);
    bool climbs = false;
    // Whole path parts are compared, so "art/../a.png" is refused even though it ends inside the
    // tree, while "a..b.png" passes.
    for (const std::filesystem::path& part : path) climbs = climbs || part == "..";
    // A backslash separates parts on Windows but is a plain character elsewhere, where the loop
    // above would miss "..\a.png". Refusing it outright gives the same verdict on both. The disk
    // is looked at only once the path has passed.
    if (path.is_absolute() || file.find('\\') != std::string::npos || climbs) {
      report.fault(kLoadingFile, "splash path \"" + file + "\" must stay inside the data tree", kLoadingFile);
    } else if (!std::filesystem::is_regular_file(tree.resourcesFolder() + "/" + file)) {
      report.fault(file, "missing splash image", kLoadingFile);
    }
  }
}

void checkNames(const Tree& tree, Report& report) {
  for (const Tree::Entry& entry : tree.entries()) {
    // resource() joins group and name with one blank, so a blank inside the name would make the
    // border between them unclear.
    if (entry.name.find(' ') != std::string::npos)
      report.fault(entry.resource(), "entry name holds a blank, so no name can reach it", entry.group);
    if (entry.name.size() > kLongestEntryName) report.fault(entry.resource(), "entry name longer than 259 bytes", entry.group);
    for (const BareName& bare : kBareNames) {
      if (entry.name != bare.name) continue;
      // Only whether onlyIn is empty matters here: empty allows just the loose file without a
      // group, anything else allows the language groups. Each language can thus have its own
      // table, but a copy in any other group is a fault.
      const bool allowed = *bare.onlyIn ? isLanguageGroup(tree, entry.group) : entry.group.empty();
      if (!allowed)
        report.fault(entry.resource(), std::string("a second \"") + bare.name + "\": the game finds it by bare name", entry.group);
    }
  }
}

// What a new player starts with is copied from the template whole.
void checkTemplatePlayer(const Tree& tree, Report& report) {
  const std::string file = game::fGetEditionConfig().player;
  const pugi::xml_document* document = tree.xml(file);
  if (!document) return;
  const pugi::xml_node player = document->document_element();
  // Only the presence of these attributes is checked; an empty value passes.
  for (const char* attribute : {"sound_volume", "music_volume", "passed_tutorial", "game_cursor"}) {
    if (!player.attribute(attribute)) report.fault(file, std::string("the template player gives no ") + attribute, file);
  }
  for (const char* item : {"start_hint", "errors", "health"}) {
    // pugixml lets a lookup go through a missing node, so a template without "playeritems" ends as
    // three missing items rather than a crash.
    const pugi::xml_node found = player.child("playeritems").find_child_by_attribute("item", "name", item);
    if (!found) {
      report.fault(file, std::string("the template player has no item \"") + item + "\"", file);
    } else if (found.attribute("count").as_int() < 1) {
      report.fault(file, std::string("the template player's \"") + item + "\" count is below 1", file);
    } else if (std::string(item) == "start_hint" && found.attribute("count").as_int() > kMostHints) {
      report.fault(file, "the template player has more than 4 hints", file);
    }
  }
  // The level browser starts no level at 0 hearts, in every edition.
  const pugi::xml_node hearts = player.child("health");
  // The item "health" is the ceiling for the hearts. With an item count of 5, hearts of 1 to 5
  // pass and 6 is a fault. A missing item gives 0, so no heart count can pass and both faults are
  // reported.
  const int most = player.child("playeritems").find_child_by_attribute("item", "name", "health").attribute("count").as_int();
  if (!hearts || hearts.attribute("count").as_int() < 1 || hearts.attribute("count").as_int() > most)
    report.fault(file, "the template player's hearts must count 1 to its item \"health\"", file);
  // The test for the element keeps a missing one from being reported a second time; a missing
  // attribute reads as 0 and is a fault.
  if (hearts && hearts.attribute("time_refill_heart").as_float() <= 0)
    report.fault(file, "the template player's hearts never grow back: time_refill_heart is not above 0", file);
  if (!player.child("statisctic")) report.fault(file, "the template player has no statisctic", file);
  const std::string store = game::fGetEditionConfig().store;
  if (const pugi::xml_document* offers = tree.xml(store)) {
    // Items are found at any depth of the store file. An offer is judged by its own value,
    // whatever the template player starts with.
    for (pugi::xpath_node offer : offers->select_nodes("//item[@name='start_hint']")) {
      if (offer.node().attribute("value").as_int() > kMostHints)
        report.fault(store, "a start_hint offer raises the hints above 4", store);
    }
  }
}

// Exactly six hex digits of either case: "FF8800" matches, while "80FF8800" and "red" do not.
bool isSixDigitHex(const std::string& text) {
  return text.size() == 6 && text.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}

// Hex colours are read as "aarrggbb": six digits leave the alpha at 0.
void checkColors(const std::string& file, pugi::xml_node node, Report& report) {
  for (pugi::xml_attribute attribute : node.attributes()) {
    const std::string name = attribute.name();
    // Leaving out the first letter covers "Color", "color" and "COLOR", also inside longer names,
    // without changing case.
    const bool isColor = name.find("olor") != std::string::npos || name.find("OLOR") != std::string::npos;
    if (isColor && isSixDigitHex(attribute.value()))
      report.fault(file, name + " \"" + attribute.value() + "\" has no alpha digits, so the text is invisible", file);
  }
  for (pugi::xml_node child : node.children()) {
    // Goes down depth first. The first call gets the document node, which has no attributes of its
    // own, so the root element is reached here too.
    if (child.type() == pugi::node_element) checkColors(file, child, report);
  }
}

}  // namespace

// The order only decides how the faults are listed, as no check uses another's result. Entries
// that give no document are passed over by the colour check.
void checkTree(const Tree& tree, Report& report) {
  checkEdition(tree, report);
  checkSplashes(tree, report);
  checkNames(tree, report);
  checkTemplatePlayer(tree, report);
  for (const Tree::Entry& entry : tree.entries()) {
    if (const pugi::xml_document* document = tree.xml(entry.resource())) checkColors(entry.resource(), *document, report);
  }
}

}  // namespace tools
