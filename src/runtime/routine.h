#pragma once

#include <memory>

#include "runtime/subscription.h"
#include "runtime/task.h"

namespace runtime {

class FrameClock;

/// A started task with everything it awaits. Every resumption goes through it, so that one ended
/// while it runs is destroyed at its next wait rather than under its own feet.
class Routine final : public Connection, public std::enable_shared_from_this<Routine> {
 public:
  Routine(FrameClock& clock, Task<> root) : _clock(clock), _root(std::move(root)) {}

  FrameClock& Clock() const { return _clock; }
  void Begin();
  void Resume(std::coroutine_handle<> waiting);

 private:
  void OnEnd() override;

  FrameClock& _clock;
  Task<> _root;
  int _running = 0;
};

}  // namespace runtime
