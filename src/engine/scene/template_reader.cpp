/*
 * Turns JSON text into a node tree in three steps. Expand first works purely on the JSON,
 * replacing each node that names a template with that template's content and the node's changes to
 * it. Build then makes the nodes and attaches their components, and Read finally fills in the
 * components' settings. Included caches expanded templates by path for the reader's lifetime.
 * Errors gain the node's path in InNode and the file's name in Read.
 */
#include "engine/scene/template_reader.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/scene/component_registry.h"
#include "engine/scene/settings.h"
#include "engine/ui/rect_transform.h"
#include "runtime/scope_exit.h"

namespace engine {
namespace {

using runtime::Json;
using runtime::JsonReader;

/// Deeper than this, templates are taken to include each other.
constexpr int kMaxIncludeDepth = 12;

/// An error that already says where it lies.
class PlacedError : public std::runtime_error {
  using runtime_error::runtime_error;
};

// Puts the node's path before the message of an error, unless a nested InNode has already done so.
// Read rethrows as a plain runtime_error, so a failure in a template read from within `action`
// gains the outer node as well.
void InNode(const Node& node, const auto& action) {
  try {
    action();
  } catch (const PlacedError&) {
    throw;
  } catch (const std::exception& error) {
    throw PlacedError(fmt::format("node {}: {}", node.Path(), error.what()));
  }
}

// Finds a descendant, never `node` itself, by names joined with slashes. Direct children are tried
// before deeper ones, and each later part may lie at any depth below the one before: "Panel/Title"
// also finds a Title two levels under Panel. The result points into the JSON and is null when
// nothing matches.
Json* FindByName(Json& node, std::string_view path) {
  if (!node.is_object() || !node.contains("children")) return nullptr;
  const size_t slash = path.find('/');
  for (Json& child : node["children"]) {
    if (!child.is_object() || child.value("name", "") != path.substr(0, slash)) continue;
    if (Json* found = slash == std::string_view::npos ? &child : FindByName(child, path.substr(slash + 1)))
      return found;
  }
  for (Json& child : node["children"])
    if (Json* found = FindByName(child, path)) return found;
  return nullptr;
}

/// Objects merge member by member, children are appended, anything else is replaced.
void MergeNode(Json& base, Json patch) {
  if (!patch.is_object()) throw std::runtime_error("a node must be an object");
  if (patch.contains("children")) {
    // Moved over and erased first, because merge_patch would replace the whole array.
    for (Json& child : patch["children"]) base["children"].push_back(std::move(child));
    patch.erase("children");
  }
  // A new way of anchoring replaces the old one whole.
  if (patch.contains("rect") && base.contains("rect") && patch["rect"].is_object() &&
      base["rect"].is_object()) {
    // ReadRect lets these members override the anchor, so inherited ones would defeat the new
    // anchor. For "stretch" an inherited size would likewise displace the default of zero.
    if (patch["rect"].contains("anchor"))
      for (const char* member : {"anchorMin", "anchorMax", "margins"}) base["rect"].erase(member);
    if (patch["rect"].value("anchor", Json()) == "stretch")
      for (const char* member : {"size", "position"}) base["rect"].erase(member);
  }
  // By the rules of a merge patch, a null member removes that member from the base.
  base.merge_patch(patch);
}

}  // namespace

// A component attached by Build but not yet read. `settings` points into the JSON that Read holds,
// which must stay unchanged until the component is described.
struct TemplateReader::Unconfigured {
  Component* component;
  const Json* settings;
};

TemplatePtr TemplateReader::ReadReferenced(const std::string& path) {
  // Set up before the count goes up, so that the depth is restored when the check or the reading
  // throws.
  const runtime::ScopeExit leave([this] { --_referenceDepth; });
  if (++_referenceDepth > kMaxIncludeDepth) throw std::runtime_error(path + " refers to itself");
  const auto made = std::make_shared<Template>();
  made->root = Read(_content.ReadFile(path + ".json"), path);
  // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole path becomes the name.
  made->name = path.substr(path.rfind('/') + 1);
  return made;
}

std::unique_ptr<Node> TemplateReader::Read(std::string_view text, const std::string& path) {
  Json json = runtime::ParseJson(text, path + ".json");
  auto root = std::make_unique<Node>(path.substr(path.rfind('/') + 1));
  try {
    Expand(json, 0);
    std::vector<Unconfigured> components;
    Build(*root, json, components);
    // Only now do all the nodes and components exist that settings may refer to.
    for (const auto [component, settings] : components) {
      Settings context(Settings::Mode::Read);
      context._reader = this;
      context._node = &component->GetNode();
      InNode(component->GetNode(), [&] {
        context.ReadObject(JsonReader(*settings, *settings, component->ClassName()), [&](Settings& setting) {
          setting("Enabled", component->_enabled);
          component->Describe(setting);
        });
      });
    }
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}.json: {}", path, error.what()));
  }
  return root;
}

