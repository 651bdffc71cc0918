/*
 * Walks a stage from back to front and writes a JSON node for each piece: a producer, a tappable
 * animal, or a plain picture or item. Whatever the branch, sprites go through Renderer, which also
 * notes the prop and the largest scale it was drawn at. AddAtlas turns those notes into SVG files
 * and pixel densities, so it has to come after the last call to Nodes, while the props are still
 * alive.
 */
#include "content/episodes/template_writer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace content {
namespace {

using glm::vec2;

/// Small things are sharp at the closest zoom of a 1920-pixel screen; large, plain ones need less.
constexpr float kFineDensity = 190;
constexpr float kCoarseDensity = 140;
// Compared with the longer side of the prop at its largest scale.
constexpr float kLargestFine = 1.6f;

// Adding 0.0 turns a negative zero into a plain one: -0.004 rounds to -0.0 and would be written
// with its sign.
double Rounded(float value, double steps = 100) { return std::round(value * steps) / steps + 0.0; }

Json Components(const char* name, Json settings) { return {{"components", {{name, std::move(settings)}}}}; }

Json GroundNode(const Ground& ground) {
  Json polygons = Json::array();
  for (const Ground::Patch& patch : ground.Patches()) {
    // A patch without a colour is not drawn.
    if (patch.colour.empty()) continue;
    Json points = Json::array();
    for (const vec2 point : patch.outline) {
      points.push_back(Rounded(point.x, 1000));
      points.push_back(Rounded(point.y, 1000));
    }
    polygons.push_back({{"Color", patch.colour}, {"Points", std::move(points)}});
  }
  Json node = Components("ShapeRenderer", {{"DrawLayer", "Background"}, {"Polygons", std::move(polygons)}});
  node["name"] = "Ground";
  return node;
}

}  // namespace

Json PointJson(vec2 point) { return {Rounded(point.x), Rounded(point.y)}; }

Json TemplateWriter::Nodes(const Stage& stage, int order) {
  Json nodes = Json::array();
  if (!stage.ground.Patches().empty()) nodes.push_back(GroundNode(stage.ground));
  for (const Piece* piece : stage.DrawingOrder()) {
    if (piece->held) {
      // The number of nodes so far, ground included, keeps the ids of like producers apart within
      // one tree: behind the ground and two pieces the index is 3.
      nodes.push_back(Producer(*piece, nodes.size()));
    } else if (piece->role != Role::Item && piece->IsTappable()) {
      nodes.push_back(Animal(*piece));
    } else {
      Json node = Picture(*piece, {});
      node["name"] = piece->prop->name;
      // Item brings its own components, which take the place of those from Picture, while the
      // position, scale and rotation stay. The order has to be set afterwards or it would be lost
      // here.
      if (piece->role == Role::Item) node.update(Item(*piece->prop));
      if (order != 0) node["components"]["SpriteRenderer"]["Order"] = order;
      nodes.push_back(std::move(node));
    }
  }
  return nodes;
}

Json TemplateWriter::Renderer(const Prop& prop, float scale) {
  std::string sprite = prop.name;
  // The sprite name also becomes a file name in AddAtlas, and a colon is not allowed there on
  // Windows.
  std::ranges::replace(sprite, ':', '_');
  Use& use = _uses[sprite];
  // A new entry starts at scale 0, so the first use sets it. Uses at 0.5 and then 1.2 leave 1.2.
  use = {&prop, std::max(use.largestScale, scale)};
  return Components("SpriteRenderer", {{"Sprite", _atlas + '/' + sprite}});
}

// The position is relative to `origin`, which is zero for a node of its own and the foot inside a
// template. Scale, turn and flip are written where they differ from the default.
Json TemplateWriter::Picture(const Piece& piece, vec2 origin) {
  Json node = Renderer(*piece.prop, piece.scale);
  if (piece.flip) node["components"]["SpriteRenderer"]["FlipX"] = true;
  node["position"] = PointJson(piece.centre - origin);
  if (piece.scale != 1) node["scale"] = Rounded(piece.scale);
  if (piece.turn != 0) node["rotation"] = Rounded(piece.turn);
  return node;
}

