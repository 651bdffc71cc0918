#pragma once

#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"
#include "game/camera/providers.h"
#include "runtime/ref.h"

namespace core {
class SafeArea;
}

namespace game::camera {

/// The rectangles of the episode's HUD, for whatever places itself in it, and how much of the screen
/// its panels cover. Heights are in canvas units.
class HudFacade final : public engine::Component {
 public:
  float RootCanvasHeight() const;
  float UnsafeAreaTopHeightUnits() const;
  float UnsafeAreaBottomHeightUnits() const;
  float UnsafeAreaTopHeightPixels() const;
  float UnsafeAreaBottomHeightPixels() const;
  /// Fractions of the canvas's height, from the screen's edge to the panel's inner edge.
  float TopHudPanelWithUnsafeAreaHeightPercentage() const;
  float BottomHudPanelWithUnsafeAreaHeightPercentage() const;

  runtime::Ref<core::SafeArea> SafeAreaSelf;
  /// The top panel hangs from the safe area's top edge; the bottom one stands on its bottom edge.
  runtime::Ref<engine::RectTransform> TopPanel;
  runtime::Ref<engine::RectTransform> BottomPanel;
  /// The playing field between the two.
  runtime::Ref<engine::RectTransform> FieldSafeArea;
  runtime::Ref<engine::RectTransform> SafeArea;
  runtime::Ref<engine::RectTransform> RootCanvasRectangle;
  runtime::Ref<engine::Node> TimerRootParent;

 private:
  void Describe(engine::Settings& setting) override;
};

class HudPanelsPercentageProvider final : public IHudPanelsPercentageProvider {
 public:
  explicit HudPanelsPercentageProvider(HudFacade& hud) : _hud(hud) {}

  float TopHudPanelWithUnsafeAreaHeightPercentage() const override {
    return _hud->TopHudPanelWithUnsafeAreaHeightPercentage();
  }
  float BottomHudPanelWithUnsafeAreaHeightPercentage() const override {
    return _hud->BottomHudPanelWithUnsafeAreaHeightPercentage();
  }

 private:
  runtime::Ref<HudFacade> _hud;
};

}  // namespace game::camera
