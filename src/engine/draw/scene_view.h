#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/draw/draw_list.h"
#include "engine/draw/visual.h"
#include "engine/screen.h"
#include "runtime/ref.h"

namespace engine {

class Stage;

/// Puts the visuals of a tree in the order of drawing: by camera depth with overlays last, then by draw
/// layer and order, then as in the tree. Drawing and ray-casts share it, so they cannot disagree.
class SceneView {
 public:
  SceneView(const Screen& screen, Stage& stage) : _screen(screen), _stage(stage) {}

  void Draw(const Node& root, DrawList& list);
  std::vector<runtime::Ref<Node>> Raycast(const Node& root, Vec2 screenPoint);

  /// From a live node's world to the screen; none when no camera sees it.
  std::optional<Affine> WorldToScreen(const Node& node);

 private:
  /// A camera, or the overlays.
  struct View {
    const Camera* camera;
    Affine toScreen;
    Affine toPicture;
    /// The part of its world that matters: what is on screen, or the ray's point.
    Bounds interest;
  };
  struct Entry {
    const Visual* visual;
    uint32_t order;
    uint32_t state;
    uint8_t view;
    bool atRoot;
  };

  void Collect(const Node& root, std::optional<Vec2> rayPoint);
  void CollectViews();
  void Visit(const Node& node, uint32_t state);
  void Consider(const Visual& visual, const Node& node, uint32_t state);
  bool IsHit(const Visual& visual, const ViewState& state, Vec2 worldPoint) const;
  void Group(size_t first, const ViewModifier::Grouping& grouping);
  const View* ViewOf(const Node& node, const ViewState& state) const;
  const Entry& EntryOf(uint64_t key) const;

  const Screen& _screen;
  Stage& _stage;
  std::optional<Vec2> _rayPoint;
  std::vector<View> _views;
  std::vector<ViewState> _states;
  std::vector<Entry> _entries;
  std::vector<uint64_t> _sorted;
};

}  // namespace engine
