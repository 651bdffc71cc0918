/*
 * Translates an asset type into the engine class to load, and derives from a finished load what
 * the registries store. A sprite sheet is the exception throughout: it is loaded as one
 * `SpriteSheet` but stored as its single sprites, under `Sprite`.
 */
#include "assets/registries/load_result.h"

#include <stdexcept>

#include "engine/content/sprite.h"
#include "engine/scene/template.h"

namespace assets {

using namespace engine;

AssetClass ClassToLoad(AssetType type) {
  switch (type) {
    case AssetType::Object:
      return AssetClass::Of<Asset>();
    case AssetType::Sprite:
      return AssetClass::Of<Sprite>();
    case AssetType::ObjectTemplate:
      return AssetClass::Of<Template>();
    case AssetType::AudioClip:
      return AssetClass::Of<AudioClip>();
    case AssetType::ConfigAsset:
      return AssetClass::Of<ConfigAsset>();
    case AssetType::TextAsset:
      return AssetClass::Of<TextAsset>();
    case AssetType::SpriteSheet:
      return AssetClass::Of<SpriteSheet>();
    case AssetType::None:
      break;
  }
  // Reached for `None` and for a number that is no enumerator, since the switch has no default.
  throw std::out_of_range("The asset type is out of range: " + std::to_string(static_cast<int>(type)));
}

AssetClass LoadResultHandler::Type() const {
  return AssetType == AssetType::SpriteSheet ? AssetClass::Of<Sprite>() : ClassToLoad(AssetType);
}

std::vector<AssetPtr> LoadResultHandler::Assets() const {
  if (AssetType != AssetType::SpriteSheet) return {Handle.Result()};
  // Needs a result that is not null; one of another class throws `std::bad_cast`.
  const auto& sprites = dynamic_cast<const SpriteSheet&>(*Handle.Result()).sprites;
  return {sprites.begin(), sprites.end()};
}

std::vector<std::string> LoadResultHandler::AssetNames() const {
  std::vector<std::string> names;
  // The prefix `hud/` turns the sprites `a` and `b` into `hud/a` and `hud/b`.
  for (const AssetPtr& asset : Assets()) names.push_back(Prefix + asset->name);
  return names;
}

}  // namespace assets
