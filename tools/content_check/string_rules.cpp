/*
 * Checks the string tables of the languages against each other, against the code that formats them
 * and against the fonts. The tables are read once into plain maps, and a table that cannot be read
 * is reported and left out of the later steps. Missing, empty and repeated keys come first, then
 * the order of format conversions, then glyphs. The glyph step asks the font list of the running
 * game, so loading must have finished before these checks. Findings go to the report as faults,
 * named by the file or caller that uses the key.
 */
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/objects/bitmap_font.h"
#include "engine/objects/font_list.h"
#include "engine/objects/string_table.h"
#include "engine/windows/window_confirm.h"
#include "game/app/game_services.h"
#include "game/screens/window_trophy_get.h"
#include "tools/content_check/report.h"
#include "tools/content_check/rules.h"
#include "tools/content_check/tree.h"

namespace tools {

namespace {

const char* const kHeaderKey = "localization_key";
const char* const kFontList = "data/share/font fonts.xml";
// Drawn in place of a missing glyph, and the line box's caret.
const char32_t kAlwaysDrawn[] = {U'?', U'|'};
// A typed name may hold any printable Latin-1 character (the soft hyphen
// draws nothing).
const char32_t kFirstLatin1 = 0xA1;
const char32_t kLastLatin1 = 0xFF;
const char32_t kSoftHyphen = 0xAD;

// Keys the code formats, with the conversions of its arguments in order.
struct CodeFormat {
  const char* key;
  const char* conversions;
};
const CodeFormat kCodeFormats[] = {
    {"label_hello_player_with_name", "%s"},
    {"save_damaged_some", "%i%s"},
    {"save_damaged_none", "%s"},
    {"save_damaged_some_uncopied", "%i%s"},
    {"save_damaged_none_uncopied", "%s"},
    {"save_failed", "%s"},
};

// Labels whose key the code formats: the window, the label's id, the
// conversions.
struct LabelFormat {
  const char* window;
  int id;
  const char* conversions;
};
const LabelFormat kLabelFormats[] = {
    {"Confirm_Buy_Pack", ZAN::G_WINDOW_CONFIRM::MESSAGE, "%s"},
    {"GP_Finish", 9, "%i"},
    {"Trophy_Get", game::GG_WINDOW_TROPHY_GET::BONUS, "%i"},
};

// One language's strings. A key with three rows stands once in the texts and twice in the repeated
// list.
struct Table {
  std::string language;
  std::string file;
  std::map<std::string, std::string> texts;  // first row of each key
  std::vector<std::string> repeated;
};

// The conversions of a format text as "%s%i"; %d reads as %i, %% is none.
// An unsupported conversion is returned in `bad`.
std::string conversionsOf(const std::string& text, std::string& bad) {
  std::string conversions;
  // Steps over two characters at a time, so the second sign of "%%" does not start a conversion.
  // In "%%d%s" the pair at 0 is skipped, the search goes on at 2 and finds only "%s".
  for (std::size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 2)) {
    // A percent sign at the very end has no kind and ends up in `bad` on its own.
    const char kind = at + 1 < text.size() ? text[at + 1] : '\0';
    if (kind == '%') continue;
    if (kind == 'd' || kind == 'i') {
      conversions += "%i";
    } else if (kind == 'f' || kind == 's') {
      conversions += std::string("%") + kind;
    } else {
      // Widths and precisions count as unsupported too: "%5d" gives "%5" and adds nothing to the
      // result. With several bad ones the last is kept, and without one `bad` is left untouched.
      bad = text.substr(at, 2);
    }
  }
  return conversions;
}

std::u32string decodeUtf8(const std::string& text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    // The mask strips the length bits of the lead byte. For C3 A9 the length is 2, C3 & 1F gives
    // 3, and (3 << 6) | 29 gives E9. The loop after it stops at the end of the text, so a sequence
    // cut short is not read past.
    char32_t code = length == 1 ? c : c & (0x7F >> length);
    for (int k = 1; k < length && i + k < text.size(); ++k) code = (code << 6) | (text[i + k] & 0x3F);
    out.push_back(code);
    i += length;
  }
  return out;
}

std::string encodeUtf8(char32_t code) {
  std::string out;
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
  return out;
}

bool readTable(const Tree& tree, const std::string& language, Table& table, Report& report) {
  table.language = language;
  table.file = Tree::stringsFile(language);
  const pugi::xml_document* document = tree.xml(table.file);
  if (!document) {
    report.fault(table.file, "missing or not well-formed", "data/" + language);
    return false;
  }
  // The engine's own reader, as the game reads its language.
  ZAN::ZC_STRING_TABLE strings;
  strings.fReadXml(*document, 1, 2);
  for (const auto& entry : strings.fGetEntries()) {
    // The heading row is not a text and would otherwise be compared like a key.
    if (entry->key == kHeaderKey) continue;
    // emplace refuses a key that is already there, which keeps the first row's text and marks this
    // one as repeated.
    if (!table.texts.emplace(entry->key, entry->text).second) table.repeated.push_back(entry->key);
  }
  return true;
}

// The key a window's label of that id shows, from the window's file.
std::string labelKey(const Tree& tree, const std::string& window, int id) {
  const pugi::xml_document* document = tree.xml(tree.windowFile(window));
  if (!document) return "";
  // Takes the first match in the document. A missing file, label or TEXT all give an empty key,
  // which the caller reports as one kind of fault.
  const pugi::xpath_node label =
      document->select_node(("//WLABEL[@ID='" + std::to_string(id) + "']").c_str());
  return label ? label.node().attribute("TEXT").value() : "";
}

