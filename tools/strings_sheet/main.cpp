// strings_sheet: one language of the authored string table -> "strings.xml".
//   strings_sheet --language <name> --output <file> <table.tsv>

#include <cstdio>
#include <string>

#include "tools/common/files.h"
#include "tools/strings_sheet/spreadsheet_writer.h"
#include "tools/strings_sheet/string_source.h"

// Returns 2 for a command line it cannot use, 1 when reading, converting or writing throws, and 0
// on success.
int main(int argc, char** argv) {
  std::string language;
  std::string output;
  std::string input;
  bool understood = true;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option that comes last, without a value, fails this test and the positional one below, so
    // it ends up as a usage error. The same happens to a second input file.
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
    const tools::StringSource table = tools::readStringSource(tools::readTextFile(input), input);
    // The whole text is built before writeFile() is called, so an unknown language throws without
    // touching the output.
    tools::writeFile(output, tools::writeSpreadsheet(table, language));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "strings_sheet: %s\n", error.what());
    return 1;
  }
  return 0;
}
