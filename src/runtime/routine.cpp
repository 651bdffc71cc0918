/*
 * Drives a started task from wait to wait and destroys its coroutines only when none of them is on
 * the call stack.
 */
#include "runtime/routine.h"

#include "runtime/cancellation.h"
#include "runtime/log.h"

namespace runtime {

void Routine::Begin() {
  const auto root = detail::TaskAccess::HandleOf(_root);
  if (!root) return;
  // Set before the first resumption, since each awaited task copies this pointer from its caller.
  root.promise().routine = this;
  Resume(root);
}

void Routine::Resume(std::coroutine_handle<> waiting) {
  if (!IsLive()) return;
  const auto keepAlive = shared_from_this();
  ++_running;
  waiting.resume();
  // A nested resumption leaves the clean-up to the outermost one.
  if (--_running > 0) return;

  if (_root.await_ready()) {
    try {
      _root.await_resume();
    } catch (const OperationCancelled&) {
    } catch (const std::exception& error) {
      WriteLog(LogLevel::Error, error.what());
    }
    End();
  }
  if (!IsLive()) _root = {};
}

void Routine::OnEnd() {
  if (_running == 0) _root = {};
}

}  // namespace runtime
