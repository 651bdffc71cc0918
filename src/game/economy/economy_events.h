/*
 * Carries transactions from whoever raises them to whoever subscribes. One subject sits behind two
 * interfaces, so a raiser can depend on `IEconomyInvoker` alone and a listener on `IEconomyEvents`
 * alone, while both must be given the same object.
 */
#pragma once

#include "game/economy/currency_exchange.h"
#include "runtime/observable.h"

namespace game::economy {

class IEconomyEvents {
 public:
  virtual ~IEconomyEvents() = default;
  virtual runtime::Observable<Transaction> OnEconomy() const = 0;
};

class IEconomyInvoker {
 public:
  virtual ~IEconomyInvoker() = default;
  virtual void Raise(const Transaction& transaction) = 0;
};

/// A hub for transactions made outside the coin exchange.
class EconomyEvents final : public IEconomyEvents, public IEconomyInvoker {
 public:
  runtime::Observable<Transaction> OnEconomy() const override { return _transactions; }
  void Raise(const Transaction& transaction) override { _transactions.Emit(transaction); }

 private:
  runtime::Subject<Transaction> _transactions;
};

}  // namespace game::economy
