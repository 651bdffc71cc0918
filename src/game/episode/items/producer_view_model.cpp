/*
 * Passes a producer model's events on to whoever binds the view, and replays earlier releases.
 * `BindModel` comes first, then the listeners subscribe, then `Initialize` runs.
 */
#include "game/episode/items/producer_view_model.h"

#include <utility>

#include "runtime/stream_operators.h"

namespace game::episode {

void ProducerViewModel::BindModel(progress::ProducerPtr model) {
  _model = std::move(model);
  // A pooled object may still carry the mark of its previous model.
  _isMarked.Set(false);
  _model->Produced().Subscribe(_scope, [this](const progress::ProducedItem& produced) {
    _produced.Emit({produced.Index, produced.Item, false});
  });
  _model->Interrupted().Subscribe(_scope, [this](int index) { _interrupted.Emit(index); });
  runtime::DelayFrame(_model->IsMarked(), _scope.Clock()).Subscribe(_scope, [this](bool isMarked) {
    _isMarked.Set(isMarked);
  });
}

void ProducerViewModel::OnDespawned() {
  // Ends the subscriptions to the model before letting go of it.
  _scope.Clear();
  _model = nullptr;
}

void ProducerViewModel::Initialize() {
  for (int index = 0; index < _model->TotalCount(); ++index) {
    const auto& item = _model->ItemsInside()[index];
    if (!item->IsProduced) continue;
    // Such an item came to rest on an earlier visit, so it counts as finished even before its view
    // is shown.
    item->IsProducingFinished.Set(true);
    _produced.Emit({index, item, true});
  }
}

SearchedItemViewModel& ProducerViewModel::CreateViewModelForSearchedItem(progress::SearchedItemPtr item) {
  return _itemPool.Spawn(std::move(item));
}

}  // namespace game::episode