// Works from the inside out: children are expanded before the node's own template. Only an include
// adds to `depth`; nesting of nodes does not.
void TemplateReader::Expand(Json& node, int depth) {
  if (!node.is_object()) throw std::runtime_error("a node must be an object");
  if (const auto children = node.find("children"); children != node.end())
    for (Json& child : *children) Expand(child, depth);
  if (!node.contains("template")) return;

  const auto path = node["template"].get<std::string>();
  // A copy, since the merges below must not alter the cached template.
  Json base = Included(path, depth + 1);
  Json overrides = node.value("overrides", Json::object());
  for (auto& [name, patch] : overrides.items()) {
    Json* target = FindByName(base, name);
    if (!target) throw std::runtime_error(fmt::format("{} has no node \"{}\" to override", path, name));
    // A patch may bring children that name templates themselves, so it is expanded before it is
    // merged.
    Expand(patch, depth);
    MergeNode(*target, std::move(patch));
  }
  // Both are used up here; left in, they would reach Build, where ReadObject fails on members it
  // does not know. The node is merged last, so its own members win over the template's.
  node.erase("template");
  node.erase("overrides");
  MergeNode(base, std::move(node));
  node = std::move(base);
}

const Json& TemplateReader::Included(const std::string& path, int depth) {
  if (depth > kMaxIncludeDepth) throw std::runtime_error(path + " includes itself");
  if (const auto found = _included.find(path); found != _included.end()) return *found->second;
  // Cached only once expanded in full. A template that includes itself therefore never finds a
  // half-finished entry, but recurses until the depth check stops it.
  auto json = std::make_shared<Json>(runtime::ParseJson(_content.ReadFile(path + ".json"), path + ".json"));
  Expand(*json, depth);
  return *(_included[path] = std::move(json));
}

void TemplateReader::Build(Node& node, const Json& json, std::vector<Unconfigured>& components) {
  std::vector<JsonReader> children;
  InNode(node, [&] {
    Settings(Settings::Mode::Read).ReadObject(JsonReader(json, json, "the node"), [&](Settings& setting) {
      // These belong to the content build.
      for (const char* member : {"labels", "address", "remote"}) setting.Take(member);
      // What the JSON leaves out keeps its present value, such as the root's name taken from the
      // path.
      setting("name", node._name);
      setting("active", node._active);
      setting("layer", node._layer);
      setting("position", node._position);
      setting("scale", node._scale);
      setting("rotation", node._rotation);
      if (const auto rect = setting.Take("rect"))
        setting.ReadObject(*rect, [&](Settings& inner) { ReadRect(inner, node); });
      if (const auto listed = setting.Take("components")) {
        for (const auto& [name, settings] : listed->Members()) {
          const ComponentType* type = _content.Components().Find(name);
          if (!type) throw std::runtime_error(fmt::format("unknown component \"{}\"", name));
          // Only noted for now, since its settings may refer to nodes that are built later.
          components.push_back({&node.Attach(*type), &settings.Raw()});
        }
      }
      if (const auto listed = setting.Take("children")) children = listed->Elements();
    });
  });
  for (const JsonReader& child : children) {
    Node& made = node.Adopt(std::make_unique<Node>("Node"));
    // Set before the child's own members are read, so a layer passes down the tree until a node
    // names another.
    made._layer = node._layer;
    Build(made, child.Raw(), components);
  }
}

void TemplateReader::ReadRect(Settings& setting, Node& node) {
  // The "anchor" shorthand only sets starting values, which anchorMin and anchorMax may then
  // override singly.
  Vec2 anchorMin(0.5f);
  Vec2 anchorMax(0.5f);
  if (const auto anchor = setting.Take("anchor")) {
    if (anchor->Raw() == "stretch") {
      anchorMin = Vec2(0);
      anchorMax = Vec2(1);
    } else {
      setting.Read(*anchor, anchorMin);
      anchorMax = anchorMin;
    }
  }
  setting("anchorMin", anchorMin);
  setting("anchorMax", anchorMax);
  Vec2 pivot(0.5f);
  // An axis whose anchors coincide defaults to 100, a stretched one to 0: anchors (0, 0.5) and (1,
  // 0.5) give a size of (0, 100).
  Vec2 size(anchorMin.x == anchorMax.x ? 100 : 0, anchorMin.y == anchorMax.y ? 100 : 0);
  std::vector<float> margins;
  setting("pivot", pivot);
  setting("size", size);
  setting("position", node._position);
  setting("margins", margins);

  auto& rect = node.AddComponent<RectTransform>();
  rect.SetAnchors(anchorMin, anchorMax);
  rect.SetPivot(pivot);
  rect.SetSizeDelta(size);
  if (margins.empty()) return;
  if (margins.size() != 4) throw std::runtime_error("margins are [left, top, right, bottom]");
  // Offsets count rightwards and upwards, so the right and top margins are negated: [10, 20, 30,
  // 40] becomes (10, 40) and (-30, -20).
  rect.SetOffsets({margins[0], margins[3]}, {-margins[2], -margins[1]});
}

}  // namespace engine
