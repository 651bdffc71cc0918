/*
 * Passes changes of the saved currency amounts on as reward currencies, so that listeners need not
 * know the storage. Nothing is forwarded before Initialize has subscribed, and the storage does
 * not report the creation of an entry, so neither does this.
 */
#include "game/economy/valuable_change_observer.h"

#include "game/economy/user_data.h"

using namespace runtime;
using namespace game::rewards;

namespace game::economy {
namespace {

class ValuableChangeObserver final : public IValuableChangeObserver, public IInitializable {
 public:
  ValuableChangeObserver(core::IUserDataProvider<CurrencyStorage>& currencies, TaskScope& tasks)
      : _currencies(currencies), _tasks(tasks) {}

  void Initialize() override {
    _currencies.Data().OnValuableChanged().Subscribe(_tasks, [this](const CurrencyStorage::Change& change) {
      // The second value is the new total, not the difference.
      _changed.Emit({change.first, change.second});
    });
  }
  Observable<RewardCurrency> OnValuableChanged() const override { return _changed; }

 private:
  core::IUserDataProvider<CurrencyStorage>& _currencies;
  TaskScope& _tasks;
  Subject<RewardCurrency> _changed;
};

}  // namespace

void ValuableChangeObserverInstaller::InstallBindings(Container& container) {
  container.Bind<ValuableChangeObserver, IValuableChangeObserver>();
}

}  // namespace game::economy
