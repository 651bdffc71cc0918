/*
 * Flattens a node tree into a list of visuals in drawing order, which Draw follows forwards and
 * Raycast backwards. Collect gathers the views, walks the tree through Visit and Consider to fill
 * the entries, and sorts keys that hold the entries' indices. Entries in turn refer to views and
 * inherited states by index, and each collection refills these vectors, so nothing in them may be
 * kept for the next. WorldToScreen needs no entries: it applies the modifiers on the way from the
 * root to a single node.
 */
#include "engine/draw/scene_view.h"

#include <algorithm>

#include "engine/draw/painter.h"
#include "engine/scene/node.h"
#include "engine/scene/stage.h"
#include "engine/world/camera.h"

namespace engine {
namespace {

// A sort key is, from the top: the view, the packed draw order, the entry's index.
constexpr int kIndexBits = 28;
// A packed order needs 23 bits at most with five layers of 2^20 each, and the view gets the 12
// bits that are left.
constexpr int kOrderBits = 24;
constexpr uint64_t kIndexMask = (1u << kIndexBits) - 1;

uint32_t Pack(DrawOrder order) {
  constexpr int kRange = 1 << 20;
  // Clamping keeps an extreme order from spilling into the next layer, and the added half range
  // makes negative orders positive. Layer Default with order -3 gives 1048576 - 3 + 524288 =
  // 1572861.
  return static_cast<uint32_t>(order.layer) * kRange + std::clamp(order.order, -kRange / 2, kRange / 2 - 1) +
         kRange / 2;
}

/// Between frames the tree leaves the cache. The loops over it ask for each link of a chain of pointers this
/// many turns before they follow it, which halves the time of a walk over a thousand props.
constexpr size_t kAhead = 4;

/// The first two cache lines, where nodes and visuals keep what drawing reads.
void Prefetch(const void* object) {
  constexpr int kCacheLine = 64;
  __builtin_prefetch(object);
  __builtin_prefetch(static_cast<const char*>(object) + kCacheLine);
}

}  // namespace

void SceneView::Draw(const Node& root, DrawList& list) {
  Collect(root, std::nullopt);
  // There is at least the overlay view, so front() is valid. Its camera is null just when no
  // camera is active.
  list.Reset(_views.front().camera ? _views.front().camera->Background() : Color::Black());
  for (size_t i = 0; i < _sorted.size(); ++i) {
    if (i + 2 * kAhead < _sorted.size()) {
      Prefetch(EntryOf(_sorted[i + 2 * kAhead]).visual);
      Prefetch(&EntryOf(_sorted[i + kAhead]).visual->GetNode());
    }
    const Entry& entry = EntryOf(_sorted[i]);
    const ViewState& state = _states[entry.state];
    const Affine& toPicture = _views[entry.view].toPicture;
    // The painter keeps references to these two, so they must outlive it.
    std::optional<Bounds> clip;
    std::optional<Bounds> hole;
    if (state.clip) clip = toPicture.Box(*state.clip);
    if (state.hole) hole = toPicture.Box(*state.hole);
    Painter painter(list, toPicture * entry.visual->GetNode().ToWorld(), state.alpha, clip, hole);
    entry.visual->Draw(painter);
  }
}

std::vector<runtime::Ref<Node>> SceneView::Raycast(const Node& root, Vec2 screenPoint) {
  Collect(root, screenPoint);
  std::vector<runtime::Ref<Node>> hits;
  for (auto key = _sorted.rbegin(); key != _sorted.rend(); ++key) {
    const runtime::Ref<Node> node = EntryOf(*key).visual->GetNode();
    // Neighbouring visuals of one node make one hit. The node can still come up again if another
    // node's visual lies between them.
    if (hits.empty() || hits.back() != node) hits.push_back(node);
  }
  return hits;
}

std::optional<Affine> SceneView::WorldToScreen(const Node& node) {
  CollectViews();
  std::vector<const Node*> lineage;
  for (const Node* ancestor = &node; ancestor; ancestor = ancestor->Parent()) lineage.push_back(ancestor);
  ViewState state;
  // From the root down, as in Visit, so that a nearer modifier works on what the farther ones have
  // set.
  for (auto ancestor = lineage.rbegin(); ancestor != lineage.rend(); ++ancestor)
    for (const ViewModifier* modifier : (*ancestor)->_modifiers)
      if (modifier->IsEnabled()) modifier->Apply(state);
  const View* view = ViewOf(node, state);
  return view ? std::optional(view->toScreen) : std::nullopt;
}

void SceneView::Collect(const Node& root, std::optional<Vec2> rayPoint) {
  _rayPoint = rayPoint;
  CollectViews();
  _entries.clear();
  // State 0 keeps the defaults. Visit changes copies of it, and Consider falls back on it for
  // visuals with an order of their own.
  _states.assign(1, ViewState());
  Visit(root, 0);

  // Neighbours in the tree mostly share their order, so only the first of each run of them is sorted.
  const auto rankOf = [this](size_t i) {
    return uint64_t{_entries[i].view} << kOrderBits | _entries[i].order;
  };
  _sorted.clear();
  // Room for the first keys and, behind them, a key for each entry, so that the list does not grow
  // on the way.
  _sorted.reserve(2 * _entries.capacity());
  for (size_t i = 0; i < _entries.size(); ++i)
    if (i == 0 || rankOf(i) != rankOf(i - 1)) _sorted.push_back(rankOf(i) << kIndexBits | i);
  std::ranges::sort(_sorted);

  // The whole runs follow behind their first keys, and then take their place.
  const auto runs = std::ssize(_sorted);
  // Ranks A A B A give the first keys A0 B2 A3, sorted A0 A3 B2, which expand to A0 A1 A3 B2.
  for (ptrdiff_t run = 0; run < runs; ++run) {
    const uint64_t rank = _sorted[run] >> kIndexBits;
    for (size_t i = _sorted[run] & kIndexMask; i < _entries.size() && rankOf(i) == rank; ++i)
      _sorted.push_back(rank << kIndexBits | i);
  }
  _sorted.erase(_sorted.begin(), _sorted.begin() + runs);
}

void SceneView::CollectViews() {
  _views.clear();
  for (const auto& camera : _stage.Cameras()) {
    if (!camera || !camera->IsActiveAndEnabled()) continue;
    // The upper bound puts a camera behind those of equal depth, so they stay in the stage's
    // order.
    const auto deeper = std::ranges::upper_bound(_views, camera->Depth(), {},
                                                 [](const View& view) { return view.camera->Depth(); });
    _views.insert(deeper, {camera.Get(), camera->WorldToScreen()});
  }
  // Added after the loop, because the search above reads the camera of each view it meets.
  _views.push_back({nullptr, Affine()});

  // The picture's y runs down from the top, the screen's runs up.
  const Affine flip{{1, 0}, {0, -1}, _screen.Flip({0, 0})};
  const Bounds interest = _rayPoint ? Bounds{*_rayPoint, *_rayPoint} : Bounds{Vec2(0), _screen.size};
  for (View& view : _views) {
    view.toPicture = flip * view.toScreen;
    // For a ray the box shrinks to a point, so its `min` is the ray's point in this view's world,
    // as Consider uses it.
    view.interest = view.toScreen.Inverse().Box(interest);
  }
}

void SceneView::Visit(const Node& node, uint32_t state) {
  ViewModifier::Grouping grouping;
  if (!node._modifiers.empty()) {
    // A node with modifiers works on its own copy, so that its siblings and parent keep theirs.
    _states.push_back(ViewState(_states[state]));
    state = static_cast<uint32_t>(_states.size() - 1);
    for (const ViewModifier* modifier : node._modifiers) {
      if (!modifier->IsEnabled()) continue;
      const ViewModifier::Grouping own = modifier->Apply(_states.back());
      // The last modifier that groups replaces the whole grouping of those before it.
      if (own.order || own.atRoot) grouping = own;
    }
  }
  // Whatever is added from here on belongs to this node's subtree. Group runs after the children,
  // so inner groups are settled before outer ones.
  const size_t first = _entries.size();
  for (const Visual* visual : node._visuals)
    if (visual->IsEnabled()) Consider(*visual, node, state);
  const auto& children = node._children;
  for (size_t i = 0; i < children.size(); ++i) {
    if (i + 3 * kAhead < children.size()) {
      Prefetch(children[i + 3 * kAhead].get());
      __builtin_prefetch(children[i + 2 * kAhead]->_visuals.data());
      for (const Visual* visual : children[i + kAhead]->_visuals) Prefetch(visual);
    }
    if (children[i]->_active) Visit(*children[i], state);
  }
  if (grouping.order || grouping.atRoot) Group(first, grouping);
}

void SceneView::Consider(const Visual& visual, const Node& node, uint32_t state) {
  // This must come before the state is reset below, which would lose the canvas's camera.
  const View* view = ViewOf(node, _states[state]);
  if (!view) return;
  // Only drawing culls by what a visual covers; a ray-cast goes by its touch bounds instead.
  if (!_rayPoint && !node.ToWorld().Box(visual.LocalBounds()).Overlaps(view->interest)) return;

  const std::optional<DrawOrder> ownOrder = visual.OwnOrder();
  // Things of the world take nothing from the UI they stand in but its camera.
  if (ownOrder) state = 0;
  if (_rayPoint && !IsHit(visual, _states[state], view->interest.min)) return;
  _entries.emplace_back(&visual, Pack(ownOrder.value_or(_states[state].canvasOrder)), state,
                        static_cast<uint8_t>(view - _views.data()), false);
}

bool SceneView::IsHit(const Visual& visual, const ViewState& state, Vec2 worldPoint) const {
  const std::optional<Bounds> bounds = visual.TouchBounds();
  if (!bounds || !state.receivesTouches) return false;
  if (state.clip && !state.clip->Contains(worldPoint)) return false;
  // Dividing by the extents turns the ellipse into a unit circle. With extents (100, 50), an
  // offset of (60, 20) becomes (0.6, 0.4), about 0.72 long, and so falls through the hole.
  if (state.hole && glm::length((worldPoint - state.hole->Center()) / state.hole->Extents()) < 1)
    return false;
  const Affine& toWorld = visual.GetNode().ToWorld();
  // The box in the world is a quick first test. A rotated node's box is larger than the node, so
  // the point is then tested in the node's own space.
  return toWorld.Box(*bounds).Contains(worldPoint) && bounds->Contains(toWorld.Inverse().Point(worldPoint));
}

void SceneView::Group(size_t first, const ViewModifier::Grouping& grouping) {
  const auto begin = _entries.begin() + static_cast<ptrdiff_t>(first);
  for (auto entry = begin; grouping.order && entry != _entries.end(); ++entry) {
    // An insertion sort: groups are small, and it is stable without allocating.
    std::rotate(std::ranges::upper_bound(begin, entry, entry->order, {}, &Entry::order), entry, entry + 1);
  }
  for (auto entry = begin; entry != _entries.end(); ++entry) {
    // The members' own orders can go now, since their places hold the result and Collect breaks
    // ties by index.
    if (grouping.order && !entry->atRoot) entry->order = Pack(*grouping.order);
    // Marked only after the order is set, so that this group's order still applies and outer
    // groups leave it alone.
    entry->atRoot |= grouping.atRoot;
  }
}

const SceneView::View* SceneView::ViewOf(const Node& node, const ViewState& state) const {
  // Views ascend by depth, so the lowest camera that sees the node gets it. An overlay canvas has
  // no camera and so matches the last view.
  for (const View& view : _views)
    if (state.onScreenCanvas ? view.camera == state.camera : view.camera && view.camera->Sees(node._layer))
      return &view;
  return nullptr;
}

const SceneView::Entry& SceneView::EntryOf(uint64_t key) const { return _entries[key & kIndexMask]; }

}  // namespace engine
