#pragma once

#include "engine/scene/component.h"
#include "engine/ui/layout.h"
#include "runtime/hooks.h"

namespace game::episode {

/// One row of equal cells that always fits: the more there are, the narrower they get. Every goal stays
/// in sight, and so does the end of every flight.
class GoalsRow final : public engine::LayoutGroup {
 public:
  float PreferredSize(engine::Axis axis) const override;

 private:
  void Describe(engine::Settings& setting) override;
  void Arrange(engine::Axis axis) override;
  float CellCount() const;

  float _maxCellWidth = 160;
  float _spacing = 0;
};

/// On the HUD camera: keeps a unit of its world the same length on the canvas whatever the screen's
/// shape. Found items take the size of one such unit, which has to match the goal icons they land on.
class HudCameraFit final : public engine::Component, public runtime::ITickable {
 private:
  void Describe(engine::Settings& setting) override;
  void OnInit() override { Tick(); }
  void Tick() override;

  /// The camera's size on a screen no taller than the canvas's reference.
  float _referenceSize = 7;
};

}  // namespace game::episode
