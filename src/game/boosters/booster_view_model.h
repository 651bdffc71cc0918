#pragma once

#include "core/user_data/save_trigger.h"
#include "game/boosters/booster_service.h"
#include "game/boosters/unlocked_user_model.h"
#include "game/economy/user_data.h"
#include "runtime/factory.h"
#include "runtime/reactive_property.h"
#include "windows/windows_service.h"

namespace game::boosters {

/// What one booster's button shows, and what a press costs: nothing the first time, one booster after that.
class BoosterViewModel {
 public:
  using Factory = runtime::Factory<BoosterViewModel>;

  BoosterViewModel(IBoosterService& service, core::IUserDataProvider<BoostersUnlockedUserModel>& unlocked,
                   core::IUserDataProvider<economy::BoosterStorage>& store, windows::IWindowsService& windows,
                   IBoosterInfinityModeProvider& infinityMode, core::ISaveTriggerProvider& saveTrigger);

  /// Ends an earlier binding.
  void Bind(rewards::BoosterType boosterType);
  /// Runs the booster and charges for it; with none left, opens the shop.
  void HandleClick();

  /// The booster is unlocked.
  const runtime::ReactiveProperty<bool>& IsActive() const { return _isActive; }
  const runtime::ReactiveProperty<bool>& IsInfinity() const { return _isInfinity; }
  /// As of the last change of the amount or of the infinite mode.
  const runtime::ReactiveProperty<bool>& IsNotEnough() const { return _isNotEnough; }
  const runtime::ReactiveProperty<bool>& IsFreeUsage() const { return _isFreeUsage; }
  const runtime::ReactiveProperty<int>& Amount() const { return _amount; }

 private:
  bool IsPaid() const { return !_isInfinity.Value() && !_isFreeUsage.Value(); }
  bool NotEnough(int amount) const { return amount <= 0 && IsPaid(); }
  void ChargeAmount();

  IBoosterService& _service;
  core::IUserDataProvider<BoostersUnlockedUserModel>& _unlocked;
  core::IUserDataProvider<economy::BoosterStorage>& _store;
  windows::IWindowsService& _windows;
  IBoosterInfinityModeProvider& _infinityMode;
  core::ISaveTriggerProvider& _saveTrigger;

  rewards::BoosterType _boosterType{};
  runtime::ReactiveProperty<bool> _isActive;
  runtime::ReactiveProperty<bool> _isInfinity;
  runtime::ReactiveProperty<bool> _isNotEnough;
  runtime::ReactiveProperty<bool> _isFreeUsage;
  runtime::ReactiveProperty<int> _amount;
  runtime::CompositeDisposable _subscriptions;
};

}  // namespace game::boosters
