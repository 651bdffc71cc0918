/*
 * Retries an action until a condition holds, which is tested before every attempt, the first
 * included.
 */
#include "core/network/demon_service.h"

#include <algorithm>

#include "runtime/log.h"
#include "runtime/waits.h"

namespace core {

void DemonService::Execute(std::function<void()> executeAction, std::function<bool()> stopCondition) {
  if (!_isRunning && !_scope.IsDisposed())
    _scope.Start(Loop(std::move(executeAction), std::move(stopCondition)));
}

runtime::Task<> DemonService::Loop(std::function<void()> executeAction, std::function<bool()> stopCondition) {
  _isRunning = true;
  while (!stopCondition()) {
    runtime::LogFailures(executeAction);
    co_await runtime::Delay(_currentDelay);
    // Grows after each pause up to the limit: with start 1, step 2 and max 5 the pauses are 1, 3,
    // 5, 5.
    _currentDelay = std::min(_currentDelay + _delays.step, _delays.max);
  }
  _isRunning = false;
}

}  // namespace core
