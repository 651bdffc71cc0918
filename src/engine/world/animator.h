#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/scene/component.h"
#include "runtime/ease.h"

namespace engine {

enum class AnimatedProperty { X, Y, ScaleX, ScaleY, Scale, Rotation, Alpha, Active };

constexpr auto EnumNames(AnimatedProperty) {
  using enum AnimatedProperty;
  return std::to_array<runtime::EnumName<AnimatedProperty>>({{X, "X"},
                                                             {Y, "Y"},
                                                             {ScaleX, "ScaleX"},
                                                             {ScaleY, "ScaleY"},
                                                             {Scale, "Scale"},
                                                             {Rotation, "Rotation"},
                                                             {Alpha, "Alpha"},
                                                             {Active, "Active"}});
}

/// Plays keyframed clips on its node and those below it. Each layer is in one state at a time. What no
/// playing clip drives stays as it was left, and so does everything while the animator is disabled.
class Animator final : public Component {
 public:
  static constexpr int kAnyLayer = -1;

  struct Track {
    void Describe(Settings& setting);
    float ValueAt(float time) const;

    runtime::Ref<Node> node;
    AnimatedProperty property = AnimatedProperty::X;
    runtime::Ease ease = runtime::Ease::Linear;
    /// (seconds, value), in order of time.
    std::vector<Vec2> keys;
  };
  struct Clip {
    void Describe(Settings& setting);

    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
  };

  /// Enters the state in the first layer that has it; an unknown state is a warning.
  void Play(std::string_view state, int layer = kAnyLayer, float normalizedTime = 0);
  /// Enters the trigger's state in every layer that knows the trigger.
  void SetTrigger(std::string_view trigger);
  bool HasTrigger(std::string_view trigger) const;
  /// Null when the layer's state has none.
  const Clip* CurrentClip(int layer) const;
  const std::vector<Clip>& Clips() const { return _clips; }

  /// Called by the engine.
  void Advance(float deltaTime);

 private:
  struct State {
    void Describe(Settings& setting);
    std::string name;
    std::string clip;
    std::string next;
  };
  struct Trigger {
    void Describe(Settings& setting);
    std::string name;
    std::string state;
  };
  struct Layer {
    void Describe(Settings& setting);
    const State* Find(std::string_view name) const;

    std::string defaultState;
    std::vector<State> states;
    std::vector<Trigger> triggers;
  };
  struct Playhead {
    const State* state = nullptr;
    const Clip* clip = nullptr;
    float time = 0;
    bool justEntered = false;
    bool resting = true;
  };

  void Describe(Settings& setting) override;
  void CheckNames() const;
  const Clip* FindClip(std::string_view name) const;
  std::vector<Playhead>& Playheads();
  void Enter(size_t layer, const State* state, float normalizedTime);
  void Show(const Playhead& playhead) const;

  std::vector<Clip> _clips;
  std::vector<Layer> _layers;
  std::vector<Playhead> _playheads;
};

}  // namespace engine
