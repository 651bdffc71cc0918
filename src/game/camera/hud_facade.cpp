/*
 * Measures the HUD from its rectangles at each call, so that the results follow the layout and the
 * screen. The safe area's anchors give the unsafe strips as shares of the height, which become
 * canvas units or pixels when multiplied by the canvas's or the screen's height.
 */
#include "game/camera/hud_facade.h"

#include "core/common/safe_area.h"
#include "engine/engine.h"
#include "engine/scene/settings.h"

namespace game::camera {
namespace {

float ScaledHeight(const engine::RectTransform& panel) {
  return panel.Size().y * panel.GetNode().LocalScale().y;
}

}  // namespace

float HudFacade::RootCanvasHeight() const { return RootCanvasRectangle->Size().y; }

// With an upper anchor of 0.95 on a canvas 2000 high, the strip is 0.05 * 2000 = 100.
float HudFacade::UnsafeAreaTopHeightUnits() const {
  return (1 - SafeArea->AnchorMax().y) * RootCanvasHeight();
}

float HudFacade::UnsafeAreaBottomHeightUnits() const { return SafeArea->AnchorMin().y * RootCanvasHeight(); }

float HudFacade::UnsafeAreaTopHeightPixels() const {
  return (1 - SafeArea->AnchorMax().y) * GetEngine().GetScreen().size.y;
}

float HudFacade::UnsafeAreaBottomHeightPixels() const {
  return SafeArea->AnchorMin().y * GetEngine().GetScreen().size.y;
}

// The offset is subtracted because y points up, so a panel moved down by 20 has -20: (100 + 300 +
// 20) / 2000 = 0.21.
float HudFacade::TopHudPanelWithUnsafeAreaHeightPercentage() const {
  return (UnsafeAreaTopHeightUnits() + ScaledHeight(*TopPanel) - TopPanel->AnchoredPosition().y) /
         RootCanvasHeight();
}

float HudFacade::BottomHudPanelWithUnsafeAreaHeightPercentage() const {
  return (UnsafeAreaBottomHeightUnits() + ScaledHeight(*BottomPanel) + BottomPanel->AnchoredPosition().y) /
         RootCanvasHeight();
}

void HudFacade::Describe(engine::Settings& setting) {
  setting("SafeAreaSelf", SafeAreaSelf);
  setting("TopPanel", TopPanel);
  setting("BottomPanel", BottomPanel);
  setting("FieldSafeArea", FieldSafeArea);
  setting("SafeArea", SafeArea);
  setting("RootCanvasRectangle", RootCanvasRectangle);
  setting("TimerRootParent", TimerRootParent);
}

}  // namespace game::camera
