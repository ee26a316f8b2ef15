#pragma once
// Renders a score into float samples.

#include <cstddef>
#include <vector>

#include "tools/synth/score.h"

namespace tools {

// Number of sample frames the score renders to.
std::size_t renderedFrames(const Score& score);

// Interleaved samples (score.channels per frame) in -1..1. The mix is scaled
// down when its peak would clip. Equal scores give equal samples.
std::vector<float> render(const Score& score);

}  // namespace tools
