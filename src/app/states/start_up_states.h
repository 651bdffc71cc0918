/*
 * Declares the two states that run before the lobby; the first hands over to the second through
 * the state machine that both refer to. They own none of their services: these are kept as
 * references and must outlive the state. The first does its work in a coroutine, while the second
 * finishes within `Enter`. Neither has anything to undo on `Exit`.
 */
#pragma once

#include "app/preload_lists.h"
#include "core/messages/message_broker.h"
#include "core/scenes/loader_overlay.h"
#include "core/states/game_state_machine.h"
#include "core/tables/sheet_data_provider.h"
#include "core/user_data/save_trigger.h"
#include "engine/ports/device.h"
#include "game/economy/user_data.h"
#include "game/episode/finish/complete_progress.h"
#include "game/progress/config/season_config.h"
#include "game/progress/saved/game_progress_user_model.h"

namespace app {

/// The scene that is active while the game starts.
inline constexpr const char* kInitialScene = "Initial";

/// Shows the title and loads what every scene needs.
class BootstrapState final : public core::IGameState {
 public:
  BootstrapState(core::IGameStateMachine& machine, core::ILoaderOverlayService& overlay,
                 ICommonAssetsLoader& commonAssets, core::IMessageBrokerService& broker,
                 engine::IDevice& device, engine::Engine& engine)
      : _machine(machine),
        _overlay(overlay),
        _commonAssets(commonAssets),
        _broker(broker),
        _device(device),
        _engine(engine) {}

  // Passes the coroutine to `StartLoading`, because `Enter` itself returns nothing that a caller
  // could await.
  void Enter() override;
  void Exit() override {}

 private:
  // Runs the start-up steps in order and enters the next state as its last act. It uses the
  // members again after each wait, so the state object has to live until the task ends.
  runtime::Task<> EnterAsync();

  core::IGameStateMachine& _machine;
  // Shown before the first load; neither of these two states hides it again.
  core::ILoaderOverlayService& _overlay;
  ICommonAssetsLoader& _commonAssets;
  core::IMessageBrokerService& _broker;
  engine::IDevice& _device;
  engine::Engine& _engine;
};

/// Gives a new player the first season and the starting amounts, and settles what the last run left open.
class LoadProgressState final : public core::IGameState {
 public:
  LoadProgressState(
      core::IGameStateMachine& machine, core::ISaveTriggerProvider& saveTrigger,
      const core::ISheetDataProvider<game::economy::ValuablesInitialSheetData>& valuablesInitial,
      core::IUserDataProvider<game::economy::CurrencyStorage>& currencies,
      core::IUserDataProvider<game::economy::BoosterStorage>& boosters,
      const game::progress::ISeasonConfigsProvider& seasons,
      core::IUserDataProvider<game::progress::GameProgressUserModel>& progress,
      game::episode::IEpisodeCompleteProgressHandlerFacade& completion)
      : _machine(machine),
        _saveTrigger(saveTrigger),
        _valuablesInitial(valuablesInitial),
        _currencies(currencies),
        _boosters(boosters),
        _seasons(seasons),
        _progress(progress),
        _completion(completion) {}

  // Runs straight through without waiting. An exception from `GrantStartingAmounts` leaves before
  // the save is requested and the lobby is entered.
  void Enter() override;
  void Exit() override {}

 private:
  // Runs on every entry, for returning players too, so it relies on `AddNewValuableIfNotExists` to
  // leave amounts that a player already has alone.
  void GrantStartingAmounts();

  core::IGameStateMachine& _machine;
  core::ISaveTriggerProvider& _saveTrigger;
  const core::ISheetDataProvider<game::economy::ValuablesInitialSheetData>& _valuablesInitial;
  core::IUserDataProvider<game::economy::CurrencyStorage>& _currencies;
  core::IUserDataProvider<game::economy::BoosterStorage>& _boosters;
  const game::progress::ISeasonConfigsProvider& _seasons;
  core::IUserDataProvider<game::progress::GameProgressUserModel>& _progress;
  game::episode::IEpisodeCompleteProgressHandlerFacade& _completion;
};

}  // namespace app
