#pragma once

#include "core/states/game_state_machine.h"
#include "windows/controls/action_button.h"

namespace game::episode {

/// Leaves the episode as it is, to be resumed later.
class ButtonGameBackToLobby final : public windows::ActionButton {
 private:
  void Execute() override;

  engine::Injected<core::IGameStateMachine> _stateMachine{this};
};

}  // namespace game::episode
