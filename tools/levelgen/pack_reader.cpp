/*
 * Parses a pack line by line in two states, told apart by current_. While it is null, a line is a
 * setting, a comment or the start of a level; while it points at a level, each line that is not
 * blank is a row of art, and a blank line or the end of the text closes the level and checks it as
 * a whole. A level copies the settings in force at its start, so later settings lines leave it
 * alone. The first error throws PackError and ends the parse.
 */
#include "tools/levelgen/pack_reader.h"

#include <sstream>

namespace tools {

namespace {

std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> result;
  for (std::string word; in >> word;) result.push_back(word);
  return result;
}

// Meant for a single parse: the levels are moved out at the end and the line number is not reset.
// Source and settings are held by reference and must outlive the parser.
class PackParser {
 public:
  PackParser(const std::string& source, LevelSettings& settings) : source_(source), settings_(settings) {}

  std::vector<Level> parse(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
      ++lineNumber_;
      // getline strips only the line feed, so files with CRLF endings would otherwise carry a
      // stray character into the art.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      // Tested before comments are, because inside a level a leading '#' is a filled cell.
      if (current_) {
        if (line.find_first_not_of(" \t") == std::string::npos) {
          finishLevel();
        } else {
          addRow(line);
        }
        continue;
      }
      const std::vector<std::string> w = words(line);
      if (w.empty() || w[0][0] == '#') continue;
      setting(w);
    }
    if (current_) finishLevel();
    return std::move(levels_);
  }

 private:
  [[noreturn]] void fail(const std::string& message) const {
    throw PackError(source_ + ":" + std::to_string(lineNumber_) + ": " + message);
  }

  // stof accepts a numeric prefix, so the whole word must be used up: "40px" uses 2 of 4
  // characters and fails. Words with no number or one out of range make stof throw, which sets
  // used to 0 and fails the same way.
  float number(const std::string& word) const {
    std::size_t used = 0;
    float value = 0;
    try {
      value = std::stof(word, &used);
    } catch (const std::exception&) {
      used = 0;
    }
    if (used != word.size()) fail("\"" + word + "\" is not a number");
    return value;
  }

  // Goes through number, so "5.0" passes as 5 while "2.5" is refused.
  int integer(const std::string& word) const {
    const float value = number(word);
    if (value != static_cast<float>(static_cast<int>(value))) fail("\"" + word + "\" is not a whole number");
    return static_cast<int>(value);
  }

  // The count includes the keyword itself, so 3 is reported as "takes 2 values".
  void expectCount(const std::vector<std::string>& w, std::size_t count) const {
    if (w.size() != count) fail("\"" + w[0] + "\" takes " + std::to_string(count - 1) + " values");
  }

  void setting(const std::vector<std::string>& w) {
    const std::string& key = w[0];
    if (key == "cell") {
      expectCount(w, 3);
      settings_.cellWidth = number(w[1]);
      settings_.cellHeight = number(w[2]);
      if (settings_.cellWidth <= 0 || settings_.cellHeight <= 0) fail("cells need a positive size");
    } else if (key == "block") {
      expectCount(w, 3);
      // Besides the grid area, finishLevel relies on nonzero blocks when it takes remainders by
      // them.
      settings_.blockX = integer(w[1]);
      settings_.blockY = integer(w[2]);
      // A zero block leaves the game's grid area zero pixels wide.
      if (settings_.blockX <= 0 || settings_.blockY <= 0) fail("blocks need at least one cell per axis");
    } else if (key == "shift") {
      expectCount(w, 3);
      settings_.shiftX = integer(w[1]);
      settings_.shiftY = integer(w[2]);
    } else if (key == "position") {
      expectCount(w, 3);
      settings_.positionX = number(w[1]);
      settings_.positionY = number(w[2]);
    } else if (key == "sprite") {
      if (w.size() < 3) fail("\"sprite\" takes an element name and a resource name");
      std::string resource = w[2];
      // Resource names may contain spaces; the words are joined again with single spaces, whatever
      // spacing the line had.
      for (std::size_t i = 3; i < w.size(); ++i) resource += " " + w[i];
      settings_.sprites[w[1]] = resource;
    } else if (key == "level") {
      startLevel(w);
    } else {
      fail("unknown setting \"" + key + "\"");
    }
  }

