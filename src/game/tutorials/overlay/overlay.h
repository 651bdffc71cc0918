#pragma once

#include <string>

#include "engine/math.h"
#include "game/tutorials/overlay/view_root.h"

namespace game::tutorials {

/// The one overlay that all tutorials draw on: a darkening, with or without a hole, a text bubble, a hand
/// and a panel of rewards. Showing a piece again moves it. It is made on first use and outlives scenes.
/// Points are in the world of the HUD camera that `ActivateRoot` found.
class ITutorialViewRootController {
 public:
  virtual ~ITutorialViewRootController() = default;

  /// Shows it, empty, before the active scene's HUD camera.
  virtual void ActivateRoot() = 0;
  virtual void HideAll() = 0;
  /// From `ActivateRoot` to `HideAll`. The back key closes no window meanwhile.
  virtual bool IsActive() const = 0;

  virtual void SetDarkenImmediately(bool withDarken) = 0;
  virtual void HideDarken() = 0;
  /// `disableRaycast` lets touches through.
  virtual void ShowDarken(bool disableRaycast) = 0;
  /// Touches pass through the hole; around it they are caught as the last `ShowDarken` said.
  virtual void ShowDarkenWithMask(engine::Vec2 maskWorldPosition, float scaleFactor) = 0;
  /// The box around the hole.
  virtual engine::RectTransform& MaskRectangle() = 0;

  /// A bubble that would cross the screen's edge slides in.
  virtual DescriptionView& ShowDescription(const std::string& text, engine::Vec2 worldPosition,
                                           PivotType descriptionPivotType, bool hideArrow,
                                           bool withTapAnywhereText) = 0;
  virtual DescriptionView& ShowDescription(const std::string& text, const engine::RectTransform& targetRect,
                                           PivotType descriptionPivotType, bool hideArrow,
                                           bool withTapAnywhereText) = 0;
  virtual void HideDescription() = 0;

  /// `angle` is in degrees, anticlockwise from pointing up.
  virtual void ShowHandAt(engine::Vec2 worldPosition, float angle, HandAnimation handAnimation) = 0;
  virtual void HideHand() = 0;

  virtual void ShowRewards(const TutorialRewardModel& model) = 0;
  virtual void HideRewards() = 0;
};

/// Part of `TutorialInstaller`.
struct TutorialOverlayInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace game::tutorials
