#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/gateway/delivery_error.h"
#include "assets/gateway/load_status.h"
#include "engine/delivery/location.h"

namespace assets {

/// The name of a piece of remote content.
using ContentID = std::string;

/// Labels or addresses that belong to a piece of content.
struct ContentKeys {
  explicit ContentKeys(std::vector<std::string> keys) : Keys(std::move(keys)) {}
  ContentKeys(engine::MergeMode mergeMode, std::vector<std::string> keys)
      : Keys(std::move(keys)), MergeMode(mergeMode) {}

  std::vector<std::string> Keys;
  engine::MergeMode MergeMode = engine::MergeMode::Intersection;
  bool LoadsAsSpriteSheets = false;
  /// Empty until a status update resolves the keys.
  engine::Locations ResourceLocations;
};

/// Keys whose locations load as `AssetType::SpriteSheet`.
ContentKeys SpriteSheetContentKeys(std::vector<std::string> keys);
ContentKeys SpriteSheetContentKeys(engine::MergeMode mergeMode, std::vector<std::string> keys);

/// Content as the downloader sees it: whatever has all of its keys.
class IContentEntity {
 public:
  virtual ~IContentEntity() = default;
  virtual assets::ContentID ContentID() const = 0;
  virtual std::vector<std::string> Keys() const = 0;
  /// An update of many statuses skips content that is not.
  virtual bool InGame() const = 0;
};

/// Content made of several key sets, which keeps the locations that they resolve to.
class IContentGroupEntity : public IContentEntity {
 public:
  std::vector<std::string> Keys() const override { return {}; }
  virtual std::vector<assets::ContentKeys>& ContentKeys() = 0;
  virtual engine::Locations ResourceLocations() const = 0;
  virtual void SetResourceLocations(engine::Locations locations) = 0;
  virtual void SetLoadStatus(const std::shared_ptr<AssetLoadStatus>& /*status*/) {}
  virtual void SetProgress(float /*progress*/) {}
  virtual DownloadErrorCallback ErrorHandleOverride() const { return {}; }
};

using ContentEntityPtr = std::shared_ptr<IContentEntity>;

/// The first of the group's key sets that resolved to no location: content that the catalog lacks.
const ContentKeys* FindUnresolvedKeys(IContentGroupEntity& group);

}  // namespace assets
