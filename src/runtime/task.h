#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace runtime {

class Routine;
template <class T>
class Task;

namespace detail {

struct PromiseBase {
  struct FinalAwaiter : std::suspend_always {
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> finished) noexcept {
      const PromiseBase& promise = finished.promise();
      if (promise.siblingsLeft && --*promise.siblingsLeft > 0) return std::noop_coroutine();
      return promise.continuation;
    }
  };

  std::suspend_always initial_suspend() noexcept { return {}; }
  FinalAwaiter final_suspend() noexcept { return {}; }
  void unhandled_exception() { error = std::current_exception(); }

  Routine* routine = nullptr;
  std::coroutine_handle<> continuation = std::noop_coroutine();
  /// Set when several tasks share the continuation: the last to finish takes it.
  size_t* siblingsLeft = nullptr;
  std::exception_ptr error;
};

template <class T>
struct Promise : PromiseBase {
  Task<T> get_return_object();
  void return_value(T result) { value.emplace(std::move(result)); }
  std::optional<T> value;
};

template <>
struct Promise<void> : PromiseBase {
  Task<void> get_return_object();
  void return_void() {}
};

struct TaskAccess;

}  // namespace detail

/// A coroutine. Calling one runs nothing yet: it begins when it is awaited or handed to
/// `TaskScope::Start`, and then runs at once up to its first wait. It belongs to whoever began it, so
/// a chain of tasks is destroyed as a whole. Its parameters outlast the call: take them by value.
template <class T = void>
class [[nodiscard]] Task {
 public:
  using promise_type = detail::Promise<T>;
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle handle) : _handle(handle) {}
  Task(Task&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
  Task& operator=(Task&& other) noexcept {
    const Task replaced(std::exchange(_handle, std::exchange(other._handle, nullptr)));
    return *this;
  }
  ~Task() {
    if (_handle) _handle.destroy();
  }

  bool await_ready() const noexcept { return _handle.done(); }
  template <class Promise>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) noexcept {
    _handle.promise().routine = caller.promise().routine;
    _handle.promise().continuation = caller;
    return _handle;
  }
  T await_resume() {
    if (_handle.promise().error) std::rethrow_exception(_handle.promise().error);
    if constexpr (!std::is_void_v<T>) return std::move(*_handle.promise().value);
  }

 private:
  friend struct detail::TaskAccess;

  Handle _handle;
};

namespace detail {

template <class T>
Task<T> Promise<T>::get_return_object() {
  return Task<T>(Task<T>::Handle::from_promise(*this));
}

inline Task<void> Promise<void>::get_return_object() { return Task<>(Task<>::Handle::from_promise(*this)); }

struct TaskAccess {
  template <class T>
  static typename Task<T>::Handle HandleOf(const Task<T>& task) {
    return task._handle;
  }
};

}  // namespace detail

/// Runs `task` for its effect alone.
template <class T>
Task<> IgnoreResult(Task<T> task) {
  co_await task;
}

}  // namespace runtime
