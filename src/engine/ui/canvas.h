#pragma once

#include <array>

#include "engine/draw/visual.h"
#include "engine/world/camera.h"
#include "runtime/ref.h"

namespace engine {

enum class CanvasMode {
  /// Fills its camera's view and stands in that camera's world. Without a camera it is an overlay,
  /// drawn above every camera.
  Screen,
  /// An ordinary object of the world, seen by the camera of its render layer.
  World,
};

constexpr auto EnumNames(CanvasMode) {
  return std::to_array<runtime::EnumName<CanvasMode>>(
      {{CanvasMode::Screen, "Screen"}, {CanvasMode::World, "World"}});
}

/// The root of a piece of UI, which is drawn in the order of the tree at the canvas's draw order.
/// Inside another canvas it takes that one's place and camera, and its order too unless it overrides it.
class Canvas final : public ViewModifier {
 public:
  /// A screen canvas is scaled so that it is at least this large both ways.
  static constexpr Vec2 kReferenceSize{1080, 1920};

  void SetWorldCamera(Camera* camera);
  DrawOrder Order() const { return _order; }
  void SetOrder(DrawOrder order) { _order = order; }
  bool OverridesSorting() const { return _overrideSorting; }
  void SetOverrideSorting(bool overrides) { _overrideSorting = overrides; }
  /// Whether its UI catches touches at all.
  bool ReceivesTouches() const { return _receivesTouches; }
  void SetReceivesTouches(bool receives) { _receivesTouches = receives; }

  /// Fits a screen canvas to its camera's view. The engine does so at the end of every frame.
  void FollowCamera();
  Grouping Apply(ViewState& state) const override;

 private:
  void Describe(Settings& setting) override;
  void OnEnable() override { FollowCamera(); }

  CanvasMode _mode = CanvasMode::Screen;
  runtime::Ref<Camera> _camera;
  DrawOrder _order;
  bool _overrideSorting = false;
  bool _receivesTouches = true;
  bool _nested = false;
};

/// Gives the UI below it one opacity.
class CanvasGroup final : public ViewModifier {
 public:
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = alpha; }
  void SetCatchesTouches(bool catches) { _catchesTouches = catches; }

  Grouping Apply(ViewState& state) const override;

 private:
  void Describe(Settings& setting) override;

  float _alpha = 1;
  bool _catchesTouches = true;
};

}  // namespace engine
