#pragma once

#include "core/messages/message_broker.h"
#include "runtime/hooks.h"
#include "runtime/subscription.h"

namespace core {

/// One `OnReceive` of a `MessageReceiver`.
template <class Message>
class MessageHandler {
 public:
  virtual ~MessageHandler() = default;

 protected:
  virtual void OnReceive(const Message& message) = 0;

  void Listen(IMessageBrokerService& broker, runtime::CompositeDisposable& owner) {
    broker.Receive<Message>().Subscribe(owner, [this](const Message& message) { OnReceive(message); });
  }
};

/// Base of a service that overrides `OnReceive` for each of `Messages`, and hears them from the moment
/// its container initializes it until it is disposed. Overrides of the two hooks call these.
template <class... Messages>
class MessageReceiver : public runtime::IInitializable,
                        public runtime::IDisposable,
                        public MessageHandler<Messages>... {
 public:
  void Initialize() override { (MessageHandler<Messages>::Listen(_broker, _subscriptions), ...); }
  void Dispose() override { _subscriptions.Dispose(); }

 protected:
  explicit MessageReceiver(IMessageBrokerService& broker) : _broker(broker) {}

  IMessageBrokerService& Broker() const { return _broker; }
  /// Ends with the receiver.
  runtime::CompositeDisposable& Subscriptions() { return _subscriptions; }

 private:
  IMessageBrokerService& _broker;
  runtime::CompositeDisposable _subscriptions;
};

}  // namespace core
