/*
 * Carries the game from launch to the lobby in two states. The first sets up the engine, loads the
 * common assets behind the overlay and waits for the initial scene; the second completes the saved
 * data, asks for a save and enters the lobby preload state. Each state ends by entering the next
 * one on the state machine.
 */
#include "app/states/start_up_states.h"

#include <stdexcept>

#include "app/states/loading.h"
#include "engine/engine.h"
#include "game/flow/game_states.h"
#include "game/flow/messages.h"
#include "runtime/waits.h"

namespace app {
namespace {

using namespace game;
using namespace runtime;

constexpr int kFramesPerSecond = 60;

}  // namespace

void BootstrapState::Enter() { StartLoading(_engine, "start the game", EnterAsync()); }

Task<> BootstrapState::EnterAsync() {
  _engine.Clock().SetDefaultEase(Ease::Linear);
  _device.SetTargetFrameRate(kFramesPerSecond);
  _overlay.Show();
  co_await _commonAssets.LoadAssets();
  // Loaded assets alone are not enough: the analytics message and the next state also wait until
  // the initial scene is the active one.
  co_await WaitUntil([this] { return _engine.Scenes().ActiveSceneName() == kInitialScene; });
  _broker.Publish(flow::MessageAnalyticsAppStarted());
  _machine.Enter<LoadProgressState>();
}

void LoadProgressState::Enter() {
  _progress.Data().GetOrUnlockSeasonUserModel(_seasons.First().ID);
  GrantStartingAmounts();
  _completion.TryForceFinishPendingStandardEpisode();
  // Comes after the season, the starting amounts and the pending episode, so that the request
  // follows all three changes.
  _saveTrigger.RequestSave();
  _machine.Enter<LobbyPreloadSceneState>(flow::LobbyScenePayload{});
}

void LoadProgressState::GrantStartingAmounts() {
  const auto& rows = _valuablesInitial.SheetData();
  // `front()` on an empty table would be undefined behaviour, so that case ends here with an
  // exception.
  if (rows.empty()) throw std::runtime_error("The table \"ValuablesInitial\" has no rows");

  // Only the first row is read. Rewards are applied one by one, so in a row of a currency, a
  // booster and something else the first two are already added when the third throws.
  for (const rewards::RewardPtr& reward : rows.front().second.Rewards()) {
    if (const auto* currency = rewards::As<rewards::RewardCurrency>(reward))
      _currencies.Data().AddNewValuableIfNotExists(currency->CurrencyType, currency->Value);
    else if (const auto* booster = rewards::As<rewards::RewardBooster>(reward))
      _boosters.Data().AddNewValuableIfNotExists(booster->BoosterType, booster->Value);
    else
      throw std::out_of_range("A reward in the table \"ValuablesInitial\" is neither coins nor boosters");
  }
}

}  // namespace app
