#pragma once

#include <array>
#include <functional>
#include <memory>

#include "runtime/enum_names.h"
#include "runtime/hooks.h"

namespace engine {
class Node;
}
namespace runtime {
class TaskScope;
}

namespace windows {

enum class AnimationId { None = 0, FadeAndScale = 1, Fade = 2, TranslateFromLeft = 3 };

constexpr auto EnumNames(AnimationId) {
  using enum AnimationId;
  return std::to_array<runtime::EnumName<AnimationId>>({{None, "None"},
                                                        {FadeAndScale, "FadeAndScale"},
                                                        {Fade, "Fade"},
                                                        {TranslateFromLeft, "TranslateFromLeft"}});
}

/// How one window comes and goes. An animation that is replaced or disposed never reports its end.
class IOpenCloseAnimation : public runtime::IDisposable {
 public:
  using Action = std::function<void()>;

  virtual void AnimateOpen(Action onComplete) = 0;
  virtual void AnimateClose(Action onComplete) = 0;
  /// The seconds over which the window's darken fades.
  virtual float OpenDuration() const = 0;
  virtual float CloseDuration() const = 0;
};

class IOpenCloseAnimationsFactory {
 public:
  virtual ~IOpenCloseAnimationsFactory() = default;
  /// Null for `None`. `owner` belongs to `container` and ends the tweens with it.
  virtual std::unique_ptr<IOpenCloseAnimation> Create(engine::Node& container, AnimationId id,
                                                      runtime::TaskScope& owner) const = 0;
};

class OpenCloseAnimationsFactory final : public IOpenCloseAnimationsFactory {
 public:
  std::unique_ptr<IOpenCloseAnimation> Create(engine::Node& container, AnimationId id,
                                              runtime::TaskScope& owner) const override;
};

}  // namespace windows
