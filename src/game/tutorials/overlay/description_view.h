#pragma once

#include <string>

#include "engine/math.h"
#include "engine/scene/component.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game::tutorials {

/// The side of the bubble that carries the arrow: with `TopCenter` it hangs below its target.
enum class PivotType { TopCenter, MiddleLeft, BottomCenter };

/// The tutorials' text bubble. Its node's origin is where its arrow points.
class DescriptionView final : public engine::Component {
 public:
  /// In canvas units.
  static constexpr float ArrowOffsetLeft = 2.5f;

  /// The world point at which a bubble of that kind stands beside `target`.
  static engine::Vec2 WorldPositionDescription(const engine::RectTransform& target, PivotType pivotType);

  void Setup(const std::string& text, PivotType pivotType, bool hideArrow, bool withTapAnywhereText);
  /// Slides it into `area`, a box in the world. An arrow above or below it stays with the target.
  void KeepWithin(const engine::Bounds& area);

  runtime::Ref<engine::Text> Text;
  runtime::Ref<engine::Node> TapAnywhere;
  /// Points up until it is turned.
  runtime::Ref<engine::RectTransform> Arrow;
  runtime::Ref<engine::RectTransform> ArrowBottom;

 private:
  void Describe(engine::Settings& setting) override;

  PivotType _pivotType = PivotType::TopCenter;
};

}  // namespace game::tutorials
