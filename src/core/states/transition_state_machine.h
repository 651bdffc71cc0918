#pragma once

#include <deque>
#include <functional>
#include <map>
#include <typeindex>

namespace core::transitions_separately {

class IState {
 public:
  virtual ~IState() = default;
  virtual void OnStay() = 0;
  virtual void OnEnter() = 0;
  virtual void OnExit() = 0;
};

class IStateMachine {
 public:
  using Condition = std::function<bool()>;

  virtual ~IStateMachine() = default;
  virtual IState* CurrentState() const = 0;
  /// Follows transitions until none holds or one leads to the current state, then calls `OnStay`.
  virtual void Execute() = 0;
  virtual void SetState(IState& state) = 0;
  /// Applies to every state of the class of `from`.
  virtual void AddTransition(const IState& from, IState& to, Condition condition) = 0;
  /// Tested before the current state's own transitions.
  virtual void AddAnyTransition(IState& to, Condition condition) = 0;
};

/// Moves between states, which it does not own, by conditions that it tests on every step.
class StateMachine final : public IStateMachine {
 public:
  IState* CurrentState() const override { return _currentState; }
  void Execute() override;
  void SetState(IState& state) override;
  void AddTransition(const IState& from, IState& to, Condition condition) override;
  void AddAnyTransition(IState& to, Condition condition) override;

 private:
  struct Transition {
    IState* to;
    Condition condition;
  };
  using Transitions = std::deque<Transition>;

  IState* GetTransition() const;

  IState* _currentState = nullptr;
  std::map<std::type_index, Transitions> _transitions;
  /// Looked up when a state is entered; null when its class had none then.
  const Transitions* _currentTransitions = nullptr;
  Transitions _anyTransitions;
};

}  // namespace core::transitions_separately
