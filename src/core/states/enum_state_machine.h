#pragma once

#include <map>

#include "runtime/enum_names.h"
#include "runtime/log.h"

namespace core::enum_based {

template <class Key>
class IState {
 public:
  virtual ~IState() = default;
  virtual Key StateType() const = 0;
  virtual void Enter() = 0;
  virtual void Exit() = 0;
};

template <class Key>
class IStateMachine {
 public:
  virtual ~IStateMachine() = default;
  virtual IState<Key>* CurrentState() const = 0;
  /// A second state of the same `StateType` is ignored.
  virtual void AddState(IState<Key>& state) = 0;
  /// An unknown value is logged and changes nothing.
  virtual void Enter(Key state) = 0;
};

/// Switches between states that are named by the values of an enumeration. It does not own them.
template <runtime::NamedEnum Key>
class StateMachine final : public IStateMachine<Key> {
 public:
  IState<Key>* CurrentState() const override { return _currentState; }
  void AddState(IState<Key>& state) override { _states.emplace(state.StateType(), &state); }

  void Enter(Key state) override {
    const auto found = _states.find(state);
    if (found == _states.end()) return runtime::LogError("State {} not found", runtime::NameOf(state));
    if (_currentState) _currentState->Exit();
    _currentState = found->second;
    _currentState->Enter();
  }

 private:
  std::map<Key, IState<Key>*> _states;
  IState<Key>* _currentState = nullptr;
};

}  // namespace core::enum_based