void checkFormats(const Tree& tree, const std::vector<Table>& tables, Report& report) {
  std::map<std::string, std::pair<std::string, std::string>> expected;  // key -> conversions, caller
  for (const CodeFormat& format : kCodeFormats) expected[format.key] = {format.conversions, "the game"};
  // The key is looked up in the window's file instead of being fixed here, so a label given
  // another key in the data is still checked. If such a key is also in the code's list, the
  // label's entry replaces it.
  for (const LabelFormat& format : kLabelFormats) {
    const std::string key = labelKey(tree, format.window, format.id);
    if (key.empty()) {
      report.fault(tree.windowFile(format.window), "no label " + std::to_string(format.id) + " with a TEXT", "the game");
    } else {
      expected[key] = {format.conversions, tree.windowFile(format.window)};
    }
  }
  for (const Table& table : tables) {
    for (const auto& [key, text] : table.texts) {
      std::string bad;
      const std::string conversions = conversionsOf(text, bad);
      const std::string quoted = "\"" + key + "\"";
      if (!bad.empty()) report.fault(table.file, quoted + " has the unsupported conversion " + bad, tree.filesNaming(key));
      const auto caller = expected.find(key);
      // Order counts as well as kind: a text with "%s%i" is a fault where the caller gives "%i%s",
      // since the arguments would be read as the wrong types.
      if (caller != expected.end() && conversions != caller->second.first) {
        report.fault(table.file,
                     quoted + " converts \"" + conversions + "\" where its caller gives \"" + caller->second.first + "\"",
                     caller->second.second);
        // The caller has already settled what is right, so this table is not also measured against
        // the other languages.
        continue;
      }
      for (const Table& other : tables) {
        const auto there = other.texts.find(key);
        if (&other == &table || there == other.texts.end()) continue;
        // The other table's bad conversions are reported in its own round, so they are dropped
        // here.
        std::string ignored;
        const std::string otherConversions = conversionsOf(there->second, ignored);
        // Comparing in one direction reports a pair once: "de" against "fr" is checked from "de",
        // and the fault goes to the file of "fr".
        if (table.language < other.language && conversions != otherConversions) {
          report.fault(other.file,
                       quoted + " converts \"" + otherConversions + "\", " + table.file + " \"" + conversions + "\"",
                       tree.filesNaming(key));
        }
      }
    }
  }
}

void checkGlyphs(const Tree& tree, const std::vector<Table>& tables, Report& report) {
  // A set, so a character is tested once per font however often the texts use it, and missing ones
  // are listed in code order.
  std::set<char32_t> needed(std::begin(kAlwaysDrawn), std::end(kAlwaysDrawn));
  for (char32_t code = kFirstLatin1; code <= kLastLatin1; ++code) {
    if (code != kSoftHyphen) needed.insert(code);
  }
  for (const Table& table : tables) {
    for (const auto& [key, text] : table.texts) {
      for (char32_t code : decodeUtf8(text)) {
        // Control characters such as line breaks are not drawn and need no glyph.
        if (code >= 0x20) needed.insert(code);
      }
    }
  }
  const pugi::xml_document* list = tree.xml(kFontList);
  if (!list) return;
  for (pugi::xml_node entry : list->child("fonts").children()) {
    const std::string name = entry.attribute("name").value();
    // The game's own loaded font is asked, so an entry that is listed but did not load is a fault
    // of its own.
    const ZAN::ZC_BITMAP_FONT* font = game::fGetFontList()->fFind(name);
    if (!font) {
      report.fault(entry.attribute("xml").value(), "font \"" + name + "\" does not load", kFontList);
      continue;
    }
    std::string missing;
    for (char32_t code : needed) {
      if (!font->fHasGlyph(static_cast<int>(code))) missing += encodeUtf8(code);
    }
    if (!missing.empty())
      report.fault(entry.attribute("xml").value(), "no glyphs for \"" + missing + "\"", "the string tables and typed names");
  }
}

}  // namespace

void checkStrings(const Tree& tree, const std::map<std::string, std::string>& askedKeys, Report& report) {
  std::vector<Table> tables;
  for (const std::string& language : tree.languages()) {
    Table table;
    // Leaving out an unreadable table avoids a further fault for every key it would lack.
    if (readTable(tree, language, table, report)) tables.push_back(std::move(table));
  }
  std::set<std::string> keys;
  for (const Table& table : tables) {
    for (const std::string& key : table.repeated)
      report.fault(table.file, "\"" + key + "\" is given twice; the first row wins", table.file);
    for (const auto& [key, text] : table.texts) keys.insert(key);
  }
  // Adds keys the game asked for that no table has. The tables alone would not bring these up.
  for (const auto& [key, asker] : askedKeys) keys.insert(key);
  const auto namedBy = [&](const std::string& key) {
    const auto asked = askedKeys.find(key);
    const std::string files = tree.filesNaming(key);
    // Files that name the key come first. The asker is used only when no file does, and if both
    // are unknown the empty result is printed by the report as "the game".
    return asked == askedKeys.end() || asked->second.empty() || !files.empty() ? files : asked->second;
  };
  for (const std::string& key : keys) {
    // A key that is empty in all languages is accepted as meant to be empty. If "en" has a text
    // and "de" an empty one, "de" is at fault. A missing row is a fault either way.
    bool anyText = false;
    for (const Table& table : tables) {
      const auto found = table.texts.find(key);
      anyText = anyText || (found != table.texts.end() && !found->second.empty());
    }
    for (const Table& table : tables) {
      const auto found = table.texts.find(key);
      if (found == table.texts.end()) {
        report.fault(table.file, "no text for \"" + key + "\"", namedBy(key));
      } else if (found->second.empty() && anyText) {
        report.fault(table.file, "empty text for \"" + key + "\"", namedBy(key));
      }
    }
  }
  checkFormats(tree, tables, report);
  checkGlyphs(tree, tables, report);
}

}  // namespace tools
