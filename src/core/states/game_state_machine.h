#pragma once

#include "core/states/state_machine.h"

namespace core {

class IGameStateBase : public virtual IStateBase {};

class IGameState : public IState, public virtual IGameStateBase {};

template <class Payload>
class IPayloadedGameState : public IPayloadedState<Payload>, public virtual IGameStateBase {};

/// The machine of the whole game. It drives states and does not await them: `Enter` returns at the
/// state's first wait.
class IGameStateMachine : public virtual IStateMachine {
 public:
  IGameStateBase* CurrentState() const override = 0;
};

class GameStateMachine : public StateMachine, public IGameStateMachine {
 public:
  IGameStateBase* CurrentState() const override;
};

/// Takes the place of the plain machine, which it never calls, and enters the new state before it
/// leaves the previous one: what the new state has begun to load is not released in between.
class GameStateMachineExitAfterNextEntered final : public GameStateMachine {
 public:
  explicit GameStateMachineExitAfterNextEntered(IGameStateMachine& /*replaced*/) {}

 private:
  void ChangeState(runtime::TypeId type, const EnterStep& enter) override;
};

}  // namespace core
