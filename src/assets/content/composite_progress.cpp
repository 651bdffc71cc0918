/*
 * Tracks parts as shared floats that only this object owns, while each receiver holds a weak
 * pointer to its part.
 */
#include "assets/content/composite_progress.h"

#include <algorithm>
#include <utility>

namespace assets {

runtime::ProgressReceiver CompositeProgress::CreateProgress(runtime::ProgressReceiver onProgressChange) {
  const std::weak_ptr part = _parts.emplace_back(std::make_shared<float>(0.f));
  return [this, part, onProgressChange = std::move(onProgressChange)](float progress) {
    // This also protects `this`: the parts are destroyed with the composite, so a receiver called
    // later returns before it touches a member.
    if (part.expired()) return;
    *part.lock() = progress;
    if (onProgressChange) onProgressChange(progress);
    // Checked again because `onProgressChange` may have called `Reset`. A living part also means
    // that `Average` does not divide by zero.
    if (!part.expired()) _onProgressChanged.Emit(Average());
  };
}

void CompositeProgress::Reset() {
  _parts.clear();
  _onProgressChanged.Emit(0);
}

float CompositeProgress::Average() const {
  float sum = 0;
  for (const auto& part : _parts) sum += *part;
  // Parts at 1 and 0.5 average to 0.75.
  return std::clamp(sum / static_cast<float>(_parts.size()), 0.f, 1.f);
}

}  // namespace assets
