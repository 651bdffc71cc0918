#pragma once

#include <array>

#include "engine/content/sprite.h"
#include "engine/draw/visual.h"
#include "engine/ui/placement.h"

namespace engine {

enum class ImageType {
  Simple,
  /// The sprite's border keeps its size and its middle stretches.
  Sliced,
  /// Shows only the share `FillAmount`, from the left or the bottom. A sprite with a border is sliced.
  Filled,
};
enum class FillMethod { Horizontal, Vertical };

constexpr auto EnumNames(ImageType) {
  using enum ImageType;
  return std::to_array<runtime::EnumName<ImageType>>(
      {{Simple, "Simple"}, {Sliced, "Sliced"}, {Filled, "Filled"}});
}
constexpr auto EnumNames(FillMethod) {
  using enum FillMethod;
  return std::to_array<runtime::EnumName<FillMethod>>({{Horizontal, "Horizontal"}, {Vertical, "Vertical"}});
}

/// Covers its UI rectangle with a sprite or, without one, with its colour. It catches touches, also
/// when transparent, unless it is told not to.
class Image final : public Tinted {
 public:
  const SpritePtr& GetSprite() const { return _sprite; }
  void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }
  float FillAmount() const { return _fillAmount; }
  /// Clamped to 0..1.
  void SetFillAmount(float amount);
  void SetRaycastTarget(bool catches) { _raycastTarget = catches; }

  /// A control's passing look: drawn in place of the sprite, unless null, and multiplied into the colour.
  void SetLook(SpritePtr sprite, Color tint);
  const SpritePtr& ShownSprite() const { return _lookSprite ? _lookSprite : _sprite; }

  Bounds LocalBounds() const override;
  std::optional<Bounds> TouchBounds() const override;
  void Draw(Painter& painter) const override;

 private:
  void Describe(Settings& setting) override;
  Bounds FilledPartOf(Bounds area) const;

  SpritePtr _sprite;
  ImageType _type = ImageType::Simple;
  FillMethod _fillMethod = FillMethod::Horizontal;
  float _fillAmount = 1;
  bool _preserveAspect = false;
  bool _raycastTarget = true;
  Padding _touchPadding;
  SpritePtr _lookSprite;
  Color _lookTint;
};

}  // namespace engine
