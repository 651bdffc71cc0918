#pragma once

#include <vector>

#include "engine/engine.h"

namespace bench {

struct FrameCost {
  /// Of the update, the sort and the draw list.
  double ownMs = 0;
  /// By this thread in that time, through `new` or `malloc`.
  double allocations = 0;
  double drawCalls = 0;
  /// With events, rasterising and presenting, where there is a window.
  double wholeMs = 0;
};

/// Runs one frame up to its draw list, which it gives.
const engine::DrawList& MeasureFrame(engine::Engine& engine, FrameCost& cost);

std::vector<double> Column(const std::vector<FrameCost>& frames, double FrameCost::* member);

}  // namespace bench
