#pragma once

#include "game/episode/items/searched_item_view_model.h"
#include "game/progress/items/producer_model.h"
#include "runtime/factory.h"
#include "runtime/reactive_property.h"
#include "runtime/task_scope.h"

namespace game::episode {

/// What the view of one producer shows. It belongs to the game scene's pool.
class ProducerViewModel {
 public:
  using Pool = runtime::MemoryPool<ProducerViewModel>;

  struct Release {
    int Index;
    progress::ItemInProducerPtr Item;
    /// It happened on an earlier visit, and is shown without animation.
    bool Immediately;
  };

  ProducerViewModel(Pool& pool, SearchedItemViewModel::Pool& itemPool, runtime::TaskScope& tasks)
      : _pool(pool), _itemPool(itemPool), _scope(tasks) {}

  runtime::Observable<Release> Produced() const { return _produced; }
  /// Item indexes.
  runtime::Observable<int> Interrupted() const { return _interrupted; }
  const runtime::ReactiveProperty<bool>& IsMarked() const { return _isMarked; }

  /// Reports again what was released before the episode was last left.
  void Initialize();
  void HandleUserInteraction() { _model->Produce(); }
  SearchedItemViewModel& CreateViewModelForSearchedItem(progress::SearchedItemPtr item);
  void ReturnToPool() { _pool.Despawn(*this); }

  /// For the pool.
  void OnSpawned(const progress::ProducerPtr& model) { BindModel(model); }
  void OnDespawned();

 private:
  void BindModel(progress::ProducerPtr model);

  Pool& _pool;
  SearchedItemViewModel::Pool& _itemPool;
  progress::ProducerPtr _model;
  runtime::Subject<Release> _produced;
  runtime::Subject<int> _interrupted;
  runtime::ReactiveProperty<bool> _isMarked;
  runtime::TaskScope _scope;
};

}  // namespace game::episode
