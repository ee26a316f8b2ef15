// synth: renders a text score and writes it as Ogg Vorbis.
//   synth --output <file.ogg> [--quality <q>] <file.score>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/common/files.h"
#include "tools/synth/score.h"
#include "tools/synth/synthesizer.h"
#include "tools/synth/vorbis_writer.h"

// Returns 2 for a command line it cannot use, 1 when any stage throws, and 0 on success.
int main(int argc, char** argv) {
  std::string output;
  std::string input;
  float quality = 0.4f;
  bool understood = true;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // The bound check keeps argv[++i] inside the arguments. An option left without its value falls
    // through to the last branch and leads to the usage text.
    if (arg == "--output" && i + 1 < argc) {
      output = argv[++i];
    } else if (arg == "--quality" && i + 1 < argc) {
      quality = std::strtof(argv[++i], nullptr);
    } else if (input.empty() && arg.rfind("--", 0) != 0) {
      input = arg;
    } else {
      understood = false;
    }
  }
  if (!understood || output.empty() || input.empty()) {
    std::fprintf(stderr, "usage: synth --output <file.ogg> [--quality <q>] <file.score>\n");
    return 2;
  }
  try {
    // The path is passed a second time only as the name that score errors are reported under.
    const tools::Score score = tools::readScore(tools::readTextFile(input), input);
    // Rendering and encoding finish in memory before writeFile() runs, so a failure in either
    // leaves an existing output file as it was.
    tools::writeFile(output, tools::encodeVorbis(tools::render(score), score.channels, score.rate, quality));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "synth: %s\n", error.what());
    return 1;
  }
  return 0;
}
