#pragma once

#include <functional>

#include "runtime/task_scope.h"

namespace core {

/// Repeats an attempt, with growing pauses, until a condition holds. It ends with `owner` at the latest.
class DemonService {
 public:
  /// In seconds.
  struct Delays {
    int start;
    int step;
    int max;
  };

  DemonService(runtime::TaskScope& owner, Delays delays)
      : _delays(delays), _currentDelay(delays.start), _scope(owner) {}

  /// Makes the first attempt at once. Does nothing while the loop runs, or after `Dispose`.
  void Execute(std::function<void()> executeAction, std::function<bool()> stopCondition);
  bool IsRunning() const { return _isRunning && !_scope.IsDisposed(); }
  void Dispose() { _scope.Dispose(); }

 private:
  runtime::Task<> Loop(std::function<void()> executeAction, std::function<bool()> stopCondition);

  Delays _delays;
  int _currentDelay;
  bool _isRunning = false;
  runtime::TaskScope _scope;
};

}  // namespace core
