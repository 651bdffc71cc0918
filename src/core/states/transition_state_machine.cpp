#include "core/states/transition_state_machine.h"

#include <utility>

namespace core::transitions_separately {

void StateMachine::Execute() {
  for (IState* next = GetTransition(); next && next != _currentState; next = GetTransition()) SetState(*next);
  if (_currentState) _currentState->OnStay();
}

void StateMachine::SetState(IState& state) {
  if (&state == _currentState) return;
  if (_currentState) _currentState->OnExit();
  _currentState = &state;
  const auto own = _transitions.find(typeid(state));
  _currentTransitions = own == _transitions.end() ? nullptr : &own->second;
  state.OnEnter();
}

void StateMachine::AddTransition(const IState& from, IState& to, Condition condition) {
  _transitions[typeid(from)].push_back({&to, std::move(condition)});
}

void StateMachine::AddAnyTransition(IState& to, Condition condition) {
  _anyTransitions.push_back({&to, std::move(condition)});
}

IState* StateMachine::GetTransition() const {
  for (const Transitions* group : {&_anyTransitions, _currentTransitions}) {
    for (size_t i = 0; group && i < group->size(); ++i)
      if ((*group)[i].condition()) return (*group)[i].to;
  }
  return nullptr;
}

}  // namespace core::transitions_separately
