#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "runtime/tween.h"

namespace engine {

/// Reveals the `Text` on its node letter by letter. A new reveal replaces the running one, which then
/// never completes.
class Typewriter final : public Component {
 public:
  /// From nothing to all of the label's present text, at an even pace.
  void Play(float charactersPerSecond, std::function<void()> onComplete = {});
  /// From `visibleCharacters` to all, within `seconds`.
  void PlayFrom(int visibleCharacters, float seconds, std::function<void()> onComplete = {});
  /// Shows all at once and completes the running reveal.
  void Finish() { _reveal.Complete(); }
  bool IsPlaying() const { return _reveal.IsActive(); }

 private:
  runtime::Tween _reveal;
};

}  // namespace engine
