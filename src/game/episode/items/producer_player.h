#pragma once

#include <functional>
#include <memory>

namespace game::episode {

class ProducerView;
class SearchedItemView;

/// Shows a producer letting its items go. Both ways of releasing return the item's view at once, and
/// hand it to `onProduced` when it has come to rest.
class IProducerPlayer {
 public:
  using OnProduced = std::function<void(SearchedItemView&)>;

  virtual ~IProducerPlayer() = default;
  virtual SearchedItemView& PlayProducing(int itemIndex, OnProduced onProduced) = 0;
  /// For what was released on an earlier visit.
  virtual SearchedItemView& ProduceImmediately(int itemIndex, OnProduced onProduced) = 0;
  /// Lets the item come to rest wherever it is.
  virtual void Interrupt(int itemIndex) = 0;
};

/// The player for the producer's kind. Its work runs in the producer's scope.
std::unique_ptr<IProducerPlayer> MakeProducerPlayer(ProducerView& producer);

}  // namespace game::episode
