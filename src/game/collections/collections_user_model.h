#pragma once

#include <tsl/ordered_map.h>

#include <deque>
#include <string>
#include <utility>

#include "runtime/reactive_property.h"

namespace game::collections {

enum class CollectionState { InProgress = 0, WaitClaiming = 1, Claimed = 2 };

struct CollectionItemUserModel {
  void Describe(auto& member) {
    member("ItemID", ItemID);
    member("IsFound", IsFound);
    member("IsShownAsFoundInWindow", IsShownAsFoundInWindow);
  }

  std::string ItemID;
  runtime::ReactiveProperty<bool> IsFound;
  runtime::ReactiveProperty<bool> IsShownAsFoundInWindow;
};

/// The saved progress of one collection.
class CollectionUserModel {
 public:
  CollectionUserModel() = default;
  explicit CollectionUserModel(std::string collectionId) : CollectionID(std::move(collectionId)) {}

  /// Appends the item when the list lacks it.
  void SetItem(const std::string& itemId, bool isFound);
  /// An empty collection is never complete.
  bool IsAllFound() const;
  void UpdateState();
  /// True once, for a complete collection; the caller then grants its rewards.
  bool TrySetRewardAsClaimed();
  const runtime::ReactiveProperty<CollectionState>& State();

  void Describe(auto& member) {
    member("_isClaimed", _isClaimed);
    member("CollectionID", CollectionID);
    member("Items", Items);
  }

  std::string CollectionID;
  /// Only ever appended to, which leaves the others where they are: views may point at them.
  std::deque<CollectionItemUserModel> Items;

 private:
  bool _isClaimed = false;
  runtime::ReactiveProperty<CollectionState> _state;
};

struct AllCollectionsUserModel {
  /// Creates the collection when it is missing.
  void SetItem(const std::string& collectionId, const std::string& itemId, bool isFound);

  void Describe(auto& member) {
    member("NotShownInWindowItemExists", NotShownInWindowItemExists);
    member("Collections", Collections);
  }

  /// An item was found since the collections window was last opened.
  runtime::ReactiveProperty<bool> NotShownInWindowItemExists;
  /// By ID, in the order they were added. Like their items, collections stay where they are.
  tsl::ordered_map<std::string, CollectionUserModel> Collections;
};

}  // namespace game::collections