  void startLevel(const std::vector<std::string>& w) {
    if (w.size() != 2 && !(w.size() == 4 && w[2] == "bonuses")) fail("expected \"level <name> [bonuses <n>]\"");
    Level level;
    level.puzzle.name = w[1];
    level.settings = settings_;
    level.origin = source_ + ":" + std::to_string(lineNumber_);
    if (w.size() == 4) {
      level.bonuses = integer(w[3]);
      if (level.bonuses < 0) fail("bonuses cannot be negative");
    }
    // Names are compared only with levels of this same text.
    for (const Level& earlier : levels_) {
      if (earlier.puzzle.name == level.puzzle.name) fail("level \"" + level.puzzle.name + "\" is defined twice");
    }
    levels_.push_back(std::move(level));
    // Points into the vector, which is only valid until it grows. No level is added before
    // finishLevel clears the pointer, since lines inside a level go to addRow.
    current_ = &levels_.back();
  }

  void addRow(const std::string& row) {
    Puzzle& puzzle = current_->puzzle;
    // Trailing blanks are dropped, but leading ones count as cells and are refused below. The row
    // has at least one other character, because parse treats blank lines as the end of the level.
    const std::size_t end = row.find_last_not_of(" \t");
    const std::string art = row.substr(0, end + 1);
    // The first row sets the width that all later rows must match.
    if (puzzle.rows == 0) {
      puzzle.columns = static_cast<int>(art.size());
    } else if (static_cast<int>(art.size()) != puzzle.columns) {
      fail("row has " + std::to_string(art.size()) + " cells, the first row has " + std::to_string(puzzle.columns));
    }
    for (char c : art) {
      switch (c) {
        case '#': puzzle.cells.push_back(PuzzleCell::Filled); break;
        case '.': puzzle.cells.push_back(PuzzleCell::Empty); break;
        case '+': puzzle.cells.push_back(PuzzleCell::Locked); break;
        default: fail(std::string("unknown cell '") + c + "' (use '#', '.' or '+')");
      }
    }
    ++puzzle.rows;
  }

  void finishLevel() {
    const Level& level = *current_;
    const Puzzle& puzzle = level.puzzle;
    current_ = nullptr;
    // Reports the level's own line, since by now lineNumber_ has moved on to its end.
    auto failLevel = [&](const std::string& message) {
      throw PackError(level.origin + ": level \"" + puzzle.name + "\": " + message);
    };
    if (puzzle.rows == 0) failLevel("has no rows");
    // Uses the level's copied settings: with 5x5 blocks a 15x10 grid passes, while 12 columns
    // leave a remainder of 2.
    if (puzzle.columns % level.settings.blockX != 0 || puzzle.rows % level.settings.blockY != 0) {
      failLevel("grid " + std::to_string(puzzle.columns) + "x" + std::to_string(puzzle.rows) +
                " is not a multiple of the block " + std::to_string(level.settings.blockX) + "x" +
                std::to_string(level.settings.blockY));
    }
    if (puzzle.filledCount() == 0) failLevel("has no filled cell");
    // The unset value -1 passes here.
    if (level.bonuses > puzzle.filledCount()) failLevel("has more bonus cells than filled cells");
  }

  const std::string& source_;
  LevelSettings& settings_;
  std::vector<Level> levels_;
  Level* current_ = nullptr;
  int lineNumber_ = 0;
};

}  // namespace

std::vector<Level> readPack(const std::string& text, const std::string& source, LevelSettings& settings) {
  return PackParser(source, settings).parse(text);
}

}  // namespace tools
