/*
 * Keeps the state of one booster's button in step with the saved data, and handles its clicks.
 * Bind() has to come first, as it chooses the booster and subscribes to its uses, stock, unlocking
 * and infinite mode. A click opens the shop when there is not enough, and otherwise tries to start
 * the booster.
 */
#include "game/boosters/booster_view_model.h"

#include "game/economy/shop_windows.h"

namespace game::boosters {

using rewards::BoosterType;

BoosterViewModel::BoosterViewModel(IBoosterService& service,
                                   core::IUserDataProvider<BoostersUnlockedUserModel>& unlocked,
                                   core::IUserDataProvider<economy::BoosterStorage>& store,
                                   windows::IWindowsService& windows,
                                   IBoosterInfinityModeProvider& infinityMode,
                                   core::ISaveTriggerProvider& saveTrigger)
    : _service(service),
      _unlocked(unlocked),
      _store(store),
      _windows(windows),
      _infinityMode(infinityMode),
      _saveTrigger(saveTrigger) {}

void BoosterViewModel::Bind(BoosterType boosterType) {
  // Otherwise, after binding again, the previous booster would go on feeding these properties.
  _subscriptions.Clear();
  _boosterType = boosterType;
  BoostersUnlockedUserModel& unlocked = _unlocked.Data();

  _isActive.Set(unlocked.IsUnlocked(boosterType));
  // Free until the first use: 0 uses gives true, 1 gives false.
  unlocked.UsedTimes(boosterType).Subscribe(_subscriptions, [this](int uses) { _isFreeUsage.Set(uses < 1); });
  _store.Data().GetReactiveProperty(boosterType).Subscribe(_subscriptions, [this](int amount) {
    _amount.Set(amount);
    _isNotEnough.Set(NotEnough(amount));
  });
  unlocked.Unlocked().Subscribe(_subscriptions, [this](BoosterType booster) {
    if (booster == _boosterType) _isActive.Set(true);
  });
  if (const auto* mode = _infinityMode.IsInfinityModeFor(boosterType)) {
    mode->Subscribe(_subscriptions, [this](bool isInfinite) {
      _isInfinity.Set(isInfinite);
      // Worked out again because a change of mode brings no change of amount.
      _isNotEnough.Set(NotEnough(_amount.Value()));
    });
  }
}

void BoosterViewModel::HandleClick() {
  if (NotEnough(_store.Data().GetAmount(_boosterType))) {
    _windows.OpenInCurrentLayer<economy::WindowShop>();
  } else if (_service.TryExecute(_boosterType)) {
    // Charged once the service accepts, without waiting for the effect to end.
    ChargeAmount();
  }
}

void BoosterViewModel::ChargeAmount() {
  // IsPaid() is asked before the use is recorded, and unpaid uses are recorded too. The save is
  // requested last so that it follows both changes.
  if (IsPaid()) _store.Data().ChangeAmount(_boosterType, -1);
  _unlocked.Data().HandleUsingBooster(_boosterType);
  _saveTrigger.RequestSave();
}

}  // namespace game::boosters
