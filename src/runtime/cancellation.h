#pragma once

#include <functional>
#include <memory>
#include <span>
#include <stdexcept>

#include "runtime/subscription.h"

namespace runtime {

/// Thrown by a cancelled wait. A routine that it leaves ends quietly.
class OperationCancelled : public std::runtime_error {
 public:
  OperationCancelled() : std::runtime_error("The operation was cancelled") {}
};

/// For flows that must notice being abandoned. A routine that only has to stop needs none: its
/// `TaskScope` stops it. The empty token is never cancelled.
class CancellationToken {
 public:
  bool IsCancellationRequested() const;
  void ThrowIfCancellationRequested() const;
  /// Runs `action` inside `Cancel`, or at once when that has happened already.
  Subscription OnCancelled(std::function<void()> action) const;

 private:
  friend class CancellationTokenSource;
  struct State;

  std::shared_ptr<State> _state;
};

/// Destroying a source does not cancel it.
class CancellationTokenSource {
 public:
  /// Also cancelled when any of `linked` is.
  explicit CancellationTokenSource(std::span<const CancellationToken> linked = {});

  CancellationToken Token() const { return _token; }
  bool IsCancellationRequested() const { return _token.IsCancellationRequested(); }
  void Cancel();

 private:
  CancellationToken _token;
};

}  // namespace runtime
