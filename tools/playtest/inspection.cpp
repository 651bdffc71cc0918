/*
 * Finds nodes by class name, visible labels, and points where a tap would arrive. Boxes go from a
 * node's local space to the world, then through a camera to the screen, and are flipped last into
 * picture coordinates. `FindNodes` combines the rest: it matches the class, then asks `RectOf` for
 * the box and `TapPointOf` for a point that a raycast confirms.
 */
#include "playtest/inspection.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <span>
#include <typeinfo>

#include "engine/draw/visual.h"
#include "engine/input/pointer_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "playtest/game_probes.h"

namespace playtest {
namespace {

using namespace engine;

/// Tap points are sought on a grid of this many points each way.
constexpr int kGridSide = 11;

// Compares the name without namespaces or template arguments, so `game::lobby::EpisodePinView`
// matches `EpisodePinView`. The arguments are cut off first, as they may contain colons of their
// own. Without a colon, `rfind` gives `npos`, which plus 1 is 0, and the whole name is compared.
bool HasSimpleName(const std::type_info& type, std::string_view name) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  std::string_view full = demangled ? demangled.get() : "";
  full = full.substr(0, full.find('<'));
  return full.substr(full.rfind(':') + 1) == name;
}

/// Walks the base classes as the Itanium C++ ABI records them.
bool IsOrDerivesFrom(const std::type_info& type, std::string_view name) {
  if (HasSimpleName(type, name)) return true;
  if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type))
    return IsOrDerivesFrom(*single->__base_type, name);
  // This kind of record covers several bases, or a virtual or non-public one. A class with neither
  // kind has no bases, which ends the search.
  const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&type);
  return multiple &&
         std::ranges::any_of(std::span(multiple->__base_info, multiple->__base_count),
                             [&](const auto& base) { return IsOrDerivesFrom(*base.__base_type, name); });
}

Bounds OnScreen(Engine& engine) { return {Vec2(0), engine.GetScreen().size}; }

/// None when no camera sees the node.
std::optional<Bounds> WorldToPicture(Engine& engine, const Node& node, const Bounds& box) {
  const std::optional<Affine> toScreen = engine.WorldToScreen(node);
  if (!toScreen) return std::nullopt;
  const Bounds screen = toScreen->Box(box);
  // The flip turns the vertical axis over, so the upper left corner has to become the minimum and
  // the lower right the maximum.
  return Bounds{engine.GetScreen().Flip(screen.At({0, 1})), engine.GetScreen().Flip(screen.At({1, 0}))};
}

std::optional<Bounds> LocalToPicture(Engine& engine, const Node& node, const Bounds& box) {
  return WorldToPicture(engine, node, node.ToWorld().Box(box));
}

// Recurses to the root before applying anything, so modifiers take effect from the outermost node
// inwards. Disabled ones are skipped.
ViewState InheritedState(const Node* node) {
  if (!node) return {};
  ViewState state = InheritedState(node->Parent());
  for (const Component* component : node->Components())
    if (const auto* modifier = dynamic_cast<const ViewModifier*>(component);
        modifier && modifier->IsEnabled())
      modifier->Apply(state);
  return state;
}

/// Whether the press goes to the node. When that takes none itself, a part of it will do, and so will the
/// button that it is a part of.
bool TapReaches(Engine& engine, Vec2 point, Node& node) {
  // The raycast wants screen coordinates, so the picture's point is flipped back.
  const auto hits = engine.Raycast(engine.GetScreen().Flip(point));
  if (hits.empty()) return false;
  Node& front = *hits.front();
  const Node* wanted = PressTargetOf(node);
  if (wanted && PressTargetOf(front) == wanted) return true;
  // A node that takes presses itself does not count as reached when a descendant with another
  // press target is in front.
  return wanted != &node && (&front == &node || front.IsDescendantOf(node));
}

