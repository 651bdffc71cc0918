/*
 * Gathers a frame's triangles into batches that share a texture and a clip, which keeps draw calls
 * few. Reset starts a frame, and BatchFor then hands out the batch to append to.
 */
#include "engine/draw/draw_list.h"

#include <algorithm>

namespace engine {

Rgba Rgba::From(Color color) {
  const auto byte = [](float channel) {
    return static_cast<uint8_t>(channel > 0 ? std::min(channel, 1.f) * 255 + 0.5f : 0);
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void DrawList::Reset(Color background) {
  _background = background;
  // The old batches stay behind the count, so that their vectors' memory is used again.
  _count = 0;
}

DrawBatch& DrawList::BatchFor(const ITexture* texture, const std::optional<Bounds>& clip,
                              const Bounds& area) {
  constexpr size_t kLookBack = 6;
  for (size_t back = 1; back <= std::min(_count, kLookBack); ++back) {
    DrawBatch& batch = _batches[_count - back];
    if (batch.texture == texture && batch.clip == clip) {
      batch.area = batch.area.Union(area);
      return batch;
    }
    // Joining anything earlier would put the new triangles beneath this overlapping batch.
    if (batch.area.Overlaps(area)) break;
  }
  // Growing may move the batches, so a reference from an earlier call must not be kept.
  if (_count == _batches.size()) _batches.emplace_back();
  DrawBatch& batch = _batches[_count++];
  batch.texture = texture;
  batch.clip = clip;
  batch.area = area;
  batch.vertices.clear();
  batch.indices.clear();
  return batch;
}

}  // namespace engine
