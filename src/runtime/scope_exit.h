#pragma once

#include <utility>

namespace runtime {

/// Runs an action however the enclosing block is left. In a coroutine that includes being destroyed
/// with its scope, so the action must touch only what outlives that scope.
template <class Action>
class [[nodiscard]] ScopeExit {
 public:
  explicit ScopeExit(Action action) : _action(std::move(action)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() { _action(); }

 private:
  Action _action;
};

}  // namespace runtime
