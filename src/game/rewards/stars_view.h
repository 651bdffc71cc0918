#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "runtime/ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game::rewards {

/// A row of stars, as in kit/Stars.
class IStarsView {
 public:
  virtual ~IStarsView() = default;
  /// 2.4 fills two stars and four tenths of the third. Hides the percentage.
  virtual void SetStars(float value) = 0;
  /// Shows only that many stars. Hides the percentage.
  virtual void SetStarsAsWholeNumbers(int value) = 0;
  /// Writes a fraction from 0 to 1 over a star, or over the last when there are fewer.
  virtual void SetPercentageValueForStar(int starIndex, float value) = 0;
};

class StarView final : public engine::Component {
 public:
  /// The full star, filled from the left over an empty one.
  runtime::Ref<engine::Image> ActiveImage;

 private:
  void Describe(engine::Settings& setting) override;
};

class StarsView final : public engine::Component, public IStarsView {
 public:
  void SetStars(float value) override;
  void SetStarsAsWholeNumbers(int value) override;
  void SetPercentageValueForStar(int starIndex, float value) override;

  std::vector<runtime::Ref<StarView>> StarViews;
  /// Optional.
  runtime::Ref<engine::Text> TextValue;

 private:
  void Describe(engine::Settings& setting) override;
  void HidePercentage();
};

}  // namespace game::rewards
