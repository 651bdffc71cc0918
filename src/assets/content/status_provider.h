#pragma once

#include <memory>
#include <vector>

#include "assets/content/content_entity.h"
#include "runtime/cancellation.h"
#include "runtime/container.h"
#include "runtime/reactive_collections.h"
#include "runtime/task.h"

namespace assets {

struct ContentChangeStatus {
  assets::ContentID ContentID;
  AssetLoadStatus::Status Status{};

  friend bool operator==(const ContentChangeStatus&, const ContentChangeStatus&) = default;
};

/// Finds out whether content is on the device, and keeps one status for each ID for the whole run.
class IContentStatusProvider {
 public:
  using StatusPtr = std::shared_ptr<AssetLoadStatus>;
  using Statuses = runtime::ReactiveDictionary<ContentID, StatusPtr>;

  virtual ~IContentStatusProvider() = default;

  virtual const Statuses& LoadStatuses() const = 0;
  /// Every change; and all statuses again whenever a new ID joins them.
  virtual runtime::Observable<ContentChangeStatus> OnContentStatusChanged() const = 0;
  /// Throws for content whose status was never updated.
  virtual StatusPtr GetLoadStatus(const ContentID& id) const = 0;

  /// A known ID keeps its status object, with its first download size, and takes the new value.
  virtual runtime::Task<StatusPtr> UpdateLoadStatus(ContentEntityPtr content,
                                                    runtime::CancellationToken token) = 0;
  /// Skips what is not in the game.
  virtual runtime::Task<> UpdateLoadStatuses(std::vector<ContentEntityPtr> content,
                                             runtime::CancellationToken token) = 0;
};

struct ContentStatusProviderInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace assets