// Takes the centres of 11 by 11 cells as shares of the area. The odd side puts one exactly in the
// middle: 5.5 / 11 is 0.5. Sorting happens before the shares become pixels, so distance is
// relative to the area's width and height.
std::vector<Vec2> GridFromTheMiddle(const Bounds& area) {
  std::vector<Vec2> points;
  for (int y = 0; y < kGridSide; ++y)
    for (int x = 0; x < kGridSide; ++x) points.push_back((Vec2(x, y) + .5f) / static_cast<float>(kGridSide));
  std::ranges::stable_sort(points, {}, [](Vec2 point) { return glm::distance(point, Vec2(.5f)); });
  for (Vec2& point : points) point = glm::floor(area.At(point));
  return points;
}

}  // namespace

std::vector<FoundNode> FindNodes(Engine& engine, std::string_view className) {
  std::vector<FoundNode> found;
  for (Component* component : engine.Scenes().FindAll<Component>()) {
    Node& node = component->GetNode();
    // A node with several matching components is listed once, with the ID from the first. Only the
    // last entry is compared, which relies on a node's components following one another.
    if (!IsOrDerivesFrom(typeid(*component), className) ||
        (!found.empty() && found.back().node.Get() == &node))
      continue;
    found.push_back({node, node.Name(), IdOf(*component), RectOf(engine, node), TapPointOf(engine, node)});
  }
  return found;
}

std::vector<VisibleText> VisibleTexts(Engine& engine) {
  std::vector<VisibleText> texts;
  for (const Text* label : engine.Scenes().FindAll<Text>()) {
    const Node& node = label->GetNode();
    const ViewState state = InheritedState(&node);
    // The label's own alpha is multiplied by what its ancestors leave, so a faded-out parent hides
    // it.
    if (!label->IsEnabled() || label->GetText().empty() || label->Alpha() * state.alpha <= 0) continue;
    const Bounds drawn = node.ToWorld().Box(label->TextBounds());
    // The clip is compared with the world box, before the conversion to the picture.
    if (drawn.Size() == Vec2(0) || (state.clip && !state.clip->Overlaps(drawn))) continue;
    const std::optional<Bounds> rect = WorldToPicture(engine, node, drawn);
    if (rect && rect->Overlaps(OnScreen(engine))) texts.push_back({label->PlainText(), *rect});
  }
  return texts;
}

// A node that no camera sees gets a default box.
Bounds RectOf(Engine& engine, const Node& node) {
  if (const RectTransform* rect = node.FindRect())
    return LocalToPicture(engine, node, rect->LocalBounds()).value_or(Bounds());
  std::optional<Bounds> all;
  for (const Visual* visual : node.GetComponentsInChildren<Visual>())
    if (const auto box = LocalToPicture(engine, visual->GetNode(), visual->LocalBounds());
        box && visual->IsEnabled())
      all = box->Union(all.value_or(*box));
  return all ? *all : LocalToPicture(engine, node, Bounds()).value_or(Bounds());
}

std::optional<Vec2> TapPointOf(Engine& engine, Node& node) {
  std::vector<Bounds> areas;
  for (const Visual* visual : node.GetComponentsInChildren<Visual>())
    if (const auto catches = visual->TouchBounds())
      if (const auto box = LocalToPicture(engine, visual->GetNode(), *catches)) areas.push_back(*box);
  // A node that takes presses but has no touch bounds below it is searched over its whole box.
  if (areas.empty() && PressTargetOf(node)) areas.push_back(RectOf(engine, node));

  for (const Bounds& area : areas) {
    if (!area.Overlaps(OnScreen(engine))) continue;
    // Cutting the area to the screen first moves the middle into view: one from -100 to 100 across
    // is searched from 50 outwards, not from the edge.
    for (const Vec2 point : GridFromTheMiddle(area.Intersection(OnScreen(engine))))
      if (TapReaches(engine, point, node)) return point;
  }
  return std::nullopt;
}

}  // namespace playtest
