#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content/atlas_pixels.h"
#include "engine/scene/template.h"
#include "game/progress/items/item_configs.h"
#include "support/engine/engine_rig.h"

namespace content_check {

/// An item or a producer, at the moment the player has to spot it.
struct Sighting {
  /// "key at (1.50, -3.20)".
  std::string label;
  engine::Vec2 position{0};
  /// Around its picture, in the episode's world.
  engine::Bounds box;
  float visibleShare = 0;
};

struct EpisodeSurvey {
  struct Producer {
    Sighting itself;
    game::progress::ProducingType type{};
    /// Where they come to rest.
    std::vector<Sighting> items;
  };

  /// Items and producers alike.
  std::vector<Sighting> All() const;

  /// These two in the order of the tree.
  std::vector<Sighting> openItems;
  std::vector<Producer> producers;
  /// The labels of the scenery that looks like something sought.
  std::vector<std::string> falseItems;
  /// The labels of three things whose hit boxes share a point, once every producer is empty.
  std::vector<std::string> crowds;
  /// What the game warns of while the episode is set up, its producers emptied and its animals tapped,
  /// such as an animator that lacks the state it is asked to play.
  std::vector<std::string> warnings;
};

/// Sets an episode up in an engine of its own, empties its producers and measures what that engine draws.
class Surveyor {
 public:
  explicit Surveyor(const std::filesystem::path& contentFolder);

  /// Throws when a producer does not let its items go.
  EpisodeSurvey Survey(const engine::TemplatePtr& episode);

 private:
  Sighting Sight(engine::Node& thing, const std::string& name);
  std::vector<std::string> FalseItems(const engine::Node& episode);

  support::EngineRig _rig;
  AtlasPixels _pixels;
};

}  // namespace content_check
