/*
 * Sets one episode up in an engine kept for measuring and reports how visible each item and
 * producer is, what scenery could be mistaken for an item and where hit boxes crowd. Survey fixes
 * the order: open items and producers are measured first, then all producers are emptied, then the
 * released items are measured where they lie. Look-alikes and crowds are sought after that. A
 * measurement tints the thing's sprites, frames them with the camera, draws, and puts the colours
 * back, so the next measurement starts from the same scene. The engine and the pixel store are
 * reused from one survey to the next.
 */
#include "content/episode_survey.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <utility>

#include "engine/world/box_collider.h"
#include "engine/world/camera.h"
#include "engine/world/sprite_renderer.h"
#include "game/episode/items/decor_view.h"
#include "game/episode/items/item_views.h"
#include "game/episode/items/tap_animation.h"
#include "game/progress/items/episode_items_config.h"

namespace content_check {
namespace {

using namespace engine;
using namespace game::episode;

/// Of the square picture in which one thing is measured.
constexpr int kPictureSide = 32;
/// Tints the thing that is measured, to tell its triangles from the others.
constexpr Color kMarker{1, 0, 1, 1};
// With the limit below, released items get 100 steps of 0.1 seconds, ten seconds of engine time,
// to come to rest.
constexpr double kStepSeconds = 0.1;
constexpr int kMostSteps = 100;

std::string Label(const std::string& name, const Node& node) {
  return fmt::format("{} at ({:.2f}, {:.2f})", name, node.Position().x, node.Position().y);
}

/// Each producer's items, at rest and showing.
std::map<ProducerView*, std::vector<SearchedItemView*>> ReleaseAll(
    const std::vector<ProducerView*>& producers, Engine& engine) {
  // Ordered by pointer, not by the tree, so the caller looks producers up in its own list instead
  // of walking this map.
  std::map<ProducerView*, std::vector<SearchedItemView*>> released;
  // Each callback holds its own share of the counter, which therefore outlives this function if a
  // callback does.
  const auto onTheirWay = std::make_shared<int>(0);
  for (ProducerView* producer : producers) {
    const int count = std::get<game::progress::ProducerConfig>(producer->CreateConfigFromView()).TotalCount;
    // A count of zero must stop here, because CheckFirstProducer takes the first item of a
    // producer without asking whether there is one.
    if (count == 0) throw std::runtime_error(Label(producer->ID(), producer->GetNode()) + " holds nothing");
    *onTheirWay += count;
    for (int i = 0; i < count; ++i)
      released[producer].push_back(
          &producer->Produce(i, false, [onTheirWay](SearchedItemView&) { --*onTheirWay; }));
  }
  // The counter is tested before the limit, so an item that lands during the hundredth step still
  // passes.
  for (int steps = 0; *onTheirWay > 0; ++steps) {
    if (steps == kMostSteps) throw std::runtime_error("a released item never comes to rest");
    engine.Step(kStepSeconds);
  }
  // The producers take their emptied pose a frame later.
  engine.Step(kStepSeconds);
  return released;
}

/// A tilted hit box counts as the upright box around it.
std::vector<std::string> Crowds(const Node& episode) {
  const std::vector<TappableView*> views = episode.GetComponentsInChildren<TappableView>();
  std::vector<Bounds> boxes;
  for (const TappableView* view : views) boxes.push_back(view->HitBox().WorldBounds());
  const auto label = [&](size_t i) { return Label(views[i]->ID(), views[i]->GetNode()); };

  std::vector<std::string> crowds;
  // Two overlapping boxes are accepted; only a third over the same spot is reported. As a < b < c,
  // each trio appears once, and four boxes over one point give four lines.
  for (size_t a = 0; a < boxes.size(); ++a) {
    for (size_t b = a + 1; b < boxes.size(); ++b) {
      if (!boxes[a].Overlaps(boxes[b])) continue;
      // The third box must meet the area the first two share. With x ranges 0 to 4, 3 to 7 and 5
      // to 9, the first two share 3 to 4, so the third makes no crowd although it overlaps the
      // second.
      for (size_t c = b + 1; c < boxes.size(); ++c)
        if (boxes[a].Intersection(boxes[b]).Overlaps(boxes[c]))
          crowds.push_back(fmt::format("{}, {} and {}", label(a), label(b), label(c)));
    }
  }
  return crowds;
}

}  // namespace

std::vector<Sighting> EpisodeSurvey::All() const {
  std::vector<Sighting> all = openItems;
  for (const Producer& producer : producers) {
    all.push_back(producer.itself);
    all.insert(all.end(), producer.items.begin(), producer.items.end());
  }
  return all;
}

Surveyor::Surveyor(const std::filesystem::path& contentFolder)
    : _rig({.settings = {.contentDir = contentFolder}}) {
  // Must match the side that Sight passes when it reads the drawing, and being square it lets one
  // camera size fit both directions.
  _rig.Engine().GetScreen().size = Vec2(kPictureSide);
  _rig.Engine().Components().Add<Camera>();
  _rig.Engine().Start();
}

EpisodeSurvey Surveyor::Survey(const TemplatePtr& episode) {
  _pixels.Trim();
  _rig.LoadScene(R"({"children": [{"components": {"Camera": {}}}]})");
  // Drops what loading the bare scene logged, so that the survey's warnings begin with the episode
  // itself.
  _rig.log.warnings.clear();
  const Node& root = _rig.Get<Instantiator>().Instantiate(episode);

  EpisodeSurvey survey;
  // Grows in step with survey.producers, so one index means the same producer in both; the loop
  // after the release relies on it.
  std::vector<ProducerView*> producers;
  for (game::progress::IItemHolderView* holder : game::progress::TopLevelItemHolders(root)) {
    // A holder of another kind throws here, which EpisodeCheck::Run turns into a fault.
    auto& view = dynamic_cast<ItemViewContainer&>(*holder);
    if (auto* producer = dynamic_cast<ProducerView*>(&view)) {
      producers.push_back(producer);
      survey.producers.push_back({Sight(view.GetNode(), view.ID()), producer->ProducingType()});
    } else {
      survey.openItems.push_back(Sight(view.GetNode(), view.ID()));
    }
  }

  // Every producer is emptied before the first released item is measured, so items that come to
  // rest over one another are seen that way.
  auto released = ReleaseAll(producers, _rig.Engine());
  for (size_t i = 0; i < producers.size(); ++i)
    for (SearchedItemView* item : released[producers[i]])
      survey.producers[i].items.push_back(Sight(item->GetNode(), item->ID()));
  survey.falseItems = FalseItems(root);
  survey.crowds = Crowds(root);
  for (const DecorViewInteractableWithSound* animal :
       root.GetComponentsInChildren<DecorViewInteractableWithSound>())
    AnimatorOf(*animal).Play(TapAnimationName);
  // Runs a frame after the taps and before the warnings are collected, so that what the animators
  // log in it is included.
  _rig.Engine().Step(kStepSeconds);
  survey.warnings = std::exchange(_rig.log.warnings, {});
  return survey;
}

Sighting Surveyor::Sight(Node& thing, const std::string& name) {
  // The box starts as a point at the thing's position, so it takes in that position even when the
  // pictures lie to one side.
  Sighting sighting{Label(name, thing), thing.Position(), Bounds::Around(thing.Position(), Vec2(0))};
  std::map<SpriteRenderer*, Color> colours;
  for (SpriteRenderer* picture : thing.GetComponentsInChildren<SpriteRenderer>()) {
    if (picture->Alpha() == 0) continue;
    sighting.box = sighting.box.Union(picture->WorldBounds());
    colours[picture] = picture->GetColor();
    picture->SetColor(kMarker.WithAlpha(picture->Alpha()));
  }
  // With nothing drawn the share stays 0, which CheckFairness reports.
  if (colours.empty()) return sighting;

  Camera& camera = *_rig.Engine().Scenes().Find<Camera>();
  camera.GetNode().SetPosition(sighting.box.Center());
  // The longer half-side decides, so the whole box fits: one 4 wide and 2 high has extents 2 and 1
  // and gets size 2.
  camera.SetOrthographicSize(std::max(sighting.box.Extents().x, sighting.box.Extents().y));
  sighting.visibleShare = _pixels.VisibleShare(_rig.Engine().Draw(), kPictureSide, Rgba::From(kMarker));
  // A marker colour left behind would be counted as part of the next thing measured.
  for (const auto& [picture, colour] : colours) picture->SetColor(colour);
  return sighting;
}

std::vector<std::string> Surveyor::FalseItems(const Node& episode) {
  std::set<const Sprite*> sought;
  // Holds the first node met for each sprite, so scenery that repeats a sprite is reported once,
  // at that node.
  std::map<const Sprite*, const Node*> scenery;
  for (const SpriteRenderer* picture : episode.GetComponentsInChildren<SpriteRenderer>(Node::Search::All)) {
    const Sprite* sprite = picture->GetSprite().get();
    if (!sprite) continue;
    if (picture->GetNode().GetComponentInParent<SearchedItemView>())
      sought.insert(sprite);
    else
      scenery.emplace(sprite, &picture->GetNode());
  }

  std::vector<std::string> labels;
  for (const auto& [sprite, node] : scenery)
    if (std::ranges::any_of(sought, [&](const Sprite* item) { return _pixels.LookAlike(*item, *sprite); }))
      labels.push_back(Label(sprite->name, *node));
  return labels;
}

}  // namespace content_check
