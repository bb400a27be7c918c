// The simulated clock of the headless backend.
#include "platform/backends/headless/HeadlessBackend.h"

namespace engine {

void HeadlessBackend::waitForNextFrame(double frameStart, int targetFps) {
  clock_ = frameStart + 1.0 / (targetFps > 0 ? targetFps : 60);
}

}  // namespace engine
