#pragma once

#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "runtime/type_id.h"

namespace core {

class IStateBase {
 public:
  virtual ~IStateBase() = default;
  virtual void Exit() = 0;
};

class IState : public virtual IStateBase {
 public:
  virtual void Enter() = 0;
};

template <class Payload>
class IPayloadedState : public virtual IStateBase {
 public:
  virtual void Enter(Payload payload) = 0;
};

/// Switches between states that it knows by type and does not own. A forward declaration is enough to
/// name a state. Entering one that was never added, or with the wrong kind of payload, throws.
class IStateMachine {
 public:
  virtual ~IStateMachine() = default;

  /// None before the first entry.
  virtual IStateBase* CurrentState() const = 0;
  virtual std::optional<runtime::TypeId> CurrentStateType() const = 0;

  /// A second state of the same type is ignored.
  virtual void AddState(runtime::TypeId type, IStateBase& state) = 0;
  template <class State>
  void AddState(State& state) {
    AddState(runtime::TypeId::Of<State>(), state);
  }

  void Enter(runtime::TypeId type) {
    ChangeState(type, [type](IStateBase& state) { As<IState>(state, type).Enter(); });
  }
  template <class State>
  void Enter() {
    Enter(runtime::TypeId::Of<State>());
  }
  template <class State, class Payload>
  void Enter(Payload payload) {
    const auto type = runtime::TypeId::Of<State>();
    ChangeState(type, [&](IStateBase& state) {
      As<IPayloadedState<Payload>>(state, type).Enter(std::move(payload));
    });
  }

  /// Whether the current state is a `State`, or derives from it.
  template <class State>
  bool Is() const {
    return dynamic_cast<State*>(CurrentState()) != nullptr;
  }

 protected:
  using EnterStep = std::function<void(IStateBase&)>;

  /// Makes the state of `type` the current one; runs `enter` on it and `Exit` on the previous one.
  virtual void ChangeState(runtime::TypeId type, const EnterStep& enter) = 0;

  template <class Face>
  static Face& As(IStateBase& state, runtime::TypeId type) {
    auto* face = dynamic_cast<Face*>(&state);
    if (!face) ThrowWrongKind(type, runtime::TypeId::Of<Face>());
    return *face;
  }

 private:
  [[noreturn]] static void ThrowWrongKind(runtime::TypeId state, runtime::TypeId face);
};

/// Leaves the old state before it enters the new one.
class StateMachine : public virtual IStateMachine {
 public:
  using IStateMachine::AddState;

  IStateBase* CurrentState() const override { return _activeState; }
  std::optional<runtime::TypeId> CurrentStateType() const override { return _activeType; }
  void AddState(runtime::TypeId type, IStateBase& state) override { _states.emplace(type, &state); }

 protected:
  void ChangeState(runtime::TypeId type, const EnterStep& enter) override;
  /// Makes the state current without entering it.
  IStateBase& Activate(runtime::TypeId type);

 private:
  std::map<runtime::TypeId, IStateBase*> _states;
  IStateBase* _activeState = nullptr;
  std::optional<runtime::TypeId> _activeType;
};

}  // namespace core
