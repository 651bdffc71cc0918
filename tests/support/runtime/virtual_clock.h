#pragma once

#include <cmath>

#include "runtime/frame_clock.h"

namespace support {

/// A frame clock that the test steps, 60 frames to the second.
class VirtualClock : public runtime::FrameClock {
 public:
  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) {
      Advance(1.0 / 60);
      RunTimers();
      RunTweens();
    }
  }
  void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }
};

}  // namespace support
