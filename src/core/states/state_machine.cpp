#include "core/states/state_machine.h"

#include <fmt/format.h>

#include <stdexcept>

namespace core {

void IStateMachine::ThrowWrongKind(runtime::TypeId state, runtime::TypeId face) {
  throw std::logic_error(fmt::format("The state {} is no {}", state.Name(), face.Name()));
}

void StateMachine::ChangeState(runtime::TypeId type, const EnterStep& enter) {
  if (_activeState) _activeState->Exit();
  enter(Activate(type));
}

IStateBase& StateMachine::Activate(runtime::TypeId type) {
  const auto found = _states.find(type);
  if (found == _states.end())
    throw std::out_of_range(fmt::format("The state {} was never added", type.Name()));
  _activeType = type;
  _activeState = found->second;
  return *_activeState;
}

}  // namespace core
