#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"
#include "runtime/hooks.h"

namespace core {

/// Anchors its rectangle, whose parent fills the screen, to the part that no cut-out hides.
class SafeArea final : public engine::Component, public runtime::ITickable {
 public:
  enum class SimDevice { None, iPhoneX, iPhoneXsMax, Pixel3XL_LSL, Pixel3XL_LSR };

  /// The safe area that `device` would have on a screen of that size, for trying out a layout.
  static engine::Bounds Simulated(SimDevice device, engine::Vec2 screenSize);

  void Tick() override { Refresh(); }

 private:
  void Describe(engine::Settings& setting) override;
  void OnInit() override;
  void Refresh();
  void ApplySafeArea(engine::Bounds area, engine::Vec2 screenSize);

  bool _conformX = true;
  bool _conformY = true;
  bool _logging = false;
  engine::Bounds _lastSafeArea;
  engine::Vec2 _lastScreenSize{0};
};

}  // namespace core
