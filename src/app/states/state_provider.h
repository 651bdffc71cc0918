#pragma once

#include "core/states/game_bootstrapper.h"

namespace app {

/// The six states that take the game from start-up through the lobby to an episode and back.
class GameStateProvider final : public core::GameStateProviderBase {
 public:
  runtime::TypeId StartStateType() const override;

 private:
  void RegisterStates() override;
};

}  // namespace app
