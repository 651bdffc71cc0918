/*
 * Holds the rules for reading and changing saved amounts, which are kept by the enumeration's
 * number. The Try methods unpack the variant and then go through the same typed calls as everyone
 * else. A read can write as well: asking for a missing valuable creates it at 0.
 */
#include "game/economy/valuable_storage.h"

#include <cstdint>
#include <variant>

#include "game/rewards/reward_arithmetic.h"
#include "runtime/log.h"
#include "runtime/type_id.h"

using namespace runtime;
using namespace game::rewards;

namespace game::economy {
namespace {

template <class T>
const T* Matching(const RewardKind& valuable) {
  const T* matching = std::get_if<T>(&valuable);
  if (!matching) {
    // The visitor takes the held value only to learn its type for the log.
    const TypeId given = std::visit([]<class Given>(Given) { return TypeId::Of<Given>(); }, valuable);
    LogError("Valuable {}  does not match. {}.", given.FullName(), TypeId::Of<T>().FullName());
  }
  return matching;
}

}  // namespace

template <class T>
bool ValuableStorage<T>::AddNewValuableIfNotExists(T valuable, int amount) {
  return _amounts.try_emplace(static_cast<int>(valuable), amount).second;
}

template <class T>
void ValuableStorage<T>::ChangeAmount(T valuable, int amount) {
  // Summed in 64 bits, since 2,000,000,000 + 2,000,000,000 would overflow an int before
  // ClampAmount could limit it.
  const int64_t sum = int64_t{amount} + (HasValuable(valuable) ? Entry(valuable).Value() : 0);
  // With 5 held, a change of -8 gives -3 and the 5 stays. A missing entry is not created either.
  if (sum < 0) return;
  const int changed = ClampAmount(sum);
  // A new entry already starts at the changed amount, so the method must stop here without
  // applying it again.
  if (AddNewValuableIfNotExists(valuable, changed)) {
    LogWarning("Valuable {} {} does not exist. AddNewValuable method has called instead.",
               TypeId::Of<T>().FullName(), NameOf(valuable));
    return;
  }
  // Set before the event, so that a subscriber who reads the storage finds the new amount.
  Entry(valuable).Set(changed);
  _changed.Emit({valuable, changed});
}

template <class T>
int ValuableStorage<T>::GetAmount(T valuable) {
  return GetReactiveProperty(valuable).Value();
}

template <class T>
const ReactiveProperty<int>& ValuableStorage<T>::GetReactiveProperty(T valuable) {
  if (AddNewValuableIfNotExists(valuable, 0)) {
    LogWarning("Valuable {} {} does not exist. AddNewValuable method has called.", TypeId::Of<T>().FullName(),
               NameOf(valuable));
  }
  return Entry(valuable);
}

template <class T>
void ValuableStorage<T>::TryChangeAmount(RewardKind valuable, int amount) {
  if (const T* matching = Matching<T>(valuable)) ChangeAmount(*matching, amount);
}

template <class T>
const ReactiveProperty<int>* ValuableStorage<T>::TryGetReactiveProperty(RewardKind valuable) {
  const T* matching = Matching<T>(valuable);
  return matching ? &GetReactiveProperty(*matching) : nullptr;
}

template <class T>
bool ValuableStorage<T>::HasValuable(T valuable) const {
  return _amounts.contains(static_cast<int>(valuable));
}

template <class T>
ReactiveProperty<int>& ValuableStorage<T>::Entry(T valuable) {
  return _amounts.at(static_cast<int>(valuable));
}

// The header declares these two as extern, so their code has to be generated here.
template class ValuableStorage<CurrencyType>;
template class ValuableStorage<BoosterType>;

}  // namespace game::economy
