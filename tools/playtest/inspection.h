#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "runtime/ref.h"

// What is on the screen, as a player could tell. Points and boxes are the picture's pixels, from the top
// left.
namespace playtest {

struct FoundNode {
  runtime::Ref<engine::Node> node;
  std::string name;
  /// What the game knows it by; empty when it has no ID.
  std::string id;
  engine::Bounds rect;
  std::optional<engine::Vec2> tap;
};

struct VisibleText {
  /// Without its tags.
  std::string text;
  /// Around its lines.
  engine::Bounds rect;
};

/// The active nodes with a component of that class or of one derived from it, in the order of the tree.
std::vector<FoundNode> FindNodes(engine::Engine& engine, std::string_view className);

/// The labels that are drawn, be they behind something else or not.
std::vector<VisibleText> VisibleTexts(engine::Engine& engine);

/// Its UI rectangle, else the box around what it and its descendants draw or catch, else its origin.
engine::Bounds RectOf(engine::Engine& engine, const engine::Node& node);

/// A whole pixel, as near the node's middle as can be, where nothing else would take a tap first.
std::optional<engine::Vec2> TapPointOf(engine::Engine& engine, engine::Node& node);

}  // namespace playtest
