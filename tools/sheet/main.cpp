// sheet: frames -> one strip or grid PNG with alpha bleeding.
//   sheet --output <file.png> [--columns <n>] <frame.png>...
// Without --columns the frames form one strip. A single frame gives the
// frame itself, bled.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/sheet/sheet_builder.h"

int main(int argc, char** argv) {
  std::string output;
  int columns = 0;
  std::vector<std::string> inputs;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--output" && i + 1 < argc) {
      output = argv[++i];
    } else if (arg == "--columns" && i + 1 < argc) {
      char* end = nullptr;
      columns = static_cast<int>(std::strtol(argv[++i], &end, 10));
      if (*end != '\0' || columns < 1) {
        output.clear();
        break;
      }
    } else if (arg.rfind("--", 0) == 0) {
      output.clear();
      break;
    } else {
      inputs.push_back(arg);
    }
  }
  if (output.empty() || inputs.empty()) {
    std::fprintf(stderr, "usage: sheet --output <file.png> [--columns <n>] <frame.png>...\n");
    return 2;
  }
  try {
    std::vector<tools::Image> frames;
    for (const std::string& input : inputs) frames.push_back(tools::readPng(input));
    tools::writePng(output, tools::assembleSheet(frames, columns == 0 ? static_cast<int>(frames.size()) : columns));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "sheet: %s\n", error.what());
    return 1;
  }
  return 0;
}
