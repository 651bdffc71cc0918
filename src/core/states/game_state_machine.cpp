#include "core/states/game_state_machine.h"

namespace core {

IGameStateBase* GameStateMachine::CurrentState() const {
  IStateBase* active = StateMachine::CurrentState();
  return active ? &As<IGameStateBase>(*active, *CurrentStateType()) : nullptr;
}

void GameStateMachineExitAfterNextEntered::ChangeState(runtime::TypeId type, const EnterStep& enter) {
  IStateBase* previous = StateMachine::CurrentState();
  enter(Activate(type));
  if (previous) previous->Exit();
}

}  // namespace core
