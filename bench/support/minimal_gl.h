#pragma once

#include <cstdint>
#include <vector>

#include "bench/support/frame_capture.h"

namespace ZAN::bench {

// The least an OpenGL program can do to draw a captured frame: one shader
// program whose fragment stage is a texel times the vertex colour, the
// frame's vertices in one static buffer, one draw per captured draw with its
// texture and blending. It draws in the context that is current and puts
// back every binding and switch it changes, so that another renderer can
// share the context.
class ZC_MINIMAL_GL {
 public:
  // False when the context cannot run the program.
  bool fBuild(const ZS_CAPTURED_FRAME& frame);
  void fDestroy();
  // Clears the back buffer as the frame did and draws its draws.
  void fDrawFrame() const;

 private:
  struct ZS_RUN {
    int first = 0;  // first index (or vertex, for a plain draw) in the buffers
    int count = 0;
    int baseVertex = 0;
    bool indexed = false;
  };

  const ZS_CAPTURED_FRAME* frame = nullptr;
  std::vector<ZS_RUN> runs;
  uint32_t program = 0;
  int matrixLocation = -1;
  uint32_t vertexArray = 0;
  uint32_t buffers[2] = {};  // vertices, indices
  uint32_t sampler = 0;
  uint32_t white = 0;
};

}  // namespace ZAN::bench
