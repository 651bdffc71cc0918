#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/delivery/location.h"
#include "runtime/waits.h"

namespace assets {

using engine::MergeMode;

/// What a request loads, and so the class that `GetAsset` finds it under.
enum class AssetType {
  None = 0,
  /// Any `engine::Asset`.
  Object = 1,
  Sprite = 2,
  /// `engine::Template`.
  ObjectTemplate = 3,
  AudioClip = 4,
  ConfigAsset = 5,
  TextAsset = 6,
  /// Every sprite of a sheet, each a `Sprite` named by the request's first key followed by its own name.
  SpriteSheet = 7,
};

/// Assets of one type, by address or by labels.
struct LoadRequest {
  static LoadRequest CreateSinge(std::string labelOrAddress, AssetType type,
                                 runtime::ProgressReceiver progress = {});
  static LoadRequest CreateMultiple(std::string label, AssetType type, runtime::ProgressReceiver progress,
                                    assets::MergeMode mergeMode);
  static LoadRequest CreateMultiple(std::vector<std::string> labels, AssetType type,
                                    runtime::ProgressReceiver progress, assets::MergeMode mergeMode);
  /// Without it, two literals in braces could also be read as the ends of one string.
  static LoadRequest CreateMultiple(std::initializer_list<std::string> labels, AssetType type,
                                    runtime::ProgressReceiver progress, assets::MergeMode mergeMode);

  /// The first key; throws when there is none.
  const std::string& LabelOrAddress() const { return Keys.at(0); }
  bool IsSingle() const { return Keys.size() == 1 && MergeMode == assets::MergeMode::None; }

  /// The progress receiver is no part of a request's identity; the order of the keys is.
  friend bool operator==(const LoadRequest& a, const LoadRequest& b) {
    return a.Keys == b.Keys && a.Type == b.Type && a.MergeMode == b.MergeMode;
  }

  std::vector<std::string> Keys;
  AssetType Type = AssetType::None;
  assets::MergeMode MergeMode = assets::MergeMode::None;
  runtime::ProgressReceiver Progress;
};

}  // namespace assets

template <>
struct std::hash<assets::LoadRequest> {
  size_t operator()(const assets::LoadRequest& request) const;
};
