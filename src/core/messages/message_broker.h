#pragma once

#include <concepts>
#include <deque>
#include <typeindex>

#include "core/messages/message.h"
#include "runtime/observable.h"

namespace runtime {
class Container;
}

namespace core {

/// The game-wide bus. A message is delivered inside `Publish`: first to the subscribers of each of its
/// interfaces, then to those of its own type. A message that a handler publishes is delivered whole
/// before the outer one goes on; a handler's error ends the delivery and reaches the publisher.
class IMessageBrokerService {
 public:
  virtual ~IMessageBrokerService() = default;

  template <std::derived_from<IMessage> T>
  void Publish(const T& gameMessage) {
    Deliver(typeid(T), gameMessage);
  }

  /// The later messages of type `T`, or of any type that implements `T`.
  template <std::derived_from<IMessage> T>
  runtime::Observable<T> Receive() {
    const Stream stream = StreamOf(
        typeid(T), [](const IMessage& message) { return dynamic_cast<const T*>(&message) != nullptr; });
    return runtime::Observable<T>::Create([stream](typename runtime::Observable<T>::Handler next) {
      return stream.Subscribe(
          [next = std::move(next)](const IMessage& message) { next(dynamic_cast<const T&>(message)); });
    });
  }

 protected:
  using Stream = runtime::Observable<IMessage>;
  using Accepts = bool (*)(const IMessage&);

  virtual void Deliver(std::type_index publishedAs, const IMessage& message) = 0;
  virtual Stream StreamOf(std::type_index type, Accepts accepts) = 0;
};

/// The streams behind the bus, one for each type that somebody has asked for.
class AbstractMessageBroker : public IMessageBrokerService {
 public:
  /// From now on `Publish` does nothing and `Receive` throws.
  void Dispose() { _isDisposed = true; }

 private:
  struct Notifier {
    std::type_index type;
    Accepts accepts;
    runtime::Subject<IMessage> stream;
  };

  void Deliver(std::type_index publishedAs, const IMessage& message) override;
  Stream StreamOf(std::type_index type, Accepts accepts) override;
  Notifier* Find(std::type_index type);

  bool _isDisposed = false;
  /// A deque, because a handler may add a stream while another is delivering.
  std::deque<Notifier> _notifiers;
};

struct MessageBrokerInstaller {
  static void InstallBindings(runtime::Container& container);
};

struct MessageInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace core
