#pragma once

#include <exception>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "runtime/observable.h"
#include "runtime/task_scope.h"

namespace support {

/// Starts a task and keeps how it ended. The task ends with this object, as it would with its scene.
template <class T = void>
class Started {
 public:
  Started(runtime::TaskScope& parent, runtime::Task<T> task) : _scope(parent) {
    _scope.Start(Run(std::move(task)));
  }

  bool IsDone() const { return _result || _error; }
  /// The message of the error that it ended with.
  const std::optional<std::string>& Error() const { return _error; }
  /// Throws unless it has ended well.
  auto& Result() { return _result.value(); }

 private:
  runtime::Task<> Run(runtime::Task<T> task) {
    try {
      if constexpr (std::is_void_v<T>) {
        co_await task;
        _result.emplace();
      } else {
        _result.emplace(co_await task);
      }
    } catch (const std::exception& error) {
      _error = error.what();
    }
  }

  std::optional<std::conditional_t<std::is_void_v<T>, runtime::Unit, T>> _result;
  std::optional<std::string> _error;
  runtime::TaskScope _scope;
};

}  // namespace support
