/*
 * Implements ownership of connections, where ending one may run code that comes back to the same
 * owner. Each owner therefore detaches what it is about to end before ending it. `Subscription`
 * holds the connection strongly and ends it on destruction, `WeakSubscription` merely locks it for
 * a moment, and `CompositeDisposable` ends its subscriptions in the order they were added.
 */
#include "runtime/subscription.h"

namespace runtime {
namespace {

class ActionConnection final : public Connection {
 public:
  explicit ActionConnection(std::function<void()> action) : _action(std::move(action)) {}

 private:
  void OnEnd() override { std::exchange(_action, nullptr)(); }

  std::function<void()> _action;
};

class PairConnection final : public Connection {
 public:
  PairConnection(Subscription first, Subscription second)
      : _first(std::move(first)), _second(std::move(second)) {}

 private:
  void OnEnd() override {
    _first.Dispose();
    _second.Dispose();
  }

  Subscription _first;
  Subscription _second;
};

}  // namespace

bool WeakSubscription::IsLive() const {
  const auto connection = _connection.lock();
  return connection && connection->IsLive();
}

void WeakSubscription::Dispose() const {
  if (const auto connection = _connection.lock()) connection->End();
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  // `replaced` ends the old connection on return, when the new one is already in place.
  const Subscription replaced(std::exchange(_connection, std::move(other._connection)));
  return *this;
}

Subscription Subscription::OnDispose(std::function<void()> action) {
  return Subscription(std::make_shared<ActionConnection>(std::move(action)));
}

Subscription Subscription::Both(Subscription first, Subscription second) {
  return Subscription(std::make_shared<PairConnection>(std::move(first), std::move(second)));
}

bool Subscription::IsLive() const { return _connection && _connection->IsLive(); }

void Subscription::Dispose() {
  // The local pointer keeps the connection alive through `End`, and a repeated `Dispose` from
  // inside finds nothing left to end.
  if (const auto connection = std::exchange(_connection, nullptr)) connection->End();
}

WeakSubscription Subscription::AddTo(CompositeDisposable& owner) && {
  // Taken before the move below empties `_connection`.
  WeakSubscription handle(_connection);
  owner.Add(std::move(*this));
  return handle;
}

void CompositeDisposable::Add(Subscription subscription) {
  // `subscription` is a by-value parameter, so returning here destroys it. That is how a disposed
  // owner ends whatever it is given.
  if (_disposed || !subscription.IsLive()) return;
  if (_subscriptions.size() == _subscriptions.capacity())
    std::erase_if(_subscriptions, [](const Subscription& held) { return !held.IsLive(); });
  _subscriptions.push_back(std::move(subscription));
}

void CompositeDisposable::Clear() {
  // The list is moved out first, so that an `Add` made while these end can't disturb the loop.
  // After `Clear` such a newcomer stays; during `Dispose` it is refused, as `_disposed` is already
  // set.
  for (Subscription& subscription : std::exchange(_subscriptions, {})) subscription.Dispose();
}

void CompositeDisposable::Dispose() {
  _disposed = true;
  Clear();
}

}  // namespace runtime
