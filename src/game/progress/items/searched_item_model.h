#pragma once

#include <memory>
#include <string>

#include "engine/math.h"
#include "runtime/observable.h"
#include "runtime/reactive_property.h"

namespace game::progress {

/// What a hint or a compass can point at.
class IMarkableModel {
 public:
  virtual ~IMarkableModel() = default;
  virtual const runtime::ReactiveProperty<bool>& IsMarked() const = 0;
  virtual void Mark() = 0;
  /// In the main camera's world. It is not saved; whoever shows the model keeps it up to date.
  virtual engine::Vec2 Position() const = 0;
};

class ISearchedItemModel : public IMarkableModel {
 public:
  /// Shared by all items that count towards one goal.
  virtual const std::string& ID() const = 0;
  virtual int IndexInGroupWithSameID() const = 0;
  virtual const runtime::ReactiveProperty<bool>& IsSearchedItemFound() const = 0;
  virtual void Find() = 0;
};

/// One thing to find. It is found once and stays found.
class SearchedItemModel : public ISearchedItemModel {
 public:
  struct Factory {
    std::shared_ptr<SearchedItemModel> Create(std::string id, int index) const;
  };

  SearchedItemModel() = default;
  SearchedItemModel(std::string id, int indexInGroupWithSameId);

  const std::string& ID() const override { return _id; }
  int IndexInGroupWithSameID() const override { return _indexInGroup; }

  const runtime::ReactiveProperty<bool>& IsSearchedItemFound() const override { return _isFound; }
  /// Set ahead of the found flag, so that its observers can tell the magnet from a tap.
  const runtime::ReactiveProperty<bool>& IsSearchedItemFoundWithBooster() const {
    return _isFoundWithBooster;
  }
  /// Follows the found flag, with the point that the magnet pulls the item to.
  runtime::Observable<engine::Vec2> ForceFoundWithMagnet() const { return _forceFoundWithMagnet; }
  void Find() override;
  void ForceFind(engine::Vec2 targetPoint);

  const runtime::ReactiveProperty<bool>& IsMarked() const override { return _isMarked; }
  void Mark() override { _isMarked.Set(true); }
  engine::Vec2 Position() const override { return _position; }
  void SetPosition(engine::Vec2 position) { _position = position; }

  void Describe(auto& member) {
    member("ID", _id);
    member("IndexInGroupWithSameID", _indexInGroup);
    member("isFound", _isFound);
    member("isMarked", _isMarked);
  }

 private:
  std::string _id;
  int _indexInGroup = 0;
  engine::Vec2 _position{0};
  runtime::ReactiveProperty<bool> _isFound;
  runtime::ReactiveProperty<bool> _isFoundWithBooster;
  runtime::ReactiveProperty<bool> _isMarked;
  runtime::Subject<engine::Vec2> _forceFoundWithMagnet;
};

class SearchedItemModelInProducer final : public SearchedItemModel {
 public:
  using SearchedItemModel::SearchedItemModel;

  void Describe(auto& member) {
    SearchedItemModel::Describe(member);
    member("IsProduced", IsProduced);
  }

  /// Its producer has released it.
  bool IsProduced = false;
  /// Its release has been shown and its view is bound. Not saved.
  runtime::ReactiveProperty<bool> IsProducingFinished;
};

/// Completing an episode drops its saved items while views still show them, so they are shared.
using SearchedItemPtr = std::shared_ptr<SearchedItemModel>;
using ItemInProducerPtr = std::shared_ptr<SearchedItemModelInProducer>;

}  // namespace game::progress
