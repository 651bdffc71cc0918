#pragma once

#include <string>
#include <vector>

namespace engine {

/// How several keys combine: the first alone, any of them, all of them.
enum class MergeMode { None = 0, Union = 1, Intersection = 2 };

/// What a catalog entry holds.
enum class ResourceType { Sprite, SpriteSheet, ObjectTemplate, AudioClip, ConfigAsset, TextAsset, Scene };

/// Where the catalog keeps one asset.
struct AssetDeliveryLocation {
  /// Unique in the catalog, which an address is not.
  std::string InternalId;
  /// The address.
  std::string PrimaryKey;
  engine::ResourceType ResourceType{};

  friend bool operator==(const AssetDeliveryLocation&, const AssetDeliveryLocation&) = default;
};

using Locations = std::vector<AssetDeliveryLocation>;

/// Addresses or labels, and how they combine.
struct KeySet {
  std::vector<std::string> keys;
  MergeMode mergeMode = MergeMode::None;
};

}  // namespace engine
