// strings_sheet: one language of the authored string table -> "strings.xml".
//   strings_sheet --language <name> --output <file> <table.tsv>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/strings_sheet/spreadsheet_writer.h"
#include "tools/strings_sheet/string_source.h"

int main(int argc, char** argv) {
  std::string language;
  std::string output;
  std::string input;
  bool understood = true;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--language" && i + 1 < argc) {
      language = argv[++i];
    } else if (arg == "--output" && i + 1 < argc) {
      output = argv[++i];
    } else if (input.empty() && arg.rfind("--", 0) != 0) {
      input = arg;
    } else {
      understood = false;
    }
  }
  if (!understood || language.empty() || output.empty() || input.empty()) {
    std::fprintf(stderr, "usage: strings_sheet --language <name> --output <file> <table.tsv>\n");
    return 2;
  }
  try {
    std::ifstream in(input, std::ios::binary);
    if (!in) throw tools::StringSourceError(input + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    const tools::StringSource table = tools::readStringSource(text.str(), input);
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    out << tools::writeSpreadsheet(table, language);
    if (!out) throw tools::StringSourceError(output + ": cannot be written");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "strings_sheet: %s\n", error.what());
    return 1;
  }
  return 0;
}
