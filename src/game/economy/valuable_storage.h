#pragma once

#include <tsl/ordered_map.h>

#include <utility>

#include "game/rewards/reward.h"
#include "runtime/observable.h"
#include "runtime/reactive_property.h"

namespace game::economy {

/// A store of any kind of valuable. A valuable of another enumeration is logged and changes nothing.
class IValuableStorage {
 public:
  virtual ~IValuableStorage() = default;
  virtual void TryChangeAmount(rewards::RewardKind valuable, int amount) = 0;
  virtual const runtime::ReactiveProperty<int>* TryGetReactiveProperty(rewards::RewardKind valuable) = 0;
};

/// The saved amounts of the player's currencies or boosters. Whoever changes one requests the save.
template <class T>
class ValuableStorage final : public IValuableStorage {
 public:
  /// The valuable and its new amount.
  using Change = std::pair<T, int>;

  /// True when it created the entry.
  bool AddNewValuableIfNotExists(T valuable, int amount);
  /// Adds a signed change. One that would go below zero is ignored; a sum too large stops at the limit.
  void ChangeAmount(T valuable, int amount);
  /// These two create a missing entry at 0, with a warning.
  int GetAmount(T valuable);
  const runtime::ReactiveProperty<int>& GetReactiveProperty(T valuable);
  /// Changes of existing entries; creating one is not reported.
  runtime::Observable<Change> OnValuableChanged() const { return _changed; }

  void TryChangeAmount(rewards::RewardKind valuable, int amount) override;
  const runtime::ReactiveProperty<int>* TryGetReactiveProperty(rewards::RewardKind valuable) override;

  void Describe(auto& member) { member("amounts", _amounts); }

 private:
  bool HasValuable(T valuable) const;
  runtime::ReactiveProperty<int>& Entry(T valuable);

  /// By number, since a save may hold values that the enumeration lacks. Entries never move.
  tsl::ordered_map<int, runtime::ReactiveProperty<int>> _amounts;
  runtime::Subject<Change> _changed;
};

extern template class ValuableStorage<rewards::CurrencyType>;
extern template class ValuableStorage<rewards::BoosterType>;

using CurrencyStorage = ValuableStorage<rewards::CurrencyType>;
using BoosterStorage = ValuableStorage<rewards::BoosterType>;

}  // namespace game::economy
