#pragma once

#include <functional>

#include "core/messages/message_broker.h"
#include "game/episode/items/item_views.h"
#include "game/episode/items/items_locker.h"
#include "game/episode/items/producer_view_model.h"
#include "game/episode/items/searched_item_view_model.h"

namespace game::episode {

/// A searched item has just got its circle.
struct MarkedItemMessage final : core::IMessage {
  explicit MarkedItemMessage(engine::Node& itemTransform) : ItemTransform(itemTransform) {}

  runtime::Ref<engine::Node> ItemTransform;
};

/// Ties views to their view models. A binding lasts until the view is destroyed, which returns the view
/// model to its pool.
class ItemsBinder {
 public:
  using OnProduced = std::function<void(const progress::SearchedItemModel&, SearchedItemViewModel&)>;

  ItemsBinder(core::IMessageBrokerService& broker, IItemsLocker& locker) : _broker(broker), _locker(locker) {}

  void Bind(SearchedItemView& view, SearchedItemViewModel& viewModel);
  /// Each released item is bound once it has come to rest; `onProduced`, which may be empty, then hears of
  /// it.
  void Bind(ProducerView& view, ProducerViewModel& viewModel, OnProduced onProduced);

 private:
  void ShowRelease(ProducerView& producer, SearchedItemViewModel& viewModel,
                   const ProducerViewModel::Release& release, const OnProduced& onProduced);
  runtime::Observable<> WhileUnlocked(const runtime::Observable<>& taps) const;

  core::IMessageBrokerService& _broker;
  IItemsLocker& _locker;
};

}  // namespace game::episode
