#pragma once

#include <memory>
#include <vector>

#include "game/progress/items/item_configs.h"
#include "game/progress/items/searched_item_model.h"

namespace runtime {
class JsonReader;
}

namespace game::progress {

struct ProducedItem {
  ItemInProducerPtr Item;
  /// Its place in `ItemsInside`.
  int Index = 0;
};

/// Something that holds searched items and releases them one by one.
class ProducerModel final : public IMarkableModel {
 public:
  struct Factory {
    std::shared_ptr<ProducerModel> Create(progress::ProducerConfig config, int index) const;
  };

  ProducerModel() = default;
  ProducerModel(progress::ProducerConfig config, int indexInGroupWithSameId);

  const progress::ProducerConfig& ProducerConfig() const { return _config; }
  const std::string& ID() const { return _config.ID; }
  const std::string& SearchedItemID() const { return _config.SearchedItemId; }
  /// These two are not saved, and are 0 in a resumed episode.
  progress::ProducingType ProducingType() const { return _config.ProducingType; }
  int IndexInGroupWithSameID() const { return _indexInGroup; }

  /// In the order of release.
  const std::vector<ItemInProducerPtr>& ItemsInside() const { return _itemsInside; }
  int TotalCount() const { return static_cast<int>(_itemsInside.size()); }
  bool AllItemsProduced() const;
  bool AllItemsFound() const;
  std::vector<SearchedItemPtr> ProducedNotFoundItems() const;
  std::vector<ItemInProducerPtr> NotProducedNotFoundItems() const;

  /// Releases the next item, if there is one. The last takes the producer's mark away.
  void Produce();
  runtime::Observable<ProducedItem> Produced() const { return _produced; }
  /// Asks for the release of `item` to be cut short.
  void Interrupt(const SearchedItemModel& item);
  /// The item's index; -1 when it is not this producer's.
  runtime::Observable<int> Interrupted() const { return _interrupted; }
  /// -1 when it is not this producer's.
  int IndexOf(const SearchedItemModel& item) const;

  const runtime::ReactiveProperty<bool>& IsMarked() const override { return _isMarked; }
  void Mark() override { _isMarked.Set(true); }
  engine::Vec2 Position() const override { return _position; }
  void SetPosition(engine::Vec2 position) { _position = position; }

  void Describe(auto& member) {
    member("ItemsInside", _itemsInside);
    member("ProducerConfig", _config);
    member("isMarked", _isMarked);
  }
  friend void ReadJson(const runtime::JsonReader& reader, ProducerModel& model);

 private:
  progress::ProducerConfig _config;
  int _indexInGroup = 0;
  std::vector<ItemInProducerPtr> _itemsInside;
  engine::Vec2 _position{0};
  runtime::ReactiveProperty<bool> _isMarked;
  runtime::Subject<ProducedItem> _produced;
  runtime::Subject<int> _interrupted;
};

using ProducerPtr = std::shared_ptr<ProducerModel>;

}  // namespace game::progress
