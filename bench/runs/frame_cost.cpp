/*
 * Measures one engine frame in time, allocations and draw calls. Replacements for malloc, calloc
 * and realloc raise a counter and pass the request on to glibc; MeasureFrame compares the counter
 * and the clock before and after the update and the drawing.
 */
#include "runs/frame_cost.h"

#include <cstddef>

#include "base/measures.h"

namespace {
// One counter per thread, so what other threads allocate meanwhile stays out of the frame's cost.
thread_local long allocationCount = 0;
}  // namespace

// These stand in front of the C library's, so that what SQLite and libcurl allocate counts too.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);

// The blocks still come from glibc's heap, so its own free can take them and needs no replacement.
void* malloc(size_t size) noexcept { return ++allocationCount, __libc_malloc(size); }
void* calloc(size_t count, size_t size) noexcept { return ++allocationCount, __libc_calloc(count, size); }
void* realloc(void* block, size_t size) noexcept { return ++allocationCount, __libc_realloc(block, size); }
}

namespace bench {

const engine::DrawList& MeasureFrame(engine::Engine& engine, FrameCost& cost) {
  const long allocationsBefore = allocationCount;
  const double start = NowMs();
  engine.Step(1.0 / 60);
  const engine::DrawList& list = engine.Draw();
  cost.ownMs = NowMs() - start;
  cost.allocations = static_cast<double>(allocationCount - allocationsBefore);
  cost.drawCalls = static_cast<double>(list.Batches().size());
  return list;
}

std::vector<double> Column(const std::vector<FrameCost>& frames, double FrameCost::* member) {
  std::vector<double> column;
  for (const FrameCost& frame : frames) column.push_back(frame.*member);
  return column;
}

}  // namespace bench