Json TemplateWriter::Item(const Prop& prop) {
  Json node = Renderer(prop);
  node["components"].update({{"BoxCollider", {{"Size", PointJson(kThumb)}}},
                             {"DrawOrderGroup", Json::object()},
                             {"SearchedItemView", {{"ID", prop.name}}}});
  return node;
}

Json TemplateWriter::Producer(const Piece& piece, std::size_t index) {
  const std::string id = fmt::format("{}_{}", piece.prop->name, index);
  Json node = Components("ProducerView", {{"ID", id}});
  node["components"]["BoxCollider"]["Size"] = PointJson(piece.HitBox().Size());
  node["name"] = id;
  node["position"] = PointJson(piece.centre);
  // Body is placed from the centre but the pictures from the foot, so the two offsets cancel out.
  node["overrides"] = {{"Body", {{"position", PointJson(piece.Foot() - piece.centre)}}},
                       {"Picture", Picture(piece, piece.Foot())},
                       {"Sparkle", Renderer(_sparkle)},
                       {"Item", Item(*piece.held)}};

  if (piece.role == Role::Container) {
    // The copy keeps the centre, scale, flip and turn, so the open picture lies exactly over the
    // closed one. The prop needs an entry in `opened`, and the piece at least one landing.
    Piece open = piece;
    open.prop = _location.opened.at(piece.prop);
    node["template"] = "kit/EpisodeContainer";
    node["overrides"]["Open"] = Picture(open, piece.Foot());
    node["overrides"]["Mouth"]["position"] = PointJson(piece.landings.front() - piece.centre);
    return node;
  }
  node["template"] = "kit/EpisodeHeap";
  for (std::size_t i = 0; i < piece.landings.size(); ++i) {
    // The component finds its points by name, so the list and the children must use the same one.
    // A landing at (5, 2) for a centre at (4, 1) becomes Point1 at (1, 1).
    const std::string name = fmt::format("Point{}", i + 1);
    node["components"]["ProducerView"]["Points"].push_back(name);
    node["children"].push_back({{"name", name}, {"position", PointJson(piece.landings[i] - piece.centre)}});
  }
  return node;
}

// The node stands at the foot, so the collider needs an offset: a piece 2 high gets (0, 1). The ID
// is the sound's, so animals with the same sound share it.
Json TemplateWriter::Animal(const Piece& piece) {
  const Box hitBox = piece.HitBox();
  Json node = Components("DecorViewInteractableWithSound", {{"ID", piece.prop->sound}});
  node["components"]["BoxCollider"] = {{"Size", PointJson(hitBox.Size())},
                                       {"Offset", PointJson(hitBox.Centre() - piece.Foot())}};
  node["name"] = piece.prop->name;
  node["template"] = "kit/EpisodeAnimal";
  node["position"] = PointJson(piece.Foot());
  node["overrides"]["Picture"] = Picture(piece, piece.Foot());
  return node;
}

void TemplateWriter::AddAtlas(Products& products) const {
  Json atlas = {{"svgScale", 0.01}};
  for (const auto& [sprite, use] : _uses) {
    const bool fine = std::max(use.prop->size.x, use.prop->size.y) * use.largestScale <= kLargestFine;
    // The density grows with the scale so that an enlarged sprite stays sharp. A prop of size 1
    // drawn at 1.5 is fine and gets 190 * 1.5 = 285 pixels a unit; one of size 2 drawn at 1 gets
    // 140.
    atlas["sprites"][sprite]["pixelsPerUnit"] =
        Rounded((fine ? kFineDensity : kCoarseDensity) * use.largestScale, 1);
    products.files[fmt::format("art/{}/{}.svg", _atlas, sprite)] = use.prop->svg;
  }
  products.files[fmt::format("art/{}/atlas.json", _atlas)] = atlas.dump();
}

}  // namespace content
