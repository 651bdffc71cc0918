#pragma once

#include <array>

#include "runtime/enum_names.h"

namespace engine {

/// Decides which camera sees a node.
enum class RenderLayer { Default = 0, UI = 5 };

constexpr auto EnumNames(RenderLayer) {
  return std::to_array<runtime::EnumName<RenderLayer>>(
      {{RenderLayer::Default, "Default"}, {RenderLayer::UI, "UI"}});
}

/// Back to front, within one camera.
enum class DrawLayer { Background, Default, HUD, Windows, Tutorial };

constexpr auto EnumNames(DrawLayer) {
  using enum DrawLayer;
  return std::to_array<runtime::EnumName<DrawLayer>>({{Background, "Background"},
                                                      {Default, "Default"},
                                                      {HUD, "HUD"},
                                                      {Windows, "Windows"},
                                                      {Tutorial, "Tutorial"}});
}

/// Equal orders draw in the order of the tree.
struct DrawOrder {
  DrawLayer layer = DrawLayer::Default;
  int order = 0;

  void Describe(auto& setting) {
    setting("DrawLayer", layer);
    setting("Order", order);
  }
  friend bool operator==(DrawOrder, DrawOrder) = default;
};

}  // namespace engine
