#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace runtime {

/// Something under way that its owner can end: an observer, a timer, a tween, a routine.
class Connection {
 public:
  virtual ~Connection() = default;

  bool IsLive() const { return _live; }
  /// The caller keeps the connection alive during the call.
  void End() {
    if (std::exchange(_live, false)) OnEnd();
  }

 protected:
  virtual void OnEnd() = 0;

 private:
  bool _live = true;
};

/// Lets its holder end early something that a scope owns. Dropping it does nothing.
class WeakSubscription {
 public:
  WeakSubscription() = default;
  explicit WeakSubscription(std::weak_ptr<Connection> connection) : _connection(std::move(connection)) {}

  bool IsLive() const;
  void Dispose() const;

 private:
  std::weak_ptr<Connection> _connection;
};

class CompositeDisposable;

/// Owns a connection and ends it when destroyed or assigned over. Either end may die first.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::shared_ptr<Connection> connection) : _connection(std::move(connection)) {}
  Subscription(Subscription&&) noexcept = default;
  Subscription& operator=(Subscription&& other) noexcept;
  ~Subscription() { Dispose(); }

  /// Runs `action` when disposed.
  static Subscription OnDispose(std::function<void()> action);
  /// Ends both when disposed.
  static Subscription Both(Subscription first, Subscription second);

  bool IsLive() const;
  void Dispose();
  WeakSubscription AddTo(CompositeDisposable& owner) &&;

 private:
  std::shared_ptr<Connection> _connection;
};

/// Owns any number of subscriptions, and forgets those that have ended by themselves.
class CompositeDisposable {
 public:
  CompositeDisposable() = default;
  CompositeDisposable(const CompositeDisposable&) = delete;
  CompositeDisposable& operator=(const CompositeDisposable&) = delete;
  ~CompositeDisposable() { Dispose(); }

  void Add(Subscription subscription);
  /// Ends what it holds and stays usable.
  void Clear();
  /// Ends what it holds, and from now on whatever is added.
  void Dispose();
  bool IsDisposed() const { return _disposed; }

 private:
  std::vector<Subscription> _subscriptions;
  bool _disposed = false;
};

}  // namespace runtime
